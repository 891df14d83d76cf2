// SPDX-License-Identifier: MIT
// Opens heap_stepper.html in Debian's Chromium, headless, and reads the page
// the way its users see it: by roles, names and the cells of the array.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { delimiter, join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

export const PAGE = process.env.PAGE;
export const NATIVE = process.env.NATIVE;
export const SOURCE = process.env.SOURCE;

// The browser on PATH, or the one CHROMIUM names; never a downloaded one.
function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      if (existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium), and CHROMIUM is not set");
}

let browser = null;
export async function launch() {
  browser ??= await chromium.launch({
    executablePath: browserPath(),
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run"],
  });
  return browser;
}

export async function close() {
  if (browser) await browser.close();
  browser = null;
}

// Every console error, page error and warning of every page this file opened.
const problemsSeen = [];

// The after() hook of each test file: the browser closed, and no page it
// opened made a console error, whichever of the file's tests ran.
export async function done() {
  await close();
  assert.deepEqual(problemsSeen, [], "the page made a console error");
}

// A fresh page on the stepper, with every console error, page error and
// request it makes collected; ready once the first tree is drawn. Motion is
// reduced unless asked for, so that each step lands at once.
export async function open({ query = "", hash = "", width = 1280, height = 800, locale = "en-GB",
                             reducedMotion = "reduce", colorScheme = "light", permissions = [] } = {}) {
  const context = await (await launch()).newContext({ viewport: { width, height }, locale, reducedMotion, colorScheme });
  if (permissions.length) await context.grantPermissions(permissions);
  const page = await context.newPage();
  const problems = [];
  const requests = [];
  const note = (problem) => { problems.push(problem); problemsSeen.push(problem); };
  page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") note(`${m.type()}: ${m.text()}`); });
  page.on("pageerror", (e) => note(`uncaught: ${e.message}`));
  page.on("request", (r) => requests.push(r.url()));
  await page.goto(pageUrl(query, hash));
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  return { page, problems, requests, context };
}

export const pageUrl = (query = "", hash = "") => pathToFileURL(PAGE).href + query + hash;

// The page opened afresh, with no link in its address.
export async function reopen(page, query = "") {
  await page.goto("about:blank");
  await page.goto(pageUrl(query));
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
}

export const button = (page, name) => page.getByRole("button", { name, exact: true });

// The keys the array shows, slot 1 (or 0) onwards, empty cells left out.
export async function cells(page) {
  return page.locator("#array .cell").evaluateAll((all) =>
    all.map((c) => ({ slot: Number(c.dataset.slot), key: c.querySelector(".key").textContent }))
       .filter((c) => c.key !== ""));
}

export async function arrayKeys(page) {
  return (await cells(page)).map((c) => Number(c.key));
}

export async function transcript(page) {
  return page.getByRole("region", { name: "Transcript", exact: true }).textContent();
}

export async function stepLine(page) {
  return page.locator("#step-line").textContent();
}

// Everything the page shows of its state: what must not change when input is refused.
export async function state(page) {
  return {
    step: await stepLine(page),
    cells: await cells(page),
    transcript: await transcript(page),
    sentence: await page.locator("#sentence").textContent(),
  };
}

// display()'s keys: " [22,20,8, ] " gives [22, 20, 8].
export function displayKeys(line) {
  const m = line.match(/^ \[((?:-?\d+,)*) \] $/);
  if (!m) throw new Error(`not a display line: ${JSON.stringify(line)}`);
  return m[1].split(",").slice(0, -1).map(Number);
}

// The arrays the header gives natively, one after each operation.
export function native(capacity, operations) {
  const out = execFileSync(NATIVE, [String(capacity), ...operations], { encoding: "latin1" });
  return out.split("\n").slice(0, -1).map(displayKeys);
}

export function expected(name) {
  return new TextDecoder("euc-kr").decode(readFileSync(join(SOURCE, "tests", "expected", name)));
}

// What maxheap_walk runs on, as the page's engine gives it (web/programs.h):
// its capacity, and its operations as native_display takes them.
export async function program(page) {
  const heap = await page.evaluate(() => heapStepper.Engine.program().maxheap_walk);
  return { capacity: heap.capacity, ops: [...heap.keys.map((k) => `i${k}`), ...Array(heap.removals).fill("r")] };
}

// The native engine's replies (native_stepper VIEW ACTION[,INT...]...), one a line, parsed.
import { nativeReplies } from "./engine_module.mjs";
export { nativeReplies };

