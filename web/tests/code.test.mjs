// SPDX-License-Identifier: MIT
// The code beside the tree: the source the engine cut from the header and
// from minqueue_drain at build time, its captions in Korean; the test that
// decided each step lit and the other statements it ran marked, at every step
// of both runs; and the counts, step by step, against the bound.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { SOURCE, button, done, everyStep, last, open } from "./helpers.mjs";

after(done);

// The statement that decides each kind of step, as the code reads: the first
// where the step compared keys, the second where it compared none ("-": it
// never may), a loop's test that ends it before any key is compared. Beside
// it, statements the step must also mark as run.
const C = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`);
const WHILE = C("while (i > 1 && slots[i / 2].key < x.key) {");
const STOP = C("if (!(key < heap[j].key)) {");
const PLACE = C("slots[Sink(last.key)] = last;");
const FOR = C("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {");
const DECIDES = {
  heap: {
    enter: ["-", C("auto i = static_cast<std::size_t>(++count);")],
    climb: [WHILE, "-", [C("slots[i] = slots[i / 2];"), C("i /= 2;")]],
    rest: [WHILE, WHILE, [C("slots[i] = x;")]],
    full: ["-", C("HeapFull();")],
    empty: ["-", C("HeapEmpty();")],
    leave: ["-", C("x = slots[1];")],
    aside: ["-", C("const Element<Type> last = slots[static_cast<std::size_t>(count)];"), [C("--count;")]],
    sink: [STOP, "-", [C("heap[i] = heap[j];"), C("i = j;")]],
    restSink: [STOP, FOR, [PLACE]],
    restEmpty: ["-", FOR, [PLACE]],
  },
  minqueue: {
    build: [C("std::priority_queue<int, std::vector<int>, std::greater<int>> pq(std::begin(keys), std::end(keys));"), "same"],
    write: ["-", /^std::cout << .* << pq\.top\(\)$/, [C("while (!pq.empty()) {")]],
    pop: [C("pq.pop();"), "same"],
    sizeLine: ["-", /^std::cout << .* << pq\.size\(\)$/],
  },
};

// A line of the file as the pane shows it: the captions' hexadecimal escapes
// as the Korean their EUC-KR bytes spell.
const korean = new TextDecoder("euc-kr");
const readable = (line) => line.replace(/(?:\\x[0-9A-Fa-f]{2})+/g, (run) =>
  korean.decode(Uint8Array.from(run.split("\\x").slice(1), (h) => parseInt(h, 16))));

// Run in the page: the step's kind, its operation and that operation's events'
// lines (the engine's), the comparisons counted so far, and the lit lines.
function lit() {
  const text = (li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent });
  const line = document.getElementById("step-line").textContent;
  const op = Number(line.match(/operation (\d+) of/)?.[1] ?? 0);
  const anchors = Engine.sourceCode().anchors;
  const compared = document.querySelector("#counts-body td")?.textContent.match(/^(\d+)/)[1] ?? "0";
  return {
    kind: document.getElementById("sentence").dataset.kind, op, building: /build from/.test(line),
    compared: Number(compared),
    opLines: op === 0 ? [] : [...new Set(operations()[op - 1].events.map((e) => anchors[e.line].line))],
    lit: [...document.querySelectorAll('#code-lines [aria-current="true"]')].map(text),
    ran: [...document.querySelectorAll("#code-lines li.ran")].map(text),
  };
}

// Own keys with ties, a full heap and an empty one, in a heap of capacity 15.
async function ownRun(page) {
  await button(page, "maxheap_walk").click();
  await page.getByLabel("Capacity", { exact: true }).fill("15");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("7 7 7 3 9 9 1 7 12 7 7 3 3 8 20 4");
  await button(page, "Insert").click();
  for (let i = 0; i < 16; i++) {
    await last(page);
    await button(page, "Remove largest").click();
  }
}

test("each step lights the test that decided it and marks the other statements it ran, in both runs and own keys", async () => {
  const { page, problems } = await open();
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  const drain = readFileSync(join(SOURCE, "minqueue_drain", "main.cpp"), "utf8").split("\n");
  const decidedEver = new Set();
  for (const [run, view, file] of [["maxheap_walk", "heap", header], ["minqueue_drain", "minqueue", drain], ["own", "heap", header]]) {
    if (run === "own") await ownRun(page);
    else await button(page, run).click();
    const steps = await everyStep(page, lit);
    const marked = new Map();  // each operation's lines marked at any of its steps
    let comparedBefore = 0;
    for (const [i, s] of steps.entries()) {
      const kind = view === "heap" ? s.kind
        : ["startMinqueue", "write", "sizeLine"].includes(s.kind) ? s.kind : s.building ? "build" : "pop";
      const where = `${run}, step ${i + 1} (${s.kind})`;
      if (s.op === 0) { assert.deepEqual([...s.lit, ...s.ran], [], where); continue; }
      const want = DECIDES[view][kind];
      assert.ok(want !== undefined, `${where}: a kind of step the test does not know`);
      const compared = s.compared > (i > 0 && steps[i - 1].op === s.op ? comparedBefore : 0);
      comparedBefore = s.compared;
      const statement = compared ? want[0] : want[1] === "same" ? want[0] : want[1];
      assert.notEqual(statement, "-", `${where}: ${compared ? "compares keys" : "compares none"}, which it cannot`);
      assert.equal(s.lit.length, 1, `${where}: ${s.lit.length} lit lines`);
      assert.match(s.lit[0].text.trim(), statement, where);
      decidedEver.add(s.lit[0].text.trim());
      for (const also of want[2] ?? []) {
        assert.ok([...s.lit, ...s.ran].some((l) => also.test(l.text.trim())), `${where}: ${also} ran and is not marked`);
      }
      // Every line marked is the file's own, at its number, and one that ran in this operation.
      for (const l of [...s.lit, ...s.ran]) {
        assert.equal(l.text, readable(file[l.number - 1]), `${where}: line ${l.number} is not the file's`);
        assert.ok(s.opLines.includes(l.number), `${where}: line ${l.number} is marked but did not run`);
      }
      assert.ok(!s.ran.some((l) => l.number === s.lit[0].number), `${where}: the lit line is marked faintly too`);
      if (!marked.has(s.op)) marked.set(s.op, { lines: new Set(), ran: s.opLines });
      for (const l of [...s.lit, ...s.ran]) marked.get(s.op).lines.add(l.number);
    }
    // Every statement that ran is marked at a step of its operation.
    for (const [op, m] of marked) assert.deepEqual([...m.lines].sort(), [...m.ran].sort(), `${run}, operation ${op}`);
  }
  // The climb test, the stop test and the sink's loop test each decide some step.
  for (const t of ["while (i > 1 && slots[i / 2].key < x.key) {", "if (!(key < heap[j].key)) {", "for (std::size_t j = 2 * i; j <= n; j = 2 * i) {"]) {
    assert.ok(decidedEver.has(t), `${t} decides no step`);
  }
  assert.deepEqual(problems, []);
});

