// SPDX-License-Identifier: MIT
// maxheap_walk's run, as the page opens on it: its transcript, and each
// stage reached by stepping forward and back, by step and by operation.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { transcriptSeen } from "../../../tests/checks.mjs";
import { arrayKeys, button, done, expected, first, last, native, open, position, program,
         transcript } from "../../../tests/helpers.mjs";

let page;
let stages;  // the array after each of the 18 operations, as the header gives them natively
const written = expected("maxheap_walk.out");

before(async () => {
  ({ page } = await open());
  const { capacity, ops } = await program(page);
  stages = native(capacity, ops);
});
after(done);

test("opens on the program's run at its first step", async () => {
  assert.deepEqual(await position(page), { step: 1, steps: (await position(page)).steps, op: 0, ops: 18 });
  assert.equal(await button(page, "Previous step").isDisabled(), true);
  assert.equal(await button(page, "Next step").isDisabled(), false);
  assert.deepEqual(await arrayKeys(page), []);
});

test("the transcript at the last step is maxheap_walk's, byte for byte decoded", async () => {
  await last(page);
  assert.equal(await transcript(page), written);
  assert.equal(await button(page, "Next step").isDisabled(), true);
  assert.equal(await button(page, "Next operation").isDisabled(), true);
});

test("operation by operation, forward then back, each stage is the header's", async () => {
  await first(page);
  for (let op = 1; op <= 18; op++) {
    await button(page, "Next operation").click();
    assert.equal((await position(page)).op, op);
    assert.deepEqual(await arrayKeys(page), stages[op - 1], `after operation ${op}`);
    // The insertions write nothing; the first caption and array come just before the first removal.
    if (op <= 10) assert.equal(await transcript(page), "", `the transcript after operation ${op}`);
    else assert.ok(written.startsWith(await transcript(page)), `the transcript after operation ${op} is a prefix`);
  }
  for (let op = 17; op >= 1; op--) {
    await button(page, "Previous operation").click();
    assert.equal((await position(page)).op, op);
    assert.deepEqual(await arrayKeys(page), stages[op - 1], `back at operation ${op}`);
  }
  await button(page, "Previous operation").click();
  assert.equal((await position(page)).step, 1);
});

test("step by step, forward then back, the last step of each operation is its stage", async () => {
  await first(page);
  const seen = [];
  for (;;) {
    const here = await position(page);
    const keys = await arrayKeys(page);
    seen.push({ ...here, keys });
    if (here.step === here.steps) break;
    await button(page, "Next step").click();
  }
  const ends = seen.filter((s, i) => s.op > 0 && (i + 1 === seen.length || seen[i + 1].op !== s.op));
  assert.deepEqual(ends.map((s) => s.keys), stages);
  for (let i = seen.length - 1; i >= 0; i--) {
    assert.deepEqual(await arrayKeys(page), seen[i].keys, `back at step ${i + 1}`);
    if (i > 0) await button(page, "Previous step").click();
  }
  assert.equal(await button(page, "Previous step").isDisabled(), true);
});

test("at every step the transcript is what the program has written by then, and nothing else", async () => {
  await first(page);
  const steps = await transcriptSeen(page);
  // The initial caption and array come before the first removal, then each removal's key, caption and array.
  const start = written.indexOf(" ] \n") + 4 + 2;
  const initial = written.slice(0, start);
  const removals = written.slice(start).split(/(?<= \] \n)/);
  assert.equal(removals.length, 8);
  steps.forEach((s, i) => {
    let want = "";
    if (s.op > 10) {
      const r = s.op - 10;
      want = initial + removals.slice(0, s.last ? r : r - 1).join("");
    }
    assert.equal(s.text, want, `step ${i + 1}, operation ${s.op}`);
  });
});

test("a removal from an empty heap writes Heap Empty and nothing else", async () => {
  await last(page);
  for (let i = 0; i < 3; i++) await button(page, "Remove largest").click();
  await last(page);
  const text = await transcript(page);
  assert.ok(text.startsWith(written), "the program's run is still its prefix");
  assert.equal(text.slice(written.length), "\n3 제거 후\n [2, ] \n\n2 제거 후\n [ ] \nHeap Empty\n");
});
