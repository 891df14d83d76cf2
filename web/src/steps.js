// SPDX-License-Identifier: MIT
// What every view is made of, and the registry of views. A view (views/*.js)
// groups the engine's events into the steps a learner watches, each with what
// it moves, what it marks, the line that made it and, for practice, the
// question it answers; the tools here are the ones every view's builder uses.
// None decides anything about the heap itself: every slot and key comes from
// an event.
"use strict";

const Steps = (() => {
  const isCompare = (e) => e.did === "less" || e.did === "greater";
  const isLine = (e) => e.did === "line";
  const at = (place, name) => Boolean(place) && place.at === name;

  // Every step inherits this: nothing marked. (A prototype, not a copy: a
  // paste of thousands of keys makes as many steps.)
  const NONE = Object.freeze([]);
  const BLANK = {
    hole: null, hand: null, left: null, dropped: null, path: NONE, passed: NONE, compared: NONE, stayed: null,
    rest: null, past: null, moves: NONE, line: null, ask: null, phase: null,
  };
  function make(base, fields) {
    const step = Object.create(BLANK);
    for (const k in base) step[k] = base[k];
    if (fields) for (const k in fields) step[k] = fields[k];
    return step;
  }

  // A step that no key event made is lit by the statement that made it, if
  // the engine reports that it ran in this operation (the anchors are the
  // engine's: stepper.cpp). Never a line that did not run.
  const ran = (events, anchor) => events.some((e) => e.line === anchor) ? anchor : null;

  // The child a comparison of two siblings chose, a the left and b the right:
  // both libraries take the right one only when the comparison is true.
  function takeSibling(choice, between) {
    const right = between.result;
    choice.child = right ? between.b.index : between.a.index;
    choice.childValue = right ? between.bValue : between.aValue;
    choice.other = right ? between.a.index : between.b.index;
    choice.otherValue = right ? between.aValue : between.bValue;
    choice.equal = between.aValue === between.bValue;
  }

  // The engine leaves out `before` where an operation moved no key: the slots
  // are then as the operation before it left them.
  function fillBefore(ops, initial) {
    let slots = initial;
    for (const op of ops) {
      if (!op.before) op.before = slots;
      slots = op.before;
      for (const e of op.events) if (e.slots) slots = e.slots;
    }
  }

  return { isCompare, isLine, at, make, ran, takeSibling, fillBefore };
})();

// The views, in the order of their buttons. Each module under views/ adds its
// own; the shell knows them only through this list.
const Views = (() => {
  const list = [];
  function add(view) {
    list.push(view);
    list.sort((a, b) => a.order - b.order);
  }
  const get = (name) => list.find((v) => v.name === name) ?? null;
  return { add, get, list, first: () => list[0] };
})();
