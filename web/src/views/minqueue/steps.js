// SPDX-License-Identifier: MIT
// The min-queue view's steps, from the engine's events for the library's own
// code (view.js has the rest of the view), whichever form its pop_heap takes:
// a swap of the root with the last slot and a sift down, or Floyd's, a hole
// sunk to the bottom and the last key sifted up.
import { at, befores, cover, enter, identify, isCompare, isLine, keyTable, make, places, ran } from "../../steps.js";
import { childChoice, tree } from "../../readers.js";

const VECTOR = tree(0);
const vectorChildren = (slot, count) => VECTOR.children(slot, count);
const isSlot = (place, index) => at(place, "slot") && (index === undefined || place.index === index);

// libc++'s sift-down, read from its comparisons: which child it took (the
// smaller, by greater(left, right)), and what greater(child, key) said.
const siftChoice = (compares, node, count) => childChoice(compares, node, count, VECTOR);

// Which form the library's pop_heap takes, read from the pop's own moves:
// "swap" when the last key goes into the root straight after the root's key
// is held aside, then the root sifts down (libc++ before version 17);
// "floyd" when the hole the root's key leaves first sinks to the bottom
// (newer libc++), is filled with the last key, which then climbs.
export function popForm(op) {
  const n = op.countBefore;
  if (op.kind !== "pop" || n < 2) return null;
  const first = op.events.findIndex((e) => !isLine(e));
  const [held, next] = [op.events[first], op.events[first + 1]];
  const swap = next && isSlot(held.from, 0) && at(held.to, "aside") && isSlot(next.from, n - 1) && isSlot(next.to, 0);
  return swap ? "swap" : "floyd";
}

