// SPDX-License-Identifier: MIT
// The page's state: the view shown and each view's run, the steps built from
// it and the transcript at each step.
import * as Engine from "./engine.js";
import { totals } from "./code.js";
import * as Practice from "./practice.js";
import { wordsOf } from "./words.js";

export const SPEEDS = [0.5, 1, 2, 4, 8];  // steps a second
export const SLIDE_MS = 320;
export const UNDO_DEPTH = 100;

export const page = {
  lang: "en",
  view: null,         // the view shown, one of the registry's
  // Each view's run, by its id: what the view's actions and links make, with
  // `run` telling whether it is still the program's.
  runs: {},
  programs: {},       // the program's own run of each view, made once, when first asked for
  steps: [],
  opFirst: [],        // the first and last step of each operation, 0 for the start
  opLast: [],
  totals: [],
  text: null,         // the transcript, and where each operation's part ends
  position: 0,
  playing: null,
  sliding: null,
  landing: 0,
  undo: [],
  saved: {},          // the step each view was left at
  history: null,      // the view, operations and operation of the browser's current entry
  shownLang: null,
  shownView: null,
};

export const $ = (id) => document.getElementById(id);
export const words = () => wordsOf(page.lang, page.view);
export const runShown = () => page.runs[page.view.id];
export const operations = () => runShown().ops;

// Each view's session of the engine.
const sessions = new Map();
export function engineOf(view) {
  if (!sessions.has(view.id)) sessions.set(view.id, Engine.session(view.id));
  return sessions.get(view.id);
}

// A view's run as the program makes it, from the program's data; made once.
export function programRun(view) {
  page.programs[view.id] ??= { ...view.program({ engine: engineOf(view), data: Engine.program() }), run: true };
  return page.programs[view.id];
}

// The steps of the view's run. `kept` operations at its start may be those
// whose steps are already built: a paste of thousands of keys builds only its own.
export function buildSteps(kept = 0) {
  // Practice answers belong to steps by index: each run's its own.
  Practice.follow(runShown());
  const view = page.view;
  const ops = operations();
  const reuse = kept > 0 && page.opLast.length > kept;
  page.steps = view.steps(runShown(), reuse ? kept : 0, reuse ? page.steps.slice(0, page.opLast[kept] + 1) : null);
  const from = reuse ? page.opLast[kept] + 1 : 0;
  const first = reuse ? page.opFirst.slice(0, kept + 1) : [];
  const last = reuse ? page.opLast.slice(0, kept + 1) : [];
  first.length = last.length = ops.length + 1;
  for (let i = from; i < page.steps.length; i++) {
    const op = page.steps[i].op;
    if (first[op] === undefined) first[op] = i;
    last[op] = i;
  }
  page.opFirst = first;
  page.opLast = last;
  page.totals = totals(ops, view, reuse ? kept : 0, page.totals);
  page.text = transcriptIndex(ops);
}

// What the program writes, operation by operation: before the call, during
// it, after it returns. One string, and where each operation's part ends.
function transcriptIndex(ops) {
  const pieces = [];
  const ends = [];
  let length = 0;
  for (const op of ops) {
    const before = Engine.decode(op.textBefore);
    const rest = Engine.decode(op.textDuring) + Engine.decode(op.textAfter);
    pieces.push(before, rest);
    ends.push({ afterBefore: length + before.length, end: length + before.length + rest.length });
    length += before.length + rest.length;
  }
  return { full: pieces.join(""), ends };
}

// The transcript at a step: what the driver wrote before the step's
// operation, and all of that operation's text once its last step is reached.
export function transcriptAt(position) {
  const step = page.steps[position];
  if (step.op === 0) return "";
  const e = page.text.ends[step.op - 1];
  return page.text.full.slice(0, position === page.opLast[step.op] ? e.end : e.afterBefore);
}

// The English gloss of a transcript, line by line, in the view's words.
export function gloss(text) {
  const captions = Engine.program().text;
  return text.split("\n").map((line) => page.view.gloss(line, captions)).join("\n");
}
