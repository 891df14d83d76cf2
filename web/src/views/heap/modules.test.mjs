// SPDX-License-Identifier: MIT
// The heap view's modules on their own, under Node: its session of the
// engine, its steps from the engine's events, its bounds and the run's sums,
// and its link's capacity and operations, written and read by one rule.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { totals } from "../../code.js";
import * as Input from "../../input.js";
import * as Link from "../../link.js";
import { engineOf } from "../../state.js";
import { pageViews, viewOf } from "../../../tests/engine_module.mjs";
import { KEY_ERRORS, KEY_TOKENS as KEYS } from "../../../tests/helpers.mjs";

let view;
let engine;
before(async () => {
  view = (await pageViews()).find((v) => v.id === viewOf(import.meta.url));
  engine = engineOf(view);
});

test("engine: one operation a call, and many in one call, the same", () => {
  engine.call("reset", [4]);
  const one = [3, 9, 3, 1, 7].map((k) => engine.call("insert", [k]));
  engine.call("reset", [4]);
  const many = engine.call("insertMany", [3, 9, 3, 1, 7]).operations;
  assert.deepEqual(many, one, "insertMany differs from insert, key by key");
  assert.equal(many[4].textDuring, "486561702046756c6c");
});

test("steps: each operation's steps from its events, in order", () => {
  engine.call("reset", [2]);
  const ops = [engine.call("insert", [5]), engine.call("insert", [9]), engine.call("insert", [1]),
               engine.call("remove"), engine.call("remove"), engine.call("remove")];
  const steps = view.steps({ capacity: 2, ops, run: false });
  assert.deepEqual(ops.map((op, i) => steps.filter((s) => s.op === i + 1).map((s) => s.kind)),
                   [["enter", "rest"], ["enter", "climb", "rest"], ["full"], ["leave", "aside", "restSink"],
                    ["leave", "aside", "restEmpty"], ["empty"]]);
  assert.equal(steps.find((s) => s.op === 3).dropped, 1);
});

test("counts: each operation's bound, and the run's sums", () => {
  const b = (op) => { const x = view.bound(op); return [x.n, x.log, x.comparisons, x.copies]; };
  const ops = [{ kind: "insert", countBefore: 6, count: 7, counts: { comparisons: 2, copies: 3 } },
               { kind: "remove", countBefore: 7, count: 6, removed: 4, counts: { comparisons: 4, copies: 5 } }];
  assert.deepEqual(b(ops[0]), [7, 2, 2, 3]);
  assert.deepEqual(b({ kind: "insert", countBefore: 3, count: 3 }), [3, 1, 0, 0]);
  assert.deepEqual(b(ops[1]), [7, 2, 4, 5]);
  assert.deepEqual(b({ kind: "remove", countBefore: 0, count: 0, removed: null }), [0, 0, 0, 0]);
  assert.deepEqual(totals(ops, view).map((t) => [t.comparisons, t.copies, t.boundComparisons, t.boundCopies]),
                   [[0, 0, 0, 0], [2, 3, 2, 3], [6, 8, 6, 8]]);
});

test("link: what it writes, it reads back", () => {
  const ops = [5, -2147483648, null, 2147483647, null].map((k) => k === null ? { kind: "remove" } : { kind: "insert", key: k });
  const hash = Link.encode({ view: view.id, lang: "ko", step: 4, fields: view.link.write({ capacity: 63, ops }) });
  assert.equal(hash, `#view=${view.id}&lang=ko&capacity=63&ops=5,-2147483648,r,2147483647,r&step=4`);
  assert.deepEqual(Link.parse(hash), { link: { view: view.id, lang: "ko", step: 4,
                                               values: { capacity: 63, ops: [5, -2147483648, null, 2147483647, null] } } });
});


test("input: one rule for a key typed and a key in a link, and for a capacity", () => {
  const typed = KEYS.map(([t]) => { const k = Input.keys(t, KEY_ERRORS); return k.error ?? k.keys[0]; });
  const linked = KEYS.map(([t]) => {
    const parsed = Link.parse(`#view=${view.id}&lang=en&capacity=20&ops=${t}&step=1`);
    return parsed.link ? parsed.link.values.ops[0] : parsed.why[0];
  });
  assert.deepEqual(typed, KEYS.map(([, want]) => want));
  // A link names a bad operation by its place, whatever was wrong with it.
  assert.deepEqual(linked, KEYS.map(([, want]) => typeof want === "number" ? want : "op"));
  const capacity = view.controls.find((c) => c.input === "capacity");
  const capacities = ["1", "07", "63", "0", "64", "+7", " 7", "7.0", ""].map((t) => {
    const parsed = Link.parse(`#view=${view.id}&lang=en&capacity=${t}&ops=&step=1`);
    return [Input.count(t, capacity), parsed.link ? parsed.link.values.capacity : null];
  });
  assert.deepEqual(capacities, [[1, 1], [7, 7], [63, 63], [null, null], [null, null], [null, null], [null, null],
                                [null, null], [null, null]]);
});
