// SPDX-License-Identifier: MIT
// The Build heap view: MaxHeap::Build stepped on the learner's keys, beside
// the same keys inserted one by one. Held to the engine built natively (its
// moves and counts), to the header built natively (the arrays), to the
// header's own lines (what is lit), to the bounds, and to the rules of the
// build worked out here on their own (which slot is sunk, which child moves).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { SOURCE, button, cells, done, everyStep, last, native, open, pageUrl, stepLine } from "./helpers.mjs";

after(done);

// The native engine's replies to one run, one a line.
const stepper = (...args) => execFileSync(process.env.STEPPER, args, { encoding: "utf8", maxBuffer: 1 << 26 })
  .trim().split("\n").map((l) => JSON.parse(l));
const moves = (op) => op.events.filter((e) => e.did !== "line" && e.did !== "less").length;
const log2 = (n) => Math.floor(Math.log2(n));
const upTo = (n) => Array.from({ length: n }, (_, i) => i + 1);
const link = (keys, lang = "en", step = 1) => `#view=buildheap&lang=${lang}&keys=${keys.join(",")}&step=${step}`;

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

// Run in the page: what each step says and shows, and the Counts rows.
function look() {
  return {
    kind: document.getElementById("sentence").dataset.kind,
    sentence: document.getElementById("sentence").textContent,
    line: document.getElementById("step-line").textContent,
    rows: [...document.querySelectorAll("#counts-body tr")].map((tr) => [...tr.querySelectorAll("td")]
      .map((td) => td.textContent.match(/^([\d,]+) \(≤ ([\d,]+)\)$/).slice(1).map((n) => Number(n.replace(/,/g, ""))))),
    bound: document.getElementById("counts-bound").textContent,
    name: document.getElementById("tree").getAttribute("aria-label"),
  };
}

let page;
before(async () => {
  ({ page } = await open());
});

for (const c of CASES) {
  test(`${c.name}: the moves, arrays and counts are the engine's and the header's, within their bounds`, async () => {
    const n = c.keys.length;
    await page.goto(pageUrl("", link(c.keys)));
    await page.waitForSelector("body[data-ready=true]");
    const steps = await everyStep(page, look);
    const built = stepper("heap", String(n), `b${c.keys.join(",")}`).at(-1);
    const inserts = stepper("heap", String(n), `m${c.keys.join(",")}`).at(-1).operations;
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
  await page.goto(pageUrl("", link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1])));
  await page.waitForSelector("body[data-ready=true]");
  const steps = await everyStep(page, look);
  assert.ok(steps.some((s) => /7ᵃ|7ᵇ|4ᶜ/.test(s.sentence)), "no key is tagged");
  const equal = steps.find((s) => /hold equal keys/.test(s.sentence));
  assert.match(equal.sentence, /slots 2·(\d+) = (\d+) and 2·\1\+1 = \d+, hold equal keys, (\d+)\S* and \3\S*: of two equal children the left one, slot \2, is taken/);
  assert.ok(steps.some((s) => s.kind === "rest" && /holds an equal/.test(s.sentence)), "no key stopped by an equal child");
});

// The statement that decides each kind of step: where it compared keys, and where it compared none.
const C = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`);
const STOP = C("if (!(key < heap[j].key)) {");
const DECIDES = {
  lay: [null, C("slots[slot++] = *first;")],
  aside: [null, C("const Element<Type> x = heap[i];"), C("for (std::size_t i = n / 2; i >= 1; --i) {")],
  sink: [STOP, null, C("heap[i] = heap[j];")],
  rest: [STOP, C("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {"), C("heap[SinkFrom(heap, n, x.key, i)] = x;")],
};

// Run in the page: the step's kind, the lines its operation ran, the comparisons so far, what is lit and marked.
function lit() {
  const text = (li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent });
  const anchors = Engine.sourceCode().anchors;
  const op = operations()[0];
  return {
    kind: document.getElementById("sentence").dataset.kind,
    compared: Number(document.querySelector("#counts-body td")?.textContent.match(/^(\d+)/)[1] ?? 0),
    opLines: [...new Set(op.events.map((e) => anchors[e.line].line))],
    lit: [...document.querySelectorAll('#code-lines [aria-current="true"]')].map(text),
    ran: [...document.querySelectorAll("#code-lines li.ran")].map(text),
  };
}

test("each step lights the header's line that decided it, marks the others it ran, and every line that ran is marked", async () => {
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  for (const keys of [PROGRAM, [4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1]]) {
    await page.goto(pageUrl("", link(keys)));
    await page.waitForSelector("body[data-ready=true]");
    const steps = await everyStep(page, lit);
    const marked = new Set();
    for (const [i, s] of steps.entries()) {
      const where = `${keys.length} keys, step ${i + 1} (${s.kind})`;
      if (i === 0) { assert.deepEqual([...s.lit, ...s.ran], [], where); continue; }
      const [ifCompared, ifNot, also] = DECIDES[s.kind];
      const statement = s.compared > steps[i - 1].compared ? ifCompared : ifNot;
      assert.ok(statement, `${where}: ${s.compared > steps[i - 1].compared ? "compared keys" : "compared none"}, which it cannot`);
      assert.equal(s.lit.length, 1, where);
      assert.match(s.lit[0].text.trim(), statement, where);
      if (also) assert.ok(s.ran.some((l) => also.test(l.text.trim())), `${where}: ${also} ran and is not marked`);
      for (const l of [...s.lit, ...s.ran]) {
        assert.equal(l.text, header[l.number - 1], `${where}: line ${l.number} is not the header's`);
        assert.ok(s.opLines.includes(l.number), `${where}: line ${l.number} is marked but did not run`);
        marked.add(l.number);
      }
    }
    assert.deepEqual([...marked].sort(), [...steps[1].opLines].sort());
  }
});

