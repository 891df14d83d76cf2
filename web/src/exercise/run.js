// SPDX-License-Identifier: MIT
// Doing an exercise: the page opened with an exercise's fragment asks for the
// student's name, then asks every question of their run in order in the
// Question region (a move: the slots as buttons, the tree's and the array's
// slots, or a number typed and Enter; a concept: its choices). One answer a
// question: then right or wrong and why, the move shown as it happened, and
// on. Progress is kept in the browser's storage by exercise and name, so
// that a reload resumes at the same question; at the end, the score and the
// result code. Meanwhile the page's own controls are put out of reach and
// the address keeps the exercise.
import * as Engine from "../engine.js";
import { copyText, freezeLink, openFragmentsWith } from "../history.js";
import { go, pause } from "../navigation.js";
import * as Practice from "../practice.js";
import { viewById } from "../registry.js";
import { $, buildSteps, page, programRun, words } from "../state.js";
import { update } from "../show.js";
import { questionOf } from "../words.js";
import { resultCode } from "./code.js";
import { holdOpened } from "./dialog.js";
import { decodeExercise, describeExercise, encodeExercise, normaliseName, runOf } from "./exercise.js";
import WORDS from "./words.js";

// phase: "name", "question", "verdict" (the answer's verdict shown) or "done".
const state = { ex: null, name: "", made: null, answers: [], phase: "name", typed: "" };
// The page's parts a student does not use while an exercise runs.
const AWAY = ["views", "practice", "copy-link", "handout", "input", "view-note-box", "controls"];

// --- Progress, in the browser's storage -----------------------------------------------

const STORE = "heap-stepper exercise";
const progressKey = (ex, name) => `${STORE} ${encodeExercise(ex)} ${normaliseName(name)}`;
const lastKey = (ex) => `${STORE} ${encodeExercise(ex)}`;
function load(key) {
  try { return JSON.parse(localStorage.getItem(key)); } catch { return null; }
}
function store(key, value) {
  // Where storage is refused, progress lives as long as the tab.
  try { localStorage.setItem(key, JSON.stringify(value)); } catch { /* kept in the tab only */ }
}
const saveProgress = () => store(progressKey(state.ex, state.name), { name: state.name, answers: state.answers });

// The answers kept for this run: each one of its question's choices, else none are trusted.
function keptAnswers(questions, kept) {
  const answers = Array.isArray(kept?.answers) ? kept.answers : [];
  const fits = answers.length <= questions.length &&
    answers.every((a, i) => questions[i].choices.some((c) => String(c) === String(a)));
  return fits ? answers : [];
}

// --- Showing --------------------------------------------------------------------

const w = () => WORDS[page.lang];
const question = () => state.made.questions[state.answers.length];

function show(id, on) { $(id).hidden = !on; }

function say(id, text) { $(id).textContent = text; }

// The words of the panel in the page's language, and what the phase shows.
function relabel() {
  if (!state.ex) return;
  const t = w();
  const about = describeExercise(state.ex, page.lang);
  say("exercise-run-title", t.runTitle(about));
  say("exercise-name-label", t.name);
  say("exercise-start", t.start);
  say("exercise-name-help", t.nameHelp);
  say("exercise-other-name", t.otherName);
  say("result-code-label", t.code);
  say("result-copy", t.copyCode);
  $("question").setAttribute("aria-label", t.question);
  if (state.phase === "question") showQuestion({ focus: false });
  else if (state.phase === "verdict") showVerdict(state.answers.at(-1), { focus: false });
  else if (state.phase === "done") showDone({ focus: false });
}

function phase(name) {
  state.phase = name;
  show("exercise-name-form", name === "name");
  show("question", name === "question" || name === "verdict");
  show("exercise-done", name === "done");
  show("exercise-other-name", name !== "name");
  // The Question region says the question and its verdict; the step's sentence saying them again would be heard twice.
  $("sentence").setAttribute("aria-live", name === "question" || name === "verdict" ? "off" : "polite");
}

// A concept question's words, from its view's.
const conceptWords = (q) => viewById(q.view).words[page.lang].exercise.concepts[q.concept];
const choiceText = (q, choice) => q.kind === "move" ? w().choiceSlot(choice) : conceptWords(q).choices[choice](q.params);

