// SPDX-License-Identifier: MIT
// Steps from the engine's events: what each one moves and marks, and the page's state.
"use strict";

// --- Steps ---------------------------------------------------------------------

const isMove = (e) => e.did !== "less" && e.did !== "greater";
const at = (place, name) => place.at === name;

// The steps of one of the heap's operations. Each carries the slots to draw,
// how many of them hold the heap, and what to mark.
function heapSteps(op, number, capacity) {
  const steps = [];
  const base = { op: number, capacity, moving: null, hole: null, path: [], passed: [], vacated: null,
                 left: null, stayed: null, rest: null };
  if (op.kind === "insert" && op.count === op.countBefore) {
    steps.push({ ...base, kind: "full", key: op.key, slots: op.before, count: op.countBefore });
    return steps;
  }
  if (op.kind === "remove" && op.removed === null) {
    steps.push({ ...base, kind: "empty", slots: op.before, count: 0 });
    return steps;
  }
  let compares = [];
  if (op.kind === "insert") {
    const n = op.countBefore + 1;
    const path = [n];
    const passed = [];
    steps.push({ ...base, kind: "enter", key: op.key, slots: op.before, count: n, hole: n, moving: op.key, path: [n] });
    for (const e of op.events) {
      if (!isMove(e)) { compares.push(e); continue; }
      if (at(e.from, "slot")) {
        path.push(e.from.index);
        passed.push(e.to.index);
        steps.push({ ...base, kind: "climb", key: op.key, value: e.value, from: e.from.index, to: e.to.index,
                     slots: e.slots, count: n, hole: e.from.index, moving: op.key, path: [...path], passed: [...passed] });
      } else {
        const rest = e.to.index;
        const last = compares[compares.length - 1];
        steps.push({ ...base, kind: "rest", key: op.key, rest, slots: e.slots, count: n, path: [...path],
                     passed: [...passed], stayed: rest === n ? rest : null, parent: last ? last.a.index : null,
                     parentValue: last ? last.aValue : null });
      }
      compares = [];
    }
    return steps;
  }
  // A removal: the largest leaves, the last key is set aside, the hole sinks.
  const n = op.countBefore;
  const path = [1];
  const passed = [];
  let removed = null;
  let aside = null;
  for (const e of op.events) {
    if (!isMove(e)) { compares.push(e); continue; }
    if (at(e.to, "out")) {
      removed = e.value;
      steps.push({ ...base, kind: "leave", value: e.value, slots: e.slots, count: n, hole: 1, left: e.value, path: [1] });
    } else if (at(e.to, "aside")) {
      aside = e.value;
      steps.push({ ...base, kind: "aside", value: e.value, from: e.from.index, slots: e.slots, count: n - 1,
                   hole: n - 1 === 0 ? null : 1, moving: e.value, left: removed, vacated: n, path: [1] });
    } else if (at(e.from, "slot")) {
      path.push(e.from.index);
      passed.push(e.to.index);
      steps.push({ ...base, kind: "sink", key: aside, value: e.value, from: e.from.index, to: e.to.index,
                   slots: e.slots, count: n - 1, hole: e.from.index, moving: aside, left: removed, vacated: n,
                   path: [...path], passed: [...passed], children: children(compares) });
    } else {
      const rest = e.to.index;
      const childCompare = compares.find((c) => at(c.a, "aside"));
      steps.push({ ...base, kind: n - 1 === 0 ? "restEmpty" : "restSink", key: aside, rest, slots: e.slots, count: n - 1,
                   left: removed, vacated: n, path: [...path], passed: [...passed],
                   stayed: rest === 1 && n - 1 > 0 ? 1 : null, children: children(compares),
                   child: childCompare ? childCompare.b.index : null,
                   childValue: childCompare ? childCompare.bValue : null });
    }
    compares = [];
  }
  return steps;
}

// What the comparison between two children said, if one was made.
function children(compares) {
  const between = compares.find((c) => at(c.a, "slot") && at(c.b, "slot"));
  const withKey = compares.find((c) => at(c.a, "aside"));
  if (!between) {
    return withKey ? { left: withKey.b.index, right: null, leftValue: withKey.bValue } : null;
  }
  const chosen = between.result ? between.b : between.a;
  return { left: between.a.index, right: between.b.index, leftValue: between.aValue,
           equal: between.aValue === between.bValue, chosen: chosen.index,
           chosenValue: between.result ? between.bValue : between.aValue,
           otherValue: between.result ? between.aValue : between.bValue };
}