// `firstPop`: the run's first pop, which says where the library swaps.
function minqueue(op, number, total, before, firstPop) {
  const events = op.events;
  const steps = [];
  const base = { op: number };
  const pop = op.kind === "pop";
  const form = popForm(op);
  let size = op.countBefore;          // the vector's size
  let count = form === "swap" ? op.countBefore - 1 : op.countBefore;  // of which the heap
  let past = form === "swap" ? op.countBefore - 1 : null;
  let slots = before;
  let compares = [];
  let swapMoves = form === "swap" ? 3 : 0;
  let sift = null;          // the sift-down under way: its node, hole, key held aside and path
  let firstSift = true;
  let held = null;          // the key the swap, or Floyd's pop, holds aside
  let floyd = null;         // Floyd's pop under way: its hole and path, then the climb of the last key
  if (pop) {
    // minqueue_drain writes the smallest key, then calls pop.
    steps.push(make(base, { kind: "write", value: op.removed, slots, count: size, size, line: ran(events, "MainTop") }));
  }
  for (const [index, e] of events.entries()) {
    if (isLine(e)) continue;
    if (isCompare(e)) {
      compares.push(e);
      // greater(child, node): true means the node is smaller than its smaller child, and stays.
      if (sift === null && floyd === null && at(e.b, "slot") && at(e.a, "slot") && VECTOR.parent(e.a.index) === e.b.index && e.result) {
        const node = e.b.index;
        const choice = siftChoice(compares, node, count);
        steps.push(make(base, { kind: "stays", node, value: e.bValue, slots, count, size, past, choice,
                     stayed: node, compared: [choice.child, choice.other].filter((s) => s !== null),
                     phase: pop ? "popSift" : "makeHeap", firstSift, line: e.line ?? null, event: index, pop,
                     ask: { type: "sift", key: e.bValue, node, choices: [node, ...choice.children], answer: node } }));
        firstSift = false;
        compares = [];
      }
      // Floyd's climb: greater(parent, key) false, before the key is held aside, leaves it where it is.
      if (floyd && floyd.climb && floyd.climb.key === null && !e.result && at(e.a, "slot") && isSlot(e.b, floyd.climb.hole)) {
        const hole = floyd.climb.hole;
        steps.push(make(base, { kind: "upStays", slots, count, size, past, key: e.bValue, at: hole, stayed: hole,
                     parent: e.a.index, parentValue: e.aValue, compared: [e.a.index], phase: "popUp", line: e.line ?? null, event: index,
                     ask: { type: "up", key: e.bValue, node: hole, parent: e.a.index, choices: [hole, e.a.index], answer: hole } }));
        floyd.climb = null;
        compares = [];
      }
      continue;
    }
    slots = e.slots;
    const common = { ...base, slots, line: e.line ?? null, event: index, past, pop };
    if (at(e.from, "input")) {
      size = Math.max(size, e.to.index + 1);
      count = size;
      steps.push(make(common, { kind: "copy", value: e.value, to: e.to.index, slot: e.to.index, size, count, total,
                   rest: e.to.index, phase: "construct", moves: [{ value: e.value, from: { side: "input" }, to: { slot: e.to.index } }] }));
    } else if (swapMoves > 0) {
      // pop_heap's swap of the root with the last slot, three moves through a temporary.
      const part = 4 - swapMoves;
      swapMoves -= 1;
      if (part === 1) {
        held = e.value;
        steps.push(make(common, { kind: "swapOut", value: e.value, hole: 0, hand: e.value, size, count, phase: "swap", firstPop,
                     moves: [{ value: e.value, from: { slot: 0 }, to: { side: "hand" } }],
                     ask: { type: "swap", answer: past, choices: [] } }));
      } else if (part === 2) {
        steps.push(make(common, { kind: "swapIn", value: e.value, from: e.from.index, to: 0, hand: held, size, count,
                     hole: past, rest: 0, phase: "swap", moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: 0 } }] }));
      } else {
        steps.push(make(common, { kind: "swapBack", value: e.value, to: e.to.index, size, count, phase: "swap",
                     moves: [{ value: e.value, from: { side: "hand" }, to: { slot: e.to.index } }] }));
        held = null;
      }
    } else if (form === "floyd") {
      floydStep(e, common);
    } else if (at(e.to, "aside")) {
      // __sift_down holds the node's key aside: a child is smaller than it.
      const node = e.from.index;
      const choice = siftChoice(compares, node, count);
      sift = { node, hole: node, key: e.value, path: [node], passed: [] };
      steps.push(make(common, { kind: "siftAside", node, value: e.value, size, count, hole: node, hand: e.value,
                   choice, path: [node], compared: [choice.child, choice.other].filter((s) => s !== null),
                   phase: pop ? "popSift" : "makeHeap", firstSift,
                   moves: [{ value: e.value, from: { slot: node }, to: { side: "hand" } }],
                   ask: { type: "sift", key: e.value, node, choices: [node, ...choice.children], answer: choice.child } }));
      firstSift = false;
    } else if (at(e.from, "slot")) {
      // A child moves up into the hole.
      const hole = sift.hole;
      const choice = compares.length ? siftChoice(compares, hole, count) : null;
      sift.passed.push(e.to.index);
      sift.path.push(e.from.index);
      sift.hole = e.from.index;
      steps.push(make(common, { kind: "siftMove", node: sift.node, key: sift.key, value: e.value, from: e.from.index,
                   to: e.to.index, size, count, hole: sift.hole, hand: sift.key, choice, path: [...sift.path],
                   passed: [...sift.passed], compared: choice ? [choice.other].filter((s) => s !== null) : [],
                   phase: pop ? "popSift" : "makeHeap",
                   moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                   ask: choice && { type: "sink", key: sift.key, hole, choices: [hole, ...vectorChildren(hole, count)],
                                    answer: e.from.index } }));
    } else {
      // The key held aside goes into the hole, where the sift stops.
      const hole = e.to.index;
      const choice = compares.length ? siftChoice(compares, hole, count) : null;
      steps.push(make(common, { kind: "siftBack", node: sift.node, key: sift.key, rest: hole, size, count, choice,
                   path: [...sift.path], passed: [...sift.passed],
                   compared: choice ? [choice.child, choice.other].filter((s) => s !== null) : [],
                   phase: pop ? "popSift" : "makeHeap",
                   moves: [{ value: e.value, from: { side: "hand" }, to: { slot: hole } }],
                   ask: choice && { type: "sink", key: sift.key, hole, choices: [hole, ...choice.children], answer: hole } }));
      sift = null;
    }
    compares = [];
  }

  // One move of Floyd's pop: the root's key held aside, the hole sunk to a
  // leaf, the last key into it and the root's key into the last slot, then
  // the last key's climb. Which it is, the move itself says.
  function floydStep(e, common) {
    const last = op.countBefore - 1;
    if (floyd === null) {
      // The root's key leaves slot 0 for the hand: the hole starts there.
      floyd = { hole: 0, path: [0], passed: [], climb: null };
      held = e.value;
      steps.push(make(common, { kind: "topAside", value: e.value, hole: 0, hand: e.value, size, count, path: [0], firstPop,
                   phase: "popHole", moves: [{ value: e.value, from: { slot: 0 }, to: { side: "hand" } }] }));
      return;
    }
    const c = floyd.climb;
    const from = e.from;
    if (c === null && isSlot(from) && vectorChildren(floyd.hole, count).includes(from.index)) {
      // The hole sinks: the child the move comes from is the one taken.
      const hole = floyd.hole;
      const kids = vectorChildren(hole, count);
      const other = kids.find((k) => k !== from.index) ?? null;
      const between = compares.find((x) => isSlot(x.a) && isSlot(x.b) && kids.includes(x.a.index) && kids.includes(x.b.index));
      const choice = { node: hole, children: kids, pair: Boolean(between), between, child: from.index, childValue: e.value,
                       other, otherValue: other === null ? null : slots[other], equal: other !== null && slots[other] === e.value };
      floyd.passed.push(e.to.index);
      floyd.path.push(from.index);
      floyd.hole = from.index;
      steps.push(make(common, { kind: "holeDown", value: e.value, from: from.index, to: e.to.index, key: held, size, count,
                   hole: floyd.hole, hand: held, choice, path: [...floyd.path], passed: [...floyd.passed],
                   compared: other === null ? [] : [other], phase: "popHole", first: hole === 0,
                   moves: [{ value: e.value, from: { slot: from.index }, to: { slot: e.to.index } }],
                   ask: { type: "holeDown", hole, choices: [hole, ...kids], answer: from.index } }));
    } else if (c === null && isSlot(from, last)) {
      // The hole is a leaf: the last key fills it, and the last slot is past the heap.
      count = last;
      past = last;
      floyd.climb = { hole: e.to.index, key: null, path: [e.to.index] };
      floyd.hole = null;
      steps.push(make(common, { kind: "lastIn", value: e.value, from: last, to: e.to.index, size, count, past, hand: held,
                   rest: e.to.index, path: [...floyd.path], phase: "popFill",
                   moves: [{ value: e.value, from: { slot: last }, to: { slot: e.to.index } }] }));
    } else if (at(from, "aside") && isSlot(e.to, last) && e.value === held && (c === null || c.key === null)) {
      // The root's key goes into the last slot, past the heap, for pop_back.
      count = last;
      past = last;
      held = null;
      if (c === null) floyd.hole = null;
      steps.push(make(common, { kind: "swapBack", value: e.value, to: last, size, count, past, phase: "popFill",
                   moves: [{ value: e.value, from: { side: "hand" }, to: { slot: last } }] }));
    } else if (c && at(e.to, "aside")) {
      // The last key is smaller than its parent: it is held aside, to climb.
      const d = compares.at(-1);
      c.key = e.value;
      steps.push(make(common, { kind: "upAside", value: e.value, node: c.hole, hole: c.hole, hand: e.value, size, count, past,
                   parent: d.a.index, parentValue: d.aValue, compared: [d.a.index], path: [c.hole], phase: "popUp",
                   moves: [{ value: e.value, from: { slot: c.hole }, to: { side: "hand" } }],
                   ask: { type: "up", key: e.value, node: c.hole, parent: d.a.index, choices: [c.hole, d.a.index],
                          answer: d.a.index } }));
    } else if (c && isSlot(from)) {
      // A parent larger than the climbing key moves down into the hole.
      const d = compares.at(-1) ?? null;
      const hole = c.hole;
      c.hole = from.index;
      c.path.push(from.index);
      steps.push(make(common, { kind: "upMove", value: e.value, from: from.index, to: e.to.index, key: c.key, size, count,
                   past, hole: c.hole, hand: c.key, path: [...c.path], passed: [e.to.index], decisive: at(d?.b, "aside") ? d : null,
                   phase: "popUp", moves: [{ value: e.value, from: { slot: from.index }, to: { slot: e.to.index } }],
                   ask: at(d?.b, "aside") ? { type: "up", key: c.key, node: hole, parent: from.index, choices: [hole, from.index],
                                              answer: from.index } : null }));
    } else {
      // The climbing key comes to rest in the hole: its parent is not larger, or it is the root.
      const rest = e.to.index;
      const d = compares.at(-1) ?? null;
      const decisive = at(d?.b, "aside") ? d : null;
      steps.push(make(common, { kind: "upBack", value: e.value, key: e.value, rest, size, count, past, path: [...c.path],
                   decisive, compared: decisive ? [decisive.a.index] : [], phase: "popUp",
                   moves: [{ value: e.value, from: { side: "hand" }, to: { slot: rest } }],
                   ask: decisive && { type: "up", key: e.value, node: rest, parent: decisive.a.index,
                                      choices: [rest, decisive.a.index], answer: rest } }));
      floyd.climb = null;
    }
  }

  if (op.kind === "build") {
    // The vector is a heap once make_heap is done: said on its last step.
    if (steps.length) steps[steps.length - 1].built = true;
  }
  if (pop) {
    const slot = op.countBefore - 1;
    steps.push(make(base, { kind: "popBack", slot, value: op.removed, slots, size: op.count, count: op.count,
                 left: op.removed, phase: "popBack", alone: op.countBefore === 1, line: ran(events, "MainPop"),
                 moves: [{ value: op.removed, from: { slot }, to: { side: "left" } }] }));
    if (op.count === 0) {
      // The queue is empty: the loop ends, and main writes the size.
      steps.push(make(base, { kind: "sizeLine", slots, size: 0, count: 0, left: op.removed,
                   line: ran(events, "MainSize") }));
    }
  }
  heapOrder(op, before, steps);
  return steps;
}

