// SPDX-License-Identifier: MIT
// The heap view by keyboard alone: Shift and an arrow reach an operation's
// end as the header leaves it, and Enter in Keys inserts the keys after the
// operation shown.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { arrayKeys, done, native, open, openView, position, program } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

test("by operation, the array is the header's after each", async () => {
  const { page } = await open({ hash: `#view=${VIEW}&lang=en&capacity=20&ops=5,3,11&step=1` });
  await page.locator("#sentence").click();
  const arrays = native(20, ["i5", "i3", "i11"]);
  for (let op = 1; op <= 3; op++) {
    await page.keyboard.press("Shift+ArrowRight");
    assert.equal((await position(page)).op, op);
    assert.deepEqual(await arrayKeys(page), arrays[op - 1], `operation ${op}`);
  }
  await page.keyboard.press("Shift+ArrowLeft");
  assert.deepEqual(await arrayKeys(page), arrays[1]);
});

test("Enter in Keys inserts each key as an operation after the operation shown", async () => {
  const { page } = await openView(VIEW);
  const { ops } = await program(page);
  for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowRight");
  const here = await position(page);
  await page.getByLabel("Keys", { exact: true }).fill("12 7");
  await page.getByLabel("Keys", { exact: true }).press("Enter");
  const added = await position(page);
  assert.equal(added.ops, here.op + 2);
  assert.equal(await page.evaluate(() => location.hash.match(/ops=([^&]*)/)[1]),
               [...ops.slice(0, here.op).map((o) => o.slice(1)), 12, 7].join(","));
});
