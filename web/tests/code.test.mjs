// SPDX-License-Identifier: MIT
// The code beside the tree: the source the engine cut from the header and
// from minqueue_drain at build time, the lit line the statement that made the
// step, at every step of both runs; and the counts against the bound.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { SOURCE, button, done, everyStep, last, open } from "./helpers.mjs";

after(done);

// The statement that makes each kind of step, as the code reads.
const STATEMENT = {
  heap: {
    start: null,
    enter: /^auto i = static_cast<std::size_t>\(\+\+count\);$/,
    climb: /^slots\[i\] = slots\[i \/ 2\];$/,
    rest: /^slots\[i\] = x;$/,
    full: /^HeapFull\(\);$/,
    empty: /^HeapEmpty\(\);$/,
    leave: /^x = slots\[1\];$/,
    aside: /^const Element<Type> last = slots\[static_cast<std::size_t>\(count\)\];$/,
    sink: /^heap\[i\] = heap\[j\];$/,
    restSink: /^slots\[Sink\(last\.key\)\] = last;$/,
    restEmpty: /^slots\[Sink\(last\.key\)\] = last;$/,
  },
  minqueue: {
    startMinqueue: null,
    build: /^std::priority_queue<int, std::vector<int>, std::greater<int>> pq\(std::begin\(keys\), std::end\(keys\)\);$/,
    write: /^std::cout << .* << pq\.top\(\)$/,
    pop: /^pq\.pop\(\);$/,
    sizeLine: /^std::cout << .* << pq\.size\(\)$/,
  },
};

// Run in the page: the step's kind, the lit lines and where they are in the file.
function lit() {
  const lines = [...document.querySelectorAll('#code-lines [aria-current="true"]')];
  return {
    kind: document.getElementById("sentence").dataset.kind,
    building: /build from/.test(document.getElementById("step-line").textContent),
    lit: lines.map((li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent })),
  };
}

test("every lit line is the statement that made its step, for every step of both runs", async () => {
  const { page, problems } = await open();
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  const drain = readFileSync(join(SOURCE, "minqueue_drain", "main.cpp"), "utf8").split("\n");
  for (const [run, view, file] of [["maxheap_walk", "heap", header], ["minqueue_drain", "minqueue", drain]]) {
    await button(page, run).click();
    const steps = await everyStep(page, lit);
    for (const [i, s] of steps.entries()) {
      const kind = view === "heap" ? s.kind
        : ["startMinqueue", "write", "sizeLine"].includes(s.kind) ? s.kind : s.building ? "build" : "pop";
      const want = STATEMENT[view][kind];
      const where = `${run}, step ${i + 1} (${s.kind})`;
      assert.ok(want !== undefined, `${where}: a kind of step the test does not know`);
      if (want === null) { assert.deepEqual(s.lit, [], where); continue; }
      assert.equal(s.lit.length, 1, `${where}: ${s.lit.length} lit lines`);
      assert.match(s.lit[0].text.trim(), want, where);
      // The line shown is the file's own, at its own number.
      assert.equal(s.lit[0].text, file[s.lit[0].number - 1], `${where}: line ${s.lit[0].number} is not the file's`);
    }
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
  return { rows, bound: document.getElementById("counts-bound").textContent,
           line: document.getElementById("step-line").textContent };
}

test("counts: each operation's comparisons and copies within its bound, beside floor(log2 n); the run's are their sums", async () => {
  const { page } = await open();
  const runs = [];
  await button(page, "maxheap_walk").click();
  runs.push(await everyStep(page, counts));
  await button(page, "minqueue_drain").click();
  runs.push(await everyStep(page, counts));
  // Own keys with ties, a full heap and an empty one.
  await button(page, "maxheap_walk").click();
  await page.getByLabel("Capacity", { exact: true }).fill("15");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("7 7 7 3 9 9 1 7 12 7 7 3 3 8 20 4");
  await button(page, "Insert").click();
  for (let i = 0; i < 16; i++) {
    await last(page);
    await button(page, "Remove largest").click();
  }
  runs.push(await everyStep(page, counts));
  for (const steps of runs) {
    let sum = [0, 0];
    let op = 0;
    for (const s of steps) {
      if (s.rows.length === 0) { assert.match(s.bound, /Before the first operation/); continue; }
      const [[comparisons, maxComparisons], [copies, maxCopies]] = s.rows[0];
      assert.ok(comparisons <= maxComparisons && copies <= maxCopies, `${s.line}: ${JSON.stringify(s.rows[0])}`);
      const n = Number(s.bound.match(/^n = (\d+)/)[1]);
      assert.match(s.bound, new RegExp(`⌊log₂ n⌋ = ${n < 1 ? 0 : Math.floor(Math.log2(n))}\\.`), s.line);
      const thisOp = Number(s.line.match(/operation (\d+) of/)[1]);
      if (thisOp !== op) { sum = [sum[0] + comparisons, sum[1] + copies]; op = thisOp; }
      assert.deepEqual([s.rows[1][0][0], s.rows[1][1][0]], sum, `${s.line}: the run's counts`);
    }
  }
  // The bound is reached: an insertion that climbs to the root makes one comparison a level.
  const climbs = runs[0].find((s) => /Insert 22/.test(s.line));
  assert.deepEqual(climbs.rows[0][0], [3, 3]);
});

test("the counts in Korean", async () => {
  const { page } = await open({ query: "?lang=ko" });
  await button(page, "다음 연산").click();
  const region = page.getByRole("region", { name: "횟수", exact: true });
  assert.match(await region.textContent(), /이 연산 \(5 삽입\)/);
  assert.match(await region.textContent(), /지금까지의 실행 \(연산 1개\)/);
  assert.match(await region.textContent(), /비교는 많아야 0번/);
});
