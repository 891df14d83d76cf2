// SPDX-License-Identifier: MIT
// Change key and Remove slot in the heap view: typed through the page's own
// controls, each one's final array is the header's and its replies the
// native engine's; a slot outside the heap is refused, named, and changes
// nothing; links carry them and refuse a slot the run has not got; each
// step lights a line of ChangeKey, DeleteAt or Place that ran and stays
// within its bound; in both languages.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { assertDecided, litLines } from "../../../tests/checks.mjs";
import { SOURCE, arrayKeys, button, done, everyStep, exactly, last, native, nativeReplies, open, program, shownOps,
         state } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

// The native engine's replies to the operations, as native_display takes
// them (i<key>, r, c<slot>:<key>, d<slot>), on a heap of `capacity`.
const nativeEngine = (capacity, ops) => nativeReplies(VIEW, `reset,${capacity}`, ...ops.map((op) =>
  op === "r" ? "remove" : op[0] === "i" ? `insert,${op.slice(1)}` : op[0] === "c" ? `changeKey,${op.slice(1).replace(":", ",")}`
    : `deleteAt,${op.slice(1)}`)).slice(1);

// Each operation typed: i<key> into Keys and Insert, r Remove largest,
// c<slot>:<key> the key into Keys and the slot into Slot and Change key, d<slot> Remove slot.
async function type(page, op) {
  if (op === "r") {
    await button(page, "Remove largest").click();
  } else if (op[0] === "i") {
    await page.getByLabel("Keys", { exact: true }).fill(op.slice(1));
    await button(page, "Insert").click();
  } else {
    const [slot, key] = op.slice(1).split(":");
    await page.getByLabel("Slot", { exact: true }).fill(slot);
    if (op[0] === "c") await page.getByLabel("Keys", { exact: true }).fill(key);
    await button(page, op[0] === "c" ? "Change key" : "Remove slot").click();
  }
  assert.equal(await page.locator("#alert").textContent(), "", `${op} was refused`);
  await last(page);
}

async function typed(page, capacity, ops) {
  await page.getByLabel("Capacity", { exact: true }).fill(String(capacity));
  await button(page, "Reset").click();
  const arrays = [];
  for (const op of ops) {
    await type(page, op);
    arrays.push(await arrayKeys(page));
  }
  return arrays;
}

// Equal keys, a climb to the root, a key that stays, sinks from the root and
// from inside, a climb after DeleteAt, the last slot removed, the only key.
const OPS = ["i7", "i7", "i3", "i9", "i9", "i1", "i7", "i3", "i8", "i2",
             "c10:20", "c1:0", "c3:3", "d2", "d9", "c4:7", "d1", "c7:12", "d5", "i5", "c6:-4",
             "r", "r", "r", "r", "r", "d2", "c1:6", "d1"];

test("typed Change key and Remove slot: each array the header's, each reply the native engine's, one step a copy", async () => {
  const { page, problems } = await open();
  const arrays = await typed(page, 12, OPS);
  const wanted = native(12, OPS);
  OPS.forEach((op, i) => assert.deepEqual(arrays[i], wanted[i], `after operation ${i + 1}, ${op}`));
  const shown = await page.evaluate(() => {
    const { page: state } = heapStepper;
    return state.runs[state.view.id].ops.map((op, i) => ({ op, steps: state.opLast[i + 1] - state.opFirst[i + 1] + 1 }));
  });
  const replies = nativeEngine(12, OPS);
  assert.equal(shown.length, replies.length);
  shown.forEach(({ op, steps }, i) => {
    assert.deepEqual(op, replies[i], `operation ${i + 1}, ${OPS[i]}: the page's reply is not the native engine's`);
    // A ChangeKey's or DeleteAt's every step is one key copied, and every copy a step.
    if (["changeKey", "deleteAt"].includes(op.kind)) assert.equal(steps, op.counts.copies, `operation ${i + 1}, ${OPS[i]}`);
  });
  // The run has what it was made to have.
  const kinds = shown.map(({ op }) => op.kind);
  assert.ok(kinds.includes("changeKey") && kinds.includes("deleteAt"));
  assert.deepEqual(arrays.at(-1), []);
  assert.deepEqual(problems, []);
});

