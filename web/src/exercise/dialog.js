// SPDX-License-Identifier: MIT
// The Exercise dialog: a teacher makes an exercise from the tasks the views
// declare, and gets it as a link to this same page file and as the fragment
// alone; below, the part that checks results (check.js) is given the
// exercise the dialog holds and the engine.
import * as Engine from "../engine.js";
import { copyText } from "../history.js";
import * as Input from "../input.js";
import { MAX_SEED } from "../presets.js";
import { $, page } from "../state.js";
import { mountCheck } from "./check.js";
import { ALIKE, PRESETS, encodeExercise, faultOf, tasks } from "./exercise.js";
import WORDS from "./words.js";

// The exercise the dialog holds: the one last made here, or the one the page was opened with.
let held = null;
let opened = null;
export const heldExercise = () => held ?? opened;
export function holdOpened(ex) { opened = ex; }

const taskValue = ({ view, task }) => `${view.id} ${task.id}`;

// The form's exercise, or { error } saying which field is wrong.
function read() {
  const w = WORDS[page.lang];
  const chosen = tasks().find((t) => taskValue(t) === $("exercise-task").value) ?? tasks()[0];
  const most = chosen.task.max;
  const n = Input.count($("exercise-n").value.trim(), { min: 1, max: most });
  if (n === null) return { error: w.bad.n(most) };
  const seed = Input.count($("exercise-seed").value.trim(), { min: 0, max: MAX_SEED });
  if (seed === null) return { error: w.bad.seed(MAX_SEED) };
  const ex = { view: chosen.view.id, task: chosen.task.id, n, preset: $("exercise-preset").value, seed,
               own: $("exercise-own").checked, concepts: $("exercise-concepts").checked };
  return faultOf(ex) ? { error: w.refused[faultOf(ex)] } : { exercise: ex };
}

// The link and the fragment of the form's exercise, made again at every change.
function refresh() {
  const w = WORDS[page.lang];
  const made = read();
  $("exercise-alike").textContent = ALIKE.includes($("exercise-preset").value) ? w.alike : "";
  $("exercise-error").textContent = made.error ?? "";
  $("exercise-status").textContent = "";
  const fragment = made.exercise ? `#${encodeExercise(made.exercise)}` : "";
  $("exercise-link").value = fragment && pageAddress() + fragment;
  $("exercise-fragment").value = fragment;
  $("exercise-copy").setAttribute("aria-disabled", String(!fragment));
  if (made.exercise) held = made.exercise;
}

// This page's address, without the teacher's choice of language: each student's page picks their own.
function pageAddress() {
  const url = new URL(location.href);
  url.hash = "";
  url.searchParams.delete("lang");
  return url.href;
}

function options(select, items) {
  const was = select.value;
  select.replaceChildren(...items.map(([value, text]) => new Option(text, value)));
  if (items.some(([value]) => value === was)) select.value = was;
}

// The dialog's words in the page's language.
export function label(lang) {
  const w = WORDS[lang];
  $("exercise-open").querySelector(".label").textContent = w.open;
  $("exercise-open").title = w.open;
  for (const [id, text] of [["exercise-title", w.title], ["exercise-make-title", w.make], ["exercise-make-note", w.makeNote],
                            ["exercise-task-label", w.task], ["exercise-n-label", w.n], ["exercise-preset-label", w.preset],
                            ["exercise-seed-label", w.seed], ["exercise-own-label", w.own], ["exercise-own-help", w.ownHelp],
                            ["exercise-concepts-label", w.concepts], ["exercise-link-label", w.link],
                            ["exercise-fragment-label", w.fragment], ["exercise-copy", w.copy], ["exercise-close", w.close]]) {
    $(id).textContent = text;
  }
  options($("exercise-task"), tasks().map((t) => [taskValue(t), `${t.view.words[lang].label}: ${t.view.words[lang].exercise.tasks[t.task.id]("n")}`]));
  options($("exercise-preset"), PRESETS.map((p) => [p, w.presets[p]]));
  if ($("exercise-dialog").open) refresh();
}

export function open() {
  label(page.lang);
  refresh();
  $("exercise-dialog").showModal();
}

async function copy() {
  if ($("exercise-copy").getAttribute("aria-disabled") === "true") return;
  const w = WORDS[page.lang];
  $("exercise-status").textContent = await copyText($("exercise-link").value) ? w.copied : w.notCopied;
}

export function wire() {
  const form = $("exercise-make");
  form.addEventListener("input", refresh);
  form.addEventListener("change", refresh);
  $("exercise-n").value = "10";
  $("exercise-seed").value = "1";
  $("exercise-own").checked = true;
  $("exercise-concepts").checked = true;
  $("exercise-open").addEventListener("click", open);
  $("exercise-copy").addEventListener("click", copy);
  $("exercise-close").addEventListener("click", () => $("exercise-dialog").close());
  // A field's own text is selected whole on focus, to copy at once.
  for (const id of ["exercise-link", "exercise-fragment"]) $(id).addEventListener("focus", (e) => e.target.select());
  mountCheck($("exercise-check"), { exercise: heldExercise, engine: Engine, lang: () => page.lang });
}
