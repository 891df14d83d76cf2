// SPDX-License-Identifier: MIT
// The code pane and the counts. The source text and the line of each anchor
// come from the engine (source_code(), made at build time from the header,
// minqueue_drain's main and each view's code.json). A step lights the test
// that decided it and marks, more faintly, the other statements it ran: both
// from the events of its operation it covers (steps.js's cover), never a line
// that did not run. The counts are those events' too, up to the step shown,
// set against floor(log2 n) and each operation's bound, which the view gives.
import { isCompare, isLine } from "./steps.js";

let source = null;
let shownView = null;
let shownSource = null;

export function load(text) {
  source = text;
  shownView = null;
}

// The part of the source a view shows for an operation: its own (named by its
// id), or one of its others, `<id>.<name>`, where it picks one per operation.
function partOf(view, op) {
  const name = view.part ? view.part(op) : null;
  return name ? `${view.id}.${name}` : view.id;
}

// The pane's lines for a view's part, drawn once per part and language.
function drawLines(name, words) {
  const list = document.getElementById("code-lines");
  list.replaceChildren();
  const part = source && source.parts[name];
  document.getElementById("code-title").textContent = part ? words.codeTitle(part.file) : words.code;
  const captions = Boolean(part) && part.functions.some((f) => f.readable);
  document.getElementById("code-note").textContent = !source ? words.codeMissing
    : captions ? `${words.codeNote} ${words.codeCaptions}` : words.codeNote;
  if (!part) return;
  for (const f of part.functions) {
    const head = document.createElement("li");
    head.className = "function";
    head.textContent = f.name;
    list.append(head);
    f.lines.forEach((text, i) => {
      const li = document.createElement("li");
      li.dataset.line = String(f.first + i);
      const number = document.createElement("span");
      number.className = "number";
      number.setAttribute("aria-hidden", "true");
      number.textContent = String(f.first + i);
      const code = document.createElement("code");
      code.textContent = f.readable?.[String(f.first + i)] ?? text;
      li.append(number, code);
      list.append(li);
    });
  }
}

// The line an anchor stands for in this part, or null.
function lineOf(anchor, name) {
  const tie = source && anchor ? source.anchors[anchor] : null;
  return tie && tie.parts.includes(name) ? tie.line : null;
}

// The events of its operation a step covers.
const covered = (step, op) => op ? op.events.slice(step.since, step.upTo + 1) : [];

// The line that decided a step, the last test it covers (a comparison, or a
// loop's test that ended the loop before comparing keys; else the statement
// that made it), and the other lines its events ran.
function marked(step, op, view) {
  const events = covered(step, op);
  const test = events.findLast((e) => isCompare(e) || view.tests.includes(e.line));
  const name = partOf(view, op);
  const decided = lineOf(test ? test.line : step.line, name);
  const ran = new Set(events.map((e) => lineOf(e.line, name)).filter((l) => l !== null && l !== decided));
  return { decided, ran };
}

export function show(step, op, view, words, langChanged) {
  const name = partOf(view, op);
  if (shownView !== view.id || shownSource !== name || langChanged) {
    drawLines(name, words);
    shownView = view.id;
    shownSource = name;
  }
  const list = document.getElementById("code-lines");
  for (const lit of list.querySelectorAll('[aria-current="true"]')) lit.removeAttribute("aria-current");
  for (const ran of list.querySelectorAll("li.ran")) ran.classList.remove("ran");
  const { decided, ran } = marked(step, op, view);
  const li = decided === null ? null : list.querySelector(`li[data-line="${decided}"]`);
  if (li) li.setAttribute("aria-current", "true");
  for (const line of ran) list.querySelector(`li[data-line="${line}"]`)?.classList.add("ran");
}

// The pane scrolled to its lit line: the pane alone, never the page.
export function scroll() {
  const list = document.getElementById("code-lines");
  const li = list.querySelector('[aria-current="true"]');
  if (!li) return;
  const top = li.getBoundingClientRect().top - list.getBoundingClientRect().top + list.scrollTop;
  if (top < list.scrollTop || top + li.offsetHeight > list.scrollTop + list.clientHeight) {
    list.scrollTop = Math.max(0, top - list.clientHeight / 3);
  }
}

// --- Counts against the bound -----------------------------------------------

// Each operation's counts, and the run's up to each operation, against the
// view's bound of each; `kept` of them may be those already summed in `before`.
export function totals(ops, view, kept = 0, before = null) {
  const run = kept > 0 && before ? before.slice(0, kept + 1) : [{ comparisons: 0, copies: 0, boundComparisons: 0, boundCopies: 0 }];
  for (let i = run.length - 1; i < ops.length; i++) {
    const op = ops[i];
    const b = view.bound(op);
    const before = run[run.length - 1];
    run.push({ comparisons: before.comparisons + op.counts.comparisons, copies: before.copies + op.counts.copies,
               boundComparisons: before.boundComparisons + b.comparisons, boundCopies: before.boundCopies + b.copies });
  }
  return run;
}

// The comparisons and copies of an operation's events up to the step shown.
function countedTo(step, op) {
  const sum = { comparisons: 0, copies: 0 };
  for (let i = 0; i <= step.upTo && i < op.events.length; i++) {
    const e = op.events[i];
    if (isCompare(e)) sum.comparisons += 1;
    else if (!isLine(e)) sum.copies += 1;
  }
  return sum;
}

export function counts(step, ops, sums, words, view, run) {
  const body = document.getElementById("counts-body");
  body.replaceChildren();
  const note = document.getElementById("counts-bound");
  if (step.op === 0) {
    note.textContent = words.countsNone;
    return;
  }
  const op = ops[step.op - 1];
  const b = view.bound(op);
  const row = (label, comparisons, copies, maxComparisons, maxCopies) => {
    const tr = document.createElement("tr");
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = label;
    tr.append(th);
    for (const [value, most] of [[comparisons, maxComparisons], [copies, maxCopies]]) {
      const td = document.createElement("td");
      td.textContent = `${value.toLocaleString(words.locale)} (${words.atMost(most.toLocaleString(words.locale))})`;
      tr.append(td);
    }
    body.append(tr);
  };
  const now = countedTo(step, op);
  row(words.countsOp(view.opName(op, words)), now.comparisons, now.copies, b.comparisons, b.copies);
  const before = sums[step.op - 1];
  const bounds = sums[step.op];
  row(words.countsRun(step.op), before.comparisons + now.comparisons, before.copies + now.copies,
      bounds.boundComparisons, bounds.boundCopies);
  note.textContent = words.bound({ ...b, ...words.rules[b.rule],
                                   what: words.boundName[op.kind] ?? op.kind });
  // Another run a view sets beside its own (the build's keys inserted one by one): its rows, and links.
  const beside = view.beside?.(run, words, step);
  if (!beside) return;
  for (const r of beside.rows) row(...r);
  note.append(` ${beside.note}`);
  for (const link of beside.links) note.append(" ", Object.assign(document.createElement("a"), { href: link.href, textContent: link.text }));
}
