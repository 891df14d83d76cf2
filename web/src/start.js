// SPDX-License-Identifier: MIT
// Starting: the engine loaded, each view's button, every control and key
// wired, and the link or the program's run shown. The page's one entry: the
// build (bundle.mjs) gives it the views found under views/.
import createStepper from "page:engine";
import found from "page:views";
import * as Code from "./code.js";
import { showProgramRun, showFields, undo } from "./controls.js";
import * as Costs from "./costs.js";
import * as Engine from "./engine.js";
import * as ExerciseDialog from "./exercise/dialog.js";
import * as ExerciseRun from "./exercise/run.js";
import * as Handout from "./handout.js";
import { copyLink, followHistory, openLink, replaceLink } from "./history.js";
import { answer, go, nextOperation, pause, play, previousOperation, practiceKey, setLanguage, showView, stepForward,
         togglePlay, togglePractice } from "./navigation.js";
import * as Presets from "./presets.js";
import { firstView, register, views } from "./registry.js";
import { $, buildSteps, page, programRun } from "./state.js";
import { render, toggleBeside, togglePanels, update } from "./show.js";
import { links } from "./draw/links.js";
import { boxSize } from "./draw/tree.js";
import { WORDS } from "./words.js";

register(found);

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

function onKey(e) {
  const field = isTextField(e.target);
  if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && e.key.toLowerCase() === "z") {
    if (!field) { e.preventDefault(); undo(); }
    return;
  }
  if (field || e.altKey || e.ctrlKey || e.metaKey) return;
  if (practiceKey(e)) return;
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
    case "m": case "M": e.preventDefault(); togglePanels(); break;
    case "c": case "C": e.preventDefault(); toggleBeside(); break;
    default: break;
  }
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
  on("undo", undo);
  on("program-run", showProgramRun);
  on("practice", togglePractice);
  on("copy-link", copyLink);
  on("panels", togglePanels);
  on("beside", toggleBeside);
  on("handout", Handout.print);
  on("costs-open", () => Costs.open(page.lang));
  Presets.wire();
  Costs.wire();
  ExerciseDialog.wire();
  ExerciseRun.wire();
  on("lang-ko", () => setLanguage("ko"));
  on("lang-en", () => setLanguage("en"));
  for (const view of views()) on(`view-${view.id}`, () => showView(view));
  $("speed").addEventListener("input", () => {
    if (page.playing) { pause(); play(); } else { render(); }
  });
  // A practice answer: a slot clicked in the tree or the array, a node of a drawing of links, or a choice the question names.
  $("tree").addEventListener("click", (e) => {
    const g = e.target.closest("g[data-slot], g[data-node]");
    if (g) answer(Number(g.dataset.slot ?? g.dataset.node));
  });
  $("sentence").addEventListener("click", (e) => {
    const b = e.target.closest("button.pick");
    if (b) answer(Number(b.dataset.slot));
  });
  $("array").addEventListener("click", (e) => {
    const b = e.target.closest("button.pick");
    if (b) answer(Number(b.dataset.slot));
  });
  document.addEventListener("keydown", onKey);
  document.addEventListener("keyup", (e) => {
    if (e.key === " " && !isTextField(e.target)) e.preventDefault();
  });
  window.addEventListener("popstate", followHistory);
  // A tree that fits its box is drawn again when the box changes size.
  new ResizeObserver(() => { if (page.steps.length) render(); }).observe($("tree-box"));
}

// One button a view, in the registry's order.
function viewButtons() {
  for (const view of views()) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = `view-${view.id}`;
    $("views").append(button);
  }
}

// The page's parts, for the tests and the browser's console; no module reads them from here.
function inspectable() {
  // `links` draws a forest of nodes and links (draw/links.js) in the tree's box, as a view drawn so would.
  globalThis.heapStepper = Object.freeze({ page, views, Engine, go, buildSteps, programRun,
                                           links: (step, lang, how) => links(step, WORDS[lang], boxSize(), how) });
}

async function start() {
  const asked = new URLSearchParams(location.search).get("lang");
  page.lang = asked === "ko" || asked === "en" ? asked
    : (navigator.languages || [navigator.language]).some((l) => /^ko\b/i.test(l || "")) ? "ko" : "en";
  page.view = firstView();
  await Engine.load(createStepper);
  Code.load(Engine.sourceCode());
  viewButtons();
  page.runs[page.view.id] = programRun(page.view);
  wire();
  inspectable();
  if (!openLink(location.hash, { initial: true }) && page.steps.length === 0) {
    showFields(page.view, page.runs[page.view.id]);
    buildSteps();
    update();
    replaceLink();
  }
  performance.mark("first-tree");
  document.body.dataset.ready = "true";
}

start();
