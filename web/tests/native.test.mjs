// SPDX-License-Identifier: MIT
// The page against the header built natively: a few hundred random
// operations with many equal keys, typed into the page as a user would, and
// after each the page's array must be what display() writes.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { arrayKeys, button, close, last, native, open } from "./helpers.mjs";

let page;
let problems;
before(async () => ({ page, problems } = await open()));
after(close);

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

test("a few hundred random operations with many equal keys, as the header does them natively", async () => {
  const next = random(20261222);
  const operations = [];
  for (let i = 0; i < 300; i++) {
    // Filling for a while, then draining, so that the heap grows deep and also runs empty.
    const insertShare = Math.floor(i / 75) % 2 === 0 ? 80 : 30;
    operations.push(next(100) < insertShare ? `i${next(5) - 2}` : "r");
  }
  const capacity = 30;
  const shown = await run(capacity, operations);
  const wanted = native(capacity, operations);
  for (let i = 0; i < operations.length; i++) {
    assert.deepEqual(shown[i], wanted[i], `after operation ${i + 1}, ${operations[i]}`);
  }
  assert.ok(wanted.some((keys) => keys.length === capacity), "the heap was full at least once");
  assert.ok(wanted.some((keys, i) => keys.length === 0 && operations[i] === "r"), "and removed from when empty");
});

test("keys at the ends of the int range", async () => {
  const operations = ["i2147483647", "i-2147483648", "i0", "i-2147483648", "r", "i2147483647", "r", "r"];
  assert.deepEqual(await run(5, operations), native(5, operations));
});

test("the page made no console error", () => {
  assert.deepEqual(problems, []);
});