// Run in the page: the question, and each slot's key as drawn.
function question() {
  const slots = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    const key = g.querySelector("text.key");
    slots[g.dataset.slot] = key ? Number(key.textContent) : null;
  }
  return { sentence: document.getElementById("sentence").textContent, slots,
           end: document.getElementById("next").getAttribute("aria-disabled") === "true" };
}

test("practice: which slot is sunk next, and which child moves up or whether the key stays, answered by the build's rules", async () => {
  await page.goto(pageUrl("", link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 12, 1, 9])));
  await page.waitForSelector("body[data-ready=true]");
  await page.keyboard.press("p");
  let next = 7;  // the last parent of 14 slots, whose only child is slot 14
  const asked = [];
  for (;;) {
    if ((await page.evaluate(question)).end) break;
    await button(page, "Next step").click();
    const q = await page.evaluate(question);
    if (!q.sentence.startsWith("Your turn:")) continue;
    const s = q.slots;
    let slot;
    let m;
    if (/which slot does BuildSlots sink next/.test(q.sentence)) {
      slot = next--;
    } else if ((m = q.sentence.match(/(-?\d+) is held aside and the hole is slot (\d+)\. (?:Does its only child, slot (\d+),|Which child moves up into the hole, slot (\d+) or slot (\d+),)/))) {
      const [key, hole] = [Number(m[1]), Number(m[2])];
      const [left, right] = m[3] ? [Number(m[3]), null] : [Number(m[4]), Number(m[5])];
      // The larger child, the left of two equal; it moves up only when strictly larger than the key.
      const child = right !== null && s[left] < s[right] ? right : left;
      slot = key < s[child] ? child : hole;
    } else {
      throw new Error(`a question the test does not know: ${q.sentence}`);
    }
    await page.locator(`#tree g[data-slot="${slot}"]`).click();
    asked.push({ question: q.sentence, said: await page.locator("#sentence").textContent() });
  }
  assert.equal(next, 0, "not every parent was asked about");
  assert.ok(asked.some((a) => /Which child moves up/.test(a.question)) && asked.some((a) => /only child/.test(a.question)));
  for (const a of asked) assert.match(a.said, /^Right\. /, `${a.question} → ${a.said}`);
  assert.equal(await page.locator("#score").textContent(), `Practice: ${asked.length} of ${asked.length} right`);
  await page.keyboard.press("p");
});

test("own keys by Build or Enter, the link that restores them and the step, Undo, and too many keys refused", async () => {
  await page.goto(pageUrl());
  await page.waitForSelector("body[data-ready=true]");
  await button(page, "Build heap").click();
  assert.match(await stepLine(page), /^Step 1 of 26 /);
  const keys = page.getByLabel("Keys", { exact: true });
  await keys.fill("9 -4 9 0 31 2");
  await button(page, "Build").click();
  for (let i = 0; i < 5; i++) await button(page, "Next step").click();
  const hash = await page.evaluate(() => location.hash);
  assert.equal(hash, "#view=buildheap&lang=en&keys=9,-4,9,0,31,2&step=6");
  const seen = { line: await stepLine(page), sentence: await page.locator("#sentence").textContent(), cells: await cells(page) };
  const { page: other } = await open({ hash });
  assert.deepEqual({ line: await stepLine(other), sentence: await other.locator("#sentence").textContent(), cells: await cells(other) }, seen);
  await other.context().close();
  await keys.fill("1 2 3");
  await keys.press("Enter");
  assert.match(await stepLine(page), /^Step 1 of \d+ · before the first of 1 operations/);
  assert.equal(await page.evaluate(() => location.hash), "#view=buildheap&lang=en&keys=1,2,3&step=1");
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
  await page.goto(pageUrl("", link(PROGRAM, "en", 26)));
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("link", { name: "Open these inserts in the heap view" }).click();
  await page.waitForFunction(() => location.hash.startsWith("#view=heap&"));
  assert.equal(await page.evaluate(() => location.hash), `#view=heap&lang=en&capacity=10&ops=${PROGRAM.join(",")}&step=1`);
  assert.equal(await button(page, "maxheap_walk").getAttribute("aria-pressed"), "true");
  await last(page);
  assert.deepEqual((await cells(page)).map((x) => Number(x.key)), native(10, PROGRAM.map((k) => `i${k}`)).at(-1));
  await page.goto(pageUrl("", link(PROGRAM, "en", 26)));
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("link", { name: "Build 63 ascending keys" }).click();
  await page.waitForFunction(() => location.hash.includes("keys=1,2,3,"));
  assert.match(await stepLine(page), /^Step 1 of 183 /);
  await last(page);
  assert.match(await page.locator("#counts").textContent(), /The gap shows from about a dozen keys, most with ascending ones/);
});

test("in Korean: every step said, the view and its button named, the counts and links in Korean", async () => {
  await page.goto(pageUrl("", link([4, 7, 4, 4, 7, 7, 4, 1, 7, 4, 4, 7, 1], "ko")));
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(await page.locator("#view-buildheap").textContent(), "힙 만들기");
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
    await page.goto(pageUrl("", link(PROGRAM, lang, 16)));
    await page.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await violations(), []);
    await page.keyboard.press("p");
    await page.locator("#next").click();
    assert.deepEqual(await violations(), []);
    await page.keyboard.press("p");
  });
}
