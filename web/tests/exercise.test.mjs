// SPDX-License-Identifier: MIT
// Exercises under Node: the fragment written and read back, and refused when
// edited; a student's questions, the same for the same exercise and name,
// each student's keys their own where asked and alike where the preset makes
// them so; and grading held to the engine's run. Every task is one a view
// declares: none is named here.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import * as Engine from "../src/engine.js";
import * as E from "../src/exercise/exercise.js";
import WORDS from "../src/exercise/words.js";
import { KINDS } from "../src/presets.js";
import { pageViews } from "./engine_module.mjs";

before(async () => { await pageViews(); });

const exerciseOf = ({ view, task }, more = {}) =>
  ({ view: view.id, task: task.id, n: 8, preset: "random", seed: 5, own: true, concepts: true, ...more });

test("the views declare tasks, each with its words in both languages, and concepts with words for every choice", () => {
  const all = E.tasks();
  assert.ok(all.length >= 2, "fewer than two tasks declared");
  for (const { view, task } of all) {
    for (const lang of ["en", "ko"]) {
      assert.equal(typeof view.words[lang].exercise.tasks[task.id], "function", `${view.id}.${task.id} ${lang}`);
      assert.match(E.describeExercise(exerciseOf({ view, task }), lang), /\S: \S.*5/, `${view.id}.${task.id} ${lang}`);
    }
  }
  assert.deepEqual(E.PRESETS, KINDS.filter((k) => k !== "one"));
  const concepts = E.runOf(exerciseOf(all[0]), "Ada", Engine).questions.filter((q) => q.kind === "concept");
  assert.ok(concepts.length >= 1);
});

test("the exercise's own words: both languages have every one, of the same kind", () => {
  const gaps = [];
  const walk = (en, ko, path) => {
    for (const key of new Set([...Object.keys(en), ...Object.keys(ko)])) {
      if (!(key in en) || !(key in ko) || typeof en[key] !== typeof ko[key]) gaps.push(`${path}${key}`);
      else if (typeof en[key] === "object") walk(en[key], ko[key], `${path}${key}.`);
    }
  };
  walk(WORDS.en, WORDS.ko, "");
  assert.deepEqual(gaps, []);
});

test("an exercise is written into the fragment and read back whole, for every task; anything edited is refused", () => {
  for (const declared of E.tasks()) {
    for (const more of [{}, { preset: "descending", own: false, concepts: false, seed: 4294967295, n: declared.task.max }]) {
      const ex = exerciseOf(declared, more);
      const text = E.encodeExercise(ex);
      assert.match(text, /^exercise=[A-Za-z0-9_-]+$/);
      for (const form of [text, `#${text}`, `file:///x/page.html#${text}`]) {
        const read = E.decodeExercise(form);
        assert.ok(E.sameExercise(read.exercise, ex), form);
      }
    }
  }
  const ex = exerciseOf(E.tasks()[0]);
  const body = E.encodeExercise(ex).slice("exercise=".length);
  const json = (o) => `exercise=${Buffer.from(JSON.stringify(o)).toString("base64url")}`;
  const short = JSON.parse(Buffer.from(body, "base64url").toString());
  const refused = [
    ["", "format"], ["exercise=", "format"], ["exercise=a+b", "format"], [`exercise=${body.slice(0, -3)}`, "format"],
    [json({ ...short, f: 2 }), "format"], [json({ ...short, w: "nothing" }), "view"], [json({ ...short, t: "nothing" }), "task"],
    [json({ ...short, n: 0 }), "n"], [json({ ...short, n: 64 }), "n"], [json({ ...short, n: "8" }), "n"],
    [json({ ...short, p: "one" }), "preset"], [json({ ...short, s: -1 }), "seed"], [json({ ...short, s: 4294967296 }), "seed"],
    [json({ ...short, o: 2 }), "format"], [json([1]), "format"],
  ];
  assert.deepEqual(refused.map(([t]) => E.decodeExercise(t).error), refused.map(([, why]) => why));
  assert.ok(!E.sameExercise(ex, { ...ex, seed: 6 }) && !E.sameExercise(ex, null));
});

