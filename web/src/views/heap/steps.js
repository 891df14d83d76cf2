// SPDX-License-Identifier: MIT
// The heap view's steps, from the engine's events for heap/max_heap.h's
// Insert and DeleteMax (with Sink and SinkOneLevel), and ChangeKey and
// DeleteAt (with Place, SinkFrom and SinkOneLevel).
import { at, befores, clearTable, cover, enter, identify, keyTable, make, places, ran } from "../../steps.js";
import { Hole, climbRest, climbed, heldAside, keyEvents, sinkRest, sunk, tree } from "../../readers.js";

const HEAP = tree(1);

// The statements that finish a move and belong to its step: the hole's
// index that follows the key, and the count that the last key leaves.
const FOLLOWS = ["InsertUp", "SinkDown", "DeleteMaxCount"];

function insertSteps(op, base, before, first) {
  const n = op.countBefore + 1;
  const hole = new Hole(n);
  const steps = [make(base, { kind: "enter", key: op.key, slots: before, count: n, hole: n, hand: op.key, path: [n],
                              line: ran(op.events, "InsertCount"), shapeRule: first })];
  for (const k of keyEvents(op.events)) {
    const common = { ...base, slots: k.e.slots, count: n, line: k.e.line ?? null, event: k.index };
    if (at(k.e.from, "slot")) {
      // The parent's key moves down into the hole, and the hole climbs.
      steps.push(make(common, { kind: "climb", ...climbed(k, hole, op.key) }));
    } else {
      const rest = climbRest(k, hole, HEAP, op.key);
      steps.push(make(common, { kind: "rest", ...rest, stayed: rest.rest === n && n > 1 ? n : null, first: n === 1 }));
    }
  }
  return cover(steps, op.events, FOLLOWS);
}

// A removal: the largest leaves, the last key is set aside, the hole sinks.
function removeSteps(op, base, first) {
  const n = op.countBefore;
  const count = n - 1;
  const hole = new Hole(1);
  const steps = [];
  let removed = null;
  let aside = null;
  for (const k of keyEvents(op.events)) {
    const e = k.e;
    const common = { ...base, slots: e.slots, line: e.line ?? null, event: k.index, left: removed, count, past: n };
    if (at(e.to, "out")) {
      removed = e.value;
      steps.push(make(common, { kind: "leave", value: e.value, count: n, past: null, hole: 1, left: e.value, path: [1],
                   moves: [{ value: e.value, from: { slot: 1 }, to: { side: "left" } }],
                   ask: n > 1 ? { type: "leave", answer: 1, choices: [] } : null }));
    } else if (at(e.to, "aside")) {
      aside = e.value;
      steps.push(make(common, { kind: "aside", ...heldAside(k), hole: count === 0 ? null : 1, path: count === 0 ? [] : [1],
                   shapeRule: first, ask: n > 1 ? { type: "aside", answer: e.from.index, choices: [] } : null }));
    } else if (at(e.from, "slot")) {
      steps.push(make(common, { kind: "sink", ...sunk(k, hole, count, HEAP, aside) }));
    } else {
      const rest = sinkRest(k, hole, count, HEAP, aside);
      steps.push(make(common, { kind: count === 0 ? "restEmpty" : "restSink", ...rest,
                   stayed: rest.rest === 1 && count > 0 ? 1 : null, ask: count === 0 ? null : rest.ask }));
    }
  }
  return cover(steps, op.events, FOLLOWS);
}

// Place's moves, which finish ChangeKey and DeleteAt: the hole climbs while
// its parent is strictly smaller, else sinks below strictly larger children.
const PLACE_FOLLOWS = ["PlaceUp", "SinkDown", "DeleteAtCount"];

// The steps of a ChangeKey or DeleteAt that the engine carried out: the key
// set aside (or the slot's key out, then the last key aside), then Place.
function slotSteps(op, base, before, firstChange) {
  const slot = op.slot;
  const n = op.countBefore;
  const past = op.kind === "deleteAt" ? n : null;
  const steps = [];
  const hole = new Hole(slot);
  let aside = null;
  let count = n;
  let left = null;
  let sinking = false;
  // The first decision of Place: climb, stay or sink, asked once.
  let first = true;
  const placeAsk = (answer) => {
    const parent = HEAP.parent(hole.slot);
    const children = HEAP.children(hole.slot, count);
    return { type: "place", key: aside, hole: hole.slot, parent, children,
             choices: [hole.slot, ...(parent === null ? [] : [parent]), ...children], answer };
  };
  // Why the key does not climb, said at the step the climb's test decided.
  const noClimb = (compares) => {
    const test = compares.find((c) => c.line === "PlaceClimbs");
    return test ? { parent: test.a.index, parentValue: test.aValue } : { parent: null, parentValue: null };
  };
  for (const k of keyEvents(op.events)) {
    const e = k.e;
    const common = { ...base, slots: e.slots, line: e.line ?? null, event: k.index, placed: true, slot, left };
    if (at(e.to, "out")) {
      left = e.value;
      steps.push(make(common, { kind: "atOut", value: e.value, count: n, hole: slot, left, path: [slot],
                   moves: [{ value: e.value, from: { slot }, to: { side: "left" } }] }));
    } else if (at(e.to, "aside")) {
      aside = e.value;
      if (op.kind === "changeKey") {
        // The run's first ChangeKey says which way a key made larger or smaller can go.
        const made = op.key > before[slot] ? "larger" : op.key < before[slot] ? "smaller" : "equal";
        steps.push(make(common, { kind: "changeEnter", key: e.value, old: before[slot], count: n, hole: slot,
                     hand: e.value, path: [slot], made: firstChange ? made : null }));
      } else {
        count = n - 1;
        const last = slot === n;
        steps.push(make(common, { kind: last ? "atLast" : "atAside", ...heldAside(k), count, past: n,
                     hole: last ? null : slot, hand: last ? null : e.value, path: last ? [] : [slot],
                     moves: last ? [] : heldAside(k).moves,
                     ask: last ? null : { type: "aside", answer: e.from.index, choices: [] } }));
      }
    } else if (e.line === "PlaceParentDown") {
      const ask = first ? placeAsk(e.from.index) : null;
      const climb = climbed(k, hole, aside);
      steps.push(make(common, { kind: "climb", ...climb, count, past, ask: ask ?? climb.ask }));
      first = false;
    } else if (e.line === "SinkChildUp") {
      const ask = first ? placeAsk(e.from.index) : null;
      const why = first ? noClimb(k.compares) : null;
      const sink = sunk(k, hole, count, HEAP, aside);
      steps.push(make(common, { kind: "sink", ...sink, count, past, noClimb: why, ask: ask ?? sink.ask }));
      sinking = true;
      first = false;
    } else {
      // The key stored in the hole: after a climb, as Insert's rests; else as a sink's.
      const climbedUp = hole.passed.length > 0 && !sinking;
      const ask = first ? placeAsk(e.to.index) : null;
      const rest = climbedUp ? climbRest(k, hole, HEAP, aside) : sinkRest(k, hole, count, HEAP, aside);
      const fields = climbedUp ? { kind: "rest" }
        : { kind: "restSink", noClimb: first ? noClimb(k.compares) : null, stayed: rest.rest === slot ? slot : null };
      steps.push(make(common, { ...rest, ...fields, count, past, ask: first ? ask : rest.ask }));
      first = false;
    }
  }
  return cover(steps, op.events, PLACE_FOLLOWS);
}

