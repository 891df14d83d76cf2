// SPDX-License-Identifier: MIT
// Check results in the page: a class's result codes pasted, dropped as a
// text file or opened from one, in both languages and at every layout size;
// the table a screen reader reads, axe clean; its CSV; its print on A4.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import * as Engine from "../src/engine.js";
import { resultCode } from "../src/exercise/code.js";
import { grade, questionsOf, tasks } from "../src/exercise/exercise.js";
import { pageViews } from "./engine_module.mjs";
import { exerciseOf, exercises, readCsv } from "./exercises.mjs";
import { axeViolations, done, open, pageUrl } from "./helpers.mjs";

after(done);

const SIZES = [[1280, 800], [1366, 768], [375, 700], [853, 480], [640, 360]];
const WORDS = {
  en: { codes: "Result codes", check: "Check", csv: "Download CSV", score: (r, n) => `${r} of ${n}`, invalid: /^not valid/ },
  ko: { codes: "받은 결과 코드", check: "확인", csv: "CSV 내려받기", score: (r, n) => `${n}문제 중 ${r}개`, invalid: /^유효하지 않음/ },
};

// Students of the first declared task's exercise, each wrong where `wrong` says: their codes and their scores.
let students;
let ex;
before(async () => {
  await pageViews();
  ex = exercises()[0];
  const student = (name, wrong) => {
    const answers = questionsOf(ex, name, Engine).map((q, i) => wrong(i) ? q.choices.find((c) => String(c) !== String(q.answer)) : q.answer);
    return { name, code: resultCode({ ex, name, answers }), ...grade(ex, name, answers, Engine) };
  };
  students = [student("Ada Lovelace", (i) => i % 4 === 1), student("김민준", (i) => i < 3), student("Grace", () => false)];
});

// A changed character of a code, well inside it.
const changed = (code) => code.slice(0, 30) + (code[30] === "A" ? "B" : "A") + code.slice(31);

// The dialog opened by its button, which a short screen keeps among the panels that M brings.
async function openDialog(page) {
  const b = page.locator("#exercise-open");
  if (!(await b.isVisible())) await page.keyboard.press("m");
  await b.click();
}

// The exercise made in the dialog, field by field, as a teacher makes it.
async function make(page, made) {
  await page.locator("#exercise-task").selectOption(`${made.view} ${made.task}`);
  await page.locator("#exercise-n").fill(String(made.n));
  await page.locator("#exercise-preset").selectOption(made.preset);
  await page.locator("#exercise-seed").fill(String(made.seed));
  await page.locator("#exercise-own").setChecked(made.own);
  await page.locator("#exercise-concepts").setChecked(made.concepts);
}

async function checkResults(page, lang, text) {
  await openDialog(page);
  await page.getByRole("textbox", { name: WORDS[lang].codes, exact: true }).fill(text);
  await page.getByRole("button", { name: WORDS[lang].check, exact: true }).click();
}

// Run in the page: the results table as read by its headers, the lines not read, and how it fits.
function results() {
  const table = document.querySelector("#exercise-check table.check-table");
  const rows = [...(table?.querySelectorAll("tbody tr:not(.group)") ?? [])].map((tr) => ({
    name: tr.querySelector("th[scope=row]").textContent,
    cells: [...tr.querySelectorAll("td")].map((td) => td.textContent),
    marks: [...tr.querySelectorAll(".marks li")].map((li) => li.querySelector(".sr-only").textContent),
  }));
  const box = document.getElementById("exercise-check-results");
  return {
    caption: table?.querySelector("caption")?.textContent ?? null,
    heads: [...(table?.querySelectorAll("thead th[scope=col]") ?? [])].map((th) => th.textContent),
    groups: [...(table?.querySelectorAll("tr.group th[scope=rowgroup]") ?? [])].map((th) => th.textContent),
    rows,
    unread: [...document.querySelectorAll("#exercise-check table.check-unread tbody tr")].map((tr) => [...tr.children].map((c) => c.textContent)),
    fits: box.scrollWidth <= box.clientWidth + 1 && document.documentElement.scrollWidth <= innerWidth,
  };
}

for (const lang of ["en", "ko"]) {
  test(`${lang}: pasted codes show each name as typed with the score the engine gives, a changed one not valid, at every size, axe clean`, async () => {
    for (const [width, height] of SIZES) {
      const where = `${lang} ${width}×${height}`;
      const { page } = await open({ width, height, query: `?lang=${lang}` });
      const [a, b, c] = students;
      await checkResults(page, lang, `${a.code}\n\n${b.code.slice(0, 50)}\n${b.code.slice(50)}\n${changed(c.code)}\n`);
      const seen = await page.evaluate(results);
      assert.deepEqual(seen.rows.map((r) => [r.name, r.cells[0]]), [a, b].map((s) => [s.name, WORDS[lang].score(s.right, s.asked)]), where);
      assert.equal(seen.rows[0].marks.length, a.marks.length);
      assert.deepEqual(seen.unread.map((u) => [u[0], WORDS[lang].invalid.test(u[2])]), [["5", true]], where);
      assert.equal(seen.groups.length, 1);
      assert.ok(seen.fits, `${where}: the results are wider than their box`);
      assert.deepEqual(await axeViolations(page, {}, "#exercise-check"), [], where);
      await page.context().close();
    }
  });
}