test("names are compared trimmed, in NFC and case-folded", () => {
  const names = [" Ada ", "ADA", "ada", "Jos\u00e9", "JOSE\u0301", "Stra\u00dfe", "STRASSE", "김민준", " 김민준"];
  assert.deepEqual(names.map(E.normaliseName), ["ada", "ada", "ada", "jos\u00e9", "jos\u00e9", "strasse", "strasse", "김민준", "김민준"]);
});

test("a student's questions follow from the exercise and their name alone; own keys differ by name, alike for ordered presets", () => {
  for (const declared of E.tasks()) {
    const ex = exerciseOf(declared);
    const id = `${declared.view.id}.${declared.task.id}`;
    assert.deepEqual(E.questionsOf(ex, "Ada", Engine), E.questionsOf(ex, " ADA ", Engine), id);
    const keys = (e, name) => E.runOf(e, name, Engine).keys;
    assert.notDeepEqual(keys(ex, "Ada"), keys(ex, "Grace"), `${id}: two students, the same keys`);
    assert.deepEqual(keys({ ...ex, own: false }, "Ada"), keys({ ...ex, own: false }, "Grace"), `${id}: keys of their own unasked`);
    for (const preset of E.ALIKE) {
      const alike = { ...ex, preset };
      assert.ok(!E.ownKeys(alike));
      assert.deepEqual(E.questionsOf(alike, "Ada", Engine), E.questionsOf(alike, "Grace", Engine), `${id}: ${preset}`);
    }
    assert.equal(E.questionsOf({ ...ex, concepts: false }, "Ada", Engine).filter((q) => q.kind === "concept").length, 0);
  }
});

test("every move the run asks about is a question, in order, whose answer is among its choices and is the move the engine made", () => {
  for (const declared of E.tasks()) {
    const ex = exerciseOf(declared);
    const id = `${declared.view.id}.${declared.task.id}`;
    const { run, steps, questions } = E.runOf(ex, "Ada", Engine);
    const moves = questions.filter((q) => q.kind === "move");
    assert.deepEqual(moves.map((q) => q.step), steps.flatMap((s, i) => s.ask ? [i] : []), id);
    assert.ok(questions.every((q) => q.choices.map(String).includes(String(q.answer))), id);
    // At least a question an operation of the engine's run, and one in all but a few of them
    // (an insert into an empty heap decides nothing).
    const asking = new Set(moves.map((q) => steps[q.step].op));
    assert.ok(moves.length >= run.ops.length && asking.size >= run.ops.length - 1, `${id}: ${moves.length} questions, ${run.ops.length} operations`);
    // Its steps are those the view makes of the engine's run, as the page makes them.
    assert.deepEqual(declared.view.steps(run).map((s) => s.ask), steps.map((s) => s.ask), id);
  }
});

test("grading marks each answer against the run, none trusted: right, wrong and unanswered", () => {
  const declared = E.tasks().at(-1);
  const ex = exerciseOf(declared);
  const questions = E.questionsOf(ex, "Ada", Engine);
  const right = questions.map((q) => q.answer);
  const wrong = questions.map((q) => q.choices.find((c) => String(c) !== String(q.answer)));
  assert.deepEqual(E.grade(ex, "ada", right, Engine), { marks: questions.map(() => true), right: questions.length, asked: questions.length });
  assert.deepEqual(E.grade(ex, "Ada", wrong, Engine).right, 0);
  const half = right.map((a, i) => i % 2 ? wrong[i] : a).slice(0, 5);
  assert.deepEqual(E.grade(ex, "Ada", half, Engine), {
    marks: questions.map((_, i) => i >= 5 ? null : i % 2 === 0), right: 3, asked: 5 });
  // Another student's right answers are not this one's, where the keys are their own.
  const other = E.questionsOf(ex, "Grace", Engine).map((q) => q.answer);
  assert.ok(E.grade(ex, "Ada", other, Engine).right < questions.length);
});
