// SPDX-License-Identifier: MIT
// Showing the current step: the page's words in the view's language, the
// tree, the array, the step line, the code and counts, the transcript, the
// controls' state and the step's sentence; and the messages over the tree.
import * as Code from "./code.js";
import { labelControls } from "./controls.js";
import { go } from "./navigation.js";
import * as Costs from "./costs.js";
import * as Extras from "./extras.js";
import * as ExerciseDialog from "./exercise/dialog.js";
import { array, keepCellInView, legend } from "./draw/array.js";
import { keepLinksInView, links } from "./draw/links.js";
import { boxSize, keepInView, tree } from "./draw/tree.js";
import * as Handout from "./handout.js";
import * as Practice from "./practice.js";
import * as Presets from "./presets.js";
import { views } from "./registry.js";
import { $, SPEEDS, gloss, operations, page, runShown, transcriptAt, words } from "./state.js";
import { questionOf, wordsOf } from "./words.js";
export function label(id, text) {
  $(id).textContent = text;
}

function applyWords() {
  const w = words();
  const view = page.view;
  document.documentElement.lang = page.lang;
  document.title = w.title;
  for (const [id, text] of [
    ["title", w.title], ["intro", w.intro], ["view-note", w.note], ["view-note-text", w.note],
    ["view-note-title", w.label], ["practice", w.practice],
    ["speed-label", w.speed], ["keys-hint", w.keysHint], ["keys-hint-full", w.keysHintFull],
    ["input-title", w.inputTitle], ["undo", w.undo], ["program-run", w.programRun], ["transcript-title", w.transcriptTitle],
    ["transcript-note", w.transcriptNote],
    ["picture-title", w.pictureTitle], ["controls-title", w.controlsTitle], ["legend-title", w.legend],
    ["counts-what", w.countsWhat], ["counts-comparisons", w.countsComparisons], ["counts-copies", w.countsCopies],
  ]) label(id, text);
  for (const [id, text] of [["first", w.first], ["prev-op", w.prevOp], ["prev", w.prev], ["next", w.next],
                            ["next-op", w.nextOp], ["last", w.last], ["copy-link", w.copyLink], ["panels", w.panels], ["beside", w.beside],
                            ["handout", Handout.label()]]) {
    $(id).querySelector(".label").textContent = text;
    // Where the label is hidden and the icon alone shows, a pointer still finds the words.
    $(id).title = text;
  }
  for (const v of views()) {
    const button = $(`view-${v.id}`);
    button.textContent = wordsOf(page.lang, v).label;
    button.setAttribute("aria-pressed", String(v === view));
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
  // The learner's own controls, for a view that declares them; the view's note for one that does not.
  const controls = view.controls.length > 0;
  $("input").hidden = !controls;
  $("view-note-box").hidden = controls;
  // A view drawn as nodes and links has no slots to show in an array.
  $("array-region").hidden = view.drawing === "links";
  labelControls(view, w);
  Presets.label(page.lang);
  Costs.label(page.lang);
  ExerciseDialog.label(page.lang);
  Extras.show(view);
  legend(view, w);
  // Where the views' row scrolls (the header's words all set, so its width is known), the view shown is in sight.
  const row = $("views");
  const shown = $(`view-${view.id}`);
  if (row.scrollWidth > row.clientWidth && shown) {
    const [r, b] = [row.getBoundingClientRect(), shown.getBoundingClientRect()];
    if (b.left < r.left) row.scrollLeft -= r.left - b.left;
    else if (b.right > r.right) row.scrollLeft += b.right - r.right;
  }
}

// `how.slide`: the duration of the slides of a step forward, where it slides.
export function render(how = {}) {
  const w = words();
  const view = page.view;
  const langChanged = page.shownLang !== page.lang || page.shownView !== view;
  if (langChanged) applyWords();
  const step = page.steps[page.position];
  const asking = Practice.pending() !== null;
  // Everything measured first, then drawn, then scrolled: the page is laid out once.
  const size = boxSize();
  const drawn = Practice.drawn(step, view);
  const linked = view.drawing === "links";
  const g = linked ? links(drawn, w, size, { slide: how.slide ?? 0 }) : tree(drawn, view, w, asking, size);
  if (linked) {
    // Nor does an array drawn for a view shown before stay behind, hidden, to be read as this one's.
    $("heap-note").hidden = true;
    $("array").replaceChildren();
  }
  else array(drawn, view, w, asking);
  const ops = operations();
  const phase = (step.phase ? ` — ${w.phase[step.phase]}` : "") + (view.heapState?.(step, w)?.line ?? "");
  label("step-line", w.stepLine(page.position + 1, page.steps.length, step.op, ops.length,
                                step.op > 0 ? view.opName(ops[step.op - 1], w) + phase : ""));
  const score = $("score");
  score.hidden = !Practice.on();
  score.textContent = w.score(Practice.score().right, Practice.score().asked);
  missedList(w);
  showTyped();
  $("practice").setAttribute("aria-checked", String(Practice.on()));
  Code.show(step, step.op > 0 ? ops[step.op - 1] : null, view, w, langChanged);
  Code.counts(step, ops, page.totals, w, view, runShown());
  const text = transcriptAt(page.position);
  label("transcript", text);
  // A program that writes English alone (a view that declares no gloss) has its lines shown once, across the pane, wrapped.
  $("gloss").hidden = !view.gloss;
  $("transcript").parentElement.classList.toggle("alone", !view.gloss);
  label("gloss", view.gloss ? gloss(text) : "");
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
  label("speed-value", w.speedShort(SPEEDS[$("speed").value]));
  page.shownLang = page.lang;
  page.shownView = view;
  if (linked) {
    keepLinksInView(step, g);
  } else {
    keepInView(step, g);
    keepCellInView(step);
  }
  Code.scroll();
  // The transcript's newest lines in view.
  if (text !== "") {
    $("transcript").scrollTop = $("transcript").scrollHeight;
    $("gloss").scrollTop = $("gloss").scrollHeight;
  }
  return g;
}

// Practice's missed questions, each a button to the step it asked about,
// where the verdict and the move are shown. Made anew only when they change.
let missedShown = { key: "", steps: null };
function missedList(w) {
  const missed = Practice.missed();
  const box = $("missed");
  box.hidden = missed.length === 0;
  $("missed-title").textContent = w.missed(missed.length);
  const key = `${page.lang} ${missed.map((m) => `${m.index}.${m.slot}`).join(",")}`;
  if (key === missedShown.key && page.steps === missedShown.steps) return;
  missedShown = { key, steps: page.steps };
  $("missed-list").replaceChildren(...missed.map((m) => {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = w.missedItem(m.index + 1, m.slot, page.steps[m.index].ask.answer, page.steps[m.index].ask);
    button.addEventListener("click", () => { box.open = false; go(m.index); });
    item.append(button);
    return item;
  }));
}

// The sentence of the step shown, or the question about the next one.
export function say() {
  const w = words();
  const sentence = $("sentence");
  const pending = Practice.pending();
  if (pending !== null) {
    const ask = page.steps[pending].ask;
    sentence.textContent = questionOf(ask, w);
    // A question that names its answers (the view's askChoices) offers each as a button after it.
    for (const [slot, text] of w.askChoices?.(ask) ?? []) {
      const b = Object.assign(document.createElement("button"), { type: "button", className: "pick", textContent: text });
      b.dataset.slot = String(slot);
      sentence.append(" ", b);
    }
    return;
  }
  const step = page.steps[page.position];
  const answer = Practice.answerAt(page.position);
  sentence.replaceChildren();
  if (answer) {
    const verdict = document.createElement("span");
    verdict.className = "verdict";
    verdict.textContent = `${answer.right ? w.right : w.wrong(answer.slot, step.ask)} `;
    sentence.append(verdict);
  }
  // A sentence is text, or text with links ({ text, href }) to runs that show more.
  for (const part of [page.view.sentence(step, w)].flat()) {
    sentence.append(typeof part === "string" ? part : Object.assign(document.createElement("a"), { href: part.href, textContent: part.text }));
  }
  sentence.dataset.kind = step.kind;
}

// The step shown, drawn and said at once, where no slide comes between.
export function update() {
  render();
  say();
}

export function message(kind, text) {
  label(kind, text);
  $("messages").classList.toggle("empty", $("alert").textContent === "" && $("status").textContent === "");
}

// The presentation layout's panels, shown in the tree's place or put away again (the button, or M).
// Where the layout hides none, the button is hidden too, and M does nothing.
export function togglePanels() {
  if ($("panels").getClientRects().length === 0) return;
  const on = document.body.classList.toggle("panels");
  $("panels").setAttribute("aria-pressed", String(on));
  if (!on) scrollTo(0, 0);
  // Panels hidden until now scroll to the step shown.
  render();
}

// On a short screen, the panels of class "beside" (the counts) shown beside the tree or put away (the button, or C).
export function toggleBeside() {
  if ($("beside").getClientRects().length === 0) return;
  const on = document.body.classList.toggle("beside");
  $("beside").setAttribute("aria-pressed", String(on));
  render();
}

export function clearMessages() {
  message("alert", "");
  message("status", "");
}

// What the learner has typed for the question waiting, shown beside the score.
export function showTyped() {
  const typed = Practice.pending() === null ? "" : Practice.typed();
  $("typed").hidden = typed === "";
  $("typed").textContent = typed === "" ? "" : words().typed(typed);
}
