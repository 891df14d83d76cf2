// SPDX-License-Identifier: MIT
// Check results: the result codes a class sent, pasted one a line or dropped
// as a text file, read back and graded again here, each exercise run with the
// engine (no score in a code is trusted), in a table grouped by exercise that
// a teacher can print or save as CSV.
// mountCheck(section, { exercise, engine, lang }): the exercise the dialog
// holds (or null; or a function giving it, asked at each check), the page's
// engine module and the language (else the page's; or a function giving it).
// Called again, it takes the new context and keeps what was pasted and
// checked; a new language of the page is shown at once.
import { page } from "../state.js";
import WORDS from "./check_words.js";
import { readCode, splitCodes } from "./code.js";
import { describeExercise, grade, normaliseName, sameExercise } from "./exercise.js";

const mounted = new WeakMap();

const element = (tag, props = {}, ...children) => {
  const e = document.createElement(tag);
  Object.assign(e, props);
  e.append(...children);
  return e;
};

export function mountCheck(section, context = {}) {
  let m = mounted.get(section);
  if (!m) {
    m = build(section);
    mounted.set(section, m);
  }
  m.context = context;
  relabel(m);
  return m;
}

function relabel(m) {
  label(m);
  if (m.checked) show(m);
  if (m.said) m.status.textContent = m.said(wordsOf(m));
}

const lang = (m) => (typeof m.context.lang === "function" ? m.context.lang() : m.context.lang) ?? page.lang;
const wordsOf = (m) => WORDS[lang(m)] ?? WORDS.en;

function build(section) {
  const id = (name) => `${section.id}-${name}`;
  const m = {
    section, context: {}, checked: null,
    title: element("h3", { id: id("title") }),
    help: element("p", { id: id("help"), className: "hint" }),
    label: element("label", { htmlFor: id("codes") }),
    codes: element("textarea", { id: id("codes"), rows: 5, spellcheck: false, autocomplete: "off" }),
    check: element("button", { type: "button", id: id("run") }),
    fileLabel: element("label", { className: "check-file" }),
    file: element("input", { type: "file", id: id("file"), accept: ".txt,.csv,text/plain" }),
    csv: element("button", { type: "button", id: id("csv") }),
    status: element("p", { id: id("status"), role: "status" }),
    results: element("div", { id: id("results"), className: "check-results" }),
  };
  m.codes.setAttribute("aria-describedby", m.help.id);
  m.fileSpan = element("span");
  m.fileLabel.append(m.fileSpan, m.file);
  m.csv.setAttribute("aria-disabled", "true");
  section.setAttribute("aria-labelledby", m.title.id);
  section.classList.add("check-part");
  section.replaceChildren(m.title, m.help, element("div", { className: "check-box" }, m.label, m.codes),
                          element("div", { className: "row" }, m.check, m.fileLabel, m.csv), m.status, m.results);
  m.check.addEventListener("click", () => run(m));
  m.csv.addEventListener("click", () => { if (m.csv.getAttribute("aria-disabled") !== "true") download(m); });
  m.file.addEventListener("change", () => { if (m.file.files[0]) take(m, m.file.files[0]); m.file.value = ""; });
  // A text file dropped anywhere on the part: its text goes after what is pasted, and is checked.
  section.addEventListener("dragover", (e) => {
    if ([...e.dataTransfer.types].includes("Files")) { e.preventDefault(); section.classList.add("dropping"); }
  });
  section.addEventListener("dragleave", () => section.classList.remove("dropping"));
  section.addEventListener("drop", (e) => {
    section.classList.remove("dropping");
    const file = e.dataTransfer.files[0];
    if (!file) return;
    e.preventDefault();
    take(m, file);
  });
  // The page says its language on its root: shown again in it.
  new MutationObserver(() => relabel(m)).observe(document.documentElement, { attributes: true, attributeFilter: ["lang"] });
  return m;
}

