// SPDX-License-Identifier: MIT
// A view whose run is made whole from the keys typed (the min-queue view):
// minqueue_drain's code on the learner's keys writes what the program would,
// the link holds the keys, Undo and Program's run bring the run back, and
// input the view cannot take changes nothing.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { endOverflows } from "../../../tests/boxes.mjs";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, done, keysLink, last, open, openAt, state, transcript, viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

// What minqueue_drain writes for `keys`, from its own captions: each key, smallest first, then the size.
async function written(page, keys) {
  const text = await page.evaluate(() => heapStepper.Engine.program().text);
  const lines = [...keys].sort((a, b) => a - b).map((k) => `${text.drain}${String(k).padStart(4)}\n`);
  return `${lines.join("")}${text.drained}0\n`;
}

const RUNS = [
  // [keys typed, what the field holds, the keys the run takes]
  ["5 3 3 9 1", [5, 3, 3, 9, 1]],
  ["-2147483648, 2147483647 0 −7", [-2147483648, 2147483647, 0, -7]],
  ["42", [42]],
  [Array.from({ length: 63 }, (_, i) => 63 - i).join(" "), Array.from({ length: 63 }, (_, i) => 63 - i)],
];

test("own keys in the min-queue view: the program's writing for them, its keys in the link, in both languages", async () => {
  const { page } = await open();
  await viewButton(page, VIEW).click();
  for (const [typed, keys] of RUNS) {
    await page.getByLabel("Keys", { exact: true }).fill(typed);
    await button(page, "Build and drain").click();
    assert.equal(await page.locator("#status").textContent(), `The run on your ${keys.length} ${keys.length === 1 ? "key" : "keys"}.`);
    assert.equal(await page.getByLabel("Keys", { exact: true }).inputValue(), "");
    assert.match(await page.locator("#sentence").textContent(), new RegExp(`on your ${keys.length} key`));
    const hash = await page.evaluate(() => location.hash);
    assert.equal(hash, keysLink(VIEW, keys));
    await last(page);
    assert.equal(await transcript(page), await written(page, keys));
    // The link opens the same run, at the same step, and in Korean the same writing.
    const shown = await state(page);
    const at = await page.evaluate(() => location.hash);
    await openAt(page, at);
    assert.deepEqual(await state(page), shown, `${typed}: the link gives the same step`);
    await openAt(page, at.replace("lang=en", "lang=ko"));
    assert.equal(await page.locator("#transcript").textContent(), shown.transcript);
    await openAt(page, at);
  }
});

test("Undo and Program's run bring back the whole run; what the view cannot take changes nothing", async () => {
  const { page } = await open({ hash: keysLink(VIEW, [45, 31, 6, 27, 71, 30, 62, 99, 3, 134, 90, 32]) });
  const program = await state(page);
  const keys = page.getByLabel("Keys", { exact: true });
  await keys.fill("8 1 4");
  await keys.press("Enter");
  assert.match(await page.evaluate(() => location.hash), /keys=8,1,4&/);
  await button(page, "Undo").click();
  assert.deepEqual(await state(page), program);
  await keys.fill("8 1 4");
  await button(page, "Build and drain").click();
  await button(page, "Program's run").click();
  assert.deepEqual(await state(page), program);
  // Refused, each with its reason, and nothing changes.
  for (const [typed, said] of [["", /at least one key/], ["1 x 2", /Item 2, “x”, is not an integer/],
                               ["1 99999999999", /Item 2, 99999999999, lies outside/],
                               [Array(64).fill(1).join(" "), /64 keys: this view takes at most 63/]]) {
    await keys.fill(typed);
    await button(page, "Build and drain").click();
    assert.match(await page.locator("#alert").textContent(), said, typed.slice(0, 20));
    assert.deepEqual(await state(page), program, typed.slice(0, 20));
  }
  // The heap's own controls are not this view's.
  for (const name of ["Insert", "Remove largest", "Reset"]) assert.equal(await button(page, name).count(), 0, name);
});

test("a link with keys this view cannot take is refused, with the reason", async () => {
  for (const [lang, keys, why] of [["en", "1,x", /key 2, “x”, is not an int/], ["en", "", /\(its keys= names no keys\)/],
                                   ["en", Array(64).fill(2).join(","), /\(it has 64 keys; at most 63\)/],
                                   ["ko", "", /\(keys=에 키가 없음\)/], ["ko", Array(64).fill(2).join(","), /\(키 64개: 63개까지\)/]]) {
    const hash = `#view=${VIEW}&lang=${lang}&keys=${keys}&step=1`;
    const { page } = await open({ hash });
    assert.match(await page.locator("#alert").textContent(), why, keys.slice(0, 20));
    // This view's program run is shown instead, the address kept.
    assert.equal(await page.locator(`#view-${VIEW}`).getAttribute("aria-pressed"), "true");
    assert.equal(await page.evaluate(() => location.hash), hash);
  }
});

test("a link from before the view took keys opens the program's run at its step", async () => {
  const { page } = await open({ hash: `#view=${VIEW}&lang=en&step=35` });
  assert.equal(await page.locator("#alert").textContent(), "");
  assert.match(await page.locator("#step-line").textContent(), /^Step 35 of 124/);
  assert.equal(await page.evaluate(() => location.hash), `#view=${VIEW}&lang=en&step=35`);
});

test("the run's end, 63 keys in the order they left, fits its box at every size the layout test walks", async () => {
  const keys = Array.from({ length: 63 }, (_, i) => 2147483647 - (i % 9) * 7);
  assert.deepEqual(await endOverflows(open, keysLink(VIEW, keys)), []);
});