// Slots the page refuses, typed into a heap of the ten keys of 7 7 3 9 9 1 7 3 8 2
// (and one empty): each named, and nothing changes.
const BAD = [
  ["Remove slot", "0", "", /^Slot 0 is outside the heap, which holds slots 1 to 10: nothing changed\.$/],
  ["Remove slot", "11", "", /^Slot 11 is outside the heap, which holds slots 1 to 10/],
  ["Change key", "-3", "5", /^Slot -3 is outside the heap/],
  ["Change key", "2147483647", "5", /^Slot 2147483647 is outside the heap/],
  ["Remove slot", "x", "", /^Slot “x” is not a whole number\.$/],
  ["Change key", "", "5", /^Type a slot, a whole number\.$/],
  ["Remove slot", "1.5", "", /^Slot “1\.5” is not a whole number\.$/],
  ["Change key", "3", "", /^Type the new key in Keys: Change key takes one\.$/],
  ["Change key", "3", "4 5", /^Change key takes one new key; Keys holds 2\.$/],
  ["Change key", "3", "q", /^Item 1, “q”, is not an integer\.$/],
];

test("a slot outside the heap, or not a number, and Change key without one key: refused, named, nothing changes", async () => {
  const { page, problems } = await open();
  await typed(page, 12, OPS.slice(0, 10));
  await button(page, "Previous step").click();
  for (const [name, slot, keys, why] of BAD) {
    const before = { ...(await state(page)), ops: (await shownOps(page)).length,
                     undo: await page.evaluate(() => heapStepper.page.undo.length), hash: page.url() };
    await page.getByLabel("Slot", { exact: true }).fill(slot);
    await page.getByLabel("Keys", { exact: true }).fill(keys);
    await button(page, name).click();
    const where = `${name}, slot “${slot}”, keys “${keys}”`;
    assert.match(await page.locator("#alert").textContent(), why, where);
    assert.deepEqual({ ...(await state(page)), ops: (await shownOps(page)).length,
                       undo: await page.evaluate(() => heapStepper.page.undo.length), hash: page.url() }, before, where);
  }
  // The engine still holds the heap the page shows: the next operation is done on it.
  await page.getByLabel("Slot", { exact: true }).fill("10");
  await button(page, "Remove slot").click();
  await last(page);
  assert.deepEqual(await arrayKeys(page), native(12, [...OPS.slice(0, 10), "d10"]).at(-1));
  // An empty heap has no slot at all.
  await typed(page, 3, ["i1", "r"]);
  await page.getByLabel("Slot", { exact: true }).fill("1");
  await button(page, "Remove slot").click();
  assert.match(await page.locator("#alert").textContent(), /^Slot 1 is outside the heap, which is empty: nothing changed\.$/);
  assert.deepEqual(problems, []);
});

test("they go after the current step's operation, and Undo takes them back", async () => {
  const { page, problems } = await open();
  await typed(page, 12, ["i5", "i9", "i4", "i1"]);
  await page.evaluate(() => heapStepper.go(heapStepper.page.opLast[3]));
  const before = [await page.evaluate(() => location.hash), (await shownOps(page)).length];
  await page.getByLabel("Slot", { exact: true }).fill("2");
  await page.getByLabel("Keys", { exact: true }).fill("30");
  await button(page, "Change key").click();
  assert.match(await page.locator("#status").textContent(), /Adding after operation 3 dropped the operation that came after it/);
  assert.equal(await page.getByLabel("Keys", { exact: true }).inputValue(), "", "the new key stays in Keys");
  await last(page);
  assert.deepEqual(await arrayKeys(page), native(12, ["i5", "i9", "i4", "c2:30"]).at(-1));
  assert.match(page.url(), /&ops=5,9,4,c2:30&step=\d+$/);
  await button(page, "Undo").click();
  assert.deepEqual([await page.evaluate(() => location.hash), (await shownOps(page)).length], before);
  assert.deepEqual(problems, []);
});

