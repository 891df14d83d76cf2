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
    // The events of its operation the step covers, since..upTo (none for the
    // first step), and the one that made it, if one did.
    event: null, since: 0, upTo: -1,
    // Which entry is in each slot and beside them (identify, below).
    ids: NONE, held: null, tie: null,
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

  // What the comparisons before a sink step said about the hole's children, in
  // a heap whose root is slot 1 (the heap's SinkOneLevel): less(left, right)
  // takes the right one only when the left is strictly smaller.
  const heapChildren = (slot, count) => [2 * slot, 2 * slot + 1].filter((c) => c <= count);
  function sinkChoice(compares, hole, count) {
    const between = compares.find((c) => at(c.a, "slot") && at(c.b, "slot"));
    const withKey = compares.find((c) => at(c.a, "aside"));
    const choice = { hole, children: heapChildren(hole, count), pair: Boolean(between), equal: false, child: null,
                     childValue: null, other: null, otherValue: null };
    if (between) {
      takeSibling(choice, between);
    } else if (withKey) {
      choice.child = withKey.b.index;
      choice.childValue = withKey.bValue;
    }
    return choice;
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

  // The events of its operation each step covers: from the one after the step
  // before's to the one that made it (its `event`, else the first since then
  // on its `line`), and the statements in `follows` that finish its move; the
  // operation's last step covers what is left. Counts and lit lines come from
  // these events alone.
  function cover(steps, events, follows = NONE) {
    let since = 0;
    steps.forEach((step, k) => {
      let upTo = step.event ?? events.findIndex((e, i) => i >= since && e.line === step.line);
      if (upTo < since) upTo = since - 1;
      while (upTo + 1 < events.length && isLine(events[upTo + 1]) && follows.includes(events[upTo + 1].line)) upTo += 1;
      if (k === steps.length - 1) upTo = events.length - 1;
      step.since = since;
      step.upTo = upTo;
      since = upTo + 1;
    });
    return steps;
  }

  // --- Which of two equal keys is which ---------------------------------------

  // Every key a run takes in is an entry, in the order they come in; equal
  // keys are told apart by a tag, the first of them "ᵃ". The tags follow each
  // entry through the events' copies, so that they are the engine's, not a
  // heap rule's. One table serves all the steps of a run (they share it).
  const keyTable = () => ({ entries: [], counts: new Map() });
  function clearTable(table) {
    table.entries.length = 0;
    table.counts.clear();
    return table;
  }
  function enter(table, value) {
    const ordinal = table.counts.get(value) ?? 0;
    table.counts.set(value, ordinal + 1);
    table.entries.push({ value, ordinal });
    return table.entries.length - 1;
  }
  // q has no small superscript letter; past the 25 letters, numbered subscripts.
  const LETTERS = [..."ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ"];
  const SPOKEN = [..."abcdefghijklmnoprstuvwxyz"];
  const SUBSCRIPT = [..."₀₁₂₃₄₅₆₇₈₉"];
  function tagText(ordinal) {
    if (ordinal < LETTERS.length) return { text: LETTERS[ordinal], spoken: SPOKEN[ordinal] };
    const n = String(ordinal + 1);
    return { text: [...n].map((d) => SUBSCRIPT[Number(d)]).join(""), spoken: n };
  }
  // An entry's tag, or null where no other key of the run has its value.
  function tagOf(table, id) {
    const entry = table && id !== null && id !== undefined ? table.entries[id] : undefined;
    if (!entry || table.counts.get(entry.value) < 2) return null;
    return tagText(entry.ordinal);
  }
  // A key with its tag, as a sentence names it.
  const named = (table, value, id) => `${value}${tagOf(table, id)?.text ?? ""}`;

  // Where each entry is: the slots, the places beside them (argument, out,
  // aside) and the input, followed event by event.
  const places = (input = []) => ({ slots: [], held: {}, input });
  function idAt(state, place) {
    if (!place) return null;
    if (place.at === "slot") return state.slots[place.index] ?? null;
    if (place.at === "input") return state.input[place.index] ?? null;
    return state.held[place.at] ?? null;
  }
  // Follows an operation's events, and gives each of its steps where every
  // entry is once its events are done: `ids` by slot, and `held` beside them.
  function identify(steps, events, state, table) {
    let i = 0;
    const follow = (e) => {
      if (isLine(e) || isCompare(e)) return;
      const id = idAt(state, e.from);
      if (at(e.to, "slot")) state.slots[e.to.index] = id;
      else state.held[e.to.at] = id;
    };
    for (const step of steps) {
      for (; i <= step.upTo; i++) follow(events[i]);
      step.ids = state.slots.slice();
      step.held = { ...state.held };
      step.tie = table;
    }
    for (; i < events.length; i++) follow(events[i]);
  }
  const handId = (step) => step.held ? step.held.aside ?? step.held.argument ?? null : null;

  return { isCompare, isLine, at, make, ran, takeSibling, sinkChoice, heapChildren, fillBefore, cover, keyTable, clearTable, enter,
           tagText, tagOf, named, places, identify, handId };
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
