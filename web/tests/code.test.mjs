// SPDX-License-Identifier: MIT
// The code beside the tree, in every view: the source the engine cut from the
// files at build time, its captions in Korean; the statement that decided
// each step lit and the other statements it ran marked, at every step of
// each view's program run and of the runs its folder's decides.mjs names
// (which also says what decides each kind of step); and the counts, step by
// step, against the bound.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, test } from "node:test";
import { SOURCE, done, everyStep, open, pageUrl, readable, viewIds } from "./helpers.mjs";

after(done);

// A view's decides.mjs: its DECIDES, the statements that must decide some step (DECIDED), its RUNS,
// and how its counts' note names the logarithm it holds to (LOG: its name and value at n; null for none).
const LOG_N = ["⌊log₂ n⌋", (n) => (n < 1 ? 0 : Math.floor(Math.log2(n)))];
const decidesOf = async (id) => ({ DECIDED: [], RUNS: [], LOG: LOG_N,
                                   ...await import(pathToFileURL(join(SOURCE, "web", "src", "views", id, "decides.mjs")).href) });

// Every view's program run and the runs its decides.mjs names, each walked by `walk`.
async function eachRun(page, walk) {
  for (const id of await viewIds(page)) {
    const decides = await decidesOf(id);
    await page.locator(`#view-${id}`).click();
    await walk({ id, decides, name: `${id}, the program's run` });
    for (const fields of decides.RUNS) {
      await page.goto("about:blank");
      await page.goto(pageUrl("", `#view=${id}&lang=en&${fields}&step=1`));
      await page.waitForSelector("body[data-ready=true]");
      await walk({ id, decides, name: `${id}, ${fields.slice(0, 40)}` });
    }
  }
}

// Each file's lines, as the pane shows them.
const files = new Map();
const lines = (file) => {
  if (!files.has(file)) files.set(file, readFileSync(join(SOURCE, file), "utf8").split("\n").map(readable));
  return files.get(file);
};

// Run in the page: the step's kind, its operation's and that operation's kind,
// the file of the code part shown, the lines its events ran there (the
// engine's anchors), the comparisons counted so far, and the lit lines.
function lit() {
  const text = (li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent });
  const shown = heapStepper.page;
  const view = shown.view;
  const step = shown.steps[shown.position];
  const op = step.op === 0 ? null : shown.runs[view.id].ops[step.op - 1];
  const source = heapStepper.Engine.sourceCode();
  const part = view.part?.(op) ? `${view.id}.${view.part(op)}` : view.id;
  const compared = document.querySelector("#counts-body td")?.textContent.match(/^(\d+)/)[1] ?? "0";
  return {
    kind: document.getElementById("sentence").dataset.kind, op: step.op, opKind: op?.kind ?? null,
    file: source.parts[part].file, compared: Number(compared),
    opLines: op === null ? [] : [...new Set(op.events.map((e) => source.anchors[e.line]).filter((a) => a.parts.includes(part)).map((a) => a.line))],
    lit: [...document.querySelectorAll('#code-lines [aria-current="true"]')].map(text),
    ran: [...document.querySelectorAll("#code-lines li.ran")].map(text),
  };
}

