// SPDX-License-Identifier: MIT
// Moving through the steps: one step, one operation, either end; playing;
// practice answers on the way; and going to another view or language.
import { slide } from "./draw/array.js";
import { updateLink } from "./history.js";
import * as Practice from "./practice.js";
import { $, SLIDE_MS, SPEEDS, buildSteps, operations, page, programRun, words } from "./state.js";
import { clearMessages, message, render, say, showTyped, update } from "./show.js";
const reducedMotion = () => window.matchMedia("(prefers-reduced-motion: reduce)").matches;

export function finishSlides() {
  const sliding = page.sliding;
  page.sliding = null;
  if (sliding) for (const a of sliding.animations) a.finish();
  return sliding !== null;
}

// Shows step `position`. One step forward slides its keys, unless motion is
// reduced, the page plays fast, or the learner steps before the last slide ended.
export function go(position, how = {}) {
  const interrupted = finishSlides();
  const from = page.position;
  page.position = Math.max(0, Math.min(page.steps.length - 1, position));
  if (Practice.pending() !== null && !how.keepQuestion) Practice.skip();
  if (page.position === page.steps.length - 1) pause();
  if (!how.keepMessages) clearMessages();
  const duration = page.playing ? Math.min(SLIDE_MS, 700 / SPEEDS[$("speed").value]) : SLIDE_MS;
  const slides = how.slide && !interrupted && !how.fast && page.position === from + 1 && !reducedMotion() && duration >= 150;
  const g = render({ slide: slides ? duration : 0 });
  updateLink(how);
  const token = ++page.landing;
  if (slides) {
    page.sliding = slide(page.steps[page.position], g, duration);
    document.body.dataset.landed = "false";
    page.sliding.done.then(() => { if (token === page.landing) land(); });
  } else {
    land();
  }
}

function land() {
  page.sliding = null;
  say();
  document.body.dataset.landed = "true";
}

// One step forward; in practice, a step that moves a key is asked about first.
export function stepForward(how = {}) {
  const next = page.position + 1;
  if (next >= page.steps.length) return false;
  if (Practice.pending() !== null) {
    // Asked again: the learner wants to see it, unanswered.
    Practice.skip();
  } else if (Practice.wants(next, page.steps[next])) {
    finishSlides();
    pause();
    Practice.ask(next);
    update();
    return false;
  }
  go(next, { slide: true, ...how });
  return true;
}

// An answer to the question waiting: a slot it does not offer is refused, and
// not scored. Where the answer was a button the step takes away, focus goes
// on to Next step, so that the learner goes on from where they were.
export function answer(slot) {
  const pending = Practice.pending();
  if (pending === null) return;
  const offered = Practice.offered(page.steps[pending], page.steps[page.position], page.view);
  if (!offered.includes(slot)) {
    Practice.type("");
    showTyped();
    message("alert", words().notOffered(slot, offered, page.steps[pending].ask));
    return;
  }
  if (Practice.taken(slot)) return;
  const inPicture = document.activeElement !== null && document.activeElement.closest("#array, #tree, #sentence") !== null;
  Practice.answer(slot, page.steps[pending]);
  go(pending, { slide: true });
  if (inPicture || document.activeElement === document.body) $("next").focus();
}

// The keys of a question waiting: digits and Enter, the arrows between the
// slots it offers, Space and Enter on a focused answer. Returns whether the key was practice's.
export function practiceKey(e) {
  if (Practice.pending() === null || e.shiftKey) return false;
  const onAnswer = e.target.matches && e.target.matches("button.pick");
  if (/^[0-9]$/.test(e.key)) {
    Practice.type(Practice.typed() + e.key);
  } else if (e.key === "Backspace" || e.key === "Escape") {
    Practice.type(e.key === "Escape" ? "" : Practice.typed().slice(0, -1));
  } else if (e.key === "Enter" || e.key === " ") {
    // Enter gives the number typed, if any; else a focused answer is pressed (by
    // the browser on Enter, here on Space). Space plays nothing meanwhile.
    const typed = Practice.typed();
    if (e.key === "Enter" && typed === "" && (onAnswer || Practice.chosen() === null)) return onAnswer;
    e.preventDefault();
    if (e.key === "Enter") answer(typed !== "" ? Number(typed) : Practice.chosen());
    else if (onAnswer) e.target.click();
    return true;
  } else if (e.key === "ArrowLeft" || e.key === "ArrowRight") {
    const slots = Practice.offered(page.steps[Practice.pending()], page.steps[page.position], page.view);
    const slot = Practice.choose(slots, e.key === "ArrowRight" ? 1 : -1);
    render();
    document.querySelector(`#array button.pick[data-slot="${slot}"], #sentence button.pick[data-slot="${slot}"]`)?.focus();
  } else {
    return false;
  }
  e.preventDefault();
  showTyped();
  return true;
}

export function nextOperation() {
  const step = page.steps[page.position];
  const last = page.opLast[step.op];
  if (page.position < last) return go(last);
  if (step.op < operations().length) return go(page.opLast[step.op + 1]);
  return go(page.position);
}

// Back to where the operation before this step's one ended.
export function previousOperation() {
  const op = page.steps[page.position].op;
  return go(op <= 1 ? 0 : page.opLast[op - 1]);
}

export function play() {
  if (page.position === page.steps.length - 1) return;
  page.playing = setInterval(() => {
    if (page.position >= page.steps.length - 1 || !stepForward()) { pause(); render(); }
  }, 1000 / SPEEDS[$("speed").value]);
  render();
}

export function pause() {
  if (page.playing) clearInterval(page.playing);
  page.playing = null;
}

export function togglePlay() {
  if (page.playing) { pause(); render(); } else { play(); }
}

export function showView(view) {
  if (view === page.view) return;
  pause();
  page.saved[page.view.id] = page.position;
  page.view = view;
  page.runs[view.id] ??= programRun(view);
  buildSteps();
  go(Math.min(page.saved[view.id] ?? 0, page.steps.length - 1), { push: true });
}

export function setLanguage(lang) {
  page.lang = lang;
  update();
  updateLink({});
}

export function togglePractice() {
  Practice.setOn(!Practice.on());
  update();
  updateLink({});
  if (Practice.on()) message("status", words().practiceOn);
}
