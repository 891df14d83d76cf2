// SPDX-License-Identifier: MIT
// The learner's own keys, in a view that takes them (its `edit`): inserting
// them, removing the largest, a new empty heap, the program's run back, and
// Undo of any of these; or, in a view whose run is made whole from its keys
// (its `edit.keys`), that run on the keys typed. What each does, the engine does.
"use strict";

function remember() {
  page.undo.push({ view: page.view.name, run: runShown(), position: page.position });
  if (page.undo.length > UNDO_DEPTH) page.undo.shift();
}

// A view whose run is made whole from its keys: the run on the keys typed.
function runKeys() {
  clearMessages();
  const w = words();
  const parsed = Input.keys($("keys").value, w.errors);
  const most = page.view.edit.keys.max;
  if (parsed.error) { message("alert", parsed.error); return; }
  if (parsed.keys.length > most) { message("alert", w.errors.tooMany(parsed.keys.length, most)); return; }
  pause();
  remember();
  page.runs[page.view.name] = { ...page.view.make(parsed.keys), run: false };
  engineHolds(null);
  $("keys").value = "";
  buildSteps();
  go(0, { keepMessages: true, push: true });
  message("status", w.keysRun(parsed.keys.length));
}

// Enter in the Keys field: the view's own action for them.
function enterKeys() {
  if (page.view.edit.keys) runKeys(); else insertKeys();
}

// New operations go after the current step's operation; any after it are dropped, and the page says so.
// Given a capacity other than the heap's, they go into a new empty heap of it
// instead, as Reset makes, and all of the old run is dropped.
function addOperations(make, capacity = runShown().capacity) {
  pause();
  const r = runShown();
  const fresh = capacity !== r.capacity;
  const base = fresh ? [] : r.ops;
  const cut = fresh ? 0 : page.steps[page.position].op;
  const dropped = r.ops.length - cut;
  engineTo(capacity, base, cut);
  const added = make();
  // The engine refused and changed nothing: nor does the page.
  if (added === null) return { added, dropped, cut, fresh };
  remember();
  const ops = base.slice(0, cut).concat(added);
  page.runs[page.view.name] = { capacity, ops, run: false };
  engineHolds(capacity, ops, ops.length);
  buildSteps(cut);
  // At the start of the last new operation: all that came before it is in the
  // heap, its own steps are still to watch, and the next operation goes after it.
  go(page.opFirst[ops.length], { keepMessages: true, push: true });
  return { added, dropped, cut, fresh };
}

// The capacity the field names, or null once it has said why not.
function typedCapacity() {
  const text = $("capacity").value.trim();
  const bounds = page.view.edit.capacity;
  const capacity = Input.capacity(text, bounds);
  if (capacity === null) message("alert", words().errors.capacity(text, bounds));
  return capacity;
}

function insertKeys() {
  clearMessages();
  const parsed = Input.keys($("keys").value, words().errors);
  if (parsed.error) { message("alert", parsed.error); return; }
  // The Capacity field is read too: a capacity typed but not yet applied is applied now.
  const capacity = typedCapacity();
  if (capacity === null) return;
  const { added, dropped, cut, fresh } = addOperations(() => Engine.insertMany(parsed.keys), capacity);
  // The keys are operations now; Undo brings back what they replaced.
  $("keys").value = "";
  const w = words();
  const full = added.filter((op) => op.count === op.countBefore).map((op) => op.key);
  const said = [];
  if (fresh) said.push(w.capacityApplied(capacity));
  if (full.length) said.push(w.dropped(full.length <= 6 ? full : [...full.slice(0, 3), full.at(-1)], full.length));
  if (dropped > 0) said.push(w.droppedOps(cut, dropped));
  message("status", said.join(" "));
}

// Whether the engine refused a ChangeKey or DeleteAt: a slot outside the heap, and nothing changed.
const refused = (op) => (op.kind === "changeKey" && !op.changed) || (op.kind === "deleteAt" && op.removed === null);

// The slot the Slot field names, as an int, or null once it has said why not.
function typedSlot() {
  const text = $("slot").value.trim();
  const k = Input.key(text);
  if (k.error) message("alert", words().errors.slot(text));
  return k.error ? null : k.key;
}

// ChangeKey or DeleteAt on the slot typed. The engine decides whether the slot
// is inside the heap; a refusal is named, and no operation is added. Returns whether one was.
function slotOperation(slot, call) {
  const { added, dropped, cut } = addOperations(() => {
    const op = call();
    if (!refused(op)) return [op];
    message("alert", words().errors.slotOutside(slot, op.countBefore));
    return null;
  });
  if (added && dropped > 0) message("status", words().droppedOps(cut, dropped));
  return added !== null;
}

function changeKey() {
  clearMessages();
  const slot = typedSlot();
  if (slot === null) return;
  const parsed = Input.keys($("keys").value, words().errors);
  const w = words();
  if (parsed.error) { message("alert", $("keys").value.trim() === "" ? w.errors.newKey : parsed.error); return; }
  if (parsed.keys.length > 1) { message("alert", w.errors.oneKey(parsed.keys.length)); return; }
  if (slotOperation(slot, () => Engine.changeKey(slot, parsed.keys[0]))) $("keys").value = "";
}

function removeSlot() {
  clearMessages();
  const slot = typedSlot();
  if (slot !== null) slotOperation(slot, () => Engine.deleteAt(slot));
}

function removeLargest() {
  clearMessages();
  const { dropped, cut } = addOperations(() => [Engine.remove()]);
  if (dropped > 0) message("status", words().droppedOps(cut, dropped));
}

function resetHeap() {
  clearMessages();
  const capacity = typedCapacity();
  if (capacity === null) return;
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

// Puts back a view's run, and shows its capacity if it has one.
function restore(run) {
  page.runs[page.view.name] = run;
  if (run.capacity !== undefined) $("capacity").value = String(run.capacity);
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
  restore(last.run);
  buildSteps();
  go(last.position, { keepMessages: true, push: true });
  message("status", words().undone);
}
