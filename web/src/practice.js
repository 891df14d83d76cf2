// SPDX-License-Identifier: MIT
// Practice: before a step that moves a key, the learner says where it goes by
// clicking a slot, typing its number or choosing it with the arrows; the
// answer is checked against the step the engine's events made (its `ask`),
// and a score is kept with each run, so that it outlasts a look at another
// view, and goes into the link.
import { slotsOf } from "./draw/slots.js";
import { page } from "./state.js";
import { make } from "./steps.js";

// typed: the digits typed for the pending question; chosen: the slot the arrows stand on.
// answers: the run shown's, by step; each run keeps its own (kept), so that
// Undo and a view shown again bring back its answers with its steps.
const state = { on: false, answers: new Map(), pending: null, typed: "", chosen: null };
const kept = new WeakMap();

function forget() {
  state.pending = null;
  state.typed = "";
  state.chosen = null;
}

export function reset() {
  state.answers.clear();
  forget();
}

// The answers of `run`, whose steps are now the page's: its own, kept since it was last shown.
export function follow(run) {
  if (!kept.has(run)) kept.set(run, new Map());
  state.answers = kept.get(run);
  forget();
}

// Switched off, the answers are kept but neither shown nor scored, until it is on again.
export function setOn(on) {
  state.on = on;
  forget();
}

// Whether stepping forward onto step `index` asks first: once a step, and
// only where the step moves a key in a way the learner can predict.
export const wants = (index, step) => state.on && step.ask !== null && !state.answers.has(index);

export function ask(index) {
  forget();
  state.pending = index;
}

// The slots a question offers, drawn on `shown` (the step before it): its
// choices, or where it names none (which slot does the largest key leave?),
// every slot of the heap that holds a key.
export function offered(step, shown, view) {
  if (step.ask.choices.length) return step.ask.choices;
  return slotsOf(shown, view).slots.filter((s) => s.state === "key").map((s) => s.slot);
}

// The step drawn while a question waits: the slots asked about marked, and
// no comparison ringed, since the step that compared is not the one asked about.
export function drawn(shown, view) {
  if (state.pending === null) return shown;
  return make(shown, { compared: [], asked: offered(page.steps[state.pending], shown, view), chosen: state.chosen });
}

// The learner's answer `slot`, for the pending step.
export function answer(slot, step) {
  const right = slot === step.ask.answer;
  state.answers.set(state.pending, { slot, right });
  forget();
  return right;
}

// Leave the pending question unanswered, and unscored.
export function skip() {
  forget();
}

// The next or previous slot offered (`by` 1 or -1), from the one chosen.
export function choose(slots, by) {
  if (slots.length === 0) return null;
  const at = slots.indexOf(state.chosen);
  state.chosen = at < 0 ? (by > 0 ? slots[0] : slots.at(-1)) : slots[(at + by + slots.length) % slots.length];
  state.typed = "";
  return state.chosen;
}

export function type(text) {
  state.typed = text.slice(0, 3);
  state.chosen = null;
}

// While an exercise asks (exercise/run.js), a slot chosen is its answer, not practice's.
let taker = null;
export function takeAnswers(take) { taker = take; }
export const taken = (slot) => taker !== null && (taker(slot), true);

export const on = () => state.on;
export const pending = () => state.pending;
export const typed = () => state.typed;
export const chosen = () => state.chosen;
export const answerAt = (index) => state.on ? state.answers.get(index) ?? null : null;
// Each step is asked once (see wants), so every answer is one question.
export const score = () => !state.on ? { right: 0, asked: 0 }
  : { right: [...state.answers.values()].filter((a) => a.right).length, asked: state.answers.size };

// The questions answered wrongly, by step: { index, slot, answer }.
export const missed = () => !state.on ? [] : [...state.answers.entries()].filter(([, a]) => !a.right)
  .map(([index, a]) => ({ index, slot: a.slot })).sort((a, b) => a.index - b.index);

// The link's practice=: each answer as its step and slot ("12.3"), in the
// order of the steps; none where practice is off.
export function linked() {
  if (!state.on) return undefined;
  return [...state.answers.entries()].sort(([a], [b]) => a - b).map(([index, a]) => `${index + 1}.${a.slot}`).join(",");
}

// A link's practice= on `steps`: practice on, with these answers, each
// marked against its step; or the item that names no question of the run,
// or an answer its question does not offer, where it names its choices.
export function restore(text, steps) {
  const answers = new Map();
  for (const item of text === "" ? [] : text.split(",")) {
    const m = item.match(/^([1-9]\d{0,6})\.(\d{1,3})$/);
    const index = m ? Number(m[1]) - 1 : -1;
    if (!m || index >= steps.length || !steps[index].ask || answers.has(index)) return { why: ["practice", item] };
    const slot = Number(m[2]);
    const choices = steps[index].ask.choices;
    if (choices.length > 0 && !choices.includes(slot)) return { why: ["practice", item] };
    answers.set(index, { slot, right: slot === steps[index].ask.answer });
  }
  state.answers.clear();
  for (const [index, a] of answers) state.answers.set(index, a);
  setOn(true);
  return {};
}
