// SPDX-License-Identifier: MIT
// The Build heap view: MaxHeap::Build stepped on the learner's keys, beside
// the same keys inserted one by one. Held to the engine built natively (its
// moves and counts), to the header built natively (the arrays), to the
// header's own lines (what is lit), to the bounds, and to the rules of the
// build worked out here on their own (which slot is sunk, which child moves).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { assertDecided, litLines, practise, sinkAnswer, swapNoted } from "../../../tests/checks.mjs";
import { SOURCE, button, cells, done, everyStep, keysLink, last, look, native, nativeReplies, open, openAt,
         stepLine, viewButton } from "../../../tests/helpers.mjs";
import { DECIDES } from "./decides.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

const moves = (op) => op.events.filter((e) => e.did !== "line" && e.did !== "less").length;
const log2 = (n) => Math.floor(Math.log2(n));
const upTo = (n) => Array.from({ length: n }, (_, i) => i + 1);
const link = (keys, lang = "en", step = 1) => keysLink(VIEW, keys, { lang, step });

const PROGRAM = [5, 3, 11, 3, 15, 2, 8, 22, 20, 9];
// Each list shows something the others do not; `build` and `inserts` are
// comparisons counted by hand where the gap is the point.
const CASES = [
  { name: "maxheap_walk's ten keys", keys: PROGRAM, build: 15, inserts: 16 },
  { name: "63 ascending keys, every insert climbing to the root", keys: upTo(63), build: 114, inserts: 258 },
  { name: "descending keys, a heap already: nothing moves", keys: upTo(20).reverse() },
  { name: "many equal keys", keys: [4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1] },
  { name: "one key: no parent", keys: [42] },
  { name: "two keys: one parent, one child", keys: [1, 2] },
];

let page;
before(async () => {
  ({ page } = await open());
});

for (const c of CASES) {
  test(`${c.name}: the moves, arrays and counts are the engine's and the header's, within their bounds`, async () => {
    const n = c.keys.length;
    await openAt(page, link(c.keys));
    const steps = await everyStep(page, look);
    // The build, on a heap just big enough, and the same keys inserted one by one into another.
    const { operations: [built], inserts } = nativeReplies(VIEW, ["run", ...c.keys].join(","))[0];
    // A step a key moves, and the first.
    assert.equal(steps.length, 1 + moves(built));
    const shown = (await cells(page)).map((x) => Number(x.key));
    assert.deepEqual(shown, built.events.filter((e) => e.slots).at(-1).slots.slice(1));
    assert.deepEqual(shown, native(n, [`b${c.keys.join(",")}`]).at(-1));
    // At the end: the build's counts, and the inserts', against 2n and 3n, and Σ⌊log₂ i⌋ and Σ(⌊log₂ i⌋ + 1).
    const [op, , beside] = steps.at(-1).rows;
    const climbs = upTo(n).reduce((s, i) => s + log2(i), 0);
    assert.deepEqual(op, [[built.counts.comparisons, 2 * n], [built.counts.copies, 3 * n]]);
    const sum = (k) => inserts.reduce((s, o) => s + o.counts[k], 0);
    assert.deepEqual(beside, [[sum("comparisons"), climbs], [sum("copies"), climbs + n]]);
    assert.ok(op[0][0] <= op[0][1] && op[1][0] <= op[1][1] && beside[0][0] <= beside[0][1], JSON.stringify(steps.at(-1).rows));
    if (c.build !== undefined) assert.deepEqual([op[0][0], beside[0][0]], [c.build, c.inserts]);
    // The counts grow step by step to the engine's.
    for (let i = 1; i < steps.length; i++) {
      const [was, now] = [steps[i - 1].rows[0] ?? [[0], [0]], steps[i].rows[0]];
      assert.ok(now[0][0] >= was[0][0] && now[1][0] === was[1][0] + 1, `step ${i + 1}: ${JSON.stringify([was, now])}`);
    }
    // Slots n/2 down to 1 are sunk, each named; the leaves above n/2 are said to need nothing.
    const sunk = steps.filter((s) => s.kind === "aside").map((s) => Number(s.sentence.match(/(?:sinks|last parent,) slot (?:\d+\/2 = )?(\d+)/)[1]));
    assert.deepEqual(sunk, upTo(Math.floor(n / 2)).reverse());
    // Each comparison and move of a sink names the slot it sinks.
    let sinking = null;
    for (const s of steps) {
      if (s.kind === "aside") sinking = s.sentence.match(/slot (?:\d+\/2 = )?(\d+)[:.]/)[1];
      if (s.kind === "sink" || s.kind === "rest") assert.match(s.sentence, new RegExp(`^Sinking slot ${sinking}'s `), s.sentence);
    }
    const leaves = Math.floor(n / 2) + 1 === n ? `Slot ${n} is a leaf` : `Slots ${Math.floor(n / 2) + 1} to ${n} are leaves`;
    if (n > 1) assert.match(steps.find((s) => s.kind === "aside").sentence, new RegExp(`${leaves}: .*nothing is done for them`));
    assert.match(steps.at(-1).sentence, n === 1 ? /no parent to sink/ : new RegExp(`a heap now: .*the largest key, ${Math.max(...c.keys)}\\S*, is in slot 1\\.$`));
    assert.equal(steps.filter((s) => s.kind === "lay").length, n);
    // A screen reader hears an array being built, and a heap once Build has returned.
    assert.ok(steps.slice(1, -1).every((s) => s.name.startsWith("Not yet built: ")), steps[1].name);
    assert.match(steps.at(-1).name, /^Built: the array is a heap\. Max-heap/);
    for (const [i, s] of steps.entries()) assert.ok(!/undefined|NaN|null/.test(s.sentence), `step ${i + 1}: ${s.sentence}`);
  });
}

