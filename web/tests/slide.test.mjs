// SPDX-License-Identifier: MIT
// Keys that slide: a moving key slides from its slot to the next, in the tree
// and in the array, through the Web Animations API; the step lands when the
// slide ends. Nothing moves under prefers-reduced-motion, and stepping fast
// skips the slides.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, open } from "./helpers.mjs";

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
  };
}

// To the step before 11's climb: 11 in hand, the hole in slot 3.
async function beforeAClimb(page) {
  for (let i = 0; i < 5; i++) await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => document.body.dataset.landed === "true");
}

test("a step slides its key in the tree and the array, and lands when the slide ends", async () => {
  const { page, problems } = await open({ reducedMotion: "no-preference" });
  await beforeAClimb(page);
  const before = await page.locator("#sentence").textContent();
  await page.keyboard.press("ArrowRight");
  const during = await page.evaluate(sliding);
  assert.ok(during.tree >= 1 && during.array >= 1, `nothing slides: ${JSON.stringify(during)}`);
  assert.equal(during.slotNumbers, 0, "a slot number slides with the key");
  assert.equal(during.landed, "false");
  assert.equal(during.sentence, before, "the step's sentence came before its slide ended");
  await page.waitForFunction(() => document.body.dataset.landed === "true");
  const after = await page.evaluate(sliding);
  assert.deepEqual([after.tree, after.array], [0, 0]);
  assert.match(after.sentence, /^The hole's parent, slot 1, holds 5, strictly smaller than 11/);
  assert.deepEqual(problems, []);
});

test("under prefers-reduced-motion nothing slides, and each step lands at once", async () => {
  const { page } = await open({ reducedMotion: "reduce" });
  await beforeAClimb(page);
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press("ArrowRight");
    const now = await page.evaluate(() => ({ animations: document.getAnimations().length, landed: document.body.dataset.landed }));
    assert.deepEqual(now, { animations: 0, landed: "true" }, `step ${i + 1}`);
  }
});

test("stepping fast skips the slides, and playing fast does not slide at all", async () => {
  const { page } = await open({ reducedMotion: "no-preference" });
  await beforeAClimb(page);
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
