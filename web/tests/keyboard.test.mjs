// SPDX-License-Identifier: MIT
// A keyboard-only run: every control is reached by Tab, and the shortcuts
// work wherever focus is but in a text field; Space follows one rule, and a
// focused pane that scrolls keeps the arrows.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { arrayKeys, done, native, open, position, program, reopen } from "./helpers.mjs";

let page;
before(async () => ({ page } = await open()));
after(done);

const press = (key) => page.keyboard.press(key);
// The name of what has focus: its label, its text, or its id.
const focused = () => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return "(the page)";
  if (e.labels && e.labels.length) return e.labels[0].querySelector("span").textContent.trim();
  return e.getAttribute("aria-label") || e.textContent.trim() || e.id;
});

test("Tab reaches every control", async () => {
  const names = new Set();
  for (let i = 0; i < 40; i++) {
    await press("Tab");
    names.add(await focused());
  }
  for (const name of ["한국어", "English", "maxheap_walk", "minqueue_drain", "Practice", "Copy link", "First step",
                      "Previous operation", "Previous step", "Play", "Next step", "Next operation", "Last step", "Speed",
                      "Keys", "Insert", "Remove largest", "Capacity", "Reset", "Undo", "Program's run", "Legend", "Tree",
                      "Array", "Transcript"]) {
    assert.ok(names.has(name), `Tab never reached ${name}; it reached ${[...names].join(", ")}`);
  }
});

test("arrows step, Shift moves by operation, Home and End go to either end", async () => {
  await page.locator("#sentence").click();  // focus on the page, in no field
  await press("Home");
  assert.equal((await position(page)).step, 1);
  await press("ArrowRight");
  await press("ArrowRight");
  assert.equal((await position(page)).step, 3);
  await press("ArrowLeft");
  assert.equal((await position(page)).step, 2);
  await press("Shift+ArrowRight");
  await press("Shift+ArrowRight");
  assert.equal((await position(page)).op, 2);
  const { capacity, ops } = await program(page);
  assert.deepEqual(await arrayKeys(page), native(capacity, ops)[1]);
  await press("Shift+ArrowLeft");
  assert.equal((await position(page)).op, 1);
  await press("End");
  const end = await position(page);
  assert.equal(end.step, end.steps);
});

test("Space plays and pauses, on a focused button too, as the page says", async () => {
  await press("Home");
  await press(" ");
  assert.equal(await page.locator("#play").textContent(), "Pause");
  await page.waitForFunction(() => /^Step [3-9]/.test(document.getElementById("step-line").textContent));
  await press(" ");
  assert.equal(await page.locator("#play").textContent(), "Play");
  const paused = await position(page);
  await page.waitForTimeout(1200);
  assert.deepEqual(await position(page), paused);
  // After a click on Insert, Space does not insert again.
  await page.getByLabel("Keys", { exact: true }).fill("7");
  await page.getByRole("button", { name: "Insert", exact: true }).click();
  const inserted = await position(page);
  await press(" ");
  await press(" ");
  assert.equal((await position(page)).ops, inserted.ops, "Space pressed the focused button");
  assert.match(await page.locator("#keys-hint").textContent(), /Space plays or pauses \(not in a text field\)/);
  assert.match(await page.locator("#keys-hint-full").textContent(), /Space plays and pauses wherever the focus is, except in a text field/);
});

test("in a focused pane that scrolls, the arrows scroll it and step nothing", async () => {
  await reopen(page);
  await page.locator("#sentence").click();
  await press("End");
  const here = await position(page);
  const pane = page.getByRole("region", { name: "Transcript", exact: true });
  await pane.focus();
  assert.ok(await pane.evaluate((e) => e.scrollHeight > e.clientHeight), "the transcript does not scroll here");
  const top = await pane.evaluate((e) => e.scrollTop);
  for (const key of ["ArrowLeft", "ArrowLeft", "Home", "ArrowUp", "ArrowUp"]) await press(key);
  assert.deepEqual(await position(page), here);
  // Keyboard scrolling is smooth: it arrives a little later.
  await page.waitForFunction((t) => document.getElementById("transcript").scrollTop < t, top, { timeout: 3000 });
});

test("P turns practice on and off", async () => {
  await page.locator("#sentence").click();
  await press("p");
  assert.equal(await page.getByRole("switch", { name: "Practice" }).getAttribute("aria-checked"), "true");
  await press("P");
  assert.equal(await page.getByRole("switch", { name: "Practice" }).getAttribute("aria-checked"), "false");
});

test("in a text field the keys type, and Enter inserts", async () => {
  const keys = page.getByLabel("Keys", { exact: true });
  await keys.fill("");
  await keys.focus();
  const here = await position(page);
  await page.keyboard.type("12 7");
  await press("ArrowLeft");
  await press("Home");
  await press(" ");
  assert.deepEqual(await position(page), here, "a shortcut acted inside the field");
  assert.equal(await keys.inputValue(), " 12 7");
  await press("Enter");
  const added = await position(page);
  assert.equal(added.ops, here.op + 2);
});
