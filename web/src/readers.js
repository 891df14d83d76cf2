// SPDX-License-Identifier: MIT
// The moves most views are made of, read from the engine's events once: a key
// held aside, the hole it is placed through climbing (a parent moved down) or
// sinking (a child moved up, the larger of two, the left of equal ones), and
// the key coming to rest. A view gives each reading its kind, its phase and
// its words; the slots and keys are the events'.
import { at, isCompare, isLine, named } from "./steps.js";

// A tree in an array whose root is slot `root` (0 or 1), `arity` children a node.
export function tree(root, arity = 2) {
  return {
    root,
    arity,
    children(slot, count) {
      const first = arity * (slot - root) + root + 1;
      return Array.from({ length: arity }, (_, k) => first + k).filter((c) => c < root + count);
    },
    parent: (slot) => slot === root ? null : root + Math.floor((slot - root - 1) / arity),
  };
}

// The copies and moves of an operation, in order, each with its index among the
// events and the comparisons made since the copy or move before it.
export function keyEvents(events) {
  const out = [];
  let compares = [];
  for (const [index, e] of events.entries()) {
    if (isLine(e)) continue;
    if (isCompare(e)) {
      compares.push(e);
      continue;
    }
    out.push({ e, index, compares });
    compares = [];
  }
  return out;
}

// The hole a key is placed through: the slots it has been in, and the keys
// it passed, each moved one level into the slot the hole left.
export class Hole {
  constructor(slot) {
    this.slot = slot;
    this.path = [slot];
    this.passed = [];
  }

  // A key moved from e.from into the hole: the hole is at e.from now.
  take(e) {
    this.passed.push(e.to.index);
    this.path.push(e.from.index);
    this.slot = e.from.index;
  }

  marks() {
    return { hole: this.slot, path: [...this.path], passed: [...this.passed] };
  }
}

// The child a comparison of two siblings chose, a the left and b the right:
// both libraries take the right one only when the comparison is true.
export function takeSibling(choice, between) {
  const right = between.result;
  choice.child = right ? between.b.index : between.a.index;
  choice.childValue = right ? between.bValue : between.aValue;
  choice.other = right ? between.a.index : between.b.index;
  choice.otherValue = right ? between.aValue : between.bValue;
  choice.equal = between.aValue === between.bValue;
}

// What the comparisons before a step said of the hole's children: the one the
// code took (from the comparison between them, or the only one), and the
// comparison of a child with the key, which decided whether it moves.
export function childChoice(compares, hole, count, t) {
  const children = t.children(hole, count);
  const isChild = (p) => at(p, "slot") && children.includes(p.index);
  const between = compares.find((c) => isChild(c.a) && isChild(c.b)) ?? null;
  const decisive = compares.find((c) => c !== between && (isChild(c.a) || isChild(c.b))) ?? null;
  const choice = { hole, children, pair: between !== null, equal: false, child: null, childValue: null, other: null,
                   otherValue: null, between, decisive };
  if (between) {
    takeSibling(choice, between);
  } else if (decisive) {
    const left = isChild(decisive.a);
    choice.child = (left ? decisive.a : decisive.b).index;
    choice.childValue = left ? decisive.aValue : decisive.bValue;
  }
  return choice;
}

const kept = (slots) => slots.filter((s) => s !== null);

// A key copied out of its slot and held aside.
export const heldAside = ({ e }) => ({
  value: e.value, from: e.from.index, hand: e.value,
  moves: [{ value: e.value, from: { slot: e.from.index }, to: { side: "hand" } }],
});

// A child moved up into the hole, which goes down to the child's slot.
export function sunk({ e, compares }, hole, count, t, key) {
  const from = hole.slot;
  const choice = childChoice(compares, from, count, t);
  hole.take(e);
  return {
    key, value: e.value, from: e.from.index, to: e.to.index, hand: key, ...hole.marks(), choice,
    compared: kept([choice.other, choice.equal ? choice.child : null]),
    moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
    ask: { type: "sink", key, hole: from, choices: [from, ...t.children(from, count)], answer: e.from.index },
  };
}

// The key held aside put down where a sink stopped: no child is strictly
// larger than it, or it has none.
export function sinkRest({ e, compares }, hole, count, t, key) {
  const rest = e.to.index;
  const choice = childChoice(compares, rest, count, t);
  return {
    key, rest, path: [...hole.path], passed: [...hole.passed], choice, compared: kept([choice.child, choice.other]),
    moves: [{ value: key, from: { side: "hand" }, to: { slot: rest } }],
    ask: choice.children.length ? { type: "sink", key, hole: rest, choices: [rest, ...choice.children], answer: rest } : null,
  };
}

// A parent moved down into the hole, which climbs to the parent's slot.
export function climbed({ e }, hole, key) {
  const from = hole.slot;
  hole.take(e);
  return {
    key, value: e.value, from: e.from.index, to: e.to.index, hand: key, ...hole.marks(),
    moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
    ask: { type: "climb", key, hole: from, parent: e.from.index, choices: [e.from.index, from], answer: e.from.index },
  };
}

// The key put down where a climb stopped: its parent is not strictly
// smaller, or the hole is the root.
export function climbRest({ e, compares }, hole, t, key) {
  const rest = e.to.index;
  const last = compares.at(-1);
  const parent = t.parent(rest);
  return {
    key, rest, path: [...hole.path], passed: [...hole.passed],
    parent: last ? last.a.index : null, parentValue: last ? last.aValue : null, compared: last ? [last.a.index] : [],
    moves: [{ value: key, from: { side: "hand" }, to: { slot: rest } }],
    ask: parent === null ? null : { type: "climb", key, hole: rest, parent, choices: [parent, rest], answer: rest },
  };
}

// A step's keys as its sentence names them: each with its tag where another
// key of the run is equal to it.
export function namer(step) {
  const id = (slot) => step.ids[slot] ?? null;
  const name = (value, which) => value === undefined || value === null ? value : named(step.tie, value, which);
  const choice = (c) => c && { ...c, childValue: name(c.childValue, id(c.child)), otherValue: name(c.otherValue, id(c.other)) };
  return { id, name, choice };
}
