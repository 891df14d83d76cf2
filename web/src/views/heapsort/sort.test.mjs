// SPDX-License-Identifier: MIT
// The Heapsort view: the header's HeapSort on the keys typed, held to the
// native engine's run and to HeapSort on int keys; the sorted part drawn,
// named and lit apart from the heap; its links, Undo, practice, both
// languages and axe.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { assertDecided, litLines, practise, sinkAnswer, swapNoted } from "../../../tests/checks.mjs";
import { SOURCE, button, cells, done, everyStep, keysLink, last, native, nativeReplies, open, position, treeName,
         viewButton } from "../../../tests/helpers.mjs";
import view from "./view.js";
import { DECIDES } from "./decides.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

let page;
before(async () => {
  ({ page } = await open());
});

// The native engine's reply to the same sort.
const nativeSort = (keys) => nativeReplies(VIEW, ["run", ...keys].join(","))[0];

const log2 = (i) => Math.floor(Math.log2(i));
// 2n for the build, 2⌊log₂(m − 1)⌋ for round m: 2n + 2Σ⌊log₂ i⌋, i from 1 to n − 1.
const comparisonBound = (n) => 2 * n + 2 * Array.from({ length: Math.max(0, n - 1) }, (_, i) => log2(i + 1)).reduce((a, b) => a + b, 0);

async function sort(p, keys) {
  await viewButton(p, VIEW).click();
  await p.getByLabel("Keys", { exact: true }).fill(keys.join(" "));
  await button(p, "Sort").click();
}

// The run's comparisons at the last step, from the counts table (none before the first operation).
const runCounts = () => [...document.querySelectorAll("#counts-body tr")].at(-1)?.querySelectorAll("td")[0].textContent ?? null;

const PROGRAM = [5, 3, 11, 3, 15, 2, 8, 22, 20, 9];
const CASES = [
  ["the program's ten keys", PROGRAM],
  ["ties, negatives and the int range's ends", [5, 5, -1, 3, 5, 0, -1, 8, 2147483647, -2147483648, 5]],
  ["ascending", Array.from({ length: 15 }, (_, i) => i + 1)],
  ["descending", Array.from({ length: 12 }, (_, i) => 12 - i)],
  ["all equal", [4, 4, 4, 4, 4, 4, 4]],
  ["two keys", [2, 1]],
  ["one key", [7]],
  ["63 keys, the most the view takes, with ties", Array.from({ length: 63 }, (_, i) => (i * 37) % 41 - 20)],
];

test("the keys typed end ascending in slots 1..n, as HeapSort on int leaves them, in the native engine's steps and counts", async () => {
  for (const [name, keys] of CASES) {
    await sort(page, keys);
    await last(page);
    const mine = nativeSort(keys);
    const shown = await cells(page);
    assert.deepEqual(shown.map((c) => c.slot), keys.map((_, i) => i + 1), name);
    const header = native(VIEW, [keys.join(",")]).at(-1);
    assert.deepEqual(shown.map((c) => Number(c.key)), header, `${name}: not HeapSort<int>'s array`);
    assert.deepEqual(header, [...keys].sort((a, b) => a - b), `${name}: not ascending`);
    // One step a copy the engine made, and the first before any.
    const pos = await position(page);
    const copies = mine.operations.flatMap((op) => op.events).filter((e) => e.did.startsWith("copy") || e.did.startsWith("move"));
    assert.equal(pos.steps, copies.length + 1, `${name}: steps`);
    assert.equal(pos.ops, keys.length, `${name}: the build and n − 1 rounds`);
    // Each operation ends where the native run's does.
    // An operation that moves no key leaves the slots as the one before it did.
    const ends = (ops) => { let slots = [0, ...keys]; return ops.map((op) => (slots = op.events.filter((e) => e.slots).at(-1)?.slots ?? slots)); };
    const shownOps = await page.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].ops);
    assert.deepEqual(ends(shownOps), ends(mine.operations), name);
    const compared = mine.operations.reduce((sum, op) => sum + op.counts.comparisons, 0);
    // One key: its only step comes before the build, which moves nothing.
    assert.equal(await page.evaluate(runCounts), pos.steps === 1 ? null : `${compared} (≤ ${comparisonBound(keys.length)})`, name);
    assert.ok(compared <= comparisonBound(keys.length), name);
    assert.match(await page.locator("#sentence").textContent(), new RegExp(`The keys are ascending in slots 1 to ${keys.length}: `), name);
  }
  // The figure: the program's ten keys take 39 comparisons.
  await sort(page, PROGRAM);
  await last(page);
  assert.equal(await page.evaluate(runCounts), "39 (≤ 52)");
});

