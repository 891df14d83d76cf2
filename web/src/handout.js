// SPDX-License-Identifier: MIT
// The handout: the run shown, printed for a class as a worksheet (each of the
// program's arrays, or each of one's own operations, as the tree's shape and
// blank cells, or in the parts a view of linked trees declares: handout_links.js)
// and an answer key. Every key and count is the step's own, at the last step
// of an operation; nothing here works out a heap.
import { decode } from "./engine.js";
import { linksForm } from "./handout_links.js";
import { $, page, runShown, words } from "./state.js";

export const TEXT = {
  en: {
    button: "Handout",
    worksheet: "Worksheet", answers: "Answer key",
    programRun: "the program's run", ownKeys: (c) => c === undefined ? "your own keys" : `your own keys, capacity ${c}`,
    name: "Name", date: "Date",
    task: "After each operation, write the keys into the tree and into the array, slot by slot. " +
      "The small numbers are the slots.",
    answersTask: "The keys after each operation, as the program leaves them.",
    shows: (k, n) => `This handout shows ${k} of ${n} operations, the first that fit on six pages.`,
    one: (k, name) => `Operation ${k}: ${name}`,
    many: (a, b, names) => `Operations ${a}–${b}: ${names.join(", ")}`,
    removed: (k) => ` → ${k}`,
    dropped: " (heap full: dropped)",
    empty: "No key is left.",
    tree: (n) => n === 1 ? "The tree's shape, 1 slot" : `The tree's shape, ${n} slots`,
    treeKeys: (keys) => `The tree, slot by slot: ${keys.join(", ")}`,
    sortedSlots: (a, b) => a === b ? `; slot ${a}, a square, is the sorted part` : `; slots ${a} to ${b}, squares, are the sorted part`,
    sortedNote: "Squares, and cells edged thick at the top and left: the sorted part, past the heap.",
    array: (a, b) => `The array, slots ${a} to ${b}`,
  },
  ko: {
    button: "학습지",
    worksheet: "학습지", answers: "정답",
    programRun: "프로그램의 실행", ownKeys: (c) => c === undefined ? "직접 넣은 키" : `직접 넣은 키, 용량 ${c}`,
    name: "이름", date: "날짜",
    task: "연산이 끝날 때마다 키를 트리와 배열에 칸마다 써 넣으세요. 작은 숫자는 칸 번호입니다.",
    answersTask: "연산마다 프로그램이 남긴 키입니다.",
    shows: (k, n) => `이 학습지는 연산 ${n}개 중 여섯 쪽에 들어가는 앞의 ${k}개를 보입니다.`,
    one: (k, name) => `연산 ${k}: ${name}`,
    many: (a, b, names) => `연산 ${a}–${b}: ${names.join(", ")}`,
    removed: (k) => ` → ${k}`,
    dropped: " (힙이 가득 차서 버림)",
    empty: "남은 키가 없습니다.",
    tree: (n) => `트리의 모양, 칸 ${n}개`,
    treeKeys: (keys) => `칸 순서대로 본 트리: ${keys.join(", ")}`,
    sortedSlots: (a, b) => a === b ? `; 네모인 ${a}번 칸은 정렬된 부분` : `; 네모인 ${a}번부터 ${b}번 칸은 정렬된 부분`,
    sortedNote: "네모와 위·왼쪽 테두리가 굵은 칸: 힙 밖의 정렬된 부분입니다.",
    array: (a, b) => `배열, ${a}번부터 ${b}번 칸`,
  },
};

// Sizes on paper, in mm. Each item's height is worked out from these, so
// that the sheets are filled here rather than by the printer's page breaks.
const WIDTH = 186;        // A4 less the margins of @page handout
const SHEET = 265;        // a sheet's height, a little under the page's 273
const HEADER = 22;        // the title block of each half's first sheet, and a line more for a note
const NOTE = 6;
const SHEETS = 3;         // a half's sheets: the worksheet's, then as many for the answers
const HEAD = 5;            // a line of an item's heading, which wraps: it may name many keys
const LATIN = 1.9;        // a character of a heading, a little over its width at 9.5 pt
const WIDE = 3.5;         // a Hangul syllable's
const GAP = 3;
const LEAF = 9;           // the room of a node on the tree's lowest level
const LEVEL = 10;
const R = 3.5;
const CELL = 8;           // a cell's width, wider where an item's keys are long
const DIGIT = 2;          // a character of a key in a cell
const ROW = 11;           // a row of cells: the slot numbers over the keys