function choiceButton(q, choice, i) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "exercise-choice";
  button.dataset.value = String(choice);
  button.textContent = q.kind === "move" ? choiceText(q, choice) : `${i + 1}. ${choiceText(q, choice)}`;
  button.addEventListener("click", () => answer(choice));
  return button;
}

function showQuestion({ focus = true } = {}) {
  const q = question();
  if (!q) { showDone({ focus }); return; }
  phase("question");
  const t = w();
  state.typed = "";
  if (q.kind === "move") {
    go(q.step - 1);
    Practice.ask(q.step);
    update();
  }
  say("question-title", t.questionOf(state.answers.length + 1, state.made.questions.length));
  say("question-text", q.kind === "move" ? questionOf(q.ask, words()) : conceptWords(q).question(q.params));
  $("question-choices").replaceChildren(...q.choices.map((c, i) => choiceButton(q, c, i)));
  say("question-how", q.kind === "move" ? t.howMove : t.howConcept);
  say("question-typed", "");
  say("exercise-run-alert", "");
  for (const id of ["question-verdict", "question-why"]) say(id, "");
  show("question-next", false);
  if (focus) $("question-text").focus();
}

function showVerdict(given, { focus = true } = {}) {
  phase("verdict");
  const t = w();
  const q = state.made.questions[state.answers.length - 1];
  const right = String(given) === String(q.answer);
  $("question-choices").replaceChildren();
  say("question-how", "");
  say("question-typed", "");
  if (q.kind === "move") {
    Practice.skip();
    go(q.step);
    say("question-verdict", right ? t.right : t.wrongSlot(given, q.answer));
    say("question-why", t.asHappened);
  } else {
    say("question-verdict", right ? t.right : `${t.wrongChoice} ${t.rightAnswer(choiceText(q, q.answer))}`);
    say("question-why", conceptWords(q).why(q.params));
  }
  $("question-verdict").dataset.right = String(right);
  say("question-next", state.answers.length < state.made.questions.length ? t.next : t.finish);
  show("question-next", true);
  if (focus) $("question-next").focus();
}

function showDone({ focus = true } = {}) {
  phase("done");
  const t = w();
  const { questions } = state.made;
  const right = state.answers.filter((a, i) => String(a) === String(questions[i].answer)).length;
  say("exercise-score", t.score(right, state.answers.length));
  say("exercise-done-note", t.done(state.name));
  $("result-code").value = resultCode({ ex: state.ex, name: state.name, answers: state.answers });
  if (focus) $("exercise-score").focus();
}

// --- Answering ----------------------------------------------------------------------

function answer(choice) {
  if (state.phase !== "question") return;
  const q = question();
  if (!q.choices.some((c) => String(c) === String(choice))) {
    say("exercise-run-alert", w().notOffered(String(choice)));
    return;
  }
  state.answers.push(choice);
  saveProgress();
  showVerdict(choice);
}

// What was typed, as the question's choice: a slot, or a concept's choice by its number.
function answerTyped() {
  const q = question();
  const typed = state.typed;
  state.typed = "";
  say("question-typed", "");
  const n = Number(typed);
  const choice = q.kind === "move" ? n : q.choices[n - 1];
  if (choice === undefined || !q.choices.some((c) => String(c) === String(choice))) say("exercise-run-alert", w().notOffered(typed));
  else answer(choice);
}

