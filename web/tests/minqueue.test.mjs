// SPDX-License-Identifier: MIT
// The min-queue view: std::priority_queue as this page's standard library
// implements it, its vector drawn as a tree whose root is slot 0.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { button, cells, close, expected, first, last, open, position, transcript } from "./helpers.mjs";

let page;
let problems;
before(async () => {
  ({ page, problems } = await open());
  await button(page, "minqueue_drain").click();
});
after(close);

test("its transcript at the last step is minqueue_drain's, byte for byte decoded", async () => {
  await last(page);
  assert.equal(await transcript(page), expected("minqueue_drain.out"));
});

test("the vector is a heap from slot 0, smallest on top, after every operation", async () => {
  await first(page);
  const removed = [];
  for (;;) {
    const before = await position(page);
    if (before.step === before.steps) break;
    await button(page, "Next operation").click();
    const shown = await cells(page);
    assert.equal(shown[0]?.slot ?? 0, 0, "the root is slot 0");
    const keys = shown.map((c) => Number(c.key));
    // The children of slot i are 2i+1 and 2i+2, and none is smaller.
    keys.forEach((k, i) => {
      for (const child of [2 * i + 1, 2 * i + 2]) {
        if (child < keys.length) assert.ok(k <= keys[child], `slot ${i} (${k}) above slot ${child} (${keys[child]})`);
      }
    });
    const line = (await transcript(page)).split("\n").filter((l) => l.includes("뽑아내기")).at(-1);
    if ((await position(page)).op > 1) removed.push(Number(line.trim().split(/ +/).at(-1)));
  }
  assert.deepEqual(removed, [3, 6, 27, 30, 31, 32, 45, 62, 71, 90, 99, 134]);
});

test("every move is a step, moves between slots and in and out of a temporary among them", async () => {
  await first(page);
  const sentences = new Set();
  for (;;) {
    sentences.add((await page.locator("#sentence").textContent()).replace(/\d+/g, "N"));
    const here = await position(page);
    if (here.step === here.steps) break;
    await button(page, "Next step").click();
  }
  const all = [...sentences].join("\n");
  assert.match(all, /N is copied from the array of keys into slot N of the vector\./);
  assert.match(all, /N moves from slot N to slot N\./);
  assert.match(all, /N is moved out of slot N and held aside\./);
  assert.match(all, /The key held aside, N, is moved into slot N\./);
  assert.match(all, /greater\(N, N\) is (true|false)/);
});

test("the page says whose tie rules these are", async () => {
  assert.match(await page.locator("#view-note").textContent(), /tie rules are that library's/);
});

test("back in the heap view, where it was left", async () => {
  await button(page, "maxheap_walk").click();
  assert.equal((await position(page)).ops, 18);
  await button(page, "minqueue_drain").click();
  assert.equal((await position(page)).ops, 13);
});

test("the page made no console error", () => {
  assert.deepEqual(problems, []);
});
