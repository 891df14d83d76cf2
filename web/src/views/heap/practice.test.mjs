// SPDX-License-Identifier: MIT
// Practice in the heap view: before each step that moves a key, the page
// asks where it goes, and the learner clicks a slot. The test answers from
// the keys drawn and the header's rules, worked out here on their own (a key
// climbs past a strictly smaller parent; of two equal children the left; an
// equal child stops a sink), so that the page's checking, made from the
// engine's events, is held to an independent account of the moves. Also
// answers by keyboard, and in Korean.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { practise, sinkAnswer } from "../../../tests/checks.mjs";
import { button, done, open } from "../../../tests/helpers.mjs";

after(done);

// The slot to click, and whether the question turns on equal keys.
function answer(q) {
  const s = q.slots;
  const m = q.sentence.match(/Does (-?\d+) climb past its parent, slot (\d+), or come to rest in slot (\d+)\?/);
  if (m) {
    const [key, parent, hole] = m.slice(1).map(Number);
    return { slot: s[parent] < key ? parent : hole, tie: s[parent] === key };
  }
  const sunk = sinkAnswer(q);
  if (sunk) return sunk;
  if (/DeleteMax takes out the largest key/.test(q.sentence)) return { slot: 1, tie: false };
  // The last key, in the heap's last slot.
  if (/Which key must be placed again/.test(q.sentence)) return { slot: Math.max(...Object.keys(s).filter((k) => s[k] !== null).map(Number)), tie: false };
  throw new Error(`a question the test does not know: ${q.sentence}`);
}

test("maxheap_walk answered right: every move asked, the ties among them, and a full score", async () => {
  const { page, problems } = await open();
  await page.getByRole("switch", { name: "Practice" }).click();
  const asked = await practise(page, answer);
  assert.ok(asked.length >= 40, `only ${asked.length} questions`);
  for (const a of asked) assert.match(a.said, /^Right\. /, `${a.question} → slot ${a.clicked}: ${a.said}`);
  assert.ok(asked.filter((a) => a.tie).length >= 3, "the run's equal keys were not asked about");
  assert.ok(asked.some((a) => /climb past its parent/.test(a.question) && a.tie), "no question at the equal parent");
  assert.ok(asked.some((a) => /Which child moves up/.test(a.question) && a.tie), "no question at the equal children");
  assert.equal(await page.locator("#score").textContent(), `Practice: ${asked.length} of ${asked.length} right`);
  assert.deepEqual(problems, []);
});

test("answered wrong at each tie: the page says so, and why, in the step's own sentence", async () => {
  const { page } = await open();
  await page.keyboard.press("p");
  const asked = await practise(page, answer, { wrongAtTie: true });
  const ties = asked.filter((a) => a.tie);
  for (const a of ties) {
    assert.match(a.said, new RegExp(`^Not this time: you chose slot ${a.clicked}\\. `), a.said);
  }
  const children = ties.find((a) => /Which child moves up/.test(a.question) && /both hold/.test(a.said));
  assert.ok(children, "no wrong answer at two equal children");
  assert.match(children.said, /of two equal children the left one, slot \d+, is taken/);
  const parent = ties.find((a) => /climb past its parent/.test(a.question));
  assert.match(parent.said, /holds an equal 3\S*, and a key climbs only past a strictly smaller parent/);
  const right = asked.length - ties.length;
  assert.equal(await page.locator("#score").textContent(), `Practice: ${right} of ${asked.length} right`);
});

test("own keys are asked about too, equal keys and all; a new input starts a new score", async () => {
  const { page } = await open();
  await page.getByRole("switch", { name: "Practice" }).click();
  await page.getByLabel("Capacity", { exact: true }).fill("7");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("5 5 9 5 5");
  await button(page, "Insert").click();
  for (let i = 0; i < 2; i++) {
    await button(page, "Last step").click();
    await button(page, "Remove largest").click();
  }
  const asked = await practise(page, answer);
  assert.ok(asked.filter((a) => a.tie).length >= 3);
  for (const a of asked) assert.match(a.said, /^Right\. /, a.said);
});

test("in Korean: the question, the verdict and the score", async () => {
  const { page } = await open({ query: "?lang=ko" });
  await page.getByRole("switch", { name: "연습" }).click();
  for (let i = 0; i < 4; i++) await button(page, "다음 단계").click();
  const question = await page.locator("#sentence").textContent();
  assert.match(question, /^차례입니다\. 3을 따로 두었고 빈자리는 2번 칸입니다\. 3이 부모인 1번 칸을 지나 올라갈까요, 2번 칸에 자리를 잡을까요\?/);
  await page.locator('#tree g[data-slot="1"]').click();
  assert.match(await page.locator("#sentence").textContent(), /^아쉽습니다\. 1번 칸을 골랐습니다\. /);
  assert.equal(await page.locator("#score").textContent(), "연습: 1문제 중 0개 맞음");
});