test("links carry c<slot>:<key> and d<slot>, open them as typed, and refuse a slot the run has not got", async () => {
  const { page, problems } = await open();
  await typed(page, 12, OPS);
  await button(page, "Previous operation").click();
  await button(page, "Previous step").click();
  const hash = new URL(page.url()).hash;
  assert.match(hash, /&ops=7,7,3,9,9,1,7,3,8,2,c10:20,c1:0,c3:3,d2,d9,c4:7,d1,c7:12,d5,5,c6:-4,r,r,r,r,r,d2,c1:6,d1&step=\d+$/);
  const seen = await state(page);
  const other = await open({ hash });
  assert.deepEqual(await state(other.page), seen);
  assert.equal(new URL(other.page.url()).hash, hash);
  assert.deepEqual((await shownOps(other.page)).map((op) => op.counts), nativeEngine(12, OPS).map((op) => op.counts));
  // Refused, with the reason, and the program's run shown.
  for (const [ops, why] of [
    ["5,9,d3", "its operation 3, “d3”, names a slot outside the heap, which holds slots 1 to 2 there"],
    ["c1:4", "its operation 1, “c1:4”, names a slot outside the heap, which is empty there"],
    ["5,d0", "its operation 2, “d0”, names a slot outside the heap, which holds slots 1 to 1 there"],
    ["5,c1", "its operation 2, “c1”, is neither a key, r, c<slot>:<key> nor d<slot>"],
    ["5,cx:1", "its operation 2, “cx:1”, is neither a key, r, c<slot>:<key> nor d<slot>"],
    ["5,d", "its operation 2, “d”, is neither a key, r, c<slot>:<key> nor d<slot>"],
    ["5,c1:2147483648", "its operation 2, “c1:2147483648”, is neither a key, r, c<slot>:<key> nor d<slot>"],
  ]) {
    const { page: p } = await open({ hash: `#view=${VIEW}&lang=en&capacity=5&ops=${ops}&step=1` });
    assert.equal(await p.locator("#alert").textContent(),
                 `This link could not be opened (${why}), so the program's run is shown instead.`, ops);
    assert.match(await p.locator("#step-line").textContent(), /^Step 1 of 66 /, ops);
    // The engine was left for the run shown: an operation typed at its end is done on it.
    await last(p);
    await type(p, "d1");
    const run = await program(p);
    assert.deepEqual(await arrayKeys(p), native(run.capacity, [...run.ops, "d1"]).at(-1));
  }
  const ko = await open({ hash: `#view=${VIEW}&lang=ko&capacity=5&ops=5,9,d3&step=1` });
  assert.match(await ko.page.locator("#alert").textContent(), /3번째 연산 “d3”: 그때 힙 밖의 칸\(힙은 1번부터 2번 칸까지\)/);
  assert.deepEqual(problems, []);
});

// The statement that decides each kind of step of ChangeKey and DeleteAt,
// where it compared keys and where it compared none (any of a list; null:
// it never may).
const CLIMBS = exactly("if (i > 1 && slots[i / 2].key < x.key) {");
const WHILE = exactly("} while (i > 1 && slots[i / 2].key < x.key);");
const STOP = exactly("if (!(key < heap[j].key)) {");
const FOR = exactly("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {");
const DECIDES = {
  changeEnter: [null, exactly("Place(static_cast<std::size_t>(slot), Element<Type>{key});")],
  atOut: [null, exactly("x = slots[i];")],
  atAside: [null, exactly("const Element<Type> last = slots[static_cast<std::size_t>(count)];")],
  atLast: [null, exactly("if (i <= static_cast<std::size_t>(count)) {  // otherwise the last element itself left")],
  climb: [[CLIMBS, WHILE], null],
  rest: [WHILE, WHILE],
  sink: [STOP, null],
  // A leaf's loop test ends the sink after Place's climb test compared.
  restSink: [[STOP, FOR], FOR],
};
const slotOp = (s) => ["changeKey", "deleteAt"].includes(s.opKind);

