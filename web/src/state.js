// SPDX-License-Identifier: MIT
// The page's state: the view shown and each view's run, the steps built from
// it, the transcript at each step, and what the engine's heap holds.
"use strict";

const SPEEDS = [0.5, 1, 2, 4, 8];  // steps a second
const SLIDE_MS = 320;
const UNDO_DEPTH = 100;

const page = {
  lang: "en",
  view: null,         // the view shown, one of Views.list
  // Each view's run: { capacity, ops, run } for a view that takes the
  // learner's keys (its `edit`), run telling whether it is still the
  // program's; { input, ops } for one that shows the program's run alone.
  runs: {},
  programs: {},       // the program's own run of each view that takes keys, made once by the engine
  engineAt: null,     // what the engine's heap holds: { capacity, ops, count }; see engineHolds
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

const $ = (id) => document.getElementById(id);
const words = () => wordsOf(page.lang, page.view);
const runShown = () => page.runs[page.view.name];
const operations = () => runShown().ops;

// A view's run as the program makes it: from the engine's entry for a view
// that shows only that, or the run made at start for one that takes keys.
function programRun(view) {
  if (view.edit) return { ...page.programs[view.name], run: true };
  if (!page.runs[view.name]) {
    const reply = Engine.run(view.entry);
    page.runs[view.name] = { input: reply.input, ops: reply.operations };
  }
  return page.runs[view.name];
}

// The only place that says what the engine's heap holds: null where a view
// has used it for a run of its own, and it must be replayed before the next operation.
function engineHolds(capacity, ops, count) {
  page.engineAt = capacity === null ? null : { capacity, ops, count };
}

// Brings the engine's heap to where `count` operations of `ops` leave it, replaying from empty if need be.
function engineTo(capacity, ops, count) {
  const at = page.engineAt;
  if (at && at.capacity === capacity && at.ops === ops && at.count === count) return;
  Engine.replay(capacity, ops.slice(0, count));
  engineHolds(capacity, ops, count);
}

// The steps of the view's run. `kept` operations at its start may be those
// whose steps are already built: a paste of thousands of keys builds only its own.
function buildSteps(kept = 0) {
  // Practice answers belong to steps by index: new steps, new questions.
  Practice.reset();
  const view = page.view;
  const ops = operations();
  const reuse = kept > 0 && Boolean(view.edit) && page.opLast.length > kept;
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
  page.totals = Code.totals(ops, view, reuse ? kept : 0, page.totals);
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
function transcriptAt(position) {
  const step = page.steps[position];
  if (step.op === 0) return "";
  const e = page.text.ends[step.op - 1];
  return page.text.full.slice(0, position === page.opLast[step.op] ? e.end : e.afterBefore);
}

// The English gloss of a transcript, line by line, in the view's words.
function gloss(text) {
  const captions = Engine.program().text;
  return text.split("\n").map((line) => page.view.gloss(line, captions)).join("\n");
}
