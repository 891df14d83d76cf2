// SPDX-License-Identifier: MIT
// What a screen reader hears of the heap view: an empty heap as empty, each
// array cell as its slot and its key (slot 0 never used, the hole, a slot past
// the end that still holds a key), and the first insertion in Korean.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, done, openView, treeName } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);
const programRun = async (lang = "en") => (await openView(VIEW, { lang })).page;

test("an empty heap is heard as empty, not as 0", async () => {
  const page = await programRun();
  await page.getByLabel("Capacity", { exact: true }).fill("4");
  await button(page, "Reset").click();
  assert.equal(await treeName(page), "Max-heap tree, no keys in the heap.");
  await page.getByLabel("Keys", { exact: true }).fill("7");
  await button(page, "Insert").click();
  assert.equal(await treeName(page), "Max-heap tree, 1 key, in slot 1. slot 1: hole. held aside: 7.");
});

test("each array cell reads as its slot and its key", async () => {
  const page = await programRun();
  // The first removal: 22 has left, and the last key, 3, is in hand.
  for (let i = 0; i < 10; i++) await button(page, "Next operation").click();
  await button(page, "Next step").click();
  await button(page, "Next step").click();
  const snapshot = await page.getByRole("region", { name: "Array", exact: true }).ariaSnapshot();
  assert.match(snapshot, /listitem: "slot 0: \(never used\)"/);
  assert.match(snapshot, /listitem: "slot 1: \(hole\)"/);
  assert.match(snapshot, /listitem: "slot 2: 20"/);
  // Memory still holds the key that left slot 10, and a screen reader hears it, as no key of the heap.
  assert.match(snapshot, /listitem: "slot 10: \(past the end, still holds 3\)"/);
  assert.ok(!/0 1 20 2/.test(snapshot), "slot numbers and keys run together");
});

test("the live region says the first insertion in Korean", async () => {
  const page = await programRun("ko");
  await button(page, "다음 단계").click();
  assert.match(await page.locator("#sentence").textContent(), /^Insert\(5\)로 5를 삽입합니다/);
});