// The keys of an exercise, before the page's own: digits and Enter answer,
// the arrows go between the choices, Space presses a button; the keys that
// step the run do nothing meanwhile.
function onKey(e) {
  if (!state.ex || state.phase === "name") return;
  const t = e.target;
  if (t.closest?.("input, textarea, select, dialog")) return;
  const consume = () => { e.preventDefault(); e.stopImmediatePropagation(); };
  if (e.ctrlKey || e.metaKey || e.altKey) {
    if (e.key.toLowerCase() === "z") consume();
    return;
  }
  const asking = state.phase === "question";
  if (asking && /^[0-9]$/.test(e.key)) {
    state.typed = (state.typed + e.key).slice(0, 3);
    say("question-typed", w().typed(state.typed));
    consume();
  } else if (asking && (e.key === "Backspace" || e.key === "Escape")) {
    state.typed = e.key === "Escape" ? "" : state.typed.slice(0, -1);
    say("question-typed", state.typed && w().typed(state.typed));
    consume();
  } else if (asking && e.key === "Enter" && state.typed !== "") {
    consume();
    answerTyped();
  } else if (state.phase === "verdict" && e.key === "Enter" && t.tagName !== "BUTTON") {
    // Wherever focus went (a slot clicked in the tree), Enter goes on as Next question does.
    consume();
    showQuestion();
  } else if (e.key === " " && t.tagName === "BUTTON") {
    // The page takes Space from every button, to play: here it presses the button.
    consume();
    t.click();
  } else if (asking && ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"].includes(e.key)) {
    consume();
    const all = [...$("question-choices").querySelectorAll("button")];
    const at = all.indexOf(document.activeElement);
    const by = e.key === "ArrowLeft" || e.key === "ArrowUp" ? -1 : 1;
    all[at < 0 ? (by > 0 ? 0 : all.length - 1) : (at + by + all.length) % all.length]?.focus();
  } else if (["ArrowLeft", "ArrowRight", "Home", "End", " ", "p", "P"].includes(e.key)) {
    e.stopImmediatePropagation();
    if (e.key !== " " || t.tagName !== "BUTTON") e.preventDefault();
  }
}

// --- Opening, starting, leaving ----------------------------------------------------------

// The student's run, from the name typed; their kept answers, if any, resumed.
function start(typed) {
  const name = typed.trim();
  if (normaliseName(name) === "") { say("exercise-run-alert", w().noName); $("exercise-name").focus(); return; }
  state.name = name;
  state.made = runOf(state.ex, name, Engine);
  state.answers = keptAnswers(state.made.questions, load(progressKey(state.ex, name)));
  store(lastKey(state.ex), name);
  saveProgress();
  const view = state.made.view;
  page.view = view;
  page.runs[view.id] = state.made.run;
  buildSteps();
  say("exercise-run-alert", "");
  say("exercise-run-status", state.answers.length ? w().resumed(state.answers.length + 1) : "");
  if (state.answers.length === 0 || state.answers.length < state.made.questions.length) showQuestion();
  else showDone();
}

// Opens an exercise's fragment, or gives false for any other (leaving an exercise that ran).
function openExercise(hash) {
  if (!/^#?exercise=/.test(hash)) { leave(); return false; }
  const read = decodeExercise(hash);
  pause();
  enter();
  if (read.error) {
    state.ex = null;
    say("exercise-run-title", WORDS[page.lang].title);
    say("exercise-run-alert", WORDS[page.lang].refused[read.error]);
    phase("none");
    show("exercise-other-name", false);
    return true;
  }
  state.ex = read.exercise;
  holdOpened(state.ex);
  const view = viewById(state.ex.view);
  page.view = view;
  page.runs[view.id] ??= programRun(view);
  buildSteps();
  go(0);
  relabel();
  const last = load(lastKey(state.ex));
  if (typeof last === "string" && last.trim() !== "") start(last);
  else askName();
  return true;
}

function askName() {
  state.made = null;
  Practice.skip();
  phase("name");
  say("exercise-run-status", "");
  $("exercise-name").value = "";
  $("exercise-name").focus();
}

function enter() {
  document.body.classList.add("exercising");
  for (const id of AWAY) $(id).inert = true;
  show("exercise-run", true);
  freezeLink(true);
  Practice.takeAnswers((slot) => answer(slot));
}

function leave() {
  if (!document.body.classList.contains("exercising")) return;
  document.body.classList.remove("exercising");
  for (const id of AWAY) $(id).inert = false;
  show("exercise-run", false);
  freezeLink(false);
  Practice.takeAnswers(null);
  Practice.skip();
  state.ex = null;
}

async function copyCode() {
  say("exercise-run-status", await copyText($("result-code").value) ? w().codeCopied : w().codeNotCopied);
}

export function wire() {
  openFragmentsWith(openExercise);
  window.addEventListener("keydown", onKey, true);
  $("exercise-name-form").addEventListener("submit", (e) => { e.preventDefault(); start($("exercise-name").value); });
  $("question-next").addEventListener("click", () => showQuestion());
  $("result-copy").addEventListener("click", copyCode);
  $("exercise-other-name").addEventListener("click", () => { store(lastKey(state.ex), ""); askName(); });
  // The page's words are applied with its language on the root element: the panel's follow.
  new MutationObserver(relabel).observe(document.documentElement, { attributes: true, attributeFilter: ["lang"] });
}
