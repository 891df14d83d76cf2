// SPDX-License-Identifier: MIT
// This view's rows of the cost table: each best and worst example's run
// really shows its case, ChangeKey's and DeleteAt's cells hold on the engine
// itself, and each average is what the engine measures again on the
// presets' seeds, from enough samples. (That the table shows the rows, and that each example
// opens at its step with its counts, the page's own costs test holds.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { load, viewOf } from "../../../tests/engine_module.mjs";
import { assertAverage, assertCases, averageRuns } from "../../../tests/checks.mjs";
import { done } from "../../../tests/helpers.mjs";
import { AVERAGE, samplesOf } from "../../costs.js";
import costs from "./costs.js";

const VIEW = viewOf(import.meta.url);
const log2 = (n) => Math.floor(Math.log2(n));

after(done);

let engine;
before(async () => { engine = await load(); });
const call = (action, ...args) => engine.call(VIEW, action, args);
const comparisons = (ops) => ops.reduce((sum, op) => sum + op.counts.comparisons, 0);

// What each example's run must show, against its operation's n: the keys in the heap before it, as the table says.
const CASES = {
  insertBest: (c, n) => c.comparisons === 1 && c.copies === 1 && n >= 1,
  insertWorst: (c, n) => c.comparisons === log2(n + 1) && c.copies === log2(n + 1) + 1,
  removeBest: (c) => c.comparisons === 2 && c.copies === 3,
  removeWorst: (c, n) => c.comparisons === 2 * log2(n - 1) && c.copies === log2(n - 1) + 3,
  changeKeyBest: (c) => c.comparisons === 1,
  changeKeyWorst: (c, n) => c.comparisons === 2 * log2(n),
  deleteAtBest: (c) => c.comparisons === 0,
  deleteAtWorst: (c, n) => c.comparisons === 2 * log2(n - 1),
};

test("each best and worst example's run shows its case", () => assertCases(VIEW, costs, CASES));

test("ChangeKey's and DeleteAt's cells hold on the engine itself", () => {
  const desc = Array.from({ length: 15 }, (_, i) => 15 - i);
  const heap = () => { call("reset", 15); call("insertMany", ...desc); };
  const table = [
    // [what, reply, comparisons the table says]
    ["ChangeKey best: a leaf's key no larger than its parent", () => { heap(); return call("changeKey", 15, 0); }, 1],
    ["ChangeKey worst: a smallest key at the root", () => { heap(); return call("changeKey", 1, 0); }, 2 * log2(15)],
    ["DeleteAt best: the last slot", () => { heap(); return call("deleteAt", 15); }, 0],
    ["DeleteAt worst: the root", () => { heap(); return call("deleteAt", 1); }, 2 * log2(14)],
  ];
  for (const [what, reply, expected] of table) assert.equal(reply().counts.comparisons, expected, what);
});

// The slots a reply leaves: those its last move wrote.
const slotsAfter = (op) => op.events.filter((e) => e.slots).at(-1).slots;
// Where a ChangeKey's or DeleteAt's placed key came to rest: the slot it was stored in.
const restOf = (op) => op.events.filter((e) => e.did === "copy" && e.to?.at === "slot").at(-1).to.index;

// Each sample of ChangeKey and DeleteAt is on the heap as its keys' inserts
// built it: each is undone before the next (the key put back climbs or sinks
// back along the same path; the key removed goes back in at the last slot),
// and where equal keys keep it from coming back exactly, the heap is built again.
function slotSamples(keys, next, each) {
  const n = keys.length;
  const build = () => { call("reset", n); return slotsAfter(call("insertMany", ...keys).operations.at(-1)); };
  const heap = build();
  const same = (slots) => slots.every((k, i) => k === heap[i]);
  const out = { changeKey: [], deleteAt: [] };
  for (let i = 0; i < each; i++) {
    const [slot, key, at] = [1 + Math.floor(next() * n), Math.floor(next() * 1e6), 1 + Math.floor(next() * n)];
    const changed = call("changeKey", slot, key);
    out.changeKey.push(changed.counts.comparisons);
    if (!same(slotsAfter(call("changeKey", restOf(changed), heap[slot])))) build();
    const removed = call("deleteAt", at);
    out.deleteAt.push(removed.counts.comparisons);
    if (at < n) call("changeKey", restOf(removed), removed.removed);
    const back = call("insertMany", at < n ? heap[n] : removed.removed).operations[0];
    if (!same(slotsAfter(back))) build();
  }
  return out;
}

test("the averages are what the engine measures on the presets' seeds, each within 0.05 of its mean", () => {
  const row = Object.fromEntries(costs.map((r) => [r.op, samplesOf(r)]));
  assert.deepEqual(Object.keys(row), ["insert", "remove", "changeKey", "deleteAt"]);
  assert.equal(row.insert.each, AVERAGE.n, "a sample of Insert is each insert");
  const measured = { insert: [], remove: [], changeKey: [], deleteAt: [] };
  // Insert and DeleteMax: the keys inserted one by one into a heap just big
  // enough, then its largest removed. Insert's samples are taken a set at a
  // time: its error is that of each set's mean.
  for (const [r, { keys }] of averageRuns(row.remove.seeds).entries()) {
    call("reset", keys.length);
    const inserts = comparisons(call("insertMany", ...keys).operations) / keys.length;
    if (r < row.insert.seeds) measured.insert.push(inserts);
    measured.remove.push(call("remove").counts.comparisons);
  }
  // ChangeKey and DeleteAt: a random slot (and key) of the heap, many a set.
  assert.deepEqual(row.changeKey, row.deleteAt);
  for (const { keys, next } of averageRuns(row.changeKey.seeds)) {
    const s = slotSamples(keys, next, row.changeKey.each);
    measured.changeKey.push(...s.changeKey);
    measured.deleteAt.push(...s.deleteAt);
  }
  assert.deepEqual([measured.remove.length, measured.changeKey.length], [row.remove.seeds, row.changeKey.seeds * row.changeKey.each]);
  for (const r of costs) assertAverage(r.average, measured[r.op], r.op);
});
