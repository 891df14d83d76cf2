// SPDX-License-Identifier: MIT
// Opens heap_stepper.html in Debian's Chromium, headless, and reads the page
// the way its users see it: by roles, names and the cells of the array.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { AVERAGE, href } from "../src/costs.js";
import { generator } from "../src/presets.js";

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
export { nativeReplies } from "./engine_module.mjs";

// A link to a view's run on these keys, at a step.
export const keysLink = (view, keys, { lang = "en", step = 1 } = {}) =>
  `#view=${view}&lang=${lang}&keys=${keys.join(",")}&step=${step}`;

// A pattern that matches this text whole, and nothing else.
export const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`);

// The ids of the views the page has, in the order of their buttons.
export const viewIds = (page) => page.evaluate(() => heapStepper.views().map((v) => v.id));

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

// The operations of the run shown: the engine's replies, as the page holds them.
export const shownOps = (page) => page.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].ops);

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

// At every step of the run shown, from the first: the step's operation, the
// transcript shown, and whether the step is its operation's last.
export async function transcriptSeen(page) {
  const steps = await everyStep(page, () => {
    const m = document.getElementById("step-line").textContent.match(/(?:operation|연산 \d+개 중) (\d+)/);
    return { op: m ? Number(m[1]) : 0, text: document.getElementById("transcript").textContent };
  });
  return steps.map((s, i) => ({ ...s, last: i + 1 === steps.length || steps[i + 1].op !== s.op }));
}

// The run shown ends by saying the keys in the order they left (`left`, as
// the program writes them), in that `order`, and no step before it says so.
export async function assertSummary(page, left, order) {
  const said = await everyStep(page, () => document.getElementById("sentence").textContent);
  const summary = said.at(-1).match(/The keys left in this order: ([^.]*?), (?:largest|smallest) first/);
  assert.ok(summary, said.at(-1));
  assert.deepEqual(summary[1].split(", ").map((k) => k.replace(/[^\d-]/g, "")), left);
  assert.match(said.at(-1), order);
  assert.ok(!said.slice(0, -1).some((x) => /The keys left in this order/.test(x)), "a summary before the end");
}

// Run in the page: each slot's key and tag in the tree and in the array, the
// key held aside with its tag, the sentence and the tree's name.
export function tagged() {
  const tree = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    const key = g.querySelector("text.key");
    if (key) tree[g.dataset.slot] = key.textContent + (g.querySelector("text.tag")?.textContent ?? "");
  }
  const array = {};
  for (const c of document.querySelectorAll("#array .cell")) {
    const key = c.querySelector(".key");
    if (key.textContent !== "") array[c.dataset.slot] = key.textContent + (key.dataset.tag ?? "");
  }
  const hand = document.querySelector("#tree g[data-side=hand]");
  return { tree, array, sentence: document.getElementById("sentence").textContent,
           name: document.getElementById("tree").getAttribute("aria-label"),
           hand: hand ? hand.querySelector("text.key").textContent + (hand.querySelector("text.tag")?.textContent ?? "") : null };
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

// --- The code pane: what each step lights --------------------------------------------

// Run in the page: the step's kind and operation, whether it compared keys
// (its operation's comparisons so far, as Counts gives them, and the events
// it covers), the lines its operation ran, the code pane's functions, and the
// lines lit and marked as run.
export function litLines() {
  const text = (li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent });
  const shown = heapStepper.page;
  const step = shown.steps[shown.position];
  const op = step.op === 0 ? null : shown.runs[shown.view.id].ops[step.op - 1];
  const anchors = heapStepper.Engine.sourceCode().anchors;
  return {
    kind: step.kind, op: step.op, opKind: op?.kind ?? null,
    compared: Number(document.querySelector("#counts-body td")?.textContent.match(/^(\d+)/)[1] ?? 0),
    comparedHere: op ? op.events.slice(step.since, step.upTo + 1).some((e) => e.did === "less" || e.did === "greater") : false,
    opLines: op ? [...new Set(op.events.map((e) => anchors[e.line].line))] : [],
    functions: [...document.querySelectorAll("#code-lines li.function")].map((li) => li.textContent),
    lit: [...document.querySelectorAll('#code-lines [aria-current="true"]')].map(text),
    ran: [...document.querySelectorAll("#code-lines li.ran")].map(text),
    counts: document.querySelector("#counts-body tr")?.textContent ?? "",
    bound: document.getElementById("counts-bound").textContent,
  };
}

// Holds each step (litLines's, one a step) to `decides`: for each kind of
// step, the statement that decides it where it compared keys and the one
// where it compared none (a pattern, a list of which any may, or null: it
// never may), then any it must mark as run too. Every line lit or marked is
// the file's (`file`, its lines) and ran in the step's operation; every line
// an operation ran is marked at one of its steps. `only` picks the steps held
// (all by default), `compared` tells whether a step compared keys. Gives the
// statements that decided a step.
export function assertDecided(steps, decides, file, { only = () => true, label = "", compared = comparedByCounts } = {}) {
  const marked = new Map();
  const decided = new Set();
  for (const [i, s] of steps.entries()) {
    const where = `${label}step ${i + 1}, operation ${s.op} (${s.kind})`;
    if (s.op === 0) { assert.deepEqual([...s.lit, ...s.ran], [], where); continue; }
    if (!only(s)) continue;
    const want = decides[s.kind];
    assert.ok(want, `${where}: a kind of step the test does not know`);
    const keys = compared(s, i, steps);
    const statement = want[keys ? 0 : 1];
    assert.ok(statement, `${where}: ${keys ? "compares keys" : "compares none"}, which it cannot`);
    assert.equal(s.lit.length, 1, `${where}: ${s.lit.length} lit lines`);
    const lit = s.lit[0].text.trim();
    assert.ok([statement].flat().some((re) => re.test(lit)), `${where}: ${lit} lit`);
    decided.add(lit);
    for (const also of want.slice(2)) assert.ok(s.ran.some((l) => also.test(l.text.trim())), `${where}: ${also} ran and is not marked`);
    for (const l of [...s.lit, ...s.ran]) {
      assert.equal(l.text, file[l.number - 1], `${where}: line ${l.number} is not the file's`);
      assert.ok(s.opLines.includes(l.number), `${where}: line ${l.number} is marked but did not run`);
    }
    if (!marked.has(s.op)) marked.set(s.op, { lines: new Set(), ran: s.opLines });
    for (const l of [...s.lit, ...s.ran]) marked.get(s.op).lines.add(l.number);
  }
  for (const [op, m] of marked) assert.deepEqual([...m.lines].sort(), [...m.ran].sort(), `${label}operation ${op}: a line that ran is never marked`);
  return decided;
}

