// SPDX-License-Identifier: MIT
// Doing an exercise made through the dialog, for every task the views
// declare (8 keys, seed 5): the name, then every move a question in the
// Question region and the concept questions, each answered from the keyboard
// once, with its verdict; the score the page shows is the one the engine's
// run gives under Node; a reload or a new tab resumes at the same question
// with the same answers; the address keeps the exercise; in both languages,
// at every layout size, with nothing serious for axe.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as Engine from "../src/engine.js";
import * as E from "../src/exercise/exercise.js";
import WORDS from "../src/exercise/words.js";
import { LAYOUT_SIZES } from "./boxes.mjs";
import { pageViews } from "./engine_module.mjs";
import { axeViolations, button, done, open } from "./helpers.mjs";

after(done);
before(async () => { await pageViews(); });

const region = (page, lang) => page.getByRole("region", { name: WORDS[lang].question, exact: true });

// The exercise's fragment, made through the dialog: the task's option, 8 keys, seed 5.
async function madeThroughDialog(page, { view, task }, lang = "en") {
  await button(page, WORDS[lang].open).click();
  await page.locator("#exercise-task").selectOption(`${view.id} ${task.id}`);
  await page.locator("#exercise-n").fill("8");
  await page.locator("#exercise-preset").selectOption("random");
  await page.locator("#exercise-seed").fill("5");
  const fragment = await page.locator("#exercise-fragment").inputValue();
  await page.keyboard.press("Escape");
  return fragment;
}

// The question the page asks: its heading and its choices' values.
const asked = (page) => page.evaluate(() => ({
  title: document.getElementById("question-title").textContent,
  choices: [...document.querySelectorAll("#question-choices button")].map((b) => b.dataset.value),
  focus: document.activeElement?.id ?? "",
}));

// Answers the question shown from the keyboard: its number typed and Enter,
// or, for `byTab`, Tab to the choice and Space.
async function answerWith(page, q, value, { byTab = false } = {}) {
  if (byTab) {
    const at = q.choices.map((c) => String(c)).indexOf(String(value));
    await page.locator("#question-choices button").first().focus();
    for (let i = 0; i < at; i++) await page.keyboard.press("ArrowRight");
    await page.keyboard.press(" ");
  } else {
    const typed = q.kind === "move" ? String(value) : String(q.choices.indexOf(value) + 1);
    await page.keyboard.type(typed);
    await page.keyboard.press("Enter");
  }
}

