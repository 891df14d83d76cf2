// SPDX-License-Identifier: MIT
// The learner's own keys, in a view that takes them (its `edit`): inserting
// them, removing the largest, a new empty heap, the program's run back, and
// Undo of any of these. What each does to the heap, the engine does.
"use strict";

function remember() {
  const r = runShown();
  page.undo.push({ view: page.view.name, capacity: r.capacity, ops: r.ops, run: r.run, position: page.position });
  if (page.undo.length > UNDO_DEPTH) page.undo.shift();
}

// New operations go after the current step's operation; any after it are dropped, and the page says so.
function addOperations(make) {
  pause();
  const r = runShown();
  const cut = page.steps[page.position].op;
  const dropped = r.ops.length - cut;
  remember();
  engineTo(r.capacity, r.ops, cut);
  const added = make();
  r.ops = r.ops.slice(0, cut).concat(added);
  r.run = false;
  engineHolds(r.capacity, r.ops, r.ops.length);
  buildSteps(cut);
  go(page.opFirst[cut + 1], { keepMessages: true, push: true });
  return { added, dropped, cut };
}

function insertKeys() {
  clearMessages();
  const parsed = Input.keys($("keys").value, words().errors);
  if (parsed.error) { message("alert", parsed.error); return; }
  const { added, dropped, cut } = addOperations(() => Engine.insertMany(parsed.keys));
  // The keys are operations now; Undo brings back what they replaced.
  $("keys").value = "";
  const w = words();
  const full = added.filter((op) => op.count === op.countBefore).map((op) => op.key);
  const said = [];
  if (full.length) said.push(w.dropped(full.length <= 6 ? full : [...full.slice(0, 3), full.at(-1)], full.length));
  if (dropped > 0) said.push(w.droppedOps(cut, dropped));
  message("status", said.join(" "));
}

function removeLargest() {
  clearMessages();
  const { dropped, cut } = addOperations(() => [Engine.remove()]);
  if (dropped > 0) message("status", words().droppedOps(cut, dropped));
}

function resetHeap() {
  clearMessages();
  const text = $("capacity").value.trim();
  const bounds = page.view.edit.capacity;
  const capacity = Input.capacity(text, bounds);
  if (capacity === null) { message("alert", words().errors.capacity(text, bounds)); return; }
  pause();
  const dropped = operations().length;
  remember();
  Engine.reset(capacity);
  page.runs[page.view.name] = { capacity, ops: [], run: false };
  engineHolds(capacity, operations(), 0);
  buildSteps();
  go(0, { keepMessages: true, push: true });
  const w = words();
  message("status", [w.resetDone(capacity), dropped > 0 ? w.droppedOps(0, dropped) : ""].join(" ").trim());
}

// Puts back a view's run, and shows its capacity.
function restore(run) {
  page.runs[page.view.name] = run;
  $("capacity").value = String(run.capacity);
}

function showProgramRun() {
  if (!page.view.edit) return;
  clearMessages();
  pause();
  remember();
  restore(programRun(page.view));
  buildSteps();
  go(0, { keepMessages: true, push: true });
  message("status", words().programBack);
}

function undo() {
  if (!page.view.edit) return;
  clearMessages();
  const at = page.undo.findLastIndex((u) => u.view === page.view.name);
  if (at < 0) { message("status", words().nothingToUndo); render(); return; }
  const [last] = page.undo.splice(at, 1);
  pause();
  restore({ capacity: last.capacity, ops: last.ops, run: last.run });
  buildSteps();
  go(last.position, { keepMessages: true, push: true });
  message("status", words().undone);
}
