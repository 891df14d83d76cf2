// SPDX-License-Identifier: MIT
// Moving through the steps, own keys, views and languages, the keyboard, and starting.
"use strict";

// --- Moving through the steps --------------------------------------------------------

function go(position) {
  page.position = Math.max(0, Math.min(page.steps.length - 1, position));
  if (page.position === page.steps.length - 1) pause();
  render();
}

function nextOperation() {
  const step = page.steps[page.position];
  const [, last] = opRange(step.op);
  if (page.position < last) return go(last);
  if (step.op < operations().length) return go(opRange(step.op + 1)[1]);
  return go(page.position);
}

// Back to where the operation before this step's one ended.
function previousOperation() {
  const op = page.steps[page.position].op;
  return go(op <= 1 ? 0 : opRange(op - 1)[1]);
}

function play() {
  if (page.position === page.steps.length - 1) return;
  page.playing = setInterval(() => {
    if (page.position >= page.steps.length - 1) { pause(); render(); return; }
    go(page.position + 1);
  }, 1000 / SPEEDS[document.getElementById("speed").value]);
  render();
}

function pause() {
  if (page.playing) clearInterval(page.playing);
  page.playing = null;
}

function togglePlay() {
  if (page.playing) { pause(); render(); } else { play(); }
}

// --- Your own keys -----------------------------------------------------------------

const INT_MIN = -2147483648n;
const INT_MAX = 2147483647n;

// The keys typed, or the first bad item's message.
function parseKeys(text) {
  const w = WORDS[page.lang].errors;
  const items = text.split(/[\s,]+/).filter((t) => t !== "");
  if (items.length === 0) return { error: w.empty };
  const keys = [];
  for (const item of items) {
    if (!/^[+-]?\d+$/.test(item)) return { error: w.notInteger(item) };
    const value = BigInt(item);
    if (value < INT_MIN || value > INT_MAX) return { error: w.range(item) };
    keys.push(Number(value));
  }
  return { keys };
}

function parseCapacity(text) {
  const trimmed = text.trim();
  if (!/^\d+$/.test(trimmed)) return { error: WORDS[page.lang].errors.capacity(trimmed) };
  const value = Number(trimmed);
  if (value < 1 || value > 63) return { error: WORDS[page.lang].errors.capacity(trimmed) };
  return { capacity: value };
}

// The engine's heap as it was after operation `count`: replayed from empty.
function replay(count) {
  const h = page.heap;
  h.start = callEngine("heap_reset", h.capacity).transcript;
  for (const op of h.ops.slice(0, count)) {
    if (op.kind === "insert") callEngine("heap_insert", op.key);
    else callEngine("heap_remove");
  }
  h.ops = h.ops.slice(0, count);
}

// New operations go after the current step's operation; any after it are dropped.
function addOperations(make) {
  pause();
  const current = page.steps[page.position].op;
  if (current < page.heap.ops.length) replay(current);
  page.heap.run = false;
  const added = make();
  page.heap.ops.push(...added);
  buildSteps();
  go(opRange(current + 1)[0]);
}

function clearMessages() {
  label("keys-error", "");
  label("capacity-error", "");
  label("dropped", "");
}

function insertKeys() {
  clearMessages();
  const parsed = parseKeys(document.getElementById("keys").value);
  if (parsed.error) { label("keys-error", parsed.error); return; }
  const dropped = [];
  addOperations(() => parsed.keys.map((key) => {
    const op = callEngine("heap_insert", key);
    if (op.count === op.countBefore) dropped.push(key);
    return op;
  }));
  if (dropped.length) label("dropped", WORDS[page.lang].dropped(dropped));
}

function removeLargest() {
  clearMessages();
  addOperations(() => [callEngine("heap_remove")]);
}