function label(m) {
  const w = wordsOf(m);
  m.title.textContent = w.title;
  m.help.textContent = w.help;
  m.label.textContent = w.codes;
  m.check.textContent = w.check;
  m.fileSpan.textContent = w.file;
  m.csv.textContent = w.csv;
}

// What the status says, again in the language the part is shown in.
function say(m, said) {
  m.said = said;
  m.status.textContent = said(wordsOf(m));
}

// A class's codes take a few kilobytes: a file far larger is none of them.
const MOST_BYTES = 1 << 20;

async function take(m, file) {
  let text = null;
  try {
    if (file.size <= MOST_BYTES) text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
  } catch {
    text = null;
  }
  if (text === null) {
    say(m, (w) => w.fileNotRead(file.name));
    return;
  }
  m.codes.value = m.codes.value.trim() === "" ? text : `${m.codes.value.replace(/\s*$/, "")}\n${text}`;
  const checked = run(m);
  say(m, (w) => `${w.fileRead(file.name)} ${checked(w)}`);
}

// --- Reading and grading ----------------------------------------------------------

// Every line read: the students graded, grouped by exercise (the dialog's
// first), and the lines that are no code of this page.
export function checkCodes(text, { exercise = null, engine }) {
  const groups = [];
  const unread = [];
  for (const { text: code, line } of splitCodes(text)) {
    const read = readCode(code);
    if (read.error) {
      unread.push({ line, text: code, why: read.error, version: read.version });
      continue;
    }
    const { ex, name, answers } = read.code;
    let graded;
    try {
      graded = grade(ex, name, answers, engine);
    } catch {
      unread.push({ line, text: code, why: "unrun" });
      continue;
    }
    let group = groups.find((g) => sameExercise(g.ex, ex));
    if (!group) {
      group = { ex, own: exercise !== null && sameExercise(ex, exercise), students: [] };
      groups.push(group);
    }
    group.students.push({ line, name, key: normaliseName(name), ...graded });
  }
  for (const g of groups) {
    for (const s of g.students) s.twice = g.students.filter((o) => o !== s && o.key === s.key).map((o) => o.line);
  }
  groups.sort((a, b) => Number(b.own) - Number(a.own));
  return { groups, unread, hasExercise: exercise !== null };
}

// Checks what the box holds; gives what the status says of it.
function run(m) {
  if (m.codes.value.trim() === "") {
    m.checked = null;
    m.results.replaceChildren();
    m.csv.setAttribute("aria-disabled", "true");
    say(m, (w) => w.none);
    return (w) => w.none;
  }
  const held = typeof m.context.exercise === "function" ? m.context.exercise() : m.context.exercise;
  m.checked = checkCodes(m.codes.value, { exercise: held ?? null, engine: m.context.engine });
  show(m);
  const students = m.checked.groups.reduce((n, g) => n + g.students.length, 0);
  const unread = m.checked.unread.length;
  const said = (w) => w.checked(students, unread);
  say(m, said);
  return said;
}

// --- The table --------------------------------------------------------------------

function groupTitle(group, checked, w, lang) {
  const d = describeExercise(group.ex, lang);
  return !checked.hasExercise ? w.anyExercise(d) : group.own ? w.thisExercise(d) : w.otherExercise(d);
}

const noteOf = (student, group, checked, w) => [
  ...(checked.hasExercise && !group.own ? [w.notThis] : []),
  ...(student.twice.length ? [w.twice(student.twice)] : []),
].join("; ");

function marksList(marks, w) {
  const list = element("ol", { className: "marks" });
  marks.forEach((mark, i) => {
    const said = `${w.question(i + 1)}: ${w.mark[mark]}`;
    const symbol = element("span", { textContent: mark === true ? "✓" : mark === false ? "✗" : "–" });
    symbol.setAttribute("aria-hidden", "true");
    list.append(element("li", { className: `mark-${mark === true ? "right" : mark === false ? "wrong" : "none"}`, title: said },
                        symbol, element("span", { className: "sr-only", textContent: said })));
  });
  return list;
}