// Whether a step compared keys: its operation's comparisons grew since the step before.
const comparedByCounts = (s, i, steps) => s.compared > (i > 0 && steps[i - 1].op === s.op ? steps[i - 1].compared : 0);

// --- Practice --------------------------------------------------------------------

// Run in the page: the sentence (the question, while one waits), each slot's
// key as drawn, the slots asked about, and whether the run is at its end.
export function question() {
  const slots = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    const key = g.querySelector("text.key");
    slots[g.dataset.slot] = key ? Number(key.textContent) : null;
  }
  const asked = [...document.querySelectorAll("#tree g[data-slot]")].filter((g) => g.querySelector("[data-asked]"))
    .map((g) => Number(g.dataset.slot));
  return { sentence: document.getElementById("sentence").textContent, slots, asked,
           end: document.getElementById("next").getAttribute("aria-disabled") === "true" };
}

// A question where a key held aside sinks, read: the key, the hole, and the
// hole's children (the right one null where it has one); null for another.
export function sinkQuestion(q) {
  const m = q.sentence.match(/(-?\d+) is held aside and the hole is slot (\d+)\. (?:Does its only child, slot (\d+),|Which child moves up into the hole, slot (\d+) or slot (\d+),)/);
  if (!m) return null;
  const [left, right] = m[3] ? [Number(m[3]), null] : [Number(m[4]), Number(m[5])];
  return { key: Number(m[1]), hole: Number(m[2]), left, right };
}

