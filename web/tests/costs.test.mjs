// SPDX-License-Identifier: MIT
// The cost table: its rows are the views' own, each cell a figure and one
// sentence why, in both languages; each best and worst example opens its
// view's run at its step with the counts the table gives; and the dialog is
// reached, read and left by keyboard. (That each example shows its case, and
// each average is what the engine measures, each view's costs test holds.)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { exampleSeen } from "./checks.mjs";
import { button, done, open } from "./helpers.mjs";

after(done);

let page;
before(async () => {
  ({ page } = await open());
});

const closeCosts = () => page.evaluate(() => document.getElementById("costs").close());

async function table(lang) {
  await closeCosts();
  await button(page, lang === "ko" ? "비용" : "Costs").click();
  return page.locator("#costs-table tbody tr").evaluateAll((rows) => rows.map((r) => ({
    op: r.querySelector("th").textContent,
    cells: [...r.querySelectorAll("td")].map((td) => ({
      figure: td.querySelector(".figure").textContent,
      why: td.querySelector("p:not(.figure, .source)").textContent,
      source: td.querySelector(".source")?.textContent ?? null,
      example: td.querySelector("a")?.dataset.example ?? null,
      href: td.querySelector("a")?.getAttribute("href") ?? null,
    })),
  })));
}

// Each row of each view, in the views' order, as the page has them.
const declared = () => page.evaluate(() => heapStepper.views().flatMap((view) => (view.costs ?? []).map((row) => ({
  view: view.id, names: { en: row.words.en.name, ko: row.words.ko.name },
  examples: [row.best, row.worst].map(({ name, step, op, kinds, comparisons, copies }) => ({ name, step, op, kinds, comparisons, copies })),
}))));

test("every view's rows, and every cell its figure and one sentence why, in English and in Korean", async () => {
  const names = (await declared()).map((row) => row.names);
  assert.ok(names.length >= 1, "no view has a cost row");
  const sources = {
    en: /^Source: measured here over ([\d,]+) samples, (one|[\d,]+) on each of ([\d,]+) sets of 127 random keys \(the presets' seeds 1 to \3\)\.$/,
    ko: /^출처: 여기서 잰 표본 ([\d,]+)개의 평균 \(무작위 키 127개씩 ([\d,]+)벌, 한 벌에 ([\d,]+)개, 예제 키의 시드 1부터 \2까지\)\.$/,
  };
  // n is one thing in every row, and the table says which.
  const notes = { en: /n being the keys in the heap before the operation/, ko: /n은 연산 전 힙에 든 키의 개수/ };
  for (const [lang, hangul] of [["en", false], ["ko", true]]) {
    if (lang === "ko") { await closeCosts(); await button(page, "한국어").click(); }
    const rows = await table(lang);
    assert.match(await page.locator("#costs-note").textContent(), notes[lang]);
    assert.deepEqual(rows.map((r) => r.op), names.map((n) => n[lang]));
    for (const { op, cells } of rows) {
      assert.equal(cells.length, 3, op);
      for (const [i, c] of cells.entries()) {
        assert.match(c.figure, /\d/, `${lang} ${op} cell ${i}: no figure`);
        assert.match(c.figure, /O\((1|log n|n|n log n)\)/, `${lang} ${op} cell ${i}: no order of growth`);
        // One sentence: a full stop at its end and none before (a decimal point is no stop).
        assert.match(c.why, /[^.]\.$/, `${lang} ${op} cell ${i}: ${c.why}`);
        assert.doesNotMatch(c.why.slice(0, -1), /\.(\s|$)/, `${lang} ${op} cell ${i} says more than one sentence: ${c.why}`);
        if (hangul) assert.match(c.why, /[가-힣]/, `${op} cell ${i} is not in Korean`);
      }
      // The source says how many samples the average is of: the sets of keys times the samples a set.
      const found = cells[1].source?.match(sources[lang]) ?? [];
      const [samples, each, sets] = lang === "en" ? found.slice(1) : [found[1], found[3], found[2]];
      assert.ok(samples, `${lang} ${op}: the average names no source: ${cells[1].source}`);
      const number = (t) => t === "one" ? 1 : Number(t.replace(/,/g, ""));
      assert.equal(number(samples), number(each) * number(sets), `${lang} ${op}: ${cells[1].source}`);
      assert.deepEqual(cells.map((c) => c.source !== null), [false, true, false]);
      assert.equal(cells[1].example, null, `${lang} ${op}: an average opens no example`);
      for (const c of cells) if (c.href) assert.match(c.href, new RegExp(`&lang=${lang}&`));
    }
  }
});

test("each best and worst link opens its view at its step, with the counts the table gives", async () => {
  await closeCosts();
  await button(page, "English").click();
  const rows = await declared();
  for (const [r, row] of rows.entries()) {
    for (const [i, example] of row.examples.entries()) {
      const name = `${row.view} ${example.name}`;
      await button(page, "Costs").click();
      // A best cell, then a worst one, of the row: two views may name their examples alike.
      const link = page.locator(`#costs-table tbody tr:nth-child(${r + 1}) td:nth-of-type(${i === 0 ? 1 : 3}) a`);
      assert.equal(await link.getAttribute("data-example"), example.name, name);
      await link.click();
      await page.waitForFunction((h) => location.hash === h, await link.getAttribute("href"));
      assert.equal(await page.evaluate(() => document.getElementById("costs").open), false, "the dialog closes");
      const seen = await exampleSeen(page, example);
      assert.equal(seen.view, row.view, name);
      assert.equal(seen.step, example.step, `${name}: opened at the wrong step`);
      // An operation's example opens at that operation's first step.
      if (example.op !== undefined) assert.deepEqual([seen.step, seen.stepOp], [seen.first, example.op], `${name}: not its operation's first step`);
      assert.equal(seen.counts.comparisons, example.comparisons, `${name}: the table's figure`);
      if (example.copies !== undefined) assert.equal(seen.counts.copies, example.copies, `${name}: the table's copies`);
    }
  }
});

test("the dialog opens from its button, is named, keeps the focus, and Escape gives it back", async () => {
  await closeCosts();
  await button(page, "Costs").focus();
  await page.keyboard.press("Enter");
  const dialog = page.getByRole("dialog", { name: "What each operation costs" });
  assert.ok(await dialog.isVisible());
  assert.ok(await page.evaluate(() => document.getElementById("costs").contains(document.activeElement)));
  assert.equal(await page.getByRole("columnheader").count() >= 4, true);
  assert.equal(await page.getByRole("rowheader").count(), (await declared()).length);
  const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  await page.evaluate(axe);
  const found = await page.evaluate(() => window.axe.run(document.getElementById("costs"), { resultTypes: ["violations"] }));
  assert.deepEqual(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id), []);
  await page.keyboard.press("Escape");
  assert.equal(await dialog.count() === 0 || !(await dialog.isVisible()), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), "costs-open");
});
