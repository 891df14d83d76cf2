// SPDX-License-Identifier: MIT
// This view's row of the cost table: each best and worst example's run
// really shows its case, and the average is what the engine measures again
// on the presets' seeds. (That the table shows the row, and that each
// example opens at its step with its counts, the page's own costs test holds.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { load, viewOf } from "../../../tests/engine_module.mjs";
import { assertAverage, assertCases, averageRuns } from "../../../tests/checks.mjs";
import { done } from "../../../tests/helpers.mjs";
import costs from "./costs.js";

const VIEW = viewOf(import.meta.url);

after(done);

// What each example's run must show, against its n keys.
const CASES = {
  // The fewest copies a build can make: the keys laid in, and each sunk slot's key out and back.
  buildBest: (c, n) => c.comparisons === 2 * Math.floor(n / 2) - (n % 2 === 0 ? 1 : 0) && c.copies === n + 2 * Math.floor(n / 2),
  buildWorst: (c, n) => c.comparisons <= 2 * n && c.copies <= 3 * n,
};

test("each best and worst example's run shows its case", () => assertCases(VIEW, costs, CASES));

test("keys already a heap take n − 1 comparisons to build, for odd and even n alike, as the best cell says", async () => {
  const engine = await load();
  const taken = Array.from({ length: 63 }, (_, i) => engine.call(VIEW, "run", Array.from({ length: i + 1 }, (_, k) => i + 1 - k))
    .operations[0].counts.comparisons);
  assert.deepEqual(taken, Array.from({ length: 63 }, (_, i) => i));
  assert.deepEqual([taken[7], taken[8]], [7, 8], "keys 8…1 take 7, keys 9…1 take 8");
});

test("the average is what the engine measures on the presets' seeds", async () => {
  const engine = await load();
  // Build's comparisons a key, on a fresh heap just big enough.
  const measured = averageRuns().map(({ keys }) => engine.call(VIEW, "run", keys).operations[0].counts.comparisons / keys.length);
  assert.deepEqual(costs.map((row) => row.op), ["build"]);
  assertAverage(costs[0].average, measured, "build");
});
