// SPDX-License-Identifier: MIT
// The learner's own controls, as each view declares them (its `controls`):
// the fields it reads (keys, a slot, a count such as a capacity) and the
// buttons that run its actions, made and labelled here for every view alike;
// each action's input read and refused here by the field's kind, its new run
// shown, Undo of it, and the program's run back. What an action does, the
// view and its engine do.
import * as Input from "./input.js";
import { go, pause } from "./navigation.js";
import { $, UNDO_DEPTH, buildSteps, engineOf, page, programRun, runShown, words } from "./state.js";
import { clearMessages, message, render } from "./show.js";

// Each field made once and kept, so that what is typed in one stays when
// another view, which has a field of the same name, is shown.
const fields = new Map();
const helps = new Map();
let shownFor = null;

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

// A field's label, with the field in it, made the first time a view asks for it.
function fieldOf(control) {
  if (!fields.has(control.input)) {
    fields.set(control.input, makeField(control));
    // A field that shows what the run holds (the heap's capacity) starts with it.
    const run = page.runs[page.view.id];
    if (control.shows && run) field(control.input).value = String(control.shows(run));
  }
  return fields.get(control.input);
}

function makeField(control) {
  const label = document.createElement("label");
  label.className = `field-${control.kind}`;
  const text = document.createElement("span");
  text.id = `${control.input}-label`;
  const input = document.createElement(control.kind === "keys" ? "textarea" : "input");
  input.id = control.input;
  if (control.kind === "keys") {
    input.rows = 1;
  } else {
    input.type = "text";
    input.inputMode = "numeric";
  }
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("aria-describedby", `alert ${control.input}-help`);
  label.append(text, input);
  // Enter runs the action the view shown gives the field; in Keys, Shift and
  // Enter start a new line, which separates keys too.
  input.addEventListener("keydown", (e) => {
    const own = page.view.controls.find((c) => c.input === control.input);
    if (e.key !== "Enter" || (control.kind === "keys" && e.shiftKey) || !own?.enter) return;
    e.preventDefault();
    perform(own.enter);
  });
  return label;
}

function helpOf(name) {
  if (!helps.has(name)) {
    const p = document.createElement("p");
    p.id = `${name}-help`;
    p.className = "hint";
    $("preset-help").before(p);
    helps.set(name, p);
  }
  return helps.get(name);
}

// The view's fields and buttons in their declared order, a view's Keys first
// with the presets right after it, then Undo and the program's run.
function place(view) {
  const row = $("input-row");
  for (const e of row.querySelectorAll(".declared")) e.remove();
  for (const p of helps.values()) p.hidden = true;
  for (const control of view.controls) {
    let element;
    if (control.input) {
      element = fieldOf(control);
      helpOf(control.input).hidden = false;
    } else {
      element = document.createElement("button");
      element.type = "button";
      element.id = kebab(control.action);
      element.addEventListener("click", () => perform(control.action));
    }
    element.classList.add("declared");
    if (control.kind === "keys") $("preset").before(element);
    else $("undo").before(element);
  }
  // Many actions take two rows where the screen has the height.
  $("input").classList.toggle("many", view.controls.filter((c) => c.action).length > 1);
  shownFor = view;
}

// The controls' words in the view's language; made first where the view is new.
export function labelControls(view, w) {
  if (shownFor !== view) place(view);
  for (const control of view.controls) {
    if (control.input) {
      const own = w.inputs[control.input];
      $(`${control.input}-label`).textContent = own.label;
      helpOf(control.input).textContent = own.help;
    } else {
      $(kebab(control.action)).textContent = w.actions[control.action];
    }
  }
}

// The field itself (a textarea or an input) of a field a view has asked for.
const field = (name) => fields.get(name).lastElementChild;

// The value of a field, read by its kind, or null once the page has said why not.
function read(view, name, w, how = {}) {
  const control = view.controls.find((c) => c.input === name);
  const alert = (text) => { message("alert", text); return null; };
  const raw = field(name).value;
  if (control.kind === "keys") {
    if (how.empty && raw.trim() === "") return alert(how.empty);
    const parsed = Input.keys(raw, w.errors);
    if (parsed.error) return alert(parsed.error);
    if (control.max && parsed.keys.length > control.max) return alert(w.errors.tooMany(parsed.keys.length, control.max));
    return parsed.keys;
  }
  const text = raw.trim();
  // A slot past an int's ends is read (a BigInt), for the view to refuse as outside its heap.
  if (control.kind === "int") {
    const k = Input.slot(text);
    return k.error ? alert(w.inputs[name].bad(Input.shown(text))) : k.key;
  }
  const value = Input.count(text, control);
  return value === null ? alert(w.inputs[name].bad(Input.shown(text), control)) : value;
}

function remember() {
  page.undo.push({ view: page.view.id, run: runShown(), position: page.position });
  if (page.undo.length > UNDO_DEPTH) page.undo.shift();
}

// The step an action's result asks to be shown at: a number, or the first step of an operation.
const stepAt = (at) => typeof at === "number" ? at : page.opFirst[at.opFirst];

// Runs the view's action `name`: the view reads what it needs, and gives the
// new run (or null, where it refused and said why, and nothing changes).
export function perform(name) {
  const view = page.view;
  const control = view.controls.find((c) => c.action === name);
  clearMessages();
  const w = words();
  const ctx = {
    run: runShown(), cut: page.steps[page.position].op, engine: engineOf(view), words: w,
    read: (input, how) => read(view, input, w, how),
    make: (keys) => view.make(keys, { engine: engineOf(view) }),
    alert: (text) => { message("alert", text); return null; },
  };
  const done = control.run(ctx);
  if (!done) return;
  pause();
  remember();
  page.runs[view.id] = { ...done.run, run: false };
  for (const input of done.clear ?? []) field(input).value = "";
  buildSteps(done.kept ?? 0);
  go(stepAt(done.at ?? 0), { keepMessages: true, push: true });
  if (done.status) message("status", done.status);
}

// A view whose run is made whole from its keys: its one action runs them.
export const keysAction = (name) => ({
  action: name,
  run(ctx) {
    const keys = ctx.read("keys");
    return keys && { run: ctx.make(keys), status: ctx.words.keysRun(keys.length), clear: ["keys"] };
  },
});

// The fields that show what the run holds (the heap's capacity), as it stands.
export function showFields(view, run) {
  for (const control of view.controls) {
    if (control.shows) fieldOf(control).lastElementChild.value = String(control.shows(run));
  }
}

// Puts back a view's run, and the fields that show it.
function restore(run) {
  page.runs[page.view.id] = run;
  showFields(page.view, run);
}

export function showProgramRun() {
  if (!page.view.controls.length) return;
  clearMessages();
  pause();
  remember();
  restore(programRun(page.view));
  buildSteps();
  go(0, { keepMessages: true, push: true });
  message("status", words().programBack);
}

export function undo() {
  if (!page.view.controls.length) return;
  clearMessages();
  const at = page.undo.findLastIndex((u) => u.view === page.view.id);
  if (at < 0) { message("status", words().nothingToUndo); render(); return; }
  const [last] = page.undo.splice(at, 1);
  pause();
  restore(last.run);
  buildSteps();
  go(last.position, { keepMessages: true, push: true });
  message("status", words().undone);
}