// The steps of one operation; `first` says whether it is the run's first
// insertion or removal, where the sentences give the shape rule, or its first ChangeKey.
function opSteps(op, number, capacity, before, first) {
  const base = { op: number, capacity };
  if (op.kind === "changeKey" || op.kind === "deleteAt") return slotSteps(op, base, before, first.change);
  if (op.kind === "insert" && op.count === op.countBefore) {
    return cover([make(base, { kind: "full", key: op.key, slots: before, count: op.countBefore,
                   dropped: op.key, line: ran(op.events, "InsertHeapFull") })], op.events);
  }
  if (op.kind === "remove" && op.removed === null) {
    return cover([make(base, { kind: "empty", slots: before, count: 0, line: ran(op.events, "DeleteMaxHeapEmpty") })],
                 op.events);
  }
  return op.kind === "insert" ? insertSteps(op, base, before, first.insert) : removeSteps(op, base, first.remove);
}

// The steps of a heap's run: its first step and every operation's, or, given
// the steps of its first `kept` operations (a paste adds to what it keeps),
// those steps and the new operations'.
export function heapSteps(run, kept = 0, keptSteps = null) {
  const ops = run.ops;
  let steps;
  if (kept > 0 && keptSteps) {
    // The first step says whether this is still the program's run.
    steps = keptSteps;
    steps[0] = make(steps[0], { run: run.run });
  } else {
    kept = 0;
    steps = [make({ op: 0, kind: "start", capacity: run.capacity, run: run.run,
                    slots: new Array(run.capacity + 1).fill(0), count: 0 })];
  }
  const before = befores(ops.slice(kept), steps[steps.length - 1].slots);
  // The run's first insertion and removal that move a key.
  const firstInsert = ops.findIndex((op) => op.kind === "insert" && op.count > op.countBefore);
  const firstRemove = ops.findIndex((op) => op.kind === "remove" && op.countBefore > 1);
  const firstChange = ops.findIndex((op) => op.kind === "changeKey");
  // Every entry followed from the start: a key added later can make an earlier one's value a tie.
  const table = kept > 0 && steps[0].tie ? clearTable(steps[0].tie) : keyTable();
  steps[0] = make(steps[0], { tie: table });
  const state = places();
  const order = [];
  // Only the run's last step sums up: a kept step that did is one no more.
  if (steps.at(-1).order) steps[steps.length - 1] = make(steps.at(-1), { order: null });
  // The last slot the run has written: past the heap's end, memory still holds the keys it left there.
  let written = 0;
  ops.forEach((op, i) => {
    written = Math.max(written, op.countBefore);
    const mine = i < kept ? []
      : opSteps(op, i + 1, run.capacity, before[i - kept],
                { insert: i === firstInsert, remove: i === firstRemove, change: i === firstChange });
    for (const s of mine) s.written = written;
    // A key given (an insertion's, or ChangeKey's new one) is an entry of its own.
    const given = (op.kind === "insert" && op.count > op.countBefore) || op.kind === "changeKey";
    state.held = given ? { argument: enter(table, op.key) } : {};
    identify(mine, op.events, state, table);
    if (op.kind === "remove" && op.removed !== null) order.push({ value: op.removed, id: state.held.out ?? null });
    for (const s of mine) steps.push(s);
  });
  // The run's first move of a key one level, where the sentence sets the hole beside a textbook's swap.
  const move = steps.findIndex((s) => s.kind === "climb" || s.kind === "sink");
  if (move > 0) steps[move] = make(steps[move], { firstMove: true });
  // The run's end: the keys in the order they left.
  if (order.length && steps.length > 1) steps[steps.length - 1] = make(steps.at(-1), { order });
  return steps;
}