test("ties: equal keys are told apart by their tags, and the left of two equal children is taken", async () => {
  await openAt(page, link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1]));
  const steps = await everyStep(page, look);
  assert.ok(steps.some((s) => /7ᵃ|7ᵇ|4ᶜ/.test(s.sentence)), "no key is tagged");
  const equal = steps.find((s) => /hold equal keys/.test(s.sentence));
  assert.match(equal.sentence, /slots 2·(\d+) = (\d+) and 2·\1\+1 = \d+, hold equal keys, (\d+)\S* and \3\S*: of two equal children the left one, slot \2, is taken/);
  assert.ok(steps.some((s) => s.kind === "rest" && /holds an equal/.test(s.sentence)), "no key stopped by an equal child");
});

test("each step lights the header's line that decided it, marks the others it ran, and every line that ran is marked", async () => {
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  for (const keys of [PROGRAM, [4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1]]) {
    await openAt(page, link(keys));
    const steps = await everyStep(page, litLines);
    assertDecided(steps, DECIDES, header, { label: `${keys.length} keys, ` });
    assert.ok(steps.slice(1).every((s) => s.op === 1), "the build is not the run's one operation");
  }
});

test("practice: which slot is sunk next, and which child moves up or whether the key stays, answered by the build's rules", async () => {
  await openAt(page, link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 12, 1, 9]));
  await page.keyboard.press("p");
  let next = 7;  // the last parent of 14 slots, whose only child is slot 14
  const asked = await practise(page, (q) => {
    if (/which slot does BuildSlots sink next/.test(q.sentence)) return { slot: next--, tie: false };
    const sunk = sinkAnswer(q);
    if (!sunk) throw new Error(`a question the test does not know: ${q.sentence}`);
    return sunk;
  });
  assert.equal(next, 0, "not every parent was asked about");
  assert.ok(asked.some((a) => /Which child moves up/.test(a.question)) && asked.some((a) => /only child/.test(a.question)));
  for (const a of asked) assert.match(a.said, /^Right\. /, `${a.question} → ${a.said}`);
  assert.equal(await page.locator("#score").textContent(), `Practice: ${asked.length} of ${asked.length} right`);
  await page.keyboard.press("p");
});

test("own keys by Build or Enter, the link that restores them and the step, Undo, and too many keys refused", async () => {
  await openAt(page, "");
  await viewButton(page, VIEW).click();
  assert.match(await stepLine(page), /^Step 1 of 26 /);
  const keys = page.getByLabel("Keys", { exact: true });
  await keys.fill("9 -4 9 0 31 2");
  await button(page, "Build").click();
  for (let i = 0; i < 5; i++) await button(page, "Next step").click();
  const hash = await page.evaluate(() => location.hash);
  assert.equal(hash, link([9, -4, 9, 0, 31, 2], "en", 6));
  const seen = { line: await stepLine(page), sentence: await page.locator("#sentence").textContent(), cells: await cells(page) };
  const { page: other } = await open({ hash });
  assert.deepEqual({ line: await stepLine(other), sentence: await other.locator("#sentence").textContent(), cells: await cells(other) }, seen);
  await other.context().close();
  await keys.fill("1 2 3");
  await keys.press("Enter");
  assert.match(await stepLine(page), /^Step 1 of \d+ · before the first of 1 operations/);
  assert.equal(await page.evaluate(() => location.hash), link([1, 2, 3]));
  await button(page, "Undo").click();
  assert.deepEqual(await cells(page), seen.cells);
  assert.equal(await stepLine(page), seen.line);
  const before = await stepLine(page);
  await keys.fill(upTo(64).join(" "));
  await button(page, "Build").click();
  assert.equal(await page.locator("#alert").textContent(), "64 keys: this view takes at most 63.");
  assert.equal(await stepLine(page), before);
  await keys.fill("");
});

