// SPDX-License-Identifier: MIT
// This view's row of the cost table: each best and worst example's run
// really shows its case, which every order of seven distinct keys bears out
// on the engine itself, and the average is what the engine measures again on
// the presets' seeds. (That the table shows the row, and that each example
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
const comparisons = (keys) => engine.call(VIEW, "run", keys).operations.reduce((sum, op) => sum + op.counts.comparisons, 0);

// What each example's run must show, against its n keys: the best fewer than
// any order of distinct keys takes (16, below), the worst within the bound.
const CASES = {
  sortBest: (c) => c.comparisons < 16,
  sortWorst: (c, n) => c.comparisons <= 2 * n + 2 * Array.from({ length: n }, (_, i) => log2(i + 1)).reduce((a, b) => a + b, 0),
};

test("each best and worst example's run shows its case", () => assertCases(VIEW, costs, CASES));

test("every order of seven distinct keys: none under 16, none over the worst example's 22, and equal keys fewer still", () => {
  const orders = (a) => a.length <= 1 ? [a] : a.flatMap((x, i) => orders([...a.slice(0, i), ...a.slice(i + 1)]).map((o) => [x, ...o]));
  const all = orders([1, 2, 3, 4, 5, 6, 7]).map(comparisons);
  assert.equal(all.length, 5040);
  assert.equal(Math.min(...all), 16);
  assert.equal(Math.max(...all), 22);
  assert.equal(comparisons([1, 4, 2, 5, 6, 3, 7]), 22);
  assert.equal(comparisons(Array(7).fill(4)), 15);
});

test("the row says HeapSort is not stable, in both languages", () => {
  assert.match(costs[0].words.en.name, /\(not stable\)$/);
  assert.match(costs[0].words.ko.name, /\(안정 정렬 아님\)$/);
});

test("the average is what the engine measures on the presets' seeds, over n log₂ n", () => {
  const measured = averageRuns().map(({ keys }) => comparisons(keys) / (keys.length * Math.log2(keys.length)));
  assert.deepEqual(costs.map((row) => row.op), [VIEW]);
  assertAverage(costs[0].average, measured, VIEW);
});
