// SPDX-License-Identifier: MIT
// The build view's steps, from the engine's events for MaxHeap::Build: each
// key laid into its slot, then each parent from slot n/2 back to slot 1 held
// aside and sunk through SinkOneLevel, every comparison that decides a move
// and every copy a step.
"use strict";

const BuildheapSteps = (() => {
  const { isCompare, isLine, at, make, cover, keyTable, enter, places, identify, sinkChoice } = Steps;

  // The statement that finishes a move and belongs to its step: the hole's index following the key.
  const FOLLOWS = ["SinkDown"];

  function build(op) {
    const n = op.keys.length;
    const base = { op: 1, capacity: n, total: n };
    const steps = [];
    let compares = [];
    let sunk = null;  // the slot being sunk: its key held aside, the hole and its path
    for (const [index, e] of op.events.entries()) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, event: index, count: n };
      if (at(e.from, "input")) {
        // Build lays the keys into slots 1..n in their order; the heap grows as they come.
        steps.push(make(common, { kind: "lay", value: e.value, to: e.to.index, count: e.to.index, phase: "lay",
                     moves: [{ value: e.value, from: { side: "input" }, to: { slot: e.to.index } }] }));
      } else if (at(e.to, "aside")) {
        const node = e.from.index;
        sunk = { node, key: e.value, hole: node, path: [node], passed: [] };
        steps.push(make(common, { kind: "aside", node, value: e.value, hole: node, hand: e.value, path: [node],
                     first: node === Math.floor(n / 2), phase: "sink",
                     moves: [{ value: e.value, from: { slot: node }, to: { side: "hand" } }],
                     // Which slot is sunk next: every slot of the heap is offered.
                     ask: { type: "next", answer: node, choices: [] } }));
      } else if (at(e.from, "slot")) {
        // The larger child moves up into the hole, and the hole moves down.
        const hole = sunk.hole;
        const choice = sinkChoice(compares, hole, n);
        sunk.passed.push(e.to.index);
        sunk.path.push(e.from.index);
        sunk.hole = e.from.index;
        steps.push(make(common, { kind: "sink", node: sunk.node, key: sunk.key, value: e.value, from: e.from.index,
                     to: e.to.index, hole: sunk.hole, hand: sunk.key, path: [...sunk.path], passed: [...sunk.passed],
                     choice, compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     phase: "sink", moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                     ask: { type: "sink", key: sunk.key, hole, choices: [hole, ...choice.children], answer: e.from.index } }));
      } else {
        // The key held aside comes to rest in the hole: no child is strictly larger, or there is none.
        const rest = e.to.index;
        const choice = sinkChoice(compares, rest, n);
        steps.push(make(common, { kind: "rest", node: sunk.node, key: sunk.key, rest, path: [...sunk.path],
                     passed: [...sunk.passed], choice, stayed: rest === sunk.node ? rest : null,
                     compared: [choice.child, choice.other].filter((s) => s !== null), phase: "sink",
                     moves: [{ value: e.value, from: { side: "hand" }, to: { slot: rest } }],
                     ask: choice.children.length ? { type: "sink", key: sunk.key, hole: rest,
                                                     choices: [rest, ...choice.children], answer: rest } : null }));
        sunk = null;
      }
      compares = [];
    }
    // The last step is where the array has become a heap.
    if (steps.length) steps[steps.length - 1] = make(steps.at(-1), { built: true });
    return cover(steps, op.events, FOLLOWS);
  }

  // The run's steps: its first, then the build's.
  function steps(run) {
    const op = run.ops[0];
    const n = op.keys.length;
    op.before ??= new Array(n + 1).fill(0);
    const table = keyTable();
    const all = [make({ op: 0, kind: "startBuild", capacity: n, total: n, slots: op.before, count: 0,
                        run: run.run !== false, tie: table })];
    // Each key is its input slot's entry, followed through the copies.
    const state = places(op.keys.map((key) => enter(table, key)));
    const mine = build(op);
    identify(mine, op.events, state, table);
    return all.concat(mine);
  }

  return { steps };
})();
