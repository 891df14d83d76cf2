// SPDX-License-Identifier: MIT
// The page's own controls against the header built natively: keys typed and
// removals clicked as a user would, into a small heap that fills and runs
// empty, and after each the page's array must be what display() writes. (That
// the engine's replies are the native header's, over hundreds of operations,
// web.engine shows; that the header is right, its own tests.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { arrayKeys, button, done, last, native, open } from "../../../tests/helpers.mjs";

let page;
before(async () => ({ page } = await open()));
after(done);

// A small linear congruential generator: the same operations on every run.
function random(seed) {
  let x = seed;
  return (n) => {
    x = (x * 1103515245 + 12345) % 2147483648;
    return Math.floor((x / 2147483648) * n);
  };
}

async function run(capacity, operations) {
  await page.getByLabel("Capacity", { exact: true }).fill(String(capacity));
  await button(page, "Reset").click();
  const shown = [];
  for (const op of operations) {
    if (op === "r") {
      await button(page, "Remove largest").click();
    } else {
      await page.getByLabel("Keys", { exact: true }).fill(op.slice(1));
      await button(page, "Insert").click();
    }
    await last(page);
    shown.push(await arrayKeys(page));
  }
  return shown;
}

test("a mix of operations with many equal keys, full and empty, as the header does them natively", async () => {
  const next = random(20261222);
  const operations = [];
  for (let i = 0; i < 40; i++) {
    // Filling for a while, then draining, so that the heap fills and also runs empty.
    const insertShare = Math.floor(i / 10) % 2 === 0 ? 85 : 20;
    operations.push(next(100) < insertShare ? `i${next(5) - 2}` : "r");
  }
  const capacity = 6;
  const shown = await run(capacity, operations);
  const wanted = native(capacity, operations);
  for (let i = 0; i < operations.length; i++) {
    assert.deepEqual(shown[i], wanted[i], `after operation ${i + 1}, ${operations[i]}`);
  }
  assert.ok(operations.some((op, i) => op !== "r" && wanted[i].length === capacity && wanted[i - 1]?.length === capacity),
            "a key was typed into a full heap");
  assert.ok(wanted.some((keys, i) => keys.length === 0 && operations[i] === "r" && wanted[i - 1]?.length === 0),
            "and the largest removed from an empty one");
});

test("keys at the ends of the int range", async () => {
  const operations = ["i2147483647", "i-2147483648", "i0", "i-2147483648", "r", "i2147483647", "r", "r"];
  assert.deepEqual(await run(5, operations), native(5, operations));
});