// Each step shows the slots of one event, or the operation's before: the
// edges that break the heap's order there are the engine's for them. From
// them, and the operation, what the vector is: not yet a heap until
// make_heap is done; during a pop, not a heap while an edge is broken, and a
// heap again once no edge is broken, no key is held aside and no slot is a hole.
function heapOrder(op, before, steps) {
  const brokenOf = new Map(op.events.filter((e) => e.slots).map((e) => [e.slots, e.broken]));
  if (op.brokenBefore) brokenOf.set(before, op.brokenBefore);
  let mending = false;
  for (const s of steps) {
    s.broken = brokenOf.get(s.slots) ?? [];
    if (op.kind === "build") {
      s.heapState = s.built ? "built" : "notYet";
    } else if (s.broken.length) {
      s.heapState = "broken";
      mending = true;
    } else if (mending && s.hole === null && s.hand === null) {
      s.heapState = "again";
      mending = false;
    }
  }
}

export function minqueueSteps(run) {
  const total = run.input.length;
  const start = new Array(total).fill(0);
  const all = [make({ op: 0, kind: "startMinqueue", slots: start, count: 0, size: 0, total, run: run.run !== false })];
  const before = befores(run.ops, start);
  // Each key is its input slot's entry, followed through the copies.
  const table = keyTable();
  const state = places(run.input.map((key) => enter(table, key)));
  const order = [];
  run.ops.forEach((op, i) => {
    const mine = cover(minqueue(op, i + 1, total, before[i], i === run.ops.findIndex((o) => o.kind === "pop")), op.events);
    identify(mine, op.events, state, table);
    // The key that left is the one pop_back takes off the vector's end.
    for (const s of mine) if (s.left !== null) s.leftId = s.ids[op.countBefore - 1] ?? null;
    if (op.kind === "pop") order.push({ value: op.removed, id: mine.at(-1)?.leftId ?? null });
    for (const s of mine) all.push(s);
  });
  // The run's end: the keys in the order they left.
  if (order.length) all[all.length - 1] = make(all.at(-1), { order });
  return all;
}
