// SPDX-License-Identifier: MIT
// Keys that slide, in every view: a moving key slides from its place to the
// next, in the tree and in the array where the view draws one, through the Web Animations API; the
// step lands, with its own sentence, when the slide ends. Nothing moves under
// prefers-reduced-motion, and stepping fast skips the slides.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, drawsArray, open, viewIds } from "./helpers.mjs";

after(done);

// Run in the page: the animations running, in the tree and in the array.
function sliding() {
  const running = document.getAnimations().filter((a) => a.playState === "running");
  return {
    tree: running.filter((a) => a.effect.target.closest("#tree")).length,
    array: running.filter((a) => a.effect.target.closest("#array")).length,
    // What moves with a key that should not: its slot's number, or anything holding it.
    slotNumbers: running.filter((a) => a.effect.target.matches(".slot, .label") || a.effect.target.querySelector(".slot, .label")).length,
    landed: document.body.dataset.landed,
    sentence: document.getElementById("sentence").textContent,
    position: heapStepper.page.position,
  };
}

const landed = (page) => page.waitForFunction(() => document.body.dataset.landed === "true");

// From the view's first step, one step at a time, each landed, up to the
// first step whose key slides in the tree and the array: what was said
// before it, and what the page is while it slides.
async function firstSlide(page) {
  const array = await drawsArray(page);
  await page.keyboard.press("Home");
  for (;;) {
    await landed(page);
    const before = await page.evaluate(sliding);
    await page.keyboard.press("ArrowRight");
    const during = await page.evaluate(sliding);
    if (during.tree >= 1 && (during.array >= 1 || !array)) return { before, during };
    assert.ok(during.position > before.position, "no step of the run slides its key");
  }
}

test("in every view, a step slides its key in the tree and the array, and lands with its sentence when the slide ends", async () => {
  const { page, problems } = await open({ reducedMotion: "no-preference" });
  const { page: still } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await still.locator(`#view-${id}`).click();
    const { before, during } = await firstSlide(page);
    assert.equal(during.slotNumbers, 0, `${id}: a slot number slides with the key`);
    assert.equal(during.landed, "false", id);
    assert.equal(during.sentence, before.sentence, `${id}: the step's sentence came before its slide ended`);
    await landed(page);
    const after = await page.evaluate(sliding);
    assert.deepEqual([after.tree, after.array], [0, 0], id);
    await still.evaluate((p) => heapStepper.go(p), during.position);
    assert.equal(after.sentence, await still.locator("#sentence").textContent(), `${id}: landed with another step's sentence`);
  }
  assert.deepEqual(problems, []);
});

test("under prefers-reduced-motion nothing slides, and each step lands at once, in every view", async () => {
  const { page } = await open({ reducedMotion: "reduce" });
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await page.keyboard.press("Home");
    for (let i = 0; i < 12; i++) {
      await page.keyboard.press("ArrowRight");
      const now = await page.evaluate(() => ({ animations: document.getAnimations().length, landed: document.body.dataset.landed }));
      assert.deepEqual(now, { animations: 0, landed: "true" }, `${id}, step ${i + 2}`);
    }
  }
});

test("stepping fast skips the slides, and playing fast does not slide at all", async () => {
  const { page } = await open({ reducedMotion: "no-preference" });
  const { during } = await firstSlide(page);
  await landed(page);
  await page.evaluate((p) => heapStepper.go(p - 1), during.position);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  const now = await page.evaluate(sliding);
  assert.deepEqual([now.tree, now.array, now.landed], [0, 0, "true"], "the second step waited for the first's slide");
  await page.locator("#speed").fill("4");
  await button(page, "Play").click();
  for (let i = 0; i < 8; i++) {
    await page.waitForTimeout(60);
    assert.equal((await page.evaluate(sliding)).tree, 0, "a slide while playing 8 steps a second");
  }
  await button(page, "Pause").click();
});
