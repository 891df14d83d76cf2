// SPDX-License-Identifier: MIT
// Practice: before a step that moves a key, the learner says where it goes by
// clicking a slot, typing its number or choosing it with the arrows; the
// answer is checked against the step the engine's events made (its `ask`),
// and a score is kept for the run.
import { slotsOf } from "./draw/slots.js";
import { page } from "./state.js";
import { make } from "./steps.js";

// typed: the digits typed for the pending question; chosen: the slot the arrows stand on.
const state = { on: false, answers: new Map(), pending: null, typed: "", chosen: null };

function forget() {
  state.pending = null;
  state.typed = "";
  state.chosen = null;
}

export function reset() {
  state.answers.clear();
  forget();
}

export function setOn(on) {
  state.on = on;
  reset();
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

export const on = () => state.on;
export const pending = () => state.pending;
export const typed = () => state.typed;
export const chosen = () => state.chosen;
export const answerAt = (index) => state.on ? state.answers.get(index) ?? null : null;
// Each step is asked once (see wants), so every answer is one question.
export const score = () => ({ right: [...state.answers.values()].filter((a) => a.right).length, asked: state.answers.size });
