// SPDX-License-Identifier: MIT
// This view's rows of the cost table: each best and worst example's run
// really shows its case, ChangeKey's and DeleteAt's cells hold on the engine
// itself, and each average is what the engine measures again on the
// presets' seeds. (That the table shows the rows, and that each example
// opens at its step with its counts, the page's own costs test holds.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { load, viewOf } from "../../../tests/engine_module.mjs";
import { assertAverage, assertCases, averageRuns } from "../../../tests/checks.mjs";
import { done } from "../../../tests/helpers.mjs";
import costs from "./costs.js";

const VIEW = viewOf(import.meta.url);
const log2 = (n) => Math.floor(Math.log2(n));

after(done);

let engine;
before(async () => { engine = await load(); });
const call = (action, ...args) => engine.call(VIEW, action, args);
const comparisons = (ops) => ops.reduce((sum, op) => sum + op.counts.comparisons, 0);

// What each example's run must show, against its operation's n.
const CASES = {
  insertBest: (c, n) => c.comparisons === 1 && c.copies === 1 && n > 1,
  insertWorst: (c, n) => c.comparisons === log2(n) && c.copies === log2(n) + 1,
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

test("the averages are what the engine measures on the presets' seeds", () => {
  const measured = { insert: [], remove: [], changeKey: [], deleteAt: [] };
  for (const { keys, next } of averageRuns()) {
    const n = keys.length;
    // A random slot and key to change, then a random slot to remove.
    const [slot, key, at] = [Math.floor(next() * (n - 1)), Math.floor(next() * 1e6), Math.floor(next() * (n - 1))];
    call("reset", n);
    measured.insert.push(comparisons(call("insertMany", ...keys).operations) / n);
    measured.remove.push(call("remove").counts.comparisons);
    measured.changeKey.push(call("changeKey", 1 + slot, key).counts.comparisons);
    measured.deleteAt.push(call("deleteAt", 1 + at).counts.comparisons);
  }
  assert.deepEqual(costs.map((row) => row.op), Object.keys(measured));
  for (const row of costs) assertAverage(row.average, measured[row.op], row.op);
});
