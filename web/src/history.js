// SPDX-License-Identifier: MIT
// The link in the address bar: written at every step and input, opened at
// start and when the fragment changes, refused with the reason when the page
// cannot open it; the browser's history by operation; and Copy link.
"use strict";

function currentLink() {
  const link = { view: page.view.name, lang: page.lang, step: page.position + 1 };
  // The program's own keys go without saying: its links read as they did before the view took keys.
  const program = page.view.edit && page.view.edit.keys && runShown().run;
  for (const field of page.view.link) if (!(program && field === "keys")) link[field] = runShown()[field];
  const seed = Presets.linked();
  if (seed !== undefined) link.seed = seed;
  return link;
}

// Where the browser's history stands: the view, its operations and the step's operation.
function historyEntry() {
  return { view: page.view.name, ops: page.view.edit ? operations() : null, op: page.steps[page.position].op };
}

// The page's own entries carry this state, so that going back to one can be
// told from a link typed or edited by hand (whose entry carries none).
const OWN_ENTRY = { stepper: true };

// Each step or input updates the fragment; a new operation, view or list of
// operations makes a new entry, so that Back and Forward go by operation.
function updateLink(how) {
  const hash = Link.encode(currentLink());
  const entry = historyEntry();
  const h = page.history;
  const same = h && h.view === entry.view && h.ops === entry.ops && h.op === entry.op;
  if (location.hash !== hash) {
    if (how.push || (h && !same)) history.pushState(OWN_ENTRY, "", hash);
    else history.replaceState(OWN_ENTRY, "", hash);
  }
  page.history = entry;
}

// The address made to name the step shown, with no new entry.
function replaceLink() {
  history.replaceState(OWN_ENTRY, "", Link.encode(currentLink()));
  page.history = historyEntry();
}

// Back or Forward to one of the page's own entries goes to its step but
// keeps the language: a language is a choice of the reader, not a place in the
// run. Any other entry is a link, followed whole.
function followHistory(e) {
  if (location.hash === Link.encode(currentLink())) return;
  const own = e.state !== null && typeof e.state === "object" && e.state.stepper === true;
  openLink(location.hash, { keepLanguage: own });
}

// The run a link asks for: the one shown or the program's if it is either, else made by the engine.
function runOfLink(link, view) {
  if (view.edit.keys) {
    if (link.keys === undefined) return programRun(view);
    const same = (run) => run.keys.length === link.keys.length && run.keys.every((k, i) => k === link.keys[i]);
    const shown = page.runs[view.name];
    if (same(shown)) return shown;
    const program = programRun(view);
    if (same(program)) return program;
    const run = { ...view.make(link.keys), run: false };
    engineHolds(null);
    return run;
  }
  const tokens = link.ops.map(Link.token).join(",");
  const shown = page.runs[view.name];
  if (shown.capacity === link.capacity && Link.tokens(shown.ops) === tokens) return shown;
  const program = programRun(view);
  if (link.capacity === program.capacity && tokens === Link.tokens(program.ops)) return program;
  Engine.reset(link.capacity);
  const ops = [];
  let keys = [];
  const flush = () => { if (keys.length) ops.push(...Engine.insertMany(keys)); keys = []; };
  for (const [i, k] of link.ops.entries()) {
    if (typeof k === "number") { keys.push(k); continue; }
    flush();
    if (k === null) { ops.push(Engine.remove()); continue; }
    const op = k.kind === "changeKey" ? Engine.changeKey(k.slot, k.key) : Engine.deleteAt(k.slot);
    // The engine refused a slot outside the heap: so does the link, naming it.
    if (refused(op)) {
      engineHolds(null);
      return { why: ["slot", i + 1, Link.token(k), op.countBefore] };
    }
    ops.push(op);
  }
  flush();
  engineHolds(link.capacity, ops, ops.length);
  return { capacity: link.capacity, ops, run: false };
}

// Opens what a fragment says, or refuses it and shows the program's run. Returns whether it opened.
function openLink(hash, how = {}) {
  const parsed = Link.parse(hash);
  if (parsed === null) return false;
  const refuse = (why) => {
    page.view = Views.first();
    page.runs[page.view.name] = programRun(page.view);
    buildSteps();
    page.position = 0;
    update();
    replaceLink();
    message("alert", words().linkRefused(words().linkWhy[why[0]](...why.slice(1))));
    return false;
  };
  if (parsed.why) return refuse(parsed.why);
  const link = parsed.link;
  const view = Views.get(link.view);
  if (!how.keepLanguage) page.lang = link.lang;
  Presets.restore(link.seed);
  pause();
  const run = view.edit ? runOfLink(link, view) : programRun(view);
  if (run.why) return refuse(run.why);
  page.runs[view.name] = run;
  page.view = view;
  buildSteps();
  if (link.step > page.steps.length) return refuse(["step", link.step, page.steps.length]);
  if (view.edit && runShown().capacity !== undefined) $("capacity").value = String(runShown().capacity);
  clearMessages();
  finishSlides();
  page.position = link.step - 1;
  update();
  // The address says the language shown.
  if (how.initial || page.lang !== link.lang) replaceLink();
  else page.history = historyEntry();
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
