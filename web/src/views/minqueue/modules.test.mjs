// SPDX-License-Identifier: MIT
// The min-queue view's modules on their own, under Node: its steps from the
// engine's events for the program's run, its bounds by the form each pop
// takes, and its link, which leaves out the program's own keys.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import * as Link from "../../link.js";
import { programRun } from "../../state.js";
import { pageViews, viewOf } from "../../../tests/engine_module.mjs";

let view;
before(async () => { view = (await pageViews()).find((v) => v.id === viewOf(import.meta.url)); });

test("steps: the build copies every key then sifts, the last pop writes, pops back and says the size", () => {
  const steps = view.steps(programRun(view));
  assert.deepEqual(steps.filter((s) => s.op === 1).map((s) => s.kind).slice(0, 14), [...Array(12).fill("copy"), "stays", "stays"]);
  assert.deepEqual(steps.filter((s) => s.op === 13).map((s) => s.kind), ["write", "popBack", "sizeLine"]);
  assert.ok(steps.filter((s) => s.ask).length > 30);
});

test("counts: each operation's bound, a pop's by its form, which its first moves tell", () => {
  const b = (op) => { const x = view.bound(op); return [x.n, x.log, x.comparisons, x.copies]; };
  const slot = (index) => ({ at: "slot", index });
  const held = { did: "move-new", from: slot(0), to: { at: "aside" } };
  assert.deepEqual(b({ kind: "build", countBefore: 0, count: 12 }), [12, 3, 24, 36]);
  // A swap, or Floyd's hole sinking.
  assert.deepEqual(b({ kind: "pop", countBefore: 12, count: 11, events: [held, { did: "move", from: slot(11), to: slot(0) }] }), [12, 3, 6, 8]);
  assert.deepEqual(b({ kind: "pop", countBefore: 12, count: 11, events: [held, { did: "greater", a: slot(1), b: slot(2) }] }), [12, 3, 6, 11]);
});

test("link: the program's run is written without keys, and read back so", () => {
  const hash = Link.encode({ view: view.id, lang: "en", step: 9, fields: view.link.write(programRun(view)) });
  assert.equal(hash, `#view=${view.id}&lang=en&step=9`);
  assert.deepEqual(Link.parse(hash), { link: { view: view.id, lang: "en", step: 9, values: {} } });
});