const NS = "http://www.w3.org/2000/svg";
function el(name, attributes = {}, text) {
  const e = name.startsWith("svg:") ? document.createElementNS(NS, name.slice(4)) : document.createElement(name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

// The numbers a view's name of an operation already gives, so that the key removed is named once.
const numbersIn = (text) => (text.match(/-?\d+/g) ?? []).map(Number);

// Where the program writes between two operations its run is cut into the
// arrays it shows; a run of one's own keys gives one item an operation. What
// an item holds past its heading is its form's (`form.content`).
function items(view, run, w, form) {
  const ops = run.ops;
  // A run that writes nothing (a sort's) has nothing to cut it at: one item an operation, as own keys.
  const program = run.run && ops.some((op) => op.textBefore || op.textAfter);
  const writes = (k) => decode(ops[k - 1].textAfter) !== "" || decode(ops[k].textBefore) !== "";
  const out = [];
  let from = 1;
  for (let k = 1; k <= ops.length; k++) {
    if (program && k < ops.length && !writes(k)) continue;
    const names = [];
    for (let i = from; i <= k; i++) {
      const op = ops[i - 1];
      const last = page.steps[page.opLast[i]];
      let name = view.opName(op, w, { handout: true, run });
      name = name.charAt(0).toUpperCase() + name.slice(1);
      if (typeof op.removed === "number" && !numbersIn(name).includes(op.removed)) name += TEXT[page.lang].removed(op.removed);
      if (last.dropped !== null && last.dropped !== undefined) name += TEXT[page.lang].dropped;
      names.push(name);
    }
    const heading = from === k ? TEXT[page.lang].one(k, names[0]) : TEXT[page.lang].many(from, k, names);
    out.push({ from, to: k, heading, ...form.content(view, page.steps[page.opLast[k]], ops.slice(from - 1, k), program) });
    from = k + 1;
  }
  return out;
}

// An array's item: its keys, and past the heap of an array sorted in place the sorted part, set apart from the tree.
function slotContent(view, step) {
  const keys = step.slots.slice(view.root, step.sorted === undefined ? view.root + step.count : step.slots.length);
  const sorted = step.sorted === undefined ? keys.length : step.sorted - view.root;
  return { keys, sorted, root: view.root };
}

// The lines a heading takes, reckoned a little wide, since lines break between words.
function headingLines(text) {
  const width = [...text].reduce((w, c) => w + (c.codePointAt(0) >= 0x1100 ? WIDE : LATIN), 0);
  return Math.max(1, Math.ceil(width * 1.1 / WIDTH));
}

// The tree's levels and lowest row, and where it stands beside or above the array.
function measure(item) {
  const n = item.keys.length;
  const levels = n === 0 ? 0 : Math.floor(Math.log2(n)) + 1;
  const across = levels === 0 ? 0 : 2 ** (levels - 1);
  const cell = Math.max(CELL, 1.5 + DIGIT * Math.max(0, ...item.keys.map((k) => String(k).length)));
  const perRow = Math.floor(WIDTH / cell) - 1;
  const rows = Math.ceil(n / perRow);
  const arrayW = Math.min(n, perRow) * cell;
  const side = across * LEAF + 6 + arrayW <= WIDTH;
  const leaf = side ? LEAF : Math.min(LEAF, WIDTH / Math.max(across, 1));
  const treeH = levels * LEVEL;
  const body = n === 0 ? 6 : side ? Math.max(treeH, rows * ROW) : treeH + GAP + rows * ROW;
  const head = HEAD * headingLines(item.heading);
  return { levels, across, leaf, side, cell, perRow, head, height: head + body + GAP };
}

function tree(item, m, filled, words) {
  const n = item.keys.length;
  const width = m.across * m.leaf;
  const height = m.levels * LEVEL;
  const apart = item.sorted < n ? words.sortedSlots(item.sorted + item.root, n - 1 + item.root) : "";
  const svg = el("svg:svg", { width: `${width}mm`, height: `${height}mm`, viewBox: `0 0 ${width} ${height}`, role: "img",
                              "aria-label": (filled ? words.treeKeys(item.keys) : words.tree(n)) + apart });
  const at = (i) => {
    const d = Math.floor(Math.log2(i));
    return { x: (i - 2 ** d + 0.5) * width / 2 ** d, y: R + 0.4 + d * LEVEL };
  };
  // The sorted part hangs from no parent, as on the page.
  for (let i = 2; i <= Math.min(n, item.sorted); i++) {
    const p = at(Math.floor(i / 2));
    const c = at(i);
    svg.append(el("svg:line", { x1: p.x, y1: p.y, x2: c.x, y2: c.y, class: "edge" }));
  }
  for (let i = 1; i <= n; i++) {
    const p = at(i);
    const g = el("svg:g", { "data-slot": i - 1 + item.root });
    g.append(i > item.sorted ? el("svg:rect", { x: p.x - R, y: p.y - R, width: 2 * R, height: 2 * R, rx: 0.6, class: "node sorted" })
      : el("svg:circle", { cx: p.x, cy: p.y, r: R, class: "node" }));
    g.append(el("svg:text", { x: p.x, y: p.y + R + 2.3, class: "slot" }, String(i - 1 + item.root)));
    if (filled) {
      const key = String(item.keys[i - 1]);
      const fit = key.length > 3 ? { textLength: 2 * R - 0.8, lengthAdjust: "spacingAndGlyphs" } : {};
      g.append(el("svg:text", { x: p.x, y: p.y + 1.2, class: "key", ...fit }, key));
    }
    svg.append(g);
  }
  return svg;
}

function array(item, m, filled, words) {
  const box = el("div", { class: "cells", style: `--cell: ${m.cell}mm` });
  for (let start = 0; start < item.keys.length; start += m.perRow) {
    const keys = item.keys.slice(start, start + m.perRow);
    const first = start + item.root;
    const table = el("table", { "aria-label": words.array(first, first + keys.length - 1) });
    const slots = el("tr");
    const row = el("tr");
    keys.forEach((key, i) => {
      slots.append(el("th", { scope: "col" }, String(first + i)));
      const at = start + i;
      const apart = at < item.sorted ? {} : { class: at === item.sorted ? "sorted first" : "sorted" };
      row.append(el("td", apart, filled ? String(key) : ""));
    });
    table.append(slots, row);
    box.append(table);
  }
  return box;
}

function itemBlock(item, m, filled, words) {
  const section = el("section", { class: `item${m.side ? " side" : ""}`, style: `height: ${m.height}mm` });
  section.append(el("h3", { style: `min-height: ${m.head}mm` }, item.heading));
  if (item.keys.length === 0) {
    section.append(el("p", { class: "empty" }, words.empty));
    return section;
  }
  const body = el("div", { class: "body" });
  body.append(tree(item, m, filled, words), array(item, m, filled, words));
  section.append(body);
  return section;
}

// The items that fit a half's sheets, placed sheet by sheet.
function pack(all, header, form) {
  const sheets = [[]];
  let room = SHEET - header;
  for (const item of all) {
    const m = form.measure(item);
    if (m.height > room) {
      if (sheets.length === SHEETS) break;
      sheets.push([]);
      room = SHEET;
    }
    sheets[sheets.length - 1].push({ item, m });
    room -= m.height;
  }
  return sheets;
}

function half(sheets, header, filled, { title, note, apart, task, answersTask, form }, words) {
  const out = el("div", { class: `half ${filled ? "answers" : "worksheet"}` });
  sheets.forEach((placed, i) => {
    const sheet = el("div", { class: "sheet", style: `height: ${SHEET}mm` });
    if (i === 0) {
      const head = el("header", { style: `height: ${header}mm` });
      head.append(el("h2", {}, `${title} — ${filled ? words.answers : words.worksheet}`));
      if (!filled) head.append(el("p", { class: "who" }, `${words.name} ____________________   ${words.date} __________`));
      head.append(el("p", {}, filled ? answersTask : task));
      if (note) head.append(el("p", { class: "shows" }, note));
      if (apart) head.append(el("p", { class: "sorted-note" }, words.sortedNote));
      sheet.append(head);
    }
    for (const { item, m } of placed) sheet.append(form.block(item, m, filled, words));
    out.append(sheet);
  });
  return out;
}

// An item's form: a slot array's (a tree's shape and cells), or the view's
// declared parts for trees of linked nodes (handout_links.js).
const SLOTS = { content: slotContent, measure, block: itemBlock };
const PAPER = { el, headingLines, WIDTH, GAP, HEAD };
const formOf = (view) => view.handout?.parts?.includes("trees") ? linksForm(view.handout.parts, PAPER) : SLOTS;

// The worksheet and its answers, for the run shown in the page's language.
export function build() {
  const view = page.view;
  const run = runShown();
  const w = words();
  const own = TEXT[page.lang];
  const form = formOf(view);
  const all = items(view, run, w, form);
  // Packed without the note first: only a run too long for that needs it.
  // A run with a sorted part says once, over each half, how it is drawn.
  const apart = all.some((item) => item.sorted < item.keys?.length);
  let header = HEADER + (apart ? NOTE : 0) + (form.header ?? 0);
  let sheets = pack(all, header, form);
  if (sheets.flat().length < all.length) sheets = pack(all, header += NOTE, form);
  const shown = sheets.flat();
  const covered = shown.length ? shown[shown.length - 1].item.to : 0;
  const title = `${w.label}: ${run.run ? own.programRun : own.ownKeys(run.capacity)}`;
  const note = covered < run.ops.length ? own.shows(covered, run.ops.length) : "";
  // The view's words for its own form's tasks, where it has them.
  const task = form.task?.(w, all) ?? own.task;
  const answersTask = form.answersTask?.(w, run) ?? own.answersTask;
  const how = { title, note, apart, task, answersTask, form };
  let root = $("handout-print");
  if (!root) {
    root = el("div", { id: "handout-print" });
    document.body.append(root);
  }
  root.lang = page.lang;
  root.replaceChildren(half(sheets, header, false, how, own), half(sheets, header, true, how, own));
  return root;
}

// Printed only while body.handout is set, so that printing a step is untouched.
export function print() {
  build();
  document.body.classList.add("handout");
  window.addEventListener("afterprint", () => document.body.classList.remove("handout"), { once: true });
  window.print();
}

export const label = () => TEXT[page.lang].button;
