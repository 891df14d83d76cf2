// SPDX-License-Identifier: MIT
// The build view's steps, from the engine's events for MaxHeap::Build: each
// key laid into its slot, then each parent from slot n/2 back to slot 1 held
// aside and sunk through SinkOneLevel, every comparison that decides a move
// and every copy a step.
import { at, cover, enter, identify, keyTable, make, places } from "../../steps.js";
import { Hole, heldAside, keyEvents, sinkRest, sunk, tree } from "../../readers.js";

const HEAP = tree(1);

// The statement that finishes a move and belongs to its step: the hole's index following the key.
const FOLLOWS = ["SinkDown"];

function build(op) {
  const n = op.keys.length;
  const base = { op: 1, capacity: n, total: n };
  const steps = [];
  let sinking = null;  // the slot being sunk: its key held aside, and the hole
  for (const k of keyEvents(op.events)) {
    const e = k.e;
    const common = { ...base, slots: e.slots, line: e.line ?? null, event: k.index, count: n, phase: "sink" };
    if (at(e.from, "input")) {
      // Build lays the keys into slots 1..n in their order; the heap grows as they come.
      steps.push(make(common, { kind: "lay", value: e.value, to: e.to.index, count: e.to.index, phase: "lay",
                   moves: [{ value: e.value, from: { side: "input" }, to: { slot: e.to.index } }] }));
    } else if (at(e.to, "aside")) {
      const node = e.from.index;
      sinking = { node, key: e.value, hole: new Hole(node) };
      steps.push(make(common, { kind: "aside", node, ...heldAside(k), hole: node, path: [node],
                   first: node === Math.floor(n / 2),
                   // Which slot is sunk next: every slot of the heap is offered.
                   ask: { type: "next", answer: node, choices: [] } }));
    } else if (at(e.from, "slot")) {
      // The larger child moves up into the hole, and the hole moves down.
      steps.push(make(common, { kind: "sink", node: sinking.node, ...sunk(k, sinking.hole, n, HEAP, sinking.key) }));
    } else {
      // The key held aside comes to rest in the hole: no child is strictly larger, or there is none.
      const rest = sinkRest(k, sinking.hole, n, HEAP, sinking.key);
      steps.push(make(common, { kind: "rest", node: sinking.node, ...rest,
                   stayed: rest.rest === sinking.node ? rest.rest : null }));
      sinking = null;
    }
  }
  // The run's first move of a key one level, where the sentence sets the hole beside a textbook's swap.
  const move = steps.findIndex((s) => s.kind === "sink");
  if (move >= 0) steps[move] = make(steps[move], { firstMove: true });
  // The last step is where the array has become a heap.
  if (steps.length) steps[steps.length - 1] = make(steps.at(-1), { built: true });
  return cover(steps, op.events, FOLLOWS);
}

// The run's steps: its first, then the build's.
export function buildSteps(run) {
  const op = run.ops[0];
  const n = op.keys.length;
  const table = keyTable();
  const all = [make({ op: 0, kind: "startBuild", capacity: n, total: n, slots: op.before ?? new Array(n + 1).fill(0),
                      count: 0, run: run.run !== false, tie: table })];
  // Each key is its input slot's entry, followed through the copies.
  const state = places(op.keys.map((key) => enter(table, key)));
  const mine = build(op);
  identify(mine, op.events, state, table);
  return all.concat(mine);
}