test("each step lights the statement that decided it and marks the other statements it ran, in every view's runs", async () => {
  const { page, problems } = await open();
  const decided = new Map();
  await eachRun(page, async ({ id, decides, name }) => {
    const steps = await everyStep(page, lit);
    const marked = new Map();  // each operation's lines marked at any of its steps
    let comparedBefore = 0;
    for (const [i, s] of steps.entries()) {
      const where = `${name}, step ${i + 1} (${s.kind})`;
      if (s.op === 0) { assert.deepEqual([...s.lit, ...s.ran], [], where); continue; }
      // A kind of step, or where the view's steps of an operation are all lit alike, its operation's kind.
      const want = decides.DECIDES[s.kind] ?? decides.DECIDES[s.opKind];
      assert.ok(want !== undefined, `${where}: a kind of step the test does not know`);
      const compared = s.compared > (i > 0 && steps[i - 1].op === s.op ? comparedBefore : 0);
      comparedBefore = s.compared;
      const statement = want[compared ? 0 : 1];
      assert.ok(statement, `${where}: ${compared ? "compares keys" : "compares none"}, which it cannot`);
      assert.equal(s.lit.length, 1, `${where}: ${s.lit.length} lit lines`);
      const text = s.lit[0].text.trim();
      assert.ok([statement].flat().some((p) => p.test(text)), `${where}: ${text} lit, not ${statement}`);
      decided.set(id, new Set([...(decided.get(id) ?? []), text]));
      for (const also of want.slice(2)) {
        assert.ok([...s.lit, ...s.ran].some((l) => also.test(l.text.trim())), `${where}: ${also} ran and is not marked`);
      }
      // Every line marked is the file's own, at its number, and one that ran in this operation.
      for (const l of [...s.lit, ...s.ran]) {
        assert.equal(l.text, lines(s.file)[l.number - 1], `${where}: line ${l.number} is not ${s.file}'s`);
        assert.ok(s.opLines.includes(l.number), `${where}: line ${l.number} is marked but did not run`);
      }
      assert.ok(!s.ran.some((l) => l.number === s.lit[0].number), `${where}: the lit line is marked faintly too`);
      if (!marked.has(s.op)) marked.set(s.op, { lines: new Set(), ran: s.opLines });
      for (const l of [...s.lit, ...s.ran]) marked.get(s.op).lines.add(l.number);
    }
    // Every statement that ran is marked at a step of its operation.
    for (const [op, m] of marked) assert.deepEqual([...m.lines].sort(), [...m.ran].sort(), `${name}, operation ${op}`);
  });
  // The tests a view names each decide some step of its runs.
  for (const id of await viewIds(page)) {
    for (const t of (await decidesOf(id)).DECIDED) assert.ok(decided.get(id).has(t), `${id}: ${t} decides no step`);
  }
  assert.deepEqual(problems, []);
});

// Run in the page: the counts table's numbers, the bound's sentence, and the engine's counts of the operation shown.
function counts() {
  const rows = [...document.querySelectorAll("#counts-body tr")].map((tr) =>
    [...tr.querySelectorAll("td")].map((td) => td.textContent.match(/^([\d,]+) \(≤ ([\d,]+)\)$/).slice(1).map((n) => Number(n.replace(/,/g, "")))));
  const shown = heapStepper.page;
  const op = shown.steps[shown.position].op;
  return { rows, bound: document.getElementById("counts-bound").textContent, line: document.getElementById("step-line").textContent, op,
           engine: op === 0 ? null : shown.runs[shown.view.id].ops[op - 1].counts };
}

test("counts grow with the step: within each operation's bound, its engine's counts at its end, the run's the sums", async () => {
  const { page } = await open();
  const all = [];
  await eachRun(page, async ({ name, decides }) => {
    const steps = await everyStep(page, counts);
    all.push(...steps);
    let done = [0, 0];    // the run's counts before the operation shown
    for (const [i, s] of steps.entries()) {
      const where = `${name}: ${s.line}`;
      if (s.op === 0) { assert.match(s.bound, /Before the first operation/, where); continue; }
      const [[comparisons, maxComparisons], [copies, maxCopies]] = s.rows[0];
      assert.ok(comparisons <= maxComparisons && copies <= maxCopies, `${where}: ${JSON.stringify(s.rows[0])}`);
      const n = Number(s.bound.match(/^n = (\d+)/)[1]);
      if (decides.LOG === null) assert.match(s.bound, /^n = \d+\. /, where);
      else assert.ok(s.bound.startsWith(`n = ${n}, ${decides.LOG[0]} = ${decides.LOG[1](n)}. `), `${where}: ${s.bound}`);
      assert.doesNotMatch(s.bound, /\b1 (comparisons|copies)\b/, where);
      const before = steps[i - 1];
      if (before.op === s.op) {
        assert.ok(comparisons >= before.rows[0][0][0] && copies >= before.rows[0][1][0], `${where}: a count went down`);
      } else if (before.op > 0) {
        done = [done[0] + before.engine.comparisons, done[1] + before.engine.copies];
      }
      const last = i === steps.length - 1 || steps[i + 1].op !== s.op;
      if (last) assert.deepEqual([comparisons, copies], [s.engine.comparisons, s.engine.copies], `${where}: not all counted`);
      assert.deepEqual([s.rows[1][0][0], s.rows[1][1][0]], [done[0] + comparisons, done[1] + copies], `${where}: the run's counts`);
    }
  });
  // One of a thing is said so.
  assert.ok(all.some((s) => /at most 1 comparison \(/.test(s.bound)));
});
