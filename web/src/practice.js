// SPDX-License-Identifier: MIT
// Practice: before a step that moves a key, the learner says where it goes by
// clicking a slot; the answer is checked against the step the engine's events
// made (its `ask`, from steps.js), and a score is kept for the run.
"use strict";

const Practice = (() => {
  const state = { on: false, answers: new Map(), pending: null };

  function reset() {
    state.answers.clear();
    state.pending = null;
  }

  function setOn(on) {
    state.on = on;
    reset();
  }

  // Whether stepping forward onto step `index` asks first: once a step, and
  // only where the step moves a key in a way the learner can predict.
  const wants = (index, step) => state.on && step.ask !== null && !state.answers.has(index);

  function ask(index) {
    state.pending = index;
  }

  // The learner's click on `slot`, for the pending step.
  function answer(slot, step) {
    const right = slot === step.ask.answer;
    state.answers.set(state.pending, { slot, right });
    state.pending = null;
    return right;
  }

  // Leave the pending question unanswered, and unscored.
  function skip() {
    state.pending = null;
  }

  return {
    reset, setOn, wants, ask, answer, skip,
    on: () => state.on,
    pending: () => state.pending,
    answerAt: (index) => state.on ? state.answers.get(index) ?? null : null,
    // Each step is asked once (see wants), so every answer is one question.
    score: () => ({ right: [...state.answers.values()].filter((a) => a.right).length, asked: state.answers.size }),
  };
})();