test("every declared task, made through the dialog with 8 keys and seed 5, asks every move and is graded as the engine's run", async () => {
  const { page, problems, context } = await open();
  for (const declared of E.tasks()) {
    const id = `${declared.view.id} ${declared.task.id}`;
    const fragment = await madeThroughDialog(page, declared);
    const ex = E.decodeExercise(fragment).exercise;
    const questions = E.questionsOf(ex, "Ada Lovelace", Engine);
    const student = await context.newPage();
    await student.goto(page.url().replace(/[?#].*$/, "") + fragment);
    await student.waitForSelector("body[data-ready=true]");
    await student.getByRole("textbox", { name: WORDS.en.name }).fill("  Ada Lovelace ");
    await student.keyboard.press("Enter");
    // At least one question a move: one for every step of the run that decides a move, as many as its
    // operations at least but for those that decide none (an insert into an empty heap, a removal of the last slot).
    const run = await student.evaluate(() => {
      const steps = heapStepper.page.steps;
      const ops = steps.at(-1).op;
      const asking = new Set(steps.filter((s) => s.ask).map((s) => s.op));
      return { asks: steps.filter((s) => s.ask).length, ops, silent: ops - asking.size };
    });
    const moves = questions.filter((q) => q.kind === "move").length;
    assert.equal(moves, run.asks, id);
    assert.ok(moves >= run.ops - run.silent && run.silent <= 2, `${id}: ${moves} move questions for ${run.ops} operations`);
    let right = 0;
    for (const [i, q] of questions.entries()) {
      const shown = await asked(student);
      assert.equal(shown.title, WORDS.en.questionOf(i + 1, questions.length), id);
      assert.deepEqual(shown.choices, q.choices.map(String), `${id}, question ${i + 1}`);
      if (i === 0) assert.deepEqual(await axeViolations(student, {}, "#question"), [], `${id}: the question`);
      // Heard once, from the Question region: the step's sentence is not read out as well.
      assert.equal(await student.locator("#sentence").getAttribute("aria-live"), "off", `${id}: the sentence speaks too`);
      const wrong = q.choices.find((c) => String(c) !== String(q.answer));
      const value = i % 3 === 1 && wrong !== undefined ? wrong : q.answer;
      right += String(value) === String(q.answer) ? 1 : 0;
      await answerWith(student, q, value, { byTab: i % 4 === 3 });
      const verdict = await student.locator("#question-verdict").textContent();
      assert.ok(verdict.startsWith(String(value) === String(q.answer) ? WORDS.en.right : "Not right"), `${id}, ${i + 1}: ${verdict}`);
      // The move as it happened: the step asked about is shown.
      if (q.kind === "move") assert.equal(await student.evaluate(() => heapStepper.page.position), q.step);
      assert.equal(await student.evaluate(() => document.activeElement.id), "question-next");
      await student.keyboard.press("Enter");
    }
    assert.equal(await student.locator("#exercise-score").textContent(), WORDS.en.score(right, questions.length), id);
    assert.equal(await student.locator("#sentence").getAttribute("aria-live"), "polite", `${id}: the sentence stays silent`);
    assert.equal(right, E.grade(ex, "ada lovelace", questions.map((q, i) => {
      const wrong = q.choices.find((c) => String(c) !== String(q.answer));
      return i % 3 === 1 && wrong !== undefined ? wrong : q.answer;
    }), Engine).right);
    assert.notEqual(await student.getByRole("textbox", { name: WORDS.en.code }).inputValue(), "");
    assert.equal(new URL(student.url()).hash, fragment, `${id}: the address lost the exercise`);
    await student.close();
  }
  await context.close();
  assert.deepEqual(problems, []);
});

test("a reload or a new tab resumes at the same question with the same answers; another name starts afresh", async () => {
  const { page, problems, context } = await open();
  const declared = E.tasks().at(-1);
  const fragment = await madeThroughDialog(page, declared);
  const ex = E.decodeExercise(fragment).exercise;
  const questions = E.questionsOf(ex, "Grace", Engine);
  await page.goto(page.url().replace(/[?#].*$/, "") + fragment);
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("textbox", { name: WORDS.en.name }).fill("Grace");
  await button(page, WORDS.en.start).click();
  for (const q of questions.slice(0, 4)) {
    await answerWith(page, q, q.choices.at(-1));
    await page.keyboard.press("Enter");
  }
  const before = await asked(page);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  assert.deepEqual((await asked(page)).title, before.title, "the reload moved the question");
  assert.equal(await page.locator("#exercise-run-status").textContent(), WORDS.en.resumed(5));
  const tab = await context.newPage();
  await tab.goto(page.url());
  await tab.waitForSelector("body[data-ready=true]");
  assert.deepEqual((await asked(tab)).title, before.title, "a new tab moved the question");
  // Answered to the end, the score counts the answers given before the reload.
  for (const q of questions.slice(4)) {
    await answerWith(tab, q, q.answer);
    await tab.keyboard.press("Enter");
  }
  const kept = questions.slice(0, 4).filter((q) => String(q.choices.at(-1)) === String(q.answer)).length;
  assert.equal(await tab.locator("#exercise-score").textContent(), WORDS.en.score(kept + questions.length - 4, questions.length));
  await button(tab, WORDS.en.otherName).click();
  assert.ok(await tab.getByRole("textbox", { name: WORDS.en.name }).isVisible());
  await context.close();
  assert.deepEqual(problems, []);
});

test("in Korean, at every layout size: the question and its choices in view beside or above the tree, nothing serious for axe", async () => {
  const declared = E.tasks()[0];
  for (const lang of ["ko", "en"]) {
    for (const [width, height] of LAYOUT_SIZES) {
      const { page, problems, context } = await open({ query: `?lang=${lang}`, width, height });
      const fragment = E.encodeExercise({ view: declared.view.id, task: declared.task.id, n: 8, preset: "random", seed: 5, own: true, concepts: true });
      await page.goto(page.url().replace(/#.*$/, "") + `#${fragment}`);
      await page.waitForSelector("body[data-ready=true]");
      await page.getByRole("textbox", { name: WORDS[lang].name }).fill("민준");
      await page.keyboard.press("Enter");
      const where = `${lang} ${width}×${height}`;
      const q = region(page, lang);
      assert.ok(await q.isVisible(), where);
      const box = await page.evaluate(() => {
        const r = (id) => document.getElementById(id).getBoundingClientRect();
        return { choice: document.querySelector("#question-choices button").getBoundingClientRect().toJSON(), tree: r("tree-box").toJSON(),
                 text: r("question-text").toJSON(), wide: document.documentElement.scrollWidth, vw: innerWidth, vh: innerHeight };
      });
      assert.ok(box.choice.top >= 0 && box.choice.bottom <= box.vh && box.choice.right <= box.vw, `${where}: a choice out of view`);
      assert.ok(box.tree.height >= 100 && box.tree.top < box.vh, `${where}: the tree has no room`);
      assert.ok(box.wide <= box.vw, `${where}: the page is wider than the screen`);
      if (width === 1280 && height === 800) assert.deepEqual(await axeViolations(page), [], `${where}: the page`);
      await context.close();
      assert.deepEqual(problems, []);
    }
  }
});

test("the language switched mid-exercise relabels the question; a slot clicked in the tree answers it, once", async () => {
  const { page, problems } = await open();
  const declared = E.tasks().at(-1);
  const ex = { view: declared.view.id, task: declared.task.id, n: 8, preset: "random", seed: 5, own: false, concepts: false };
  const questions = E.questionsOf(ex, "Noor", Engine);
  await page.goto(page.url().replace(/#.*$/, "") + `#${E.encodeExercise(ex)}`);
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("textbox", { name: WORDS.en.name }).fill("Noor");
  await page.keyboard.press("Enter");
  await page.locator("#lang-ko").click();
  const q = region(page, "ko");
  assert.ok(await q.isVisible(), "no region named in Korean");
  assert.equal(await q.locator("h3").textContent(), WORDS.ko.questionOf(1, questions.length));
  assert.deepEqual(await q.getByRole("button").allTextContents(), questions[0].choices.map((c) => WORDS.ko.choiceSlot(c)));
  await page.locator(`#tree g[data-slot="${questions[0].answer}"]`).click();
  assert.equal(await page.locator("#question-verdict").textContent(), WORDS.ko.right);
  // Asked once: the slot clicked again changes nothing.
  await page.locator(`#tree g[data-slot="${questions[0].answer}"]`).click();
  assert.equal(await page.locator("#question-next").textContent(), WORDS.ko.next);
  await page.keyboard.press("Enter");
  assert.equal(await q.locator("h3").textContent(), WORDS.ko.questionOf(2, questions.length));
  assert.deepEqual(problems, []);
});
