// SPDX-License-Identifier: MIT
// Starting: the engine loaded, each view's button, the program's runs made,
// every control and key wired, and the link or the program's run shown.
"use strict";

// The program's own run of each view that takes keys, as the engine makes it from the program's data.
function makeProgramRuns() {
  const data = Engine.program();
  for (const view of Views.list) {
    if (!view.edit) continue;
    if (view.edit.keys) {
      // A run made whole from its keys; the engine's heap may have served it.
      page.programs[view.name] = view.program(data);
      page.runs[view.name] = { ...page.programs[view.name], run: true };
      engineHolds(null);
      continue;
    }
    const p = data[view.entry];
    Engine.reset(p.capacity);
    const ops = Engine.insertMany(p.keys);
    for (let i = 0; i < p.removals; i++) ops.push(Engine.remove());
    page.programs[view.name] = { capacity: p.capacity, ops };
    page.runs[view.name] = { capacity: p.capacity, ops, run: true };
    engineHolds(p.capacity, ops, ops.length);
  }
  const shown = page.runs[page.view.name];
  if (shown && shown.capacity !== undefined) $("capacity").value = String(shown.capacity);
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
  on("insert", insertKeys);
  on("act", runKeys);
  on("remove", removeLargest);
  on("change-key", changeKey);
  on("remove-slot", removeSlot);
  on("reset", resetHeap);
  on("undo", undo);
  on("program-run", showProgramRun);
  on("practice", togglePractice);
  on("copy-link", copyLink);
  on("panels", togglePanels);
  on("handout", Handout.print);
  on("costs-open", Costs.open);
  Presets.wire();
  Costs.wire();
  on("lang-ko", () => setLanguage("ko"));
  on("lang-en", () => setLanguage("en"));
  for (const view of Views.list) on(`view-${view.name}`, () => showView(view));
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
    if (e.key === "Enter" && !e.shiftKey) { e.preventDefault(); enterKeys(); }
  });
  $("capacity").addEventListener("keydown", (e) => {
    if (e.key === "Enter") { e.preventDefault(); resetHeap(); }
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
  for (const view of Views.list) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = `view-${view.name}`;
    $("views").append(button);
  }
}

async function start() {
  const asked = new URLSearchParams(location.search).get("lang");
  page.lang = asked === "ko" || asked === "en" ? asked
    : (navigator.languages || [navigator.language]).some((l) => /^ko\b/i.test(l || "")) ? "ko" : "en";
  page.view = Views.first();
  await Engine.load();
  Code.load(Engine.sourceCode());
  viewButtons();
  makeProgramRuns();
  wire();
  if (!openLink(location.hash, { initial: true }) && page.steps.length === 0) {
    buildSteps();
    update();
    replaceLink();
  }
  performance.mark("first-tree");
  document.body.dataset.ready = "true";
}

start();