// A student's whole run of the exercise at `fragment`, each question answered
// with the choice `pick` takes of its buttons: the score the page shows and the result code.
async function doExercise(fragment, name, pick) {
  const { page } = await open({ hash: fragment });
  await page.getByRole("textbox", { name: "Your name", exact: true }).fill(name);
  await page.getByRole("button", { name: "Start", exact: true }).click();
  const region = page.getByRole("region", { name: "Question", exact: true });
  for (;;) {
    const choices = region.locator("#question-choices button");
    await pick(choices).click();
    const next = region.getByRole("button", { name: /^(Next question|See the score)$/ });
    const last = (await next.textContent()) === "See the score";
    await next.click();
    if (last) break;
  }
  const [right, asked] = (await page.locator("#exercise-score").textContent()).match(/(\d+) of (\d+)/).slice(1).map(Number);
  const code = await page.getByRole("textbox", { name: "Result code", exact: true }).inputValue();
  await page.context().close();
  return { name, right, asked, code };
}

test("two students of an exercise made in the dialog answer differently: two codes, and Check results gives both names with their pages' scores", async () => {
  // The last task the views declare, 8 random keys, seed 5, keys of their own, concept questions.
  const made = exerciseOf(tasks().at(-1));
  const { page } = await open();
  await openDialog(page);
  await make(page, made);
  const fragment = await page.locator("#exercise-fragment").inputValue();
  assert.ok((await page.getByRole("textbox", { name: "Exercise link" }).inputValue()).startsWith(pageUrl()), "the link is not to this page");
  const ada = await doExercise(fragment, "Ada", (choices) => choices.first());
  const min = await doExercise(fragment, "김민준", (choices) => choices.last());
  assert.notEqual(ada.code, min.code);
  assert.notDeepEqual([ada.right, ada.asked], [min.right, min.asked], "the two students scored alike: the test shows little");
  await page.getByRole("textbox", { name: "Result codes" }).fill(`${ada.code}\n${min.code}\n${changed(min.code)}`);
  await page.getByRole("button", { name: "Check", exact: true }).click();
  const seen = await page.evaluate(results);
  assert.deepEqual(seen.groups.map((g) => g.replace(/:.*/, "")), ["This exercise"]);
  assert.deepEqual(seen.rows.map((r) => [r.name, r.cells[0]]), [ada, min].map((s) => [s.name, `${s.right} of ${s.asked}`]));
  assert.deepEqual(seen.unread.map((u) => [u[0], WORDS.en.invalid.test(u[2])]), [["3", true]]);
});

test("the table a screen reader reads: a caption, column and row headers, and each mark a word; axe clean in the dark too", async () => {
  const { page } = await open({ colorScheme: "dark" });
  await checkResults(page, "en", students.map((s) => s.code).join("\n"));
  const seen = await page.evaluate(results);
  assert.match(seen.caption, /^Results: 3 students, 1 exercise\./);
  assert.deepEqual(seen.heads, ["Name", "Score", "Marks", "Note"]);
  const spoken = students[0].marks.map((m, i) => `question ${i + 1}: ${m === true ? "right" : m === false ? "wrong" : "not answered"}`);
  assert.deepEqual(seen.rows[0].marks, spoken);
  assert.ok(students[0].marks.includes(false) && students[0].marks.includes(true), "the fixture marks nothing wrong");
  // The symbols are hidden from screen readers, which hear the words alone.
  const hidden = await page.locator("#exercise-check .marks li > span:not(.sr-only)").evaluateAll((all) => all.every((s) => s.getAttribute("aria-hidden") === "true"));
  assert.ok(hidden);
  assert.deepEqual(await axeViolations(page, {}, "#exercise-check"), []);
});

test("where the dialog holds an exercise, a code of another is named so, in a group of its own", async () => {
  const { page } = await open();
  await openDialog(page);
  await make(page, ex);
  const another = resultCode({ ex: exercises().at(-1), name: "Hopper", answers: [1, 2] });
  await page.getByRole("textbox", { name: "Result codes" }).fill(`${students[0].code}\n${another}\n${students[1].code}`);
  await page.getByRole("button", { name: "Check", exact: true }).click();
  const seen = await page.evaluate(results);
  assert.deepEqual(seen.groups.map((g) => g.replace(/:.*/, "")), ["This exercise", "Another exercise"]);
  assert.deepEqual(seen.rows.map((r) => [r.name, r.cells[2]]), [["Ada Lovelace", ""], ["김민준", ""], ["Hopper", "not the exercise in this dialog"]]);
});