// A link to a view's run on these keys, at a step.
export const keysLink = (view, keys, { lang = "en", step = 1 } = {}) =>
  `#view=${view}&lang=${lang}&keys=${keys.join(",")}&step=${step}`;

// A pattern that matches this text whole, and nothing else.
export const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`);

// The ids of the views the page has, in the order of their buttons.
// Whether the view shown draws its keys in an array too (a view drawn as nodes and links does not).
export const drawsArray = (page) => page.evaluate(() => heapStepper.page.view.drawing !== "links");
export const viewIds = (page) => page.evaluate(() => heapStepper.views().map((v) => v.id));

// --- Every view alike ------------------------------------------------------------

// A fresh page (open's) showing a view's program run, by the view's button.
export async function openView(id, { lang = "en", ...options } = {}) {
  const opened = await open({ query: `?lang=${lang}`, ...options });
  await viewButton(opened.page, id).click();
  return opened;
}

// Shows a view by its button, which a short screen keeps among the panels that M brings.
export async function toView(page, id) {
  const b = viewButton(page, id);
  if (await b.isVisible()) return b.click();
  await page.keyboard.press("m");
  await b.click();
  await page.keyboard.press("m");
}

// The step of the run shown where the tree draws the most kinds of mark, gone to; its number from 1.
export async function busiestStep(page) {
  return page.evaluate(() => {
    const { page: shown, go } = heapStepper;
    let best = 0;
    let most = -1;
    for (let i = 0; i < shown.steps.length; i++) {
      go(i);
      const marks = new Set([...document.querySelectorAll("#tree [data-mark]")].map((e) => e.dataset.mark)).size;
      if (marks > most) [best, most] = [i, marks];
    }
    go(best);
    return best + 1;
  });
}

// Keys typed into the view's Keys field, and Enter pressed there: the view's own action runs them.
export async function enterKeys(page, keys) {
  const field = page.locator("#keys");
  await field.fill(Array.isArray(keys) ? keys.join(" ") : keys);
  await field.press("Enter");
}

// The native engine's run of a view's actions (as its `native` gives them):
// every operation its replies give, in order, and the other fields they give
// (the heap's capacity, a keyed run's input, the inserts beside a build).
export function nativeRun(id, actions) {
  const run = { ops: [] };
  for (const reply of nativeReplies(id, ...actions)) {
    if (reply.kind) { run.ops.push(reply); continue; }
    const { operations = [], ...rest } = reply;
    run.ops.push(...operations);
    Object.assign(run, rest);
  }
  return run;
}

// An operation without the fields that depend on the standard library (its view's runs.json's "library").
export const withoutLibrary = (op, library) => Object.fromEntries(Object.entries(op).filter(([field]) => !library.includes(field)));

const axeSource = () => readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// What axe-core finds on the page (or in the element `within` names): the
// serious and critical violations, or with `runOnly` every one of those rules'.
export async function axeViolations(page, options = {}, within = "html") {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.evaluate(axeSource());
  const result = await page.evaluate(([o, w]) => window.axe.run(w, { resultTypes: ["violations"], ...o }), [options, within]);
  return result.violations.filter((v) => options.runOnly || v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// Each token, and what it is as a key typed or linked: one rule for both.
export const KEY_TOKENS = [
  ["5", 5], ["+5", 5], ["-5", -5], ["007", 7], ["-0", 0], ["2147483647", 2147483647], ["-2147483648", -2147483648],
  ["+2147483647", 2147483647], ["2147483648", "range"], ["-2147483649", "range"], ["99999999999999999999", "range"],
  ["1.5", "notInteger"], ["1e3", "notInteger"], ["0x10", "notInteger"], ["--5", "notInteger"], ["+-5", "notInteger"],
  ["5-", "notInteger"], ["–5", "notInteger"], ["r5", "notInteger"],
  // A Korean keyboard's full-width digits and signs are digits and signs; what cannot be seen is named.
  ["１２", 12], ["－３", -3], ["＋０７", 7], ["２１４７４８３６４８", "range"], ["１.５", "notInteger"],
  ["5\u200B", "invisible"], ["\u20605", "invisible"], ["5\u0301", "invisible"], ["\u3164", "invisible"],
];
// The input's errors (input.js's), each named by its kind.
export const KEY_ERRORS = { empty: "empty", notInteger: () => "notInteger", range: () => "range", invisible: () => "invisible" };

// A line of a file as the code pane shows it: the captions' hexadecimal escapes as the Korean their EUC-KR bytes spell.
const korean = new TextDecoder("euc-kr");
export const readable = (line) => line.replace(/(?:\\x[0-9A-Fa-f]{2})+/g, (run) =>
  korean.decode(Uint8Array.from(run.split("\\x").slice(1), (h) => parseInt(h, 16))));

// Run in the page: the sentence and its kind, each slot's and node's key, mark
// and compared ring, the keys beside the tree (in hand, left, dropped), and every mark drawn.
export function marksSeen() {
  const slots = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    slots[g.dataset.slot] = { key: g.querySelector("text.key")?.textContent ?? null, mark: g.dataset.mark,
                              compared: g.querySelector("[data-compared]") !== null };
  }
  // Each node, by its key and tag, with its children, found by their column, and those its path's edges lead to.
  const [nodes, named, at] = [{}, {}, {}];
  for (const g of document.querySelectorAll("#tree g[data-node]")) {
    const name = g.dataset.key + (g.querySelector("text.tag")?.textContent ?? "");
    nodes[name] = { mark: g.dataset.mark, compared: g.querySelector("[data-compared]") !== null, children: [], path: [] };
    [named[g.dataset.node], at[Number(g.querySelector("text.key").getAttribute("x"))]] = [name, name];
  }
  for (const l of document.querySelectorAll("#tree .edges line[data-edge]")) {
    const [from, to] = [nodes[named[l.dataset.edge.replace(/-(left|right)$/, "")]], at[Number(l.getAttribute("x2"))]];
    from.children.push(to);
    if (l.dataset.path) from.path.push(to);
  }
  const sides = {};
  for (const g of document.querySelectorAll("#tree g[data-side]")) sides[g.dataset.side] = g.querySelector("text.key").textContent;
  const marks = new Set([...document.querySelectorAll("#tree [data-mark]")].map((e) => e.dataset.mark));
  if (document.querySelector("#tree [data-path]")) marks.add("path");
  if (document.querySelector("#tree [data-compared]")) marks.add("compared");
  if (document.querySelector("#tree [data-broken]")) marks.add("broken");
  if (document.querySelector("#tree g[data-node] text.s")) marks.add("sValue");
  if (document.querySelector("#array .cell.zero")) marks.add("zero");
  return { sentence: document.getElementById("sentence").textContent, kind: document.getElementById("sentence").dataset.kind,
           slots, nodes, sides, marks: [...marks] };
}

// Run in the page: what most tests read of the step shown: its sentence and
// its kind, the step line, the Counts rows (each cell's count and bound), the
// bound's note, the tree's name, and each slot's key, mark and compared ring.
export function look() {
  const slots = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    slots[g.dataset.slot] = { key: g.querySelector("text.key")?.textContent ?? null, mark: g.dataset.mark,
                              compared: g.querySelector("[data-compared]") !== null };
  }
  return {
    kind: document.getElementById("sentence").dataset.kind,
    sentence: document.getElementById("sentence").textContent,
    line: document.getElementById("step-line").textContent,
    rows: [...document.querySelectorAll("#counts-body tr")].map((tr) => [...tr.querySelectorAll("td")]
      .map((td) => td.textContent.match(/^([\d,]+) \(≤ ([\d,]+)\)$/).slice(1).map((n) => Number(n.replace(/,/g, ""))))),
    bound: document.getElementById("counts-bound").textContent,
    name: document.getElementById("tree").getAttribute("aria-label"),
    slots,
  };
}

// The step and operation the step line names.
export async function position(page) {
  const line = await stepLine(page);
  const m = line.match(/^Step (\d+) of (\d+) · (?:operation (\d+) of (\d+)|before the first of (\d+) operations)/);
  if (!m) throw new Error(`step line not understood: ${line}`);
  return { step: Number(m[1]), steps: Number(m[2]), op: Number(m[3] ?? 0), ops: Number(m[4] ?? m[5]) };
}

// Calls `look` in the page at every step of the run shown, from the first,
// stepping with the Next step button; its results, one a step.
export async function everyStep(page, look, arg) {
  return page.evaluate(async ({ source, arg }) => {
    const look = new Function(`return (${source})`)();
    const next = [...document.querySelectorAll("#controls button")].find((b) => b.id === "next");
    document.getElementById("first").click();
    const seen = [];
    for (;;) {
      seen.push(await look(arg));
      if (next.getAttribute("aria-disabled") === "true") break;
      next.click();
    }
    return seen;
  }, { source: look.toString(), arg });
}

// --- The tree: what it draws, and what a screen reader hears of it ----------------

// Run in the page: each slot's key label (holes and empty slots have none),
// the key in hand and the key that left.
export function drawnTree() {
  const tree = document.getElementById("tree");
  const slots = {};
  for (const g of tree.querySelectorAll("g[data-slot]")) {
    // The old key a slot past the end still holds is no key of the tree.
    const texts = g.querySelectorAll("text:not(.old)");
    const key = g.querySelector("text.key") ?? (texts.length === 2 ? texts[0] : null);
    if (key && key.textContent !== "") slots[g.dataset.slot] = key.textContent;
  }
  const side = (name) => tree.querySelector(`g[data-side="${name}"] text`)?.textContent ?? null;
  const hand = tree.querySelector("g[data-side=hand]") ? side("hand") : side("in hand");
  return { slots, hand, left: side("left") };
}

// What a tree's name gives: "slot N: K" (Korean "N번 칸: K") pairs, the key in
// hand and the key that left; a name that is only a list of keys (as the page
// once had) gives them slot by slot from the root.
export function heardTree(name, rootSlot) {
  const slots = {};
  let hand = null;
  let left = null;
  if (!/^[-\d, —]*$/.test(name)) {
    for (const m of name.matchAll(/(?:slot (\d+)|(\d+)번 칸)[^:;.]*: (-?\d+)/g)) slots[m[1] ?? m[2]] = m[3];
    hand = name.match(/(?:held aside|따로 둔 키): (-?\d+)/)?.[1] ?? null;
    left = name.match(/(?:left the heap|힙을 떠난 키): (-?\d+)/)?.[1] ?? null;
  } else {
    (name.match(/-?\d+/g) ?? []).forEach((k, i) => { slots[i + rootSlot] = k; });
  }
  return { slots, hand, left };
}

// A part of the name that gives a run of slots by their range ("Sorted, slots
// 9 to 10: 20, 22."; "…, 9번부터 10번 칸: 20, 22."), read apart from the rest.
const KEY = String.raw`-?\d+(?:, tagged \w+| \(꼬리표 \w+\))?`;
const RANGE = new RegExp(String.raw`(?:^|\. )[^.;:]*?, (?:slots? (\d+)(?: to (\d+))?|(\d+)번(?:부터 (\d+)번)? 칸): (${KEY}(?:, ${KEY})*)\.`, "g");
export function heardSlots(name, root) {
  const ranges = {};
  const rest = name.replace(RANGE, (all, from, to, koFrom, koTo, list) => {
    const first = Number(from ?? koFrom);
    const keys = [...list.matchAll(/(?:^|, )(-?\d+)/g)].map((m) => m[1]);
    keys.forEach((k, i) => { ranges[first + i] = k; });
    // A range of the wrong length is heard as another slot's key.
    if (first + keys.length - 1 !== Number(to ?? koTo ?? first)) ranges[-1] = list;
    return all.startsWith(". ") ? "." : "";
  });
  const h = heardTree(rest, root);
  return { ...h, slots: { ...h.slots, ...ranges } };
}

// The tree's accessible name, as the browser computes it.
export async function treeName(page) {
  const snapshot = await page.locator("#tree").ariaSnapshot();
  const quoted = snapshot.match(/img "((?:[^"\\]|\\.)*)"/)?.[1];
  return quoted === undefined ? snapshot : JSON.parse(`"${quoted}"`);
}

// The first or the last step, from wherever the page is.
export async function first(page) {
  const b = button(page, "First step");
  if (!(await b.isDisabled())) await b.click();
}

export async function last(page) {
  const b = button(page, "Last step");
  if (!(await b.isDisabled())) await b.click();
}

// --- Opening a view's runs, and what they show -------------------------------------

// The page opened afresh at a link (a fragment such as keysLink's).
export async function openAt(page, hash) {
  await page.goto("about:blank");
  await page.goto(pageUrl("", hash));
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
}

// A view's button, found by its id (two views may share a label).
export const viewButton = (page, id) => page.locator(`#view-${id}`);

// The operations of the run shown: the engine's replies, as the page holds them.
export const shownOps = (page) => page.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].ops);
