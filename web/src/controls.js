// SPDX-License-Identifier: MIT
// The page's state and everything a learner does to it: stepping and
// playing, own keys, Undo and the program's run, views and languages,
// practice answers, the link in the address bar, the keyboard; and starting.
"use strict";

const SPEEDS = [0.5, 1, 2, 4, 8];  // steps a second
const SLIDE_MS = 320;
const PROGRAM = { capacity: 20, keys: [5, 3, 11, 3, 15, 2, 8, 22, 20, 9], removals: 8 };
const UNDO_DEPTH = 100;

const page = {
  lang: "en",
  view: "heap",
  heap: { capacity: PROGRAM.capacity, ops: [], run: true },
  program: null,      // the program's own run, made once by the engine
  engineAt: null,     // what the engine's heap holds: { capacity, ops, count }
  minqueue: null,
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
  saved: { heap: 0, minqueue: 0 },
  history: null,      // the view, operations and operation of the browser's current entry
  shownLang: null,
  shownView: null,
};

const $ = (id) => document.getElementById(id);
const words = () => WORDS[page.lang];
const operations = () => page.view === "heap" ? page.heap.ops : page.minqueue.operations;

// --- Steps and the transcript ----------------------------------------------------

// The steps of the view's run. `kept` operations at its start may be those
// whose steps are already built: a paste of thousands of keys builds only its own.
function buildSteps(kept = 0) {
  // Practice answers belong to steps by index: new steps, new questions.
  Practice.reset();
  const ops = operations();
  const reuse = kept > 0 && page.view === "heap" && page.opLast.length > kept;
  if (page.view === "heap") {
    page.steps = Steps.heapRun(page.heap, reuse ? kept : 0, reuse ? page.steps.slice(0, page.opLast[kept] + 1) : null);
  } else {
    page.steps = Steps.minqueueRun(page.minqueue);
  }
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
  page.totals = Code.totals(ops, reuse ? kept : 0, page.totals);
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

// An English gloss for each line of a transcript.
function gloss(text) {
  return text.split("\n").map((line) => {
    const parts = [];
    let rest = line;
    const full = (rest.match(/Heap Full/g) || []).length;
    rest = rest.replace(/Heap Full/g, "");
    for (let i = 0; i < Math.min(full, 3); i++) parts.push("(the heap: full)");
    if (full > 3) parts.push(`… ×${full}`);
    if (/^Heap Empty$/.test(rest)) return [...parts, "(the heap: empty)"].join(" ");
    let m;
    if ((m = rest.match(/^초기 Heap, (.*)$/))) return [...parts, `initial heap, ${m[1]}`].join(" ");
    if ((m = rest.match(/^(-?\d+) 제거 후 ?$/))) return [...parts, `after removing ${m[1]}`].join(" ");
    if ((m = rest.match(/^ 끝까지 뽑아내기 +(-?\d+)$/))) return `drain to the end: ${m[1]}`;
    if ((m = rest.match(/^ 모두 뽑아낸 뒤의 pq size = +(\d+)$/))) return `pq size after draining everything = ${m[1]}`;
    if (/^ \[.*\] $/.test(rest)) return [...parts, "the array, slots 1 onwards"].join(" ");
    return [...parts, rest].join(" ").trim();
  }).join("\n");
}

// --- Words on the page -------------------------------------------------------------

function label(id, text) {
  $(id).textContent = text;
}

function applyWords() {
  const w = words();
  document.documentElement.lang = page.lang;
  document.title = w.title;
  for (const [id, text] of [
    ["title", w.title], ["intro", w.intro], ["view-heap", w.viewHeap], ["view-minqueue", w.viewMinqueue],
    ["view-note", page.view === "heap" ? w.noteHeap : w.noteMinqueue], ["view-note-minqueue", w.noteMinqueue],
    ["view-note-title", w.viewMinqueue], ["practice", w.practice],
    ["speed-label", w.speed], ["keys-hint", w.keysHint], ["keys-hint-full", w.keysHintFull],
    ["input-title", w.inputTitle], ["keys-label", w.keys], ["insert", w.insert], ["remove", w.remove],
    ["capacity-label", w.capacity], ["reset", w.reset], ["undo", w.undo], ["program-run", w.programRun],
    ["keys-help", w.keysHelp], ["capacity-help", w.capacityHelp], ["transcript-title", w.transcriptTitle],
    ["transcript-note", page.view === "heap" ? w.transcriptNoteHeap : w.transcriptNoteMinqueue],
    ["picture-title", w.pictureTitle], ["controls-title", w.controlsTitle], ["legend-title", w.legend],
    ["counts-what", w.countsWhat], ["counts-comparisons", w.countsComparisons], ["counts-copies", w.countsCopies],
  ]) label(id, text);
  for (const [id, text] of [["first", w.first], ["prev-op", w.prevOp], ["prev", w.prev], ["next", w.next],
                            ["next-op", w.nextOp], ["last", w.last], ["copy-link", w.copyLink]]) {
    $(id).querySelector(".label").textContent = text;
  }
  $("views").setAttribute("aria-label", w.views);
  $("tree-box").setAttribute("aria-label", w.tree);
  $("array-region").setAttribute("aria-label", w.array);
  $("code").setAttribute("aria-label", w.code);
  $("counts").setAttribute("aria-label", w.counts);
  $("transcript").setAttribute("aria-label", w.transcriptRegion);
  $("gloss").setAttribute("aria-label", w.glossRegion);
  $("lang-ko").setAttribute("aria-pressed", String(page.lang === "ko"));
  $("lang-en").setAttribute("aria-pressed", String(page.lang === "en"));
  $("view-heap").setAttribute("aria-pressed", String(page.view === "heap"));
  $("view-minqueue").setAttribute("aria-pressed", String(page.view === "minqueue"));
  for (const e of document.querySelectorAll(".heap-only")) e.hidden = page.view !== "heap";
  for (const e of document.querySelectorAll(".minqueue-only")) e.hidden = page.view !== "minqueue";
  Draw.legend(page.view, w);
}

function opName(op) {
  const w = words();
  switch (op.kind) {
    case "insert": return w.opInsert(op.key);
    case "remove": return w.opRemove;
    case "build": return w.opBuild;
    default: return w.opPop(op.removed);
  }
}

// --- Drawing the current step --------------------------------------------------------

function render() {
  const w = words();
  const langChanged = page.shownLang !== page.lang || page.shownView !== page.view;
  if (langChanged) applyWords();
  const step = page.steps[page.position];
  const asking = Practice.pending() !== null;
  // Everything measured first, then drawn, then scrolled: the page is laid out once.
  const size = Draw.boxSize();
  const g = Draw.tree(step, page.view, w, asking, size);
  Draw.array(step, page.view, w, asking);
  const ops = operations();
  const phase = step.phase ? ` — ${w.phase[step.phase]}` : "";
  label("step-line", w.stepLine(page.position + 1, page.steps.length, step.op, ops.length,
                                step.op > 0 ? opName(ops[step.op - 1]) + phase : ""));
  const score = $("score");
  score.hidden = !Practice.on();
  score.textContent = w.score(Practice.score().right, Practice.score().asked);
  $("practice").setAttribute("aria-checked", String(Practice.on()));
  Code.show(step, page.view, w, langChanged);
  Code.counts(step, ops, page.totals, w, opName);
  const text = transcriptAt(page.position);
  label("transcript", text);
  label("gloss", gloss(text));
  const atStart = page.position === 0;
  const atEnd = page.position === page.steps.length - 1;
  for (const [id, off] of [["first", atStart], ["prev", atStart], ["prev-op", atStart], ["next", atEnd],
                           ["last", atEnd], ["next-op", atEnd], ["play", atEnd && !page.playing],
                           ["undo", page.undo.length === 0]]) {
    $(id).setAttribute("aria-disabled", String(off));
  }
  $("play").querySelector(".label").textContent = page.playing ? w.pause : w.play;
  $("play").querySelector(".play-icon").style.display = page.playing ? "none" : "";
  $("play").querySelector(".pause-icon").style.display = page.playing ? "" : "none";
  $("speed").setAttribute("aria-valuetext", w.speedText(SPEEDS[$("speed").value]));
  page.shownLang = page.lang;
  page.shownView = page.view;
  Draw.keepInView(step, g);
  Draw.keepCellInView(step);
  Code.scroll();
  // The transcript's newest lines in view.
  if (text !== "") {
    $("transcript").scrollTop = $("transcript").scrollHeight;
    $("gloss").scrollTop = $("gloss").scrollHeight;
  }
  return g;
}

// The sentence of the step shown, or the question about the next one.
function say() {
  const w = words();
  const sentence = $("sentence");
  const pending = Practice.pending();
  if (pending !== null) {
    sentence.textContent = questionOf(page.steps[pending].ask, w);
    return;
  }
  const step = page.steps[page.position];
  const answer = Practice.answerAt(page.position);
  sentence.replaceChildren();
  if (answer) {
    const verdict = document.createElement("span");
    verdict.className = "verdict";
    verdict.textContent = `${answer.right ? w.right : w.wrong(answer.slot)} `;
    sentence.append(verdict);
  }
  sentence.append(sentenceOf(step, w));
  sentence.dataset.kind = step.kind;
}

// --- Messages ------------------------------------------------------------------------

function message(kind, text) {
  label(kind, text);
  $("messages").classList.toggle("empty", $("alert").textContent === "" && $("status").textContent === "");
}

function clearMessages() {
  message("alert", "");
  message("status", "");
}

// --- Moving through the steps ------------------------------------------------------

const reducedMotion = () => window.matchMedia("(prefers-reduced-motion: reduce)").matches;

function finishSlides() {
  const sliding = page.sliding;
  page.sliding = null;
  if (sliding) for (const a of sliding.animations) a.finish();
  return sliding !== null;
}

// Shows step `position`. One step forward slides its keys, unless motion is
// reduced, the page plays fast, or the learner steps before the last slide ended.
function go(position, how = {}) {
  const interrupted = finishSlides();
  const from = page.position;
  page.position = Math.max(0, Math.min(page.steps.length - 1, position));
  if (Practice.pending() !== null && !how.keepQuestion) Practice.skip();
  if (page.position === page.steps.length - 1) pause();
  if (!how.keepMessages) clearMessages();
  const g = render();
  updateLink(how);
  const token = ++page.landing;
  const duration = page.playing ? Math.min(SLIDE_MS, 700 / SPEEDS[$("speed").value]) : SLIDE_MS;
  const slide = how.slide && !interrupted && !how.fast && page.position === from + 1 && !reducedMotion() && duration >= 150;
  if (slide) {
    page.sliding = Draw.slide(page.steps[page.position], g, duration);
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
function stepForward(how = {}) {
  const next = page.position + 1;
  if (next >= page.steps.length) return false;
  if (Practice.pending() !== null) {
    // Asked again: the learner wants to see it, unanswered.
    Practice.skip();
  } else if (Practice.wants(next, page.steps[next])) {
    finishSlides();
    pause();
    Practice.ask(next);
    render();
    say();
    return false;
  }
  go(next, { slide: true, ...how });
  return true;
}

function answer(slot) {
  const pending = Practice.pending();
  if (pending === null) return;
  Practice.answer(slot, page.steps[pending]);
  go(pending, { slide: true });
}

function nextOperation() {
  const step = page.steps[page.position];
  const last = page.opLast[step.op];
  if (page.position < last) return go(last);
  if (step.op < operations().length) return go(page.opLast[step.op + 1]);
  return go(page.position);
}

// Back to where the operation before this step's one ended.
function previousOperation() {
  const op = page.steps[page.position].op;
  return go(op <= 1 ? 0 : page.opLast[op - 1]);
}

function play() {
  if (page.position === page.steps.length - 1) return;
  page.playing = setInterval(() => {
    if (page.position >= page.steps.length - 1 || !stepForward()) { pause(); render(); }
  }, 1000 / SPEEDS[$("speed").value]);
  render();
}

function pause() {
  if (page.playing) clearInterval(page.playing);
  page.playing = null;
}

function togglePlay() {
  if (page.playing) { pause(); render(); } else { play(); }
}

// --- Your own keys, Undo and the program's run ---------------------------------------

const INT_MIN = -2147483648n;
const INT_MAX = 2147483647n;

// The keys typed, or the first bad item's message. The page's own minus sign, U+2212, is a minus too.
function parseKeys(text) {
  const w = words().errors;
  const items = text.replace(/\u2212/g, "-").split(/[\s,]+/).filter((t) => t !== "");
  if (items.length === 0) return { error: w.empty };
  const keys = new Array(items.length);
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    if (!/^[+-]?\d+$/.test(item)) return { error: w.notInteger(i + 1, item) };
    // Short items are ints at once; only long ones need BigInt to be told apart from the range's ends.
    const value = item.length < 10 ? Number(item) : BigInt(item);
    if (typeof value === "bigint" && (value < INT_MIN || value > INT_MAX)) return { error: w.range(i + 1, item) };
    keys[i] = Number(value);
  }
  return { keys };
}

function parseCapacity(text) {
  const trimmed = text.trim();
  const error = { error: words().errors.capacity(trimmed) };
  if (!/^\d+$/.test(trimmed)) return error;
  const value = Number(trimmed);
  return value < 1 || value > 63 ? error : { capacity: value };
}

// Brings the engine's heap to where `count` operations of `ops` leave it, replaying from empty if need be.
function engineTo(capacity, ops, count) {
  const at = page.engineAt;
  if (at && at.capacity === capacity && at.ops === ops && at.count === count) return;
  Engine.replay(capacity, ops.slice(0, count));
  page.engineAt = { capacity, ops, count };
}

function remember() {
  const h = page.heap;
  page.undo.push({ capacity: h.capacity, ops: h.ops, run: h.run, position: page.position });
  if (page.undo.length > UNDO_DEPTH) page.undo.shift();
}

// New operations go after the current step's operation; any after it are dropped, and the page says so.
function addOperations(make) {
  pause();
  const h = page.heap;
  const cut = page.steps[page.position].op;
  const dropped = h.ops.length - cut;
  remember();
  engineTo(h.capacity, h.ops, cut);
  const added = make();
  h.ops = h.ops.slice(0, cut).concat(added);
  h.run = false;
  page.engineAt = { capacity: h.capacity, ops: h.ops, count: h.ops.length };
  buildSteps(cut);
  go(page.opFirst[cut + 1], { keepMessages: true, push: true });
  return { added, dropped, cut };
}

function insertKeys() {
  clearMessages();
  const parsed = parseKeys($("keys").value);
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
  const parsed = parseCapacity($("capacity").value);
  if (parsed.error) { message("alert", parsed.error); return; }
  pause();
  const dropped = page.heap.ops.length;
  remember();
  Engine.reset(parsed.capacity);
  page.heap = { capacity: parsed.capacity, ops: [], run: false };
  page.engineAt = { capacity: parsed.capacity, ops: page.heap.ops, count: 0 };
  buildSteps();
  go(0, { keepMessages: true, push: true });
  const w = words();
  message("status", [w.resetDone(parsed.capacity), dropped > 0 ? w.droppedOps(0, dropped) : ""].join(" ").trim());
}

function showProgramRun() {
  clearMessages();
  pause();
  if (page.view !== "heap") showView("heap");
  remember();
  page.heap = { capacity: page.program.capacity, ops: page.program.ops, run: true };
  $("capacity").value = String(page.program.capacity);
  buildSteps();
  go(0, { keepMessages: true, push: true });
  message("status", words().programBack);
}

function undo() {
  if (page.view !== "heap") return;
  clearMessages();
  const last = page.undo.pop();
  if (!last) { message("status", words().nothingToUndo); render(); return; }
  pause();
  page.heap = { capacity: last.capacity, ops: last.ops, run: last.run };
  $("capacity").value = String(last.capacity);
  buildSteps();
  go(last.position, { keepMessages: true, push: true });
  message("status", words().undone);
}

// --- Views, languages, practice ---------------------------------------------------------

function showView(view) {
  if (view === page.view) return;
  pause();
  page.saved[page.view] = page.position;
  page.view = view;
  if (view === "minqueue" && page.minqueue === null) page.minqueue = Engine.drain();
  buildSteps();
  go(Math.min(page.saved[view] ?? 0, page.steps.length - 1), { push: true });
}

function setLanguage(lang) {
  page.lang = lang;
  render();
  say();
  updateLink({});
}

function togglePractice() {
  Practice.setOn(!Practice.on());
  render();
  say();
  if (Practice.on()) message("status", words().practiceOn);
}

// --- The link --------------------------------------------------------------------------

function currentLink() {
  const link = { view: page.view, lang: page.lang, step: page.position + 1 };
  if (page.view === "heap") Object.assign(link, { capacity: page.heap.capacity, ops: page.heap.ops });
  return link;
}

// Each step or input updates the fragment; a new operation, view or list of
// operations makes a new entry, so that Back and Forward go by operation.
function updateLink(how) {
  const hash = Link.encode(currentLink());
  const entry = { view: page.view, ops: page.view === "heap" ? page.heap.ops : null,
                  op: page.steps[page.position].op };
  const h = page.history;
  const same = h && h.view === entry.view && h.ops === entry.ops && h.op === entry.op;
  if (location.hash !== hash) {
    if (how.push || (h && !same)) history.pushState(null, "", hash);
    else history.replaceState(null, "", hash);
  }
  page.history = entry;
}

// The heap a link asks for: the one shown or the program's if it is either, else made by the engine.
function heapOfLink(link) {
  const tokens = link.ops.map((k) => k === null ? "r" : String(k)).join(",");
  if (page.heap.capacity === link.capacity && Link.tokens(page.heap.ops) === tokens) return page.heap;
  const program = page.program;
  if (link.capacity === program.capacity && tokens === Link.tokens(program.ops)) return { ...program, run: true };
  Engine.reset(link.capacity);
  const ops = [];
  let keys = [];
  const flush = () => { if (keys.length) ops.push(...Engine.insertMany(keys)); keys = []; };
  for (const k of link.ops) {
    if (k === null) { flush(); ops.push(Engine.remove()); } else keys.push(k);
  }
  flush();
  page.engineAt = { capacity: link.capacity, ops, count: ops.length };
  return { capacity: link.capacity, ops, run: false };
}

// Opens what a fragment says, or refuses it and shows the program's run. Returns whether it opened.
function openLink(hash, how = {}) {
  const parsed = Link.parse(hash);
  if (parsed === null) return false;
  const refuse = (why) => {
    page.view = "heap";
    page.heap = { capacity: page.program.capacity, ops: page.program.ops, run: true };
    buildSteps();
    page.position = 0;
    render();
    say();
    history.replaceState(null, "", Link.encode(currentLink()));
    page.history = { view: "heap", ops: page.heap.ops, op: 0 };
    message("alert", words().linkRefused(words().linkWhy[why[0]](...why.slice(1))));
    return false;
  };
  if (parsed.why) return refuse(parsed.why);
  const link = parsed.link;
  page.lang = link.lang;
  pause();
  if (link.view === "heap") page.heap = heapOfLink(link);
  else if (page.minqueue === null) page.minqueue = Engine.drain();
  page.view = link.view;
  buildSteps();
  if (link.step > page.steps.length) return refuse(["step", link.step, page.steps.length]);
  if (link.view === "heap") $("capacity").value = String(page.heap.capacity);
  clearMessages();
  finishSlides();
  page.position = link.step - 1;
  render();
  say();
  page.history = { view: page.view, ops: page.view === "heap" ? page.heap.ops : null, op: page.steps[page.position].op };
  if (how.initial) history.replaceState(null, "", Link.encode(currentLink()));
  return true;
}

async function copyLink() {
  const w = words();
  try {
    await navigator.clipboard.writeText(location.href);
    message("status", w.linkCopied);
  } catch {
    // Where the clipboard may not be written from a file, the old way still works.
    const field = document.createElement("textarea");
    field.value = location.href;
    field.setAttribute("readonly", "");
    field.style.position = "fixed";
    field.style.opacity = "0";
    document.body.append(field);
    field.select();
    const copied = document.execCommand("copy");
    field.remove();
    message("status", copied ? w.linkCopied : w.linkNotCopied);
  }
}

// --- Starting ----------------------------------------------------------------------------

function makeProgramRun() {
  Engine.reset(PROGRAM.capacity);
  const ops = Engine.insertMany(PROGRAM.keys);
  for (let i = 0; i < PROGRAM.removals; i++) ops.push(Engine.remove());
  page.program = { capacity: PROGRAM.capacity, ops };
  page.heap = { capacity: PROGRAM.capacity, ops, run: true };
  page.engineAt = { capacity: PROGRAM.capacity, ops, count: ops.length };
}

function isTextField(element) {
  if (!element) return false;
  if (element.tagName === "TEXTAREA" || element.tagName === "SELECT" || element.isContentEditable) return true;
  return element.tagName === "INPUT" && !["range", "checkbox", "radio", "button"].includes(element.type);
}

// A focused pane that scrolls keeps the arrows for itself.
function scrollingPane(element) {
  const pane = element && element.closest && element.closest("#transcript, #gloss, #code-lines, #tree-box, #array-region, #sentence");
  return Boolean(pane) && (pane.scrollWidth > pane.clientWidth + 1 || pane.scrollHeight > pane.clientHeight + 1);
}

function wire() {
  const on = (id, f) => $(id).addEventListener("click", (e) => {
    if (e.currentTarget.getAttribute("aria-disabled") !== "true") f();
  });
  on("first", () => go(0));
  on("prev", () => go(page.position - 1));
  on("next", () => stepForward());
  on("last", () => go(page.steps.length - 1));
  on("prev-op", previousOperation);
  on("next-op", nextOperation);
  on("play", togglePlay);
  on("insert", insertKeys);
  on("remove", removeLargest);
  on("reset", resetHeap);
  on("undo", undo);
  on("program-run", showProgramRun);
  on("practice", togglePractice);
  on("copy-link", copyLink);
  on("lang-ko", () => setLanguage("ko"));
  on("lang-en", () => setLanguage("en"));
  on("view-heap", () => showView("heap"));
  on("view-minqueue", () => showView("minqueue"));
  $("speed").addEventListener("input", () => {
    if (page.playing) { pause(); play(); } else { render(); }
  });
  // A practice answer: a slot clicked in the tree or the array.
  $("tree").addEventListener("click", (e) => {
    const g = e.target.closest("g[data-slot]");
    if (g) answer(Number(g.dataset.slot));
  });
  $("array").addEventListener("click", (e) => {
    const b = e.target.closest("button.pick");
    if (b) answer(Number(b.dataset.slot));
  });
  // Enter inserts; Shift and Enter start a new line, which separates keys too.
  $("keys").addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.shiftKey) { e.preventDefault(); insertKeys(); }
  });
  $("capacity").addEventListener("keydown", (e) => {
    if (e.key === "Enter") { e.preventDefault(); resetHeap(); }
  });
  document.addEventListener("keydown", (e) => {
    const field = isTextField(e.target);
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && e.key.toLowerCase() === "z") {
      if (!field) { e.preventDefault(); undo(); }
      return;
    }
    if (field || e.altKey || e.ctrlKey || e.metaKey) return;
    const keep = scrollingPane(e.target);
    const fast = e.repeat;
    switch (e.key) {
      case "ArrowRight":
        if (keep) return;
        e.preventDefault();
        if (e.shiftKey) nextOperation(); else stepForward({ fast });
        break;
      case "ArrowLeft":
        if (keep) return;
        e.preventDefault();
        if (e.shiftKey) previousOperation(); else go(page.position - 1);
        break;
      case "Home": if (!keep) { e.preventDefault(); go(0); } break;
      case "End": if (!keep) { e.preventDefault(); go(page.steps.length - 1); } break;
      // One rule for Space: outside a text field it plays and pauses, on a focused button too.
      case " ": e.preventDefault(); togglePlay(); break;
      case "p": case "P": e.preventDefault(); togglePractice(); break;
      default: break;
    }
  });
  document.addEventListener("keyup", (e) => {
    if (e.key === " " && !isTextField(e.target)) e.preventDefault();
  });
  window.addEventListener("popstate", () => {
    if (location.hash !== Link.encode(currentLink())) openLink(location.hash);
  });
  // A tree that fits its box is drawn again when the box changes size.
  new ResizeObserver(() => { if (page.steps.length) render(); }).observe($("tree-box"));
}

async function start() {
  const asked = new URLSearchParams(location.search).get("lang");
  page.lang = asked === "ko" || asked === "en" ? asked
    : (navigator.languages || [navigator.language]).some((l) => /^ko\b/i.test(l || "")) ? "ko" : "en";
  await Engine.load();
  Code.load(Engine.sourceCode());
  makeProgramRun();
  wire();
  if (!openLink(location.hash, { initial: true })) {
    if (page.steps.length === 0) {
      buildSteps();
      render();
      say();
      history.replaceState(null, "", Link.encode(currentLink()));
      page.history = { view: page.view, ops: page.heap.ops, op: 0 };
    }
  }
  performance.mark("first-tree");
  document.body.dataset.ready = "true";
}

start();