// Run in the page: the question's state as the keyboard leaves it.
function asking() {
  const active = document.activeElement;
  return {
    sentence: document.getElementById("sentence").textContent,
    focus: active.matches("button.pick") ? `answer ${active.dataset.slot}: ${active.getAttribute("aria-label")}` : active.id || active.tagName,
    treeAsked: [...document.querySelectorAll("#tree [data-asked]")].map((r) => `${r.closest("g").dataset.slot}${r.dataset.asked === "chosen" ? "*" : ""}`),
    arrayAsked: [...document.querySelectorAll("#array .cell.asked")].map((c) => Number(c.dataset.slot)),
    tabbable: [...document.querySelectorAll("#array button.pick")].filter((b) => b.tabIndex >= 0).map((b) => Number(b.dataset.slot)),
    compared: document.querySelectorAll("#tree [data-compared], #array .cell.compared").length,
    score: document.getElementById("score").textContent,
    typed: document.getElementById("typed").hidden ? null : document.getElementById("typed").textContent,
    alert: document.getElementById("alert").textContent,
    play: document.getElementById("play").textContent,
  };
}

test("practice from the keyboard: the arrows between the slots asked, Space or Enter, a typed number; a slot not asked is refused", async () => {
  const { page } = await open();
  const press = (key) => page.keyboard.press(key);
  await press("p");
  // Step 4 stands before 3 comes to rest; the next step asks where.
  for (let i = 0; i < 4; i++) await press("ArrowRight");
  let q = await page.evaluate(asking);
  assert.match(q.sentence, /^Your turn: 3 is held aside and the hole is slot 2\./);
  assert.deepEqual([q.treeAsked, q.arrayAsked, q.tabbable], [["1", "2"], [1, 2], [1, 2]], "the slots asked about are not the ones marked");
  // One arrow from wherever focus is reaches an answer, read with its key; the other arrow goes round.
  await press("ArrowRight");
  q = await page.evaluate(asking);
  assert.equal(q.focus, "answer 1: slot 1, key 5");
  assert.deepEqual(q.treeAsked, ["1*", "2"]);
  await press("ArrowLeft");
  assert.equal((await page.evaluate(asking)).focus, "answer 2: slot 2, the hole");
  await press("ArrowLeft");
  // Space on a focused answer gives it, and starts no play; focus goes on to Next step.
  await press(" ");
  q = await page.evaluate(asking);
  assert.match(q.sentence, /^Not this time: you chose slot 1\. /);
  assert.deepEqual([q.score, q.focus, q.play], ["Practice: 0 of 1 right", "next", "Play"]);
  // The next question, answered by number: a slot it does not ask about is refused and not scored.
  await press("ArrowRight");
  await press("ArrowRight");
  q = await page.evaluate(asking);
  assert.match(q.sentence, /^Your turn: 11 is held aside and the hole is slot 3\./);
  assert.equal(q.compared, 0, "the last step's comparison is still ringed while asking");
  await press(" ");
  assert.equal((await page.evaluate(asking)).play, "Play", "Space started Play while a question waits");
  // A number typed while an answer has focus is what Enter gives.
  await press("ArrowRight");
  for (const key of ["7", "Enter"]) await press(key);
  q = await page.evaluate(asking);
  assert.equal(q.alert, "Slot 7 is not one the question asks about; choose slot 1 or slot 3.");
  assert.match(q.sentence, /^Your turn: /);
  assert.equal(q.score, "Practice: 0 of 1 right");
  for (const key of ["3", "Backspace", "1"]) await press(key);
  assert.equal((await page.evaluate(asking)).typed, "Slot 1? Enter answers.");
  await press("Enter");
  q = await page.evaluate(asking);
  assert.match(q.sentence, /^Right\. /);
  assert.deepEqual([q.score, q.focus, q.typed, q.alert], ["Practice: 1 of 2 right", "next", null, ""]);
});

test("a question that names no slots offers every key of the heap, and refuses the hole", async () => {
  const { page } = await open();
  await page.keyboard.press("p");
  // The first removal asks which slot the largest key leaves, then which key is placed again.
  for (let i = 0; i < 10; i++) await button(page, "Next operation").click();
  await button(page, "Next step").click();
  let q = await page.evaluate(asking);
  assert.match(q.sentence, /Click the slot it leaves/);
  assert.deepEqual(q.arrayAsked, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  await page.locator('#array button.pick[data-slot="1"]').click();
  await button(page, "Next step").click();
  await page.locator('#array button.pick[data-slot="1"]').click();
  q = await page.evaluate(asking);
  assert.equal(q.alert, "Slot 1 is not one the question asks about; choose one of slots 2 to 10.");
  assert.equal(q.score, "Practice: 1 of 1 right");
});
