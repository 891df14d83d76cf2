// SPDX-License-Identifier: MIT
// A preset's keys inserted into the heap view's widest heap give the array
// the header gives them natively.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { arrayKeys, button, done, last, native, openView } from "../../../tests/helpers.mjs";

after(done);

test("a preset's keys, inserted, give the heap the header gives them natively", async () => {
  const { page } = await openView(viewOf(import.meta.url));
  await page.fill("#capacity", "63");
  await page.fill("#preset-count", "40");
  await page.fill("#seed", "3");
  await page.locator("#seed").dispatchEvent("change");
  await page.selectOption("#preset", "duplicates");
  const keys = (await page.inputValue("#keys")).split(/[\s,]+/).filter(Boolean).map(Number);
  assert.equal(keys.length, 40);
  await button(page, "Insert").click();
  await last(page);
  assert.deepEqual(await arrayKeys(page), native(63, keys.map((k) => `i${k}`)).at(-1));
});