function show(m) {
  const w = wordsOf(m);
  const { groups, unread } = m.checked;
  const parts = [];
  const students = groups.reduce((n, g) => n + g.students.length, 0);
  if (students) {
    const table = element("table", { className: "check-table", id: `${m.section.id}-table` });
    table.append(element("caption", { textContent: w.caption(students, groups.length) }));
    const head = element("tr");
    for (const k of ["name", "score", "marks", "note"]) head.append(element("th", { scope: "col", textContent: w.columns[k] }));
    table.append(element("thead", {}, head));
    for (const group of groups) {
      const body = element("tbody");
      const title = element("th", { scope: "rowgroup", colSpan: 4, textContent: groupTitle(group, m.checked, w, lang(m)) });
      body.append(element("tr", { className: `group${group.own ? " own" : ""}` }, title));
      for (const s of group.students) {
        const note = noteOf(s, group, m.checked, w);
        const row = element("tr", { className: note ? "flagged" : "" },
          element("th", { scope: "row", textContent: s.name }),
          element("td", { className: "score", textContent: w.score(s.right, s.asked) }), element("td", {}, marksList(s.marks, w)),
          element("td", { className: "note", textContent: note }));
        body.append(row);
      }
      table.append(body);
    }
    parts.push(table);
  }
  if (unread.length) {
    const table = element("table", { className: "check-unread" });
    table.append(element("caption", { textContent: w.unread }));
    const head = element("tr");
    for (const k of ["line", "text", "why"]) head.append(element("th", { scope: "col", textContent: w.unreadColumns[k] }));
    table.append(element("thead", {}, head));
    const body = element("tbody");
    for (const u of unread) {
      const text = [...u.text].length > 40 ? `${[...u.text].slice(0, 40).join("")}…` : u.text;
      body.append(element("tr", {}, element("th", { scope: "row", textContent: String(u.line) }),
                          element("td", { className: "code", textContent: text }),
                          element("td", { textContent: u.why === "version" ? w.version(u.version) : w[u.why] })));
    }
    table.append(body);
    parts.push(table);
  }
  m.results.replaceChildren(...parts);
  m.csv.setAttribute("aria-disabled", students ? "false" : "true");
}

// --- CSV ----------------------------------------------------------------------------

// A field quoted where it must be (RFC 4180); one a spreadsheet would read as a formula kept as text.
function field(value) {
  let text = String(value);
  if (/^[=+\-@\t\r]/.test(text)) text = `'${text}`;
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// The table as CSV: a header, then one row a student, each question's mark in a column of its own.
export function csvOf(checked, lang) {
  const w = WORDS[lang];
  const c = w.csvColumns;
  const most = Math.max(0, ...checked.groups.flatMap((g) => g.students.map((s) => s.marks.length)));
  const rows = [[c.exercise, c.name, c.score, c.right, c.asked, c.note, ...Array.from({ length: most }, (_, i) => c.question(i + 1))]];
  for (const group of checked.groups) {
    const described = describeExercise(group.ex, lang);
    for (const s of group.students) {
      rows.push([described, s.name, w.score(s.right, s.asked), s.right, s.asked, noteOf(s, group, checked, w),
                 ...Array.from({ length: most }, (_, i) => i < s.marks.length ? w.mark[s.marks[i]] : "")]);
    }
  }
  // A byte-order mark, so that a spreadsheet reads the names as UTF-8.
  return `\uFEFF${rows.map((r) => r.map(field).join(",")).join("\r\n")}\r\n`;
}

function download(m) {
  const url = URL.createObjectURL(new Blob([csvOf(m.checked, lang(m))], { type: "text/csv;charset=utf-8" }));
  const a = element("a", { href: url, download: wordsOf(m).csvName });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