test("each step lights the statement of ChangeKey, DeleteAt or Place that decided it, on the slots' code, and every line that ran", async () => {
  const { page, problems } = await open();
  await typed(page, 12, OPS);
  const header = readFileSync(join(SOURCE, "heap", "max_heap.h"), "utf8").split("\n");
  const steps = await everyStep(page, litLines);
  // The code pane shows the slots' functions for their operations, the others' for the rest.
  for (const [i, s] of steps.entries()) {
    if (s.opKind === null) continue;
    assert.deepEqual(s.functions, slotOp(s) ? ["ChangeKey", "DeleteAt", "Place", "SinkFrom", "SinkOneLevel"]
      : ["Insert", "DeleteMax", "Sink", "SinkOneLevel"], `step ${i + 1}, operation ${s.op}`);
  }
  // Whether a step compared keys, from the events it covers.
  const decided = assertDecided(steps, DECIDES, header, { only: slotOp, compared: (s) => s.comparedHere });
  // Both of Place's tests decide some step, and so does the sink's.
  for (const re of [CLIMBS, WHILE, STOP, FOR]) assert.ok([...decided].some((t) => re.test(t)), `${re} decides no step`);
  assert.deepEqual(problems, []);
});

test("their counts stay within their bounds, which a climb to the root reaches, and each names the way Place went", async () => {
  const { page, problems } = await open();
  await typed(page, 12, OPS);
  const steps = await everyStep(page, litLines);
  const ends = steps.filter((s, i) => ["changeKey", "deleteAt"].includes(s.opKind) && steps[i + 1]?.op !== s.op);
  assert.equal(ends.length, OPS.filter((op) => /^[cd]/.test(op)).length);
  for (const s of ends) {
    const [comparisons, most, copies, mostCopies] = s.counts.match(/\d+/g).slice(-4).map(Number);
    assert.ok(comparisons <= most && copies <= mostCopies, `${s.op}: ${s.counts}`);
    const n = Number(s.bound.match(/^n = (\d+)/)[1]);
    const log = Math.floor(Math.log2(n));
    const way = s.bound.match(/\((climbing|sinking|the last slot leaves)/)[1];
    const name = s.opKind === "changeKey" ? "ChangeKey" : "DeleteAt";
    const copiesMost = way === "the last slot leaves" ? 2 : log + (s.opKind === "changeKey" ? 2 : 3);
    const comparisonsMost = way === "climbing" ? log : way === "sinking" ? 2 * log : 0;
    assert.match(s.bound, new RegExp(`^n = ${n}, ⌊log₂ n⌋ = ${log}\\. ${name}: at most ${comparisonsMost} comparisons?.*${copiesMost} cop`), s.bound);
    assert.deepEqual([most, mostCopies], [comparisonsMost, copiesMost], s.bound);
  }
  // c10:20 on ten keys climbs from the last leaf to the root: ⌊log₂ 10⌋ = 3 comparisons, 3 + 2 copies.
  assert.match(ends[0].counts, /ChangeKey\(10, 20\)\)3 \(≤ 3\)5 \(≤ 5\)/);
  assert.deepEqual(problems, []);
});

// Run in the page, practice on: every step's sentence as shown and, where
// practice asks before the step, the question it shows, with the step's ask.
function sayings() {
  const { page: state } = heapStepper;
  const next = document.getElementById("next");
  const sentence = () => document.getElementById("sentence").textContent;
  const seen = [];
  const record = (question) => {
    const step = state.steps[state.position];
    seen.push({ kind: step.kind, op: step.op, sentence: sentence(), question, ask: step.ask });
  };
  document.getElementById("first").click();
  record(null);
  while (next.getAttribute("aria-disabled") !== "true") {
    const at = state.position;
    next.click();
    // A question stands before the step: Next again leaves it unanswered.
    const question = state.position === at ? sentence() : null;
    if (question !== null) next.click();
    record(question);
  }
  return seen;
}

