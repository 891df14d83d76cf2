// SPDX-License-Identifier: MIT
// The heapsort view's steps, from the engine's events for the header's
// HeapSort: the build sinks each parent; then each round takes the largest
// key out of the root, places the heap's last key again and stores the
// largest in the slot the heap gave up.
import { at, cover, enter, identify, keyTable, make, places, tagOf } from "../../steps.js";
import { Hole, heldAside, keyEvents, sinkRest, sunk, tree } from "../../readers.js";

const HEAP = tree(1);

// A round holds two keys aside, x (the largest) and end: both are the
// code's temporaries, "aside" to the engine. x is read as "out", so that
// each key's tag follows it to the slot it is stored in.
function placesOf(e) {
  if (e.line === "HeapSortTop" && at(e.to, "aside")) return { from: e.from, to: { at: "out" } };
  if (e.line === "HeapSortStore" && at(e.from, "aside")) return { from: { at: "out" }, to: e.to };
  return e;
}

// The hole's index that follows a move belongs to its step.
const FOLLOWS = ["SinkDown"];

// The build's steps: each parent from n/2 down to 1 held aside and sunk.
function build(op, number, n) {
  const steps = [];
  const base = { op: number, count: n, sorted: n + 1, written: n, phase: "build" };
  let hole = null;
  let node = null;
  let key = null;
  for (const k of keyEvents(op.events)) {
    const e = k.e;
    const common = { ...base, slots: e.slots, line: e.line ?? null, event: k.index };
    if (at(e.to, "aside")) {
      node = e.from.index;
      key = e.value;
      hole = new Hole(node);
      steps.push(make(common, { kind: "buildAside", node, ...heldAside(k), hole: node, path: [node],
                   first: steps.length === 0, parents: Math.floor(n / 2) }));
    } else if (at(e.from, "slot")) {
      steps.push(make(common, { kind: "sink", ...sunk(k, hole, n, HEAP, key) }));
    } else {
      const rest = sinkRest(k, hole, n, HEAP, key);
      steps.push(make(common, { kind: "buildRest", node, ...rest, stayed: rest.rest === node ? node : null }));
    }
  }
  // The array is a heap once the last parent, the root, is placed.
  if (steps.length) steps[steps.length - 1].built = true;
  return cover(steps, op.events, FOLLOWS);
}

// One round: m is the boundary, the heap 1..m-1 once end is taken out of slot m.
function round(op, number, n) {
  const m = op.boundary;
  const count = m - 1;
  const base = { op: number, boundary: m, sorted: m + 1, written: n, phase: "round" };
  const steps = [];
  const hole = new Hole(1);
  let largest = null;
  let end = null;
  for (const k of keyEvents(op.events)) {
    const e = k.e;
    const { from, to } = placesOf(e);
    const common = { ...base, slots: e.slots, line: e.line ?? null, event: k.index, left: largest };
    if (at(to, "out")) {
      largest = e.value;
      steps.push(make(common, { kind: "top", value: e.value, count: m, hole: 1, left: e.value, path: [1],
                   moves: [{ value: e.value, from: { slot: 1 }, to: { side: "left" } }],
                   ask: { type: "top", answer: 1, choices: [] } }));
    } else if (at(to, "aside")) {
      end = e.value;
      steps.push(make(common, { kind: "end", ...heldAside(k), count, hole: 1, past: m, path: [1],
                   ask: { type: "end", answer: m, choices: [] } }));
    } else if (at(from, "out")) {
      steps.push(make(common, { kind: "store", value: e.value, to: m, count, left: null, sorted: m, n,
                   moves: [{ value: e.value, from: { side: "left" }, to: { slot: m } }] }));
    } else if (at(from, "slot")) {
      steps.push(make(common, { kind: "sink", ...sunk(k, hole, count, HEAP, end), count, past: m }));
    } else {
      const rest = sinkRest(k, hole, count, HEAP, end);
      steps.push(make(common, { kind: "place", ...rest, count, past: m, stayed: rest.rest === 1 && count > 1 ? 1 : null }));
    }
  }
  return cover(steps, op.events, FOLLOWS);
}

export function heapsortSteps(run) {
  const n = run.input.length;
  const start = [0, ...run.input];
  const table = keyTable();
  const all = [make({ op: 0, kind: "sortStart", slots: start, count: n, sorted: n + 1, written: n, total: n, run: run.run !== false,
                      line: null, tie: table })];
  // Each key is an entry in the slot it starts in, followed through the copies.
  const state = places();
  state.slots = [null, ...run.input.map((key) => enter(table, key))];
  all[0].ids = state.slots.slice();
  run.ops.forEach((op, i) => {
    const mine = op.kind === "build" ? build(op, i + 1, n) : round(op, i + 1, n);
    identify(mine, op.events, state, table, placesOf);
    for (const s of mine) all.push(s);
  });
  // The run's first move of a key one level, where the sentence sets the hole beside a textbook's swap.
  const move = all.findIndex((s) => s.kind === "sink");
  if (move > 0) all[move] = make(all[move], { firstMove: true });
  // The last round's store leaves the keys ascending: said there, with the keys as they stand,
  // and whether equal keys kept the order they came in.
  const last = all.at(-1);
  if (n > 0) {
    const order = last.slots.slice(1, n + 1).map((value, k) => ({ value, id: last.ids[k + 1] ?? null }));
    all[all.length - 1] = make(last, { order, ties: ties(order, table) });
  }
  return all;
}

// The equal keys at the end, by value, in slot order: how many values have
// any, the first such value's, and for each value whose keys left the order
// they came in (the tags' order), the first two standing the wrong way round.
function ties(order, table) {
  const byValue = new Map();
  for (const o of order) {
    if (!tagOf(table, o.id)) continue;
    if (!byValue.has(o.value)) byValue.set(o.value, []);
    byValue.get(o.value).push(o);
  }
  const groups = [...byValue.values()];
  const ordinal = (o) => table.entries[o.id].ordinal;
  const changed = [];
  for (const g of groups) {
    const k = g.findIndex((o, i) => i + 1 < g.length && ordinal(o) > ordinal(g[i + 1]));
    if (k >= 0) changed.push([g[k], g[k + 1]]);
  }
  return { values: groups.length, first: groups[0] ?? [], changed };
}