test("the heap view shows the plain loops that ran, and says MaxHeap<int> takes a faster one", async () => {
  for (const [lang, note] of [["en", /MaxHeap<int> takes a faster loop, two levels a step, with the same moves/],
                              ["ko", /MaxHeap<int>는 한 번에 두 단계씩 내려가는 더 빠른 반복문을 쓰지만 이동은 같습니다/]]) {
    const { page } = await open({ query: `?lang=${lang}` });
    const code = page.getByRole("region", { name: lang === "en" ? "Code" : "코드", exact: true });
    assert.match(await code.textContent(), note);
    const functions = await code.locator("li.function").allTextContents();
    assert.deepEqual(functions, ["Insert", "DeleteMax", "Sink", "SinkOneLevel"]);
    assert.ok(!/SinkTwoLevels|Prefetch/.test(await page.locator("#code-lines").textContent()), "a loop that never runs is shown");
  }
});

// Run in the page: the counts table's numbers, and the bound's sentence.
function counts() {
  const rows = [...document.querySelectorAll("#counts-body tr")].map((tr) =>
    [...tr.querySelectorAll("td")].map((td) => td.textContent.match(/^([\d,]+) \(≤ ([\d,]+)\)$/).slice(1).map((n) => Number(n.replace(/,/g, "")))));
  const line = document.getElementById("step-line").textContent;
  const op = Number(line.match(/operation (\d+) of/)?.[1] ?? 0);
  return { rows, bound: document.getElementById("counts-bound").textContent, line, op,
           engine: op === 0 ? null : operations()[op - 1].counts };
}

