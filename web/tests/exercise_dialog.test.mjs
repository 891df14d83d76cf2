// SPDX-License-Identifier: MIT
// Making an exercise: the Exercise button opens a dialog whose tasks are
// those the views declare; what the teacher chooses is the link's whole
// exercise, shown as a link to this page and as the fragment alone, with a
// copy button; the dialog says when a preset makes every student's keys
// alike, refuses a bad n or seed, and leaves its part for checking results.
// In both languages, with nothing serious for axe.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as E from "../src/exercise/exercise.js";
import { pageViews } from "./engine_module.mjs";
import { axeViolations, button, done, open, pageUrl } from "./helpers.mjs";

after(done);
before(async () => { await pageViews(); });

// Fills the dialog's form: the task's option, n, the preset, the seed and the two boxes.
async function fill(page, { task, n, preset, seed, own, concepts }) {
  await page.locator("#exercise-task").selectOption(task);
  await page.locator("#exercise-n").fill(String(n));
  await page.locator("#exercise-preset").selectOption(preset);
  await page.locator("#exercise-seed").fill(String(seed));
  await page.locator("#exercise-own").setChecked(own);
  await page.locator("#exercise-concepts").setChecked(concepts);
}

// The header's every button in view, within the header, at the laptops' sizes: the Exercise button crowds none out.
for (const [width, height] of [[1280, 800], [1366, 768]]) {
  test(`${width}×${height}: every part of the header is in view, the Exercise button among them`, async () => {
    for (const lang of ["en", "ko"]) {
      const { page, context } = await open({ query: `?lang=${lang}`, width, height });
      const cut = await page.evaluate(() => {
        const header = document.querySelector("header.top").getBoundingClientRect();
        return [...document.querySelectorAll("header.top > *")].filter((e) => e.getClientRects().length).filter((e) => {
          const r = e.getBoundingClientRect();
          return r.top < header.top || r.bottom > header.bottom || r.right > header.right;
        }).map((e) => e.id || e.tagName);
      });
      assert.deepEqual(cut, [], `${lang}: cut by the header`);
      await context.close();
    }
  });
}

for (const lang of ["en", "ko"]) {
  test(`the dialog makes every declared task's exercise into a link and its fragment (${lang})`, async () => {
    const { page, problems, context } = await open({ query: `?lang=${lang}`, permissions: ["clipboard-read", "clipboard-write"] });
    const w = (await import("../src/exercise/words.js")).default[lang];
    await button(page, w.open).click();
    const dialog = page.getByRole("dialog", { name: w.title });
    assert.ok(await dialog.isVisible());
    const options = await page.locator("#exercise-task option").evaluateAll((all) => all.map((o) => o.value));
    assert.deepEqual(options, E.tasks().map(({ view, task }) => `${view.id} ${task.id}`));
    const link = dialog.getByRole("textbox", { name: w.link });
    const fragment = dialog.getByRole("textbox", { name: w.fragment });
    for (const [i, { view, task }] of E.tasks().entries()) {
      const ex = { view: view.id, task: task.id, n: 8, preset: E.PRESETS[i % E.PRESETS.length], seed: 5 + i, own: i % 2 === 0, concepts: i % 3 !== 0 };
      await fill(page, { ...ex, task: options[i] });
      const made = await fragment.inputValue();
      assert.equal(made, `#${E.encodeExercise(ex)}`, `${view.id} ${task.id}`);
      assert.ok(E.sameExercise(E.decodeExercise(made).exercise, ex));
      assert.equal(await link.inputValue(), pageUrl() + made);
      // The note on keys alike shows with the presets that make them so, and with no other.
      const alike = (await page.locator("#exercise-alike").textContent()) !== "";
      assert.equal(alike, E.ALIKE.includes(ex.preset), ex.preset);
    }
    assert.deepEqual(await axeViolations(page, {}, "#exercise-dialog"), [], "the dialog");
    // Copied, the link is the field's.
    await button(page, w.copy).click();
    await page.waitForFunction(() => document.getElementById("exercise-status").textContent !== "");
    assert.equal(await page.locator("#exercise-status").textContent(), w.copied);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await link.inputValue());
    // A bad n or seed: said, and no link to copy until it is mended.
    const most = E.tasks().at(-1).task.max;
    for (const [field, value, said] of [["#exercise-n", "0", w.bad.n(most)], ["#exercise-n", String(most + 1), w.bad.n(most)],
                                        ["#exercise-seed", "x", w.bad.seed(4294967295)]]) {
      await page.locator(field).fill(value);
      assert.equal(await page.getByRole("alert").filter({ hasText: said }).count(), 1, `${field}=${value}`);
      assert.equal(await link.inputValue(), "");
      await page.locator(field).fill("8");
    }
    assert.notEqual(await link.inputValue(), "");
    // The part that checks results has its place, and Escape closes the dialog.
    assert.equal(await dialog.locator("section#exercise-check").count(), 1);
    await page.keyboard.press("Escape");
    assert.ok(!(await dialog.isVisible()));
    await context.close();
    assert.deepEqual(problems, []);
  });
}