test("what was checked is kept, and shown again in the language the page is switched to", async () => {
  const { page } = await open();
  await checkResults(page, "en", students.map((s) => s.code).join("\n"));
  await page.keyboard.press("Escape");
  await page.locator("#lang-ko").click();
  await openDialog(page);
  const seen = await page.evaluate(results);
  assert.match(seen.caption, /^결과: 학생 3명/);
  assert.deepEqual(seen.rows.map((r) => r.cells[0]), students.map((s) => WORDS.ko.score(s.right, s.asked)));
  assert.equal(await page.getByRole("textbox", { name: WORDS.ko.codes }).inputValue(), students.map((s) => s.code).join("\n"));
  assert.match(await page.locator("#exercise-check-status").textContent(), /^코드 3개를 확인했습니다/);
});

test("Download CSV: UTF-8 with a byte-order mark, a header and one row a student, Korean names intact", async () => {
  for (const lang of ["en", "ko"]) {
    const { page } = await open({ query: `?lang=${lang}` });
    await checkResults(page, lang, [...students.map((s) => s.code), changed(students[0].code)].join("\n"));
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: WORDS[lang].csv }).click()]);
    const bytes = readFileSync(await download.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], lang);
    const rows = readCsv(bytes.subarray(3).toString("utf8"));
    assert.equal(rows.length, 1 + students.length, `${lang}: ${rows.join(" / ")}`);
    assert.deepEqual(rows.slice(1).map((r) => [r[1], r[3], r[4]]), students.map((s) => [s.name, String(s.right), String(s.asked)]));
    await page.context().close();
  }
});

test("a text file dropped on Check results, or opened, is read and checked", async () => {
  const { page } = await open();
  await openDialog(page);
  const text = `${students[0].code}\n${students[1].code}\n`;
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.items.add(new File([t], "codes.txt", { type: "text/plain" }));
    const section = document.getElementById("exercise-check");
    for (const type of ["dragover", "drop"]) section.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
  }, text);
  await page.waitForFunction(() => document.querySelectorAll("#exercise-check table.check-table tbody tr:not(.group)").length === 2);
  await page.locator("#exercise-check input[type=file]").setInputFiles({ name: "more.txt", mimeType: "text/plain", buffer: Buffer.from(students[2].code) });
  await page.waitForFunction(() => document.querySelectorAll("#exercise-check table.check-table tbody tr:not(.group)").length === 3);
  assert.match(await page.locator("#exercise-check-status").textContent(), /^Read more\.txt\. 3 codes checked\.$/);
  // A file that is no text is refused, and loses nothing.
  const box = await page.getByRole("textbox", { name: "Result codes" }).inputValue();
  await page.locator("#exercise-check input[type=file]").setInputFiles({ name: "photo.jpg", mimeType: "image/jpeg", buffer: Buffer.from([0xff, 0xd8, 0xff, 0xe0]) });
  await page.waitForFunction(() => /photo/.test(document.getElementById("exercise-check-status").textContent));
  assert.match(await page.locator("#exercise-check-status").textContent(), /^photo\.jpg could not be read/);
  assert.equal(await page.getByRole("textbox", { name: "Result codes" }).inputValue(), box);
  assert.equal(await page.locator("#exercise-check table.check-table tbody tr:not(.group)").count(), 3);
});

// Run in the page, in print media: what shows, and whether the table stands within the page's width.
function printed() {
  const seen = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const table = document.querySelector("#exercise-check table.check-table");
  const shown = [...document.querySelectorAll("body *")].filter((e) => seen(e) && !e.closest(".check-results") && e.children.length === 0 && e.textContent.trim() !== "");
  return {
    controls: [...document.querySelectorAll("button, input, textarea, select, summary")].filter(seen).map((e) => e.id || e.textContent),
    outside: shown.map((e) => e.id || e.textContent.slice(0, 30)),
    table: seen(table), right: table.getBoundingClientRect().right, width: document.documentElement.clientWidth,
    scroll: document.documentElement.scrollWidth,
    // The dialog's shade would print grey over the whole sheet.
    backdrop: getComputedStyle(table.closest("dialog"), "::backdrop").backgroundColor,
  };
}

test("printed while shown, the results table alone fits an A4 page's width: no control, nothing of the page", async () => {
  // A4 less the page's 12 mm margins, at 96 px an inch.
  const width = Math.floor(((210 - 24) / 25.4) * 96);
  const { page } = await open({ width: 1280, height: 800 });
  const many = Array.from({ length: 12 }, (_, i) => students[i % 3].code).join("\n");
  await checkResults(page, "en", `${many}\n${changed(students[0].code)}`);
  const pdf = (await page.pdf({ format: "A4" })).toString("latin1");
  assert.equal((pdf.match(/\/Type\s*\/Page(?![s\w])/g) ?? []).length, 1, "not one A4 page");
  await page.setViewportSize({ width, height: 1000 });
  await page.emulateMedia({ media: "print" });
  const p = await page.evaluate(printed);
  assert.deepEqual([p.controls, p.outside, p.backdrop], [[], [], "rgba(0, 0, 0, 0)"]);
  assert.ok(p.table && p.right <= p.width && p.scroll <= width, JSON.stringify(p));
});