// Run in the page: each slot's mark, the array's sorted cells, whether an edge reaches a sorted slot, and the tree's name.
function look() {
  const marks = Object.fromEntries([...document.querySelectorAll("#tree g[data-slot]")].map((g) => [g.dataset.slot, g.dataset.mark]));
  const keys = Object.fromEntries([...document.querySelectorAll("#tree g[data-slot]")].map((g) => [g.dataset.slot, Number(g.querySelector("text.key")?.textContent)]));
  return {
    kind: document.getElementById("sentence").dataset.kind,
    sentence: document.getElementById("sentence").textContent,
    marks, keys,
    cells: [...document.querySelectorAll("#array .cell.sorted")].map((c) => Number(c.dataset.slot)),
    squares: [...document.querySelectorAll('#tree g[data-mark="sorted"] rect.shape')].length,
    edges: document.querySelectorAll("#tree .edges > *").length,
    name: document.getElementById("tree").getAttribute("aria-label"),
  };
}

test("the sorted part is drawn, and named, apart from the heap, its boundary moving left a slot a round", async () => {
  await sort(page, PROGRAM);
  const steps = await everyStep(page, look);
  const n = PROGRAM.length;
  let boundary = n + 1;
  for (const [i, s] of steps.entries()) {
    const where = `step ${i + 1} (${s.kind})`;
    if (s.kind === "store") boundary -= 1;
    const sorted = Object.keys(s.marks).filter((k) => s.marks[k] === "sorted").map(Number);
    const want = Array.from({ length: n + 1 - boundary }, (_, k) => boundary + k);
    assert.deepEqual(sorted, want, where);
    assert.deepEqual(s.cells, want, `${where}: the array's sorted cells`);
    assert.equal(s.squares, want.length, `${where}: sorted keys are squares`);
    // The tree's edges reach only slots 2..boundary − 1: none hangs a sorted slot.
    assert.equal(s.edges, Math.min(boundary - 1, n) - 1, `${where}: edges`);
    if (want.length) {
      const sortedKeys = want.map((k) => s.keys[k]);
      assert.deepEqual(sortedKeys, [...sortedKeys].sort((a, b) => a - b), `${where}: ascending`);
      const heapKeys = Object.keys(s.keys).map(Number).filter((k) => k < boundary && s.marks[k] !== "hole" && !Number.isNaN(s.keys[k]));
      if (s.kind === "store") for (const k of heapKeys) assert.ok(s.keys[k] <= sortedKeys[0], `${where}: slot ${k} above the sorted part`);
      const span = want.length === 1 ? `slot ${want[0]}` : `slots ${want[0]} to ${n}`;
      // Its keys with their tags, as a screen reader hears them: "3, tagged b".
      assert.ok(s.name.replace(/, tagged \w+/g, "").endsWith(`Sorted, ${span}: ${sortedKeys.join(", ")}.`), `${where}: ${s.name}`);
    } else {
      assert.ok(!s.name.includes("Sorted"), where);
    }
  }
  assert.equal(boundary, 2, "n − 1 rounds, the last storing into slot 2");
  assert.ok(await page.locator('#legend li[data-mark="sorted"]').count() === 1, "the legend names the sorted mark");
  // Every store says why the largest goes to slot m; the last, which ends the sort, says so.
  const stores = steps.filter((x) => x.kind === "store");
  for (const s of stores.slice(0, -1)) assert.match(s.sentence, /is stored in slot m = (\d+)[,.].*Why there: .*given up slot \1/, s.sentence);
  assert.match(stores.at(-1).sentence, /is stored in slot m = 2, and the sort is done\./);
});

test("each step lights the statement that decided it, and only lines that ran; every line that ran is marked", async () => {
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  await sort(page, [5, 5, -1, 3, 5, 0, -1, 8, 2, 9, 5]);
  assertDecided(await everyStep(page, litLines), DECIDES, header);
});

test("a link restores the view, the keys and the step, in either language; Undo brings the keys before back", async () => {
  const keys = [9, 1, 8, 2, 7, 3];
  await sort(page, [4, 4, 1]);
  await sort(page, keys);
  for (let i = 0; i < 17; i++) await button(page, "Next step").click();
  const hash = await page.evaluate(() => location.hash);
  assert.equal(hash, keysLink(VIEW, keys, { step: 18 }));
  const seen = async (p) => ({ line: await p.locator("#step-line").textContent(), cells: await cells(p), tree: await treeName(p) });
  const here = await seen(page);
  const { page: other } = await open({ hash });
  assert.deepEqual(await seen(other), here);
  // The same link in Korean: the same step, its words Korean.
  const { page: ko } = await open({ hash: hash.replace("lang=en", "lang=ko") });
  assert.deepEqual(await cells(ko), here.cells);
  assert.match(await ko.locator("#step-line").textContent(), / 18단계 · /);
  assert.equal(await viewButton(ko, VIEW).getAttribute("aria-pressed"), "true");
  assert.equal(await viewButton(ko, VIEW).textContent(), view.words.ko.label);
  await button(page, "Undo").click();
  await last(page);
  assert.deepEqual((await cells(page)).map((c) => Number(c.key)), [1, 4, 4]);
});

