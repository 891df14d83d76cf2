// SPDX-License-Identifier: MIT
// The link in the address bar: written at every step and input, opened at
// start and when the fragment changes, refused with the reason when the page
// cannot open it; the browser's history by operation; and Copy link.
import { showFields } from "./controls.js";
import * as Link from "./link.js";
import { finishSlides, pause } from "./navigation.js";
import * as Practice from "./practice.js";
import * as Presets from "./presets.js";
import { firstView, viewById } from "./registry.js";
import { buildSteps, engineOf, operations, page, programRun, runShown, words } from "./state.js";
import { clearMessages, message, update } from "./show.js";

function currentLink() {
  const link = { view: page.view.id, lang: page.lang, step: page.position + 1, fields: page.view.link.write(runShown()) };
  const seed = Presets.linked();
  if (seed !== undefined) link.seed = seed;
  const practice = Practice.linked();
  if (practice !== undefined) link.practice = practice;
  return link;
}

// Where the browser's history stands: the view, its operations and the step's operation.
function historyEntry() {
  return { view: page.view.id, ops: operations(), op: page.steps[page.position].op };
}

// The page's own entries carry this state, so that going back to one can be
// told from a link typed or edited by hand (whose entry carries none).
const OWN_ENTRY = { stepper: true };

// While an exercise runs (exercise/run.js), the address keeps its link: a
// reload opens it again. Its fragments are opened by it.
let frozen = false;
export function freezeLink(on) { frozen = on; }
let openFragment = () => false;
export function openFragmentsWith(open) { openFragment = open; }

// Each step or input updates the fragment; a new operation, view or list of
// operations makes a new entry, so that Back and Forward go by operation.
export function updateLink(how) {
  if (frozen) { page.history = historyEntry(); return; }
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
export function replaceLink() {
  if (frozen) return;
  history.replaceState(OWN_ENTRY, "", Link.encode(currentLink()));
  page.history = historyEntry();
}

// Back or Forward to one of the page's own entries goes to its step but
// keeps the language: a language is a choice of the reader, not a place in the
// run. Any other entry is a link, followed whole.
export function followHistory(e) {
  if (location.hash === Link.encode(currentLink())) return;
  const own = e.state !== null && typeof e.state === "object" && e.state.stepper === true;
  openLink(location.hash, { keepLanguage: own });
}

// Opens what a fragment says, or refuses it and shows the program's run of
// the view it names (the first view where it names none), keeping the
// address as it came, to be mended by hand. Returns whether it opened.
export function openLink(hash, how = {}) {
  if (openFragment(hash)) return true;
  const parsed = Link.parse(hash);
  if (parsed === null) return false;
  const named = viewById(parsed.view ?? parsed.link?.view ?? "") ?? firstView();
  const lang = parsed.lang ?? parsed.link?.lang;
  const refuse = (why) => {
    if (lang && !how.keepLanguage) page.lang = lang;
    page.view = named;
    page.runs[page.view.id] = programRun(page.view);
    buildSteps();
    page.position = 0;
    showFields(page.view, page.runs[page.view.id]);
    update();
    page.history = historyEntry();
    message("alert", words().linkRefused(words().linkWhy[why[0]](...why.slice(1))));
    return false;
  };
  if (parsed.why) return refuse(parsed.why);
  const link = parsed.link;
  const view = named;
  if (!how.keepLanguage) page.lang = link.lang;
  Presets.restore(link.seed);
  pause();
  const run = view.link.open(link.values, {
    engine: engineOf(view), shown: page.runs[view.id] ?? programRun(view), program: () => programRun(view),
    make: (keys) => view.make(keys, { engine: engineOf(view) }),
  });
  if (run.why) return refuse(run.why);
  page.runs[view.id] = run;
  page.view = view;
  buildSteps();
  if (link.step > page.steps.length) return refuse(["step", link.step, page.steps.length]);
  const practiced = link.practice === undefined ? {} : Practice.restore(link.practice, page.steps);
  if (practiced.why) return refuse(practiced.why);
  if (link.practice === undefined) Practice.setOn(false);
  showFields(view, run);
  clearMessages();
  finishSlides();
  page.position = link.step - 1;
  update();
  // The address says the language shown.
  if (how.initial || page.lang !== link.lang) replaceLink();
  else page.history = historyEntry();
  return true;
}

export async function copyLink() {
  const w = words();
  message("status", await copyText(location.href) ? w.linkCopied : w.linkNotCopied);
}

// Puts `text` on the clipboard; gives whether it could.
export async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // Where the clipboard may not be written from a file, the old way still works.
    const field = document.createElement("textarea");
    field.value = text;
    field.setAttribute("readonly", "");
    field.style.position = "fixed";
    field.style.opacity = "0";
    document.body.append(field);
    field.select();
    const copied = document.execCommand("copy");
    field.remove();
    return copied;
  }
}