// The steps of one of the min-queue's operations: every move is a step. A slot
// whose key moved out is a hole until a key moves in.
function minqueueSteps(op, number) {
  const steps = [];
  const base = { op: number, moving: null, hole: null, path: [], passed: [], vacated: null, left: null,
                 stayed: null, rest: null };
  let compares = [];
  let aside = null;
  let filled = op.countBefore;  // the vector's size: it grows while it is built
  const holes = new Set();
  for (const e of op.events) {
    if (!isMove(e)) { compares.push(e); continue; }
    if (at(e.from, "input")) filled = Math.max(filled, e.to.index + 1);
    if (at(e.from, "slot")) holes.add(e.from.index);
    if (at(e.to, "slot")) holes.delete(e.to.index);
    let kind = "mqMove";
    if (at(e.from, "input")) kind = "build";
    else if (at(e.to, "aside")) kind = "mqAside";
    else if (at(e.from, "aside")) kind = "mqBack";
    if (kind === "mqAside") aside = e.value;
    if (kind === "mqBack") aside = null;
    const to = at(e.to, "slot") ? e.to.index : null;
    // A key moved one level is marked as passed; the key in hand, once put down, as the traveller.
    steps.push({ ...base, kind, value: e.value, slots: e.slots, compares, count: filled,
                 from: at(e.from, "slot") ? e.from.index : null, to,
                 rest: kind === "mqMove" ? null : to, passed: kind === "mqMove" ? [to] : [],
                 hole: holes.size ? [...holes][0] : null, moving: aside });
    compares = [];
  }
  if (op.kind === "pop") {
    const slot = op.countBefore - 1;
    const slots = steps.length ? steps[steps.length - 1].slots : op.before;
    steps.push({ ...base, kind: "popBack", slot, value: op.removed, slots, count: op.count, vacated: slot,
                 left: op.removed, compares });
  }
  return steps;
}

// --- State -----------------------------------------------------------------------

const page = {
  lang: "en",
  view: "heap",
  heap: { capacity: 20, ops: [], start: "", run: true },
  minqueue: null,
  steps: [],
  position: 0,
  playing: null,
};

const SPEEDS = [0.5, 1, 2, 4, 8];  // steps a second

function buildSteps() {
  const steps = [];
  if (page.view === "heap") {
    const h = page.heap;
    steps.push({ op: 0, kind: "start", capacity: h.capacity, run: h.run, slots: new Array(h.capacity + 1).fill(0),
                 count: 0, path: [], passed: [] });
    h.ops.forEach((op, i) => steps.push(...heapSteps(op, i + 1, h.capacity)));
  } else {
    const q = page.minqueue;
    steps.push({ op: 0, kind: "startMinqueue", slots: new Array(q.input.length).fill(0), count: 0, path: [], passed: [] });
    q.operations.forEach((op, i) => steps.push(...minqueueSteps(op, i + 1)));
  }
  page.steps = steps;
}

function operations() {
  return page.view === "heap" ? page.heap.ops : page.minqueue.operations;
}

// The first and last step of operation `number` (0 for the start).
function opRange(number) {
  let first = -1;
  let last = -1;
  page.steps.forEach((s, i) => {
    if (s.op === number) {
      if (first < 0) first = i;
      last = i;
    }
  });
  return [first, last];
}

// The transcript at a step: of every operation finished by then.
function transcriptAt(position) {
  const step = page.steps[position];
  const ops = operations();
  let done = step.op;
  if (done > 0 && opRange(done)[1] !== position) done -= 1;
  if (page.view === "heap") return decodeHex(done === 0 ? page.heap.start : ops[done - 1].transcript);
  // minqueue_drain writes each key before it pops it.
  if (done < step.op && ops[step.op - 1].transcriptBefore !== undefined) return decodeHex(ops[step.op - 1].transcriptBefore);
  return decodeHex(done === 0 ? "" : ops[done - 1].transcript);
}