test("in Korean, every step is said in Korean, with no English word and nothing missing", async () => {
  const { page: ko } = await open({ query: "?lang=ko" });
  await viewButton(ko, VIEW).click();
  const said = await everyStep(ko, () => document.getElementById("sentence").textContent);
  for (const s of said) {
    assert.ok(!/undefined|NaN|null|\b(slot|the|is|and)\b/.test(s), s);
    assert.match(s, /[가-힣]/, s);
  }
  assert.match(said.at(-1), /키가 1번부터 10번 칸까지 오름차순입니다: 2, 3ᵃ, 3ᵇ, 5, 8, 9, 11, 15, 20, 22\./);
  assert.ok(said.some((s) => s.includes("왜 그 칸일까요?")), "no store says why");
});

test("practice asks where the largest is, which key is placed again and where it sinks, and scores the right answers", async () => {
  const keys = [6, 2, 9, 4];
  const { page: p } = await open({ hash: keysLink(VIEW, keys) });
  await p.getByRole("switch", { name: "Practice" }).click();
  // HeapSort's rounds, worked out here: the largest key is at the root,
  // round r gives up the heap's last slot, m = n + 1 − r, whose key is
  // placed again, and sinks as the header's Sink does.
  let round = 0;
  const asked = await practise(p, (q) => {
    if (/takes the largest key of the heap, x\. Click the slot it is in\./.test(q.sentence)) { round += 1; return { slot: 1 }; }
    if (/Which key must be placed again\?/.test(q.sentence)) return { slot: keys.length + 1 - round };
    const sunk = sinkAnswer(q);
    if (sunk) return sunk;
    throw new Error(`a question the test does not know: ${q.sentence}`);
  });
  const questions = asked.map((a) => a.question);
  assert.equal(round, keys.length - 1, questions.join("\n"));
  assert.ok(questions.some((q) => /Which key must be placed again\?/.test(q)), questions.join("\n"));
  assert.ok(questions.some((q) => /is held aside and the hole is slot/.test(q)), questions.join("\n"));
  for (const a of asked) assert.match(a.said, /^Right\. /, `${a.question} → slot ${a.clicked}: ${a.said}`);
  assert.equal(await p.locator("#score").textContent(), `Practice: ${questions.length} of ${questions.length} right`);
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

test("axe-core finds no serious or critical violation in the view, in either language and scheme", async () => {
  for (const [lang, colorScheme] of [["en", "light"], ["ko", "dark"]]) {
    const { page: p } = await open({ hash: keysLink(VIEW, PROGRAM, { lang, step: 45 }), colorScheme });
    await p.evaluate(axeSource);
    const result = await p.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    const bad = result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id);
    assert.deepEqual(bad, [], `${lang}, ${colorScheme}`);
  }
});

test("the handout gives the whole array after the build and after each round, the last ascending", async () => {
  // The build names the keys it is given, in order.
  for (const [lang, name, heading] of [["en", "Handout", `Operation 1: Build a heap of 10 keys: ${PROGRAM.join(", ")}`],
                                       ["ko", "학습지", `연산 1: 키 10개로 힙 만들기: ${PROGRAM.join(", ")}`]]) {
    const { page: p } = await open({ hash: keysLink(VIEW, PROGRAM, { lang }) });
    await p.evaluate(() => { window.print = () => {}; });
    await button(p, name).click();
    await p.emulateMedia({ media: "print" });
    const [worksheet, answers] = await p.evaluate(() => [...document.querySelectorAll("#handout-print .half")].map((h) =>
      [...h.querySelectorAll(".item")].map((i) => ({ heading: i.querySelector("h3").textContent,
                                                     cells: [...i.querySelectorAll("td")].map((t) => t.textContent) }))));
    // One item an operation: nothing written cuts the run otherwise.
    assert.equal(answers.length, PROGRAM.length, lang);
    assert.equal(answers[0].heading, heading);
    assert.ok(worksheet.every((item) => item.cells.length === PROGRAM.length && item.cells.every((c) => c === "")), lang);
    const arrays = answers.map((item) => item.cells.map(Number));
    assert.ok(arrays.every((a) => a.length === PROGRAM.length), `${lang}: an array cut to its heap`);
    assert.deepEqual(arrays.at(-1), [...PROGRAM].sort((a, b) => a - b), lang);
    // After round m, slots m..n hold the n − m + 1 largest keys, ascending.
    arrays.slice(1).forEach((a, r) => {
      const m = PROGRAM.length - r;
      assert.deepEqual(a.slice(m - 1), [...PROGRAM].sort((x, y) => x - y).slice(m - 1), `${lang}, round m = ${m}`);
    });
  }
});

test("the run's first sink sets the hole beside a textbook's swap, once, in both languages", async () => {
  // The build's first: slot 4's 3ᵇ, with 22 moving up past it.
  assert.deepEqual(await swapNoted(keysLink(VIEW, PROGRAM), ["sink"]), { en: ["3ᵇ", "22"], ko: ["3ᵇ", "22"] });
  // Keys that are a heap already: the build sinks nothing, and the first move is round m = 4's: 2 up past 1ᵇ.
  assert.deepEqual(await swapNoted(keysLink(VIEW, [3, 2, 1, 1]), ["sink"]), { en: ["1ᵇ", "2"], ko: ["1ᵇ", "2"] });
});