test("sentences and practice questions in English and Korean name the slots, keys and why", async () => {
  for (const lang of ["en", "ko"]) {
    const { page, problems } = await open({ hash: `#view=${VIEW}&lang=${lang}&capacity=12&ops=${
      "7,7,3,9,9,1,7,3,8,2,c10:20,c1:0,c3:3,d2,d9,c4:7,d1,c7:12"}&step=1` });
    await page.keyboard.press("p");
    const said = (await page.evaluate(sayings)).filter((s) => s.op > 10);
    assert.ok(said.filter((s) => s.question !== null).length >= 10, `${lang}: too few questions asked`);
    for (const s of said) {
      assert.doesNotMatch(`${s.sentence} ${s.question ?? ""}`, /undefined|null|NaN|\[object/, `${lang}: ${s.kind}: ${s.sentence}`);
      if (lang === "ko") assert.match(s.sentence, /[가-힣]/, s.sentence);
      if (s.ask) assert.ok(s.ask.choices.length === 0 || s.ask.choices.includes(s.ask.answer), `${lang}: ${s.question}`);
    }
    const text = said.map((s) => s.sentence).join("\n");
    const want = lang === "en"
      ? [/ChangeKey\(10, 20\): slot 10 holds 2, inside the heap \(1 to 10\)/, /The hole is the root, with no parent, so 0 sinks/,
         /DeleteAt\(2\): slot 2 is inside the heap \(1 to 10\)\. Its key 9ᵇ is copied out to x and leaves the heap; slot 2 is the hole\./,
         /Slot 9 was the last one: count becomes 8, slot 9 is now past the end, and nothing moves\./,
         /not strictly smaller than \d+, so \d+ does not climb: it sinks/, /It stays in slot 3, neither climbing nor sinking/]
      : [/ChangeKey\(10, 20\): 10번 칸은 힙 안\(1번부터 10번 칸까지\)에 있고 2를 담고 있습니다/, /빈자리가 부모 없는 루트이므로 0은 내려갑니다/,
         /9번 칸이 마지막 칸이었습니다/, /올라가지도 내려가지도 않고 3번 칸에 머뭅니다/];
    for (const re of want) assert.match(text, re, `${lang}: ${re}`);
    // The first decision of Place is asked with all three ways offered.
    assert.ok(said.some((s) => s.ask?.type === "place" && s.ask.parent !== null && s.ask.children.length === 2));
    assert.deepEqual(await page.getByRole("button", { name: lang === "en" ? "Change key" : "키 바꾸기", exact: true }).count(), 1);
    assert.deepEqual(await page.getByRole("button", { name: lang === "en" ? "Remove slot" : "칸 삭제", exact: true }).count(), 1);
    assert.equal(await page.getByLabel(lang === "en" ? "Slot" : "칸", { exact: true }).count(), 1);
    assert.deepEqual(problems, []);
  }
});

test("a practice answer to Place's first decision is scored against the step the engine made", async () => {
  // ChangeKey(10, 20) climbs: its first move takes slot 10's parent, slot 5.
  const { page, problems } = await open({ hash: `#view=${VIEW}&lang=en&capacity=12&ops=7,7,3,9,9,1,7,3,8,2,c10:20&step=1` });
  await page.evaluate(() => heapStepper.go(heapStepper.page.opFirst[11]));
  assert.match(await page.locator("#step-line").textContent(), /ChangeKey\(10, 20\)/);
  assert.equal(await page.evaluate(() => heapStepper.page.steps[heapStepper.page.position + 1].ask.type), "place");
  await page.keyboard.press("p");
  await page.keyboard.press("ArrowRight");
  assert.match(await page.locator("#sentence").textContent(), /Does 20 climb past its parent, slot 5, does a child move up \(it has none\), or does 20 stay in slot 10\?/);
  await page.locator('#tree g[data-slot="5"]').click();
  assert.match(await page.locator("#score").textContent(), /1 of 1/);
  assert.deepEqual(problems, []);
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

test("axe-core finds no serious or critical violation mid-climb and mid-sink, in both languages", async () => {
  for (const lang of ["en", "ko"]) {
    const { page, problems } = await open({ hash: `#view=${VIEW}&lang=${lang}&capacity=12&ops=7,7,3,9,9,1,7,3,8,2,c10:20,c1:0&step=1` });
    await page.evaluate(axeSource);
    // The second step of each: a climb, then a sink.
    for (const op of [11, 12]) {
      await page.evaluate((o) => heapStepper.go(heapStepper.page.opFirst[o] + 1), op);
      const step = op;
      const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
      assert.deepEqual(result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id), [],
                       `${lang}, step ${step}`);
    }
    assert.deepEqual(problems, []);
  }
});
