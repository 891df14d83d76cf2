// SPDX-License-Identifier: MIT
// Steps from the engine's events. The engine reports what the real code did,
// copy by copy and comparison by comparison; this module groups those events
// into the steps a learner watches, each with what it moves, what it marks,
// the line that made it and, for practice, the question it answers. It
// decides nothing about the heap itself: every slot and key comes from an event.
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

  // --- maxheap_walk's heap: slots from 1 ----------------------------------------

  const heapChildren = (slot, count) => [2 * slot, 2 * slot + 1].filter((c) => c <= count);

  // What the comparisons before a sink step said about the hole's children.
  function sinkChoice(compares, hole, count) {
    const between = compares.find((c) => at(c.a, "slot") && at(c.b, "slot"));
    const withKey = compares.find((c) => at(c.a, "aside"));
    const kids = heapChildren(hole, count);
    const choice = { hole, children: kids, pair: Boolean(between), equal: false, child: null, childValue: null,
                     other: null, otherValue: null };
    // less(left, right): the right child is taken only when the left is strictly smaller.
    if (between) {
      takeSibling(choice, between);
    } else if (withKey) {
      choice.child = withKey.b.index;
      choice.childValue = withKey.bValue;
    }
    return choice;
  }

  function heap(op, number, capacity) {
    const events = op.events;
    const base = { op: number, capacity };
    if (op.kind === "insert" && op.count === op.countBefore) {
      return [make(base, { kind: "full", key: op.key, slots: op.before, count: op.countBefore,
                dropped: op.key, line: ran(events, "InsertHeapFull") })];
    }
    if (op.kind === "remove" && op.removed === null) {
      return [make(base, { kind: "empty", slots: op.before, count: 0, line: ran(events, "DeleteMaxHeapEmpty") })];
    }
    const steps = [];
    let compares = [];
    if (op.kind === "insert") {
      const n = op.countBefore + 1;
      const path = [n];
      const passed = [];
      let hole = n;
      steps.push(make(base, { kind: "enter", key: op.key, slots: op.before, count: n, hole: n, hand: op.key,
                   path: [n], line: ran(events, "InsertCount") }));
      for (const e of events) {
        if (isLine(e)) continue;
        if (isCompare(e)) { compares.push(e); continue; }
        const parent = hole > 1 ? Math.floor(hole / 2) : null;
        const ask = parent === null ? null : { type: "climb", key: op.key, hole, parent, choices: [parent, hole] };
        if (at(e.from, "slot")) {
          // The parent's key moves down into the hole, and the hole climbs.
          passed.push(e.to.index);
          path.push(e.from.index);
          hole = e.from.index;
          steps.push(make(base, { kind: "climb", key: op.key, value: e.value, from: e.from.index, to: e.to.index,
                       slots: e.slots, count: n, hole, hand: op.key, path: [...path], passed: [...passed],
                       moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                       line: e.line ?? null, ask: { ...ask, answer: e.from.index } }));
        } else {
          const last = compares[compares.length - 1];
          const rest = e.to.index;
          steps.push(make(base, { kind: "rest", key: op.key, rest, slots: e.slots, count: n,
                       path: [...path], passed: [...passed], stayed: rest === n && n > 1 ? rest : null,
                       parent: last ? last.a.index : null, parentValue: last ? last.aValue : null,
                       compared: last ? [last.a.index] : [], first: n === 1,
                       moves: [{ value: op.key, from: { side: "hand" }, to: { slot: rest } }],
                       line: e.line ?? null, ask: ask && { ...ask, answer: rest } }));
        }
        compares = [];
      }
      return steps;
    }
    // A removal: the largest leaves, the last key is set aside, the hole sinks.
    const n = op.countBefore;
    const count = n - 1;
    const path = [1];
    const passed = [];
    let removed = null;
    let aside = null;
    let hole = 1;
    for (const e of events) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, left: removed };
      if (at(e.to, "out")) {
        removed = e.value;
        steps.push(make(common, { kind: "leave", value: e.value, count: n, hole: 1, left: e.value, path: [1],
                     moves: [{ value: e.value, from: { slot: 1 }, to: { side: "left" } }],
                     ask: n > 1 ? { type: "leave", answer: 1, choices: [] } : null }));
      } else if (at(e.to, "aside")) {
        aside = e.value;
        steps.push(make(common, { kind: "aside", value: e.value, from: e.from.index, count, hole: count === 0 ? null : 1,
                     hand: e.value, past: n, path: count === 0 ? [] : [1],
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { side: "hand" } }],
                     ask: n > 1 ? { type: "aside", answer: e.from.index, choices: [] } : null }));
      } else if (at(e.from, "slot")) {
        const choice = sinkChoice(compares, hole, count);
        passed.push(e.to.index);
        path.push(e.from.index);
        const from = hole;
        hole = e.from.index;
        steps.push(make(common, { kind: "sink", key: aside, value: e.value, from: e.from.index, to: e.to.index, count, hole,
                     hand: aside, past: n, path: [...path], passed: [...passed], choice,
                     compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                     ask: { type: "sink", key: aside, hole: from, choices: [from, ...heapChildren(from, count)],
                            answer: e.from.index } }));
      } else {
        const rest = e.to.index;
        const choice = sinkChoice(compares, hole, count);
        const kind = count === 0 ? "restEmpty" : "restSink";
        steps.push(make(common, { kind, key: aside, rest, count, past: n, path: [...path], passed: [...passed], choice,
                     stayed: rest === 1 && count > 0 ? 1 : null,
                     compared: [choice.child, choice.other].filter((s) => s !== null),
                     moves: [{ value: aside, from: { side: "hand" }, to: { slot: rest } }],
                     ask: kind === "restSink" && choice.children.length
                       ? { type: "sink", key: aside, hole: rest, choices: [rest, ...choice.children], answer: rest } : null }));
      }
      compares = [];
    }
    return steps;
  }

  // --- minqueue_drain's std::priority_queue: its vector, a heap from slot 0 ------

  const parentOf0 = (slot) => Math.floor((slot - 1) / 2);
  const vectorChildren = (slot, count) => [2 * slot + 1, 2 * slot + 2].filter((c) => c < count);

  // libc++'s sift-down, read from its comparisons: which child it took (the
  // smaller, by greater(left, right)), and what greater(child, key) said.
  function siftChoice(compares, node, count) {
    const between = compares.find((c) => at(c.a, "slot") && at(c.b, "slot") && c.b.index === c.a.index + 1 &&
                                          parentOf0(c.a.index) === node);
    const decisive = compares.find((c) => c !== between);
    const choice = { node, children: vectorChildren(node, count), pair: Boolean(between), equal: false, child: null,
                     childValue: null, other: null, otherValue: null, between, decisive: decisive ?? null };
    // greater(left, right) true: the right one is the smaller, and taken.
    if (between) {
      takeSibling(choice, between);
    } else if (decisive) {
      choice.child = decisive.a.index;
      choice.childValue = decisive.aValue;
    }
    return choice;
  }

  function minqueue(op, number, total) {
    const events = op.events;
    const steps = [];
    const base = { op: number };
    const pop = op.kind === "pop";
    let size = op.countBefore;          // the vector's size
    let count = pop && op.countBefore > 1 ? op.countBefore - 1 : op.countBefore;  // of which the heap
    let slots = op.before;
    let compares = [];
    let swapMoves = pop && op.countBefore > 1 ? 3 : 0;
    const past = pop && op.countBefore > 1 ? op.countBefore - 1 : null;
    let sift = null;          // the sift-down under way: its node, hole, key held aside and path
    let firstSift = true;
    let held = null;          // the key the swap holds aside
    if (pop) {
      // minqueue_drain writes the smallest key, then calls pop.
      steps.push(make(base, { kind: "write", value: op.removed, slots, count: size, size, line: ran(events, "MainTop") }));
    }
    for (const e of events) {
      if (isLine(e)) continue;
      if (isCompare(e)) {
        compares.push(e);
        // greater(child, node): true means the node is smaller than its smaller child, and stays.
        if (sift === null && at(e.b, "slot") && at(e.a, "slot") && parentOf0(e.a.index) === e.b.index && e.result) {
          const node = e.b.index;
          const choice = siftChoice(compares, node, count);
          steps.push(make(base, { kind: "stays", node, value: e.bValue, slots, count, size, past, choice,
                       stayed: node, compared: [choice.child, choice.other].filter((s) => s !== null),
                       phase: pop ? "popSift" : "makeHeap", firstSift, line: e.line ?? null, pop,
                       ask: { type: "sift", key: e.bValue, node, choices: [node, ...choice.children], answer: node } }));
          firstSift = false;
          compares = [];
        }
        continue;
      }
      slots = e.slots;
      const common = { ...base, slots, line: e.line ?? null, past, pop };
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
          steps.push(make(common, { kind: "swapOut", value: e.value, hole: 0, hand: e.value, size, count, phase: "swap",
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
    return steps;
  }

  // --- The first step of each view, and steps of a whole run -------------------------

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

  // The steps of a heap's run: its first step and every operation's, or, given
  // the steps of its first `kept` operations (a paste adds to what it keeps),
  // those steps and the new operations'.
  function heapRun(heapState, kept = 0, keptSteps = null) {
    const ops = heapState.ops;
    let steps;
    if (kept > 0 && keptSteps) {
      // The first step says whether this is still the program's run.
      steps = keptSteps;
      steps[0] = make(steps[0], { run: heapState.run });
    } else {
      kept = 0;
      steps = [make({ op: 0, kind: "start", capacity: heapState.capacity, run: heapState.run,
                      slots: new Array(heapState.capacity + 1).fill(0), count: 0 })];
    }
    const rest = kept === 0 ? ops : ops.slice(kept);
    fillBefore(rest, steps[steps.length - 1].slots);
    rest.forEach((op, i) => { for (const s of heap(op, kept + i + 1, heapState.capacity)) steps.push(s); });
    return steps;
  }

  function minqueueRun(drain) {
    const total = drain.input.length;
    const start = new Array(total).fill(0);
    const steps = [make({ op: 0, kind: "startMinqueue", slots: start, count: 0, size: 0, total })];
    fillBefore(drain.operations, start);
    drain.operations.forEach((op, i) => { for (const s of minqueue(op, i + 1, total)) steps.push(s); });
    return steps;
  }

  return { heap, minqueue, heapRun, minqueueRun };
})();