test("the inserts' run opens in the heap view, and the ascending preset in this one", async () => {
  await openAt(page, link(PROGRAM, "en", 26));
  await page.getByRole("link", { name: "Open these inserts in the heap view" }).click();
  await page.waitForFunction(() => location.hash.startsWith("#view=heap&"));
  assert.equal(await page.evaluate(() => location.hash), `#view=heap&lang=en&capacity=10&ops=${PROGRAM.join(",")}&step=1`);
  assert.equal(await viewButton(page, "heap").getAttribute("aria-pressed"), "true");
  await last(page);
  assert.deepEqual((await cells(page)).map((x) => Number(x.key)), native(10, PROGRAM.map((k) => `i${k}`)).at(-1));
  await openAt(page, link(PROGRAM, "en", 26));
  await page.getByRole("link", { name: "Build 63 ascending keys" }).click();
  await page.waitForFunction(() => location.hash.includes("keys=1,2,3,"));
  assert.match(await stepLine(page), /^Step 1 of 183 /);
  await last(page);
  assert.match(await page.locator("#counts").textContent(), /The gap shows from about a dozen keys, most with ascending ones/);
});

test("in Korean: every step said, the view and its button named, the counts and links in Korean", async () => {
  await openAt(page, link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1], "ko"));
  assert.equal(await viewButton(page, VIEW).textContent(), "힙 만들기");
  assert.equal(await page.locator("#act").textContent(), "만들기");
  const steps = await everyStep(page, look);
  for (const [i, s] of steps.entries()) {
    assert.match(s.sentence, /[가-힣]/, `step ${i + 1}`);
    assert.ok(!/undefined|NaN|null|\b(slot|the|is)\b/.test(s.sentence), `step ${i + 1}: ${s.sentence}`);
  }
  assert.match(steps.find((s) => s.kind === "aside").sentence, /7번부터 13번 칸은 잎입니다/);
  assert.match(steps.at(-1).bound, /Σ⌊log₂ i⌋ = 28번/);
  assert.ok(await page.getByRole("link", { name: "이 삽입을 힙 보기에서 열기" }).isVisible());
});

test("the handout's worksheet names the keys to build from, and its answer key is the header's heap of them", async () => {
  const keys = [9, 4, 9, 1, 30, 2, 17];
  const { page: sheet } = await open({ hash: link(keys), width: 794, height: 1123 });
  await sheet.evaluate(() => { window.print = () => {}; });
  await button(sheet, "Handout").click();
  await sheet.emulateMedia({ media: "print" });
  const halves = await sheet.evaluate(() => [...document.querySelectorAll("#handout-print .half")].map((half) => ({
    headings: [...half.querySelectorAll(".item h3")].map((h) => h.textContent),
    cells: [...half.querySelectorAll(".item td")].map((td) => td.textContent),
  })));
  assert.equal(halves.length, 2);
  for (const half of halves) assert.deepEqual(half.headings, ["Operation 1: Build from 7 keys: 9, 4, 9, 1, 30, 2, 17"]);
  assert.ok(halves[0].cells.every((c) => c === ""), "the worksheet gives the answer away");
  assert.deepEqual(halves[1].cells.map(Number), native(7, [`b${keys.join(",")}`]).at(-1));
  await sheet.context().close();
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
for (const lang of ["en", "ko"]) {
  test(`axe-core finds no serious or critical violation in a sink, with a question asked too (${lang})`, async () => {
    const violations = async () => {
      if (!(await page.evaluate(() => Boolean(window.axe)))) await page.evaluate(axeSource);
      const r = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
      return r.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id);
    };
    await openAt(page, link(PROGRAM, lang, 16));
    assert.deepEqual(await violations(), []);
    await page.keyboard.press("p");
    await page.locator("#next").click();
    assert.deepEqual(await violations(), []);
    await page.keyboard.press("p");
  });
}

test("the run's first sink sets the hole beside a textbook's swap, once, in both languages", async () => {
  // Slot 4's 3ᵇ is the first key to sink: 22 moves up past it.
  assert.deepEqual(await swapNoted(link(PROGRAM), ["sink"]), { en: ["3ᵇ", "22"], ko: ["3ᵇ", "22"] });
  // Where every parent stays, there is no move to set beside a swap.
  assert.deepEqual(await swapNoted(link(upTo(20).reverse()), ["sink"]), { en: null, ko: null });
});