// The answer to such a question by the header's Sink, worked out here on its
// own: of the hole's children the larger, the left of two equal, moves up
// only where strictly larger than the key; else the key rests in the hole.
// `tie`: whether equal keys decide it. Null for another question.
export function sinkAnswer(q) {
  const sink = sinkQuestion(q);
  if (!sink) return null;
  const { key, hole, left, right } = sink;
  const s = q.slots;
  const child = right !== null && s[left] < s[right] ? right : left;
  return { slot: key < s[child] ? child : hole, tie: (right !== null && s[left] === s[right]) || s[child] === key };
}

// Steps through the run shown, practice on, from its first step; each
// question is answered with the slot `answer` gives ({ slot, tie }), half in
// the tree and half in the array; with `wrongAtTie`, another slot offered
// where the answer turns on equal keys. Each question, answer and verdict.
export async function practise(page, answer, { wrongAtTie = false } = {}) {
  const asked = [];
  await page.locator("#first").dispatchEvent("click");
  for (;;) {
    if ((await page.evaluate(question)).end) break;
    await button(page, "Next step").click();
    const q = await page.evaluate(question);
    if (!/^(Your turn:|차례입니다\.)/.test(q.sentence)) continue;
    const a = await answer(q);
    // A wrong answer among the slots the question offers: one outside them is refused, not scored.
    const slot = wrongAtTie && a.tie ? q.asked.find((s) => s !== a.slot) : a.slot;
    if (asked.length % 2 === 0) await page.locator(`#tree g[data-slot="${slot}"]`).click();
    else await page.locator(`#array button.pick[data-slot="${slot}"]`).click();
    asked.push({ ...a, clicked: slot, question: q.sentence, said: await page.locator("#sentence").textContent() });
  }
  return asked;
}

// --- The cost table's examples, and its averages ----------------------------------------

// What the run shown gives of a cost example (costs.js's, a view's row's
// best or worst): the view and step shown, the step's operation and its
// first step, the example's n, and its counts (of its operation `op`, or of
// its run's operations of the `kinds` named).
export const exampleSeen = (page, example) => page.evaluate(({ op, kinds }) => {
  const shown = heapStepper.page;
  const run = shown.runs[shown.view.id];
  const ops = op === undefined ? run.ops.filter((o) => kinds.includes(o.kind)) : [run.ops[op - 1]];
  const sum = (f) => ops.reduce((s, o) => s + o.counts[f], 0);
  return { view: shown.view.id, step: shown.position + 1, stepOp: shown.steps[shown.position].op,
           first: shown.opFirst[op ?? 1] + 1, n: op === undefined ? run.keys.length : Math.max(ops[0].count, ops[0].countBefore),
           counts: { comparisons: sum("comparisons"), copies: sum("copies") } };
}, { op: example.op, kinds: example.kinds ?? [] });

// Each best and worst example of a view's cost rows, opened by its link,
// shows its case: `cases`, by the example's name, of its counts and its n.
export async function assertCases(view, rows, cases) {
  const examples = rows.flatMap((row) => [row.best, row.worst]);
  assert.deepEqual(examples.map((e) => e.name).sort(), Object.keys(cases).sort());
  const { page } = await open();
  for (const example of examples) {
    await openAt(page, href({ id: view }, example, "en"));
    const seen = await exampleSeen(page, example);
    assert.equal(seen.view, view, example.name);
    assert.ok(cases[example.name](seen.counts, seen.n), `${example.name} does not show its case: ${JSON.stringify(seen)}`);
  }
  await page.context().close();
}

// The averages' runs (costs.js's AVERAGE): for each seed 1 to `runs`, the
// presets' generator's n keys, ⌊x · 10⁶⌋, and the generator, to draw what a
// view's operation needs more.
export function averageRuns() {
  return Array.from({ length: AVERAGE.runs }, (_, r) => {
    const next = generator(r + 1);
    return { keys: Array.from({ length: AVERAGE.n }, () => Math.floor(next() * 1e6)), next };
  });
}

// A row's average figure is the mean measured, to the figure's own decimal places.
export function assertAverage(figure, measured, what) {
  const mean = measured.reduce((a, b) => a + b, 0) / measured.length;
  const places = String(figure).split(".")[1]?.length ?? 0;
  assert.equal(mean.toFixed(places), String(figure), `${what}: measured ${mean}`);
}