function resetHeap() {
  clearMessages();
  const parsed = parseCapacity(document.getElementById("capacity").value);
  if (parsed.error) { label("capacity-error", parsed.error); return; }
  pause();
  page.heap = { capacity: parsed.capacity, ops: [], start: callEngine("heap_reset", parsed.capacity).transcript, run: false };
  buildSteps();
  go(0);
}

// --- Views and languages ---------------------------------------------------------------

const saved = { heap: null, minqueue: null };

function showView(view) {
  if (view === page.view) return;
  pause();
  saved[page.view] = page.position;
  page.view = view;
  if (view === "minqueue" && page.minqueue === null) page.minqueue = callEngine("minqueue_drain");
  buildSteps();
  page.position = Math.min(saved[view] ?? 0, page.steps.length - 1);
  clearMessages();
  render();
}

function setLanguage(lang) {
  page.lang = lang;
  render();
}

// --- Starting ------------------------------------------------------------------------

function runOfTheProgram() {
  const h = page.heap;
  h.capacity = 20;
  h.start = callEngine("heap_reset", 20).transcript;
  h.ops = [];
  for (const key of [5, 3, 11, 3, 15, 2, 8, 22, 20, 9]) h.ops.push(callEngine("heap_insert", key));
  for (let i = 0; i < 8; i++) h.ops.push(callEngine("heap_remove"));
  h.run = true;
}

function isTextField(element) {
  return element && (element.tagName === "INPUT" || element.tagName === "TEXTAREA" || element.tagName === "SELECT" ||
                     element.isContentEditable);
}

function wire() {
  const on = (id, f) => document.getElementById(id).addEventListener("click", (e) => {
    if (e.currentTarget.getAttribute("aria-disabled") !== "true") f();
  });
  on("first", () => go(0));
  on("prev", () => go(page.position - 1));
  on("next", () => go(page.position + 1));
  on("last", () => go(page.steps.length - 1));
  on("prev-op", previousOperation);
  on("next-op", nextOperation);
  on("play", togglePlay);
  on("insert", insertKeys);
  on("remove", removeLargest);
  on("reset", resetHeap);
  on("lang-ko", () => setLanguage("ko"));
  on("lang-en", () => setLanguage("en"));
  on("view-heap", () => showView("heap"));
  on("view-minqueue", () => showView("minqueue"));
  document.getElementById("speed").addEventListener("input", () => {
    if (page.playing) { pause(); play(); } else { render(); }
  });
  // Enter inserts; Shift and Enter start a new line, which separates keys too.
  document.getElementById("keys").addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.shiftKey) { e.preventDefault(); insertKeys(); }
  });
  document.getElementById("capacity").addEventListener("keydown", (e) => {
    if (e.key === "Enter") { e.preventDefault(); resetHeap(); }
  });
  document.addEventListener("keydown", (e) => {
    if (isTextField(e.target) || e.altKey || e.ctrlKey || e.metaKey) return;
    const button = e.target && e.target.tagName === "BUTTON";
    switch (e.key) {
      case "ArrowRight": e.preventDefault(); if (e.shiftKey) nextOperation(); else go(page.position + 1); break;
      case "ArrowLeft": e.preventDefault(); if (e.shiftKey) previousOperation(); else go(page.position - 1); break;
      case "Home": e.preventDefault(); go(0); break;
      case "End": e.preventDefault(); go(page.steps.length - 1); break;
      case " ":
        // A focused button keeps Space for itself, as buttons do.
        if (!button) { e.preventDefault(); togglePlay(); }
        break;
      default: break;
    }
  });
}

async function start() {
  const asked = new URLSearchParams(location.search).get("lang");
  page.lang = asked === "ko" || asked === "en" ? asked
    : (navigator.languages || [navigator.language]).some((l) => /^ko\b/i.test(l || "")) ? "ko" : "en";
  engine = await createStepper();
  runOfTheProgram();
  buildSteps();
  wire();
  render();
  performance.mark("first-tree");
  document.body.dataset.ready = "true";
}

start();
