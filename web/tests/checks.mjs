// SPDX-License-Identifier: MIT
// Checks that the views' tests and the page's share, beside helpers.mjs's
// driving: the transcript and the sentences along a run, the tags a step
// shows, what the code pane lights, practice answered, and the cost table's
// examples and averages.
import assert from "node:assert/strict";
import { AVERAGE, href } from "../src/costs.js";
import { generator } from "../src/presets.js";
import { button, everyStep, open, openAt } from "./helpers.mjs";

// --- Along a run -------------------------------------------------------------------

// The note that sets the hole beside a textbook's swap, in each language: the key held aside, then the key copied.
const SWAP_NOTES = {
  en: /A textbook would swap (\S+) and (\S+) here, three copies; with \1 held aside, this code copies only \2: one copy a level\./,
  ko: /교과서는 흔히 이것을 (\S+)[과와] (\S+)의 맞바꾸기\(복사 세 번\)로 그립니다\. 이 코드는 \1[을를] 따로 두고 \2만 복사합니다\. 한 단계에 복사 한 번입니다\./,
};

// A link's run says the note once in each language, at its first step of
// one of `kinds` (a key moved one level), and nowhere where it has none:
// gives the two keys it names there, or null.
export async function swapNoted(link, kinds) {
  const keys = {};
  for (const lang of ["en", "ko"]) {
    const { page, context } = await open({ hash: link.replace("lang=en", `lang=${lang}`) });
    const steps = await everyStep(page, () => ({ kind: document.getElementById("sentence").dataset.kind,
                                                 sentence: document.getElementById("sentence").textContent }));
    const noted = steps.flatMap((s, i) => SWAP_NOTES[lang].test(s.sentence) ? [i] : []);
    const first = steps.findIndex((s) => kinds.includes(s.kind));
    assert.deepEqual(noted, first < 0 ? [] : [first], `${lang}: ${link}`);
    keys[lang] = first < 0 ? null : steps[first].sentence.match(SWAP_NOTES[lang]).slice(1, 3);
    await context.close();
  }
  return keys;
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
           first: shown.opFirst[op ?? 1] + 1, n: op === undefined ? run.keys.length : ops[0].countBefore,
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

// The averages' runs (costs.js's AVERAGE): for each seed 1 to `seeds`, the
// presets' generator's n keys, ⌊x · 10⁶⌋, and the generator, to draw what a
// view's operation needs more.
export function averageRuns(seeds = AVERAGE.runs) {
  return Array.from({ length: seeds }, (_, r) => {
    const next = generator(r + 1);
    return { keys: Array.from({ length: AVERAGE.n }, () => Math.floor(next() * 1e6)), next };
  });
}

// A row's average figure is the mean of its samples to two places, and they
// are enough that the figure is within 0.05 of the mean they estimate: its
// distance from theirs and two standard errors together under 0.05.
export function assertAverage(figure, samples, what) {
  const mean = samples.reduce((a, b) => a + b, 0) / samples.length;
  const variance = samples.reduce((a, b) => a + (b - mean) ** 2, 0) / (samples.length - 1);
  const error = Math.sqrt(variance / samples.length);
  assert.equal(mean.toFixed(2), figure.toFixed(2), `${what}: measured ${mean}`);
  assert.ok(Math.abs(figure - mean) + 2 * error <= 0.05, `${what}: ${samples.length} samples, standard error ${error}`);
}