test("counts grow with the step: within each operation's bound, its engine's counts at its end, the run's the sums", async () => {
  const { page } = await open();
  const runs = [];
  await button(page, "maxheap_walk").click();
  runs.push(await everyStep(page, counts));
  await button(page, "minqueue_drain").click();
  runs.push(await everyStep(page, counts));
  await ownRun(page);
  runs.push(await everyStep(page, counts));
  for (const steps of runs) {
    let done = [0, 0];    // the run's counts before the operation shown
    for (const [i, s] of steps.entries()) {
      if (s.rows.length === 0) { assert.match(s.bound, /Before the first operation/); continue; }
      const [[comparisons, maxComparisons], [copies, maxCopies]] = s.rows[0];
      assert.ok(comparisons <= maxComparisons && copies <= maxCopies, `${s.line}: ${JSON.stringify(s.rows[0])}`);
      const n = Number(s.bound.match(/^n = (\d+)/)[1]);
      assert.match(s.bound, new RegExp(`⌊log₂ n⌋ = ${n < 1 ? 0 : Math.floor(Math.log2(n))}\\.`), s.line);
      assert.doesNotMatch(s.bound, /\b1 (comparisons|copies)\b/, s.line);
      const before = steps[i - 1];
      if (before.op === s.op) {
        assert.ok(comparisons >= before.rows[0][0][0] && copies >= before.rows[0][1][0], `${s.line}: a count went down`);
      } else if (before.op > 0) {
        done = [done[0] + before.engine.comparisons, done[1] + before.engine.copies];
      }
      const last = i === steps.length - 1 || steps[i + 1].op !== s.op;
      if (last) assert.deepEqual([comparisons, copies], [s.engine.comparisons, s.engine.copies], `${s.line}: not all counted`);
      assert.deepEqual([s.rows[1][0][0], s.rows[1][1][0]], [done[0] + comparisons, done[1] + copies], `${s.line}: the run's counts`);
    }
  }
  // The first removal of maxheap_walk, step by step: 22 leaves (one copy), 3 is set
  // aside (a second), three levels of two comparisons and one copy, and 3 is put down.
  const first = runs[0].filter((s) => /operation 11 of/.test(s.line)).map((s) => [s.rows[0][0][0], s.rows[0][1][0]]);
  assert.deepEqual(first, [[0, 1], [0, 2], [2, 3], [4, 4], [6, 5], [6, 6]]);
  // The bound is reached: an insertion that climbs to the root makes one comparison a level.
  const climbs = runs[0].filter((s) => /Insert 22/.test(s.line)).at(-1);
  assert.deepEqual(climbs.rows[0][0], [3, 3]);
  // One of a thing is said so.
  assert.ok(runs.flat().some((s) => /at most 1 comparison \(/.test(s.bound)));
});

test("the counts in Korean", async () => {
  const { page } = await open({ query: "?lang=ko" });
  await button(page, "다음 연산").click();
  const region = page.getByRole("region", { name: "횟수", exact: true });
  assert.match(await region.textContent(), /이 연산 \(5 삽입\)/);
  assert.match(await region.textContent(), /지금까지의 실행 \(연산 1개\)/);
  assert.match(await region.textContent(), /비교는 많아야 0번/);
});

test("the min-queue's captions read as Korean in the code pane, on the file's own lines", async () => {
  const { page } = await open();
  await button(page, "minqueue_drain").click();
  const drain = readFileSync(join(SOURCE, "minqueue_drain", "main.cpp"), "utf8").split("\n");
  const shown = await page.locator("#code-lines li[data-line]").evaluateAll((all) =>
    all.map((li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent })));
  assert.ok(shown.length > 10);
  for (const l of shown) assert.equal(l.text, readable(drain[l.number - 1]), `line ${l.number}`);
  assert.ok(!shown.some((l) => /\\x[0-9A-F]{2}/i.test(l.text)), "a caption is still escaped");
  assert.ok(shown.some((l) => l.text.includes('" 끝까지 뽑아내기 "')) && shown.some((l) => l.text.includes("모두 뽑아낸 뒤의 pq size")));
  assert.match(await page.locator("#code-note").textContent(), /shown as the Korean they spell/);
});
