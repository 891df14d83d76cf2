// SPDX-License-Identifier: MIT
// Check results: the codes a class sent read back and graded again by
// running each exercise with the engine, grouped by exercise, with the codes
// that are not valid, of another version or of another exercise named; and
// the CSV a teacher downloads.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import * as Engine from "../src/engine.js";
import { checkCodes, csvOf } from "../src/exercise/check.js";
import WORDS from "../src/exercise/check_words.js";
import { encodeRecord, PREFIX, resultCode } from "../src/exercise/code.js";
import { grade, questionsOf } from "../src/exercise/exercise.js";
import { pageViews } from "./engine_module.mjs";
import { exercises, readCsv } from "./exercises.mjs";

let one, other;
before(async () => {
  await pageViews();
  [one, other] = [exercises()[0], exercises().at(-1)];
  assert.notDeepEqual(one, other, "only one task declared");
});

// A student's answers: each question's right answer, but those `wrong` says (by index) another choice.
function answersOf(ex, name, wrong = () => false) {
  return questionsOf(ex, name, Engine).map((q, i) => wrong(i) ? q.choices.find((c) => String(c) !== String(q.answer)) : q.answer);
}

// A changed character: the one at `at` from the end, turned into another letter.
const changed = (code, at = 10) => {
  const i = code.length - at;
  return code.slice(0, i) + (code[i] === "A" ? "B" : "A") + code.slice(i + 1);
};

test("a paste of a class's codes: graded by the engine, grouped by exercise, each name as typed, twice flagged, the rest named", () => {
  const students = [
    { ex: one, name: "Ada", wrong: () => false },
    { ex: one, name: "김민준", wrong: (i) => i % 3 === 0 },
    { ex: other, name: "Zoë O'Brien, \"Z\"", wrong: (i) => i < 4 },
    { ex: one, name: " ADA ", wrong: (i) => i === 1 },
    { ex: one, name: "=1+1", wrong: () => true },
  ].map((s) => ({ ...s, code: resultCode({ ex: s.ex, name: s.name, answers: answersOf(s.ex, s.name, s.wrong) }) }));
  const old = PREFIX + Buffer.from(encodeRecord({ ex: one, name: "Old", answers: [1] }, "0.9")).toString("base64url");
  const lines = [students[0].code, students[1].code, changed(students[1].code), "Thanks", students[2].code, old,
                 `${students[3].code.slice(0, 40)}\n  ${students[3].code.slice(40)}`, students[4].code];
  const checked = checkCodes(lines.join("\n"), { exercise: one, engine: Engine });
  const rows = checked.groups.map((g) => [g.own, g.students.map((s) => [s.name, s.line, s.right, s.asked, s.twice])]);
  const expect = (s) => {
    const g = grade(s.ex, s.name, answersOf(s.ex, s.name, s.wrong), Engine);
    return [g.right, g.asked];
  };
  assert.deepEqual(rows, [
    [true, [["Ada", 1, ...expect(students[0]), [7]], ["김민준", 2, ...expect(students[1]), []], [" ADA ", 7, ...expect(students[3]), [1]],
            ["=1+1", 9, ...expect(students[4]), []]]],
    [false, [["Zoë O'Brien, \"Z\"", 5, ...expect(students[2]), []]]],
  ]);
  assert.equal(expect(students[0])[0], expect(students[0])[1], "right answers, not all right");
  assert.equal(expect(students[4])[0], 0);
  assert.deepEqual(checked.unread.map((u) => [u.line, u.why, u.version]),
                   [[3, "invalid", undefined], [4, "invalid", undefined], [6, "version", "0.9"]]);
  // Without an exercise in the dialog, none is another's.
  assert.deepEqual(checkCodes(lines.join("\n"), { exercise: null, engine: Engine }).groups.map((g) => g.own), [false, false]);

  for (const lang of ["en", "ko"]) {
    const csv = csvOf(checked, lang);
    assert.ok(csv.startsWith("\uFEFF"), "no byte-order mark");
    const table = readCsv(csv.slice(1));
    const c = WORDS[lang].csvColumns;
    assert.deepEqual(table[0].slice(0, 6), [c.exercise, c.name, c.score, c.right, c.asked, c.note]);
    // One row a student, the names as typed (one a spreadsheet would run as a formula kept as text).
    assert.deepEqual(table.slice(1).map((r) => r[1]), ["Ada", "김민준", " ADA ", "'=1+1", "Zoë O'Brien, \"Z\""]);
    assert.ok(table.every((r) => r.length === table[0].length), "rows of another width");
    const marks = checked.groups[0].students[1].marks;
    assert.deepEqual(table[2].slice(6, 6 + marks.length), marks.map((m) => WORDS[lang].mark[m]));
    assert.deepEqual(table[2].slice(3, 5), expect(students[1]).map(String));
    assert.match(table[1][5], lang === "en" ? /line 7/ : /7번째/);
    assert.match(table[5][5], new RegExp(WORDS[lang].notThis));
  }
});
