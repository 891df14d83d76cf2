// SPDX-License-Identifier: MIT
// What every view's steps are made of: the step itself, the events of its
// operation it covers, and which of two equal keys is which. A view (its
// folder under views/) groups the engine's events into the steps a learner
// watches; readers.js reads the moves most views share. None decides anything
// about the heap itself: every slot and key comes from an event.
export const isCompare = (e) => e.did === "less" || e.did === "greater";
export const isLine = (e) => e.did === "line";
export const at = (place, name) => Boolean(place) && place.at === name;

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
export function make(base, fields) {
  const step = Object.create(BLANK);
  for (const k in base) step[k] = base[k];
  if (fields) for (const k in fields) step[k] = fields[k];
  return step;
}

// A step that no key event made is lit by the statement that made it, if
// the engine reports that it ran in this operation (the anchors are the
// engine's: stepper.cpp). Never a line that did not run.
export const ran = (events, anchor) => events.some((e) => e.line === anchor) ? anchor : null;

// The slots before each operation. The engine leaves out `before` where an
// operation moved no key: they are then as the operation before left them.
// (Worked out beside the replies, which no view changes.)
export function befores(ops, initial) {
  let slots = initial;
  return ops.map((op) => {
    slots = op.before ?? slots;
    const before = slots;
    for (const e of op.events) if (e.slots) slots = e.slots;
    return before;
  });
}

// The events of its operation each step covers: from the one after the step
// before's to the one that made it (its `event`, else the first since then
// on its `line`), and the statements in `follows` that finish its move; the
// operation's last step covers what is left. Counts and lit lines come from
// these events alone.
export function cover(steps, events, follows = NONE) {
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
export const keyTable = () => ({ entries: [], counts: new Map() });
export function clearTable(table) {
  table.entries.length = 0;
  table.counts.clear();
  return table;
}
export function enter(table, value) {
  const ordinal = table.counts.get(value) ?? 0;
  table.counts.set(value, ordinal + 1);
  table.entries.push({ value, ordinal });
  return table.entries.length - 1;
}
// q has no small superscript letter; past the 25 letters, numbered subscripts.
const LETTERS = [..."ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ"];
const SPOKEN = [..."abcdefghijklmnoprstuvwxyz"];
const SUBSCRIPT = [..."₀₁₂₃₄₅₆₇₈₉"];
export function tagText(ordinal) {
  if (ordinal < LETTERS.length) return { text: LETTERS[ordinal], spoken: SPOKEN[ordinal] };
  const n = String(ordinal + 1);
  return { text: [...n].map((d) => SUBSCRIPT[Number(d)]).join(""), spoken: n };
}
// An entry's tag, or null where no other key of the run has its value.
export function tagOf(table, id) {
  const entry = table && id !== null && id !== undefined ? table.entries[id] : undefined;
  if (!entry || table.counts.get(entry.value) < 2) return null;
  return tagText(entry.ordinal);
}
// A key with its tag, as a sentence names it.
export const named = (table, value, id) => `${value}${tagOf(table, id)?.text ?? ""}`;

// Where each entry is: the slots, the places beside them (argument, out,
// aside) and the input, followed event by event.
export const places = (input = []) => ({ slots: [], held: {}, input });
export function idAt(state, place) {
  if (!place) return null;
  if (place.at === "slot") return state.slots[place.index] ?? null;
  if (place.at === "input") return state.input[place.index] ?? null;
  return state.held[place.at] ?? null;
}
// Follows an operation's events, and gives each of its steps where every
// entry is once its events are done: `ids` by slot, and `held` beside them.
// `placesOf` reads an event's two places, for a view that tells apart two
// temporaries the engine calls alike (a sort's x and end, both "aside").
export function identify(steps, events, state, table, placesOf = (e) => e) {
  let i = 0;
  const follow = (e) => {
    if (isLine(e) || isCompare(e)) return;
    const { from, to } = placesOf(e);
    const id = idAt(state, from);
    if (at(to, "slot")) state.slots[to.index] = id;
    else state.held[to.at] = id;
  };
  for (const step of steps) {
    for (; i <= step.upTo; i++) follow(events[i]);
    step.ids = state.slots.slice();
    step.held = { ...state.held };
    step.tie = table;
  }
  for (; i < events.length; i++) follow(events[i]);
}
export const handId = (step) => step.held ? step.held.aside ?? step.held.argument ?? null : null;
