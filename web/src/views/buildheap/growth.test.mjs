// SPDX-License-Identifier: MIT
// The Growth figure of the Build heap view: its numbers are the native
// engine's counts of the keys the page counted, within both bounds, for n up
// to 4,096; the table says what the picture draws; it is said in both
// languages; it fits every layout without taking the tree's room, prints,
// and is clean for axe.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { axeViolations, done, keysLink, nativeReplies, open, viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

const NAME = { en: "Growth", ko: "증가 추이" };
const COLUMNS = ["buildAscending", "buildRandom", "buildBound", "insertsAscending", "insertsRandom", "insertsBound"];
const floorLogSum = (n) => Array.from({ length: n }, (_, i) => Math.floor(Math.log2(i + 1))).reduce((s, v) => s + v, 0);
const number = (text) => Number(text.replace(/,/g, ""));

async function openGrowth(page) {
  await viewButton(page, VIEW).click();
  const block = page.locator("#extras details");
  assert.equal(await block.count(), 1, "the view has one extra block");
  assert.equal(await block.evaluate((d) => d.open), false, "closed until asked for");
  await block.locator("summary").click();
  await page.waitForSelector("#extras .growth-chart");
  return block;
}

// The table's rows as numbers, and what the picture draws, read back through its axes.
function read() {
  const table = document.querySelector("#extras .growth-table");
  const rows = [...table.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent));
  const chart = document.querySelector("#extras .growth-chart");
  const [x0, y0, x1, y1, most, top] = chart.dataset.plot.split(" ").map(Number);
  const n = (x) => ((x - x0) / (x1 - x0)) * most;
  const value = (y) => ((y0 - y) / (y0 - y1)) * top;
  const series = Object.fromEntries([...chart.querySelectorAll("g.series")].map((g) => [g.dataset.series, {
    line: g.querySelector("polyline").getAttribute("points").split(" ").map((p) => p.split(",").map(Number))
      .map(([x, y]) => [n(x), value(y)]),
    marks: [...g.querySelectorAll(".mark")].map((m) => m.tagName),
  }]));
  const labels = [...chart.querySelectorAll("text")].map((t) => parseFloat(getComputedStyle(t).fontSize));
  return { head: [...table.tHead.rows[0].cells].map((c) => c.textContent), rows, series, labels,
           plot: { most, top, tolerance: (top / (y0 - y1)) * 0.06 } };
}

let page;

for (const lang of ["en", "ko"]) {
  test(`${lang}: Growth holds the engine's counts of the keys counted, n up to 4,096, within both bounds, and draws what its table says`, async () => {
    ({ page } = await open({ query: `?lang=${lang}` }));
    await openGrowth(page);
    const figure = page.getByRole("figure", { name: NAME[lang], exact: true });
    assert.equal(await figure.count(), 1, `a figure named ${NAME[lang]}`);
    const seen = await page.evaluate(read);
    const samples = seen.rows.map((r) => number(r[0]));
    assert.equal(samples.at(-1), 4096);
    assert.ok(samples.filter((n) => (n & (n - 1)) === 0).length >= 13, "every power of two to 4,096");
    assert.ok(samples.filter((n) => (n & (n - 1)) !== 0).length >= 3, "and a few between");
    // The keys the page counted: 1 to n, ascending or shuffled.
    const keys = await page.evaluate(({ id, ns }) => {
      const growth = heapStepper.views().find((v) => v.id === id).extras[0];
      return ns.map((n) => [growth.keys("ascending", n), growth.keys("random", n)]);
    }, { id: VIEW, ns: samples });
    for (const [i, n] of samples.entries()) {
      const [ascending, random] = keys[i];
      const upTo = Array.from({ length: n }, (_, k) => k + 1);
      assert.deepEqual(ascending, upTo);
      assert.deepEqual([...random].sort((a, b) => a - b), upTo, `n = ${n}: random keys are 1 to n`);
      if (n >= 8) assert.notDeepEqual(random, upTo, `n = ${n}: and shuffled`);
      const [a, r] = nativeReplies(VIEW, ["count", ...ascending].join(","), ["count", ...random].join(","));
      const row = Object.fromEntries(COLUMNS.map((c, k) => [c, number(seen.rows[i][k + 1])]));
      const where = `n = ${n}: ${JSON.stringify(row)}`;
      assert.deepEqual(row, {
        buildAscending: a.build.comparisons, buildRandom: r.build.comparisons, buildBound: 2 * n,
        insertsAscending: a.inserts.comparisons, insertsRandom: r.inserts.comparisons, insertsBound: floorLogSum(n),
      }, where);
      assert.ok(row.buildAscending <= 2 * n && row.buildRandom <= 2 * n, where);
      assert.ok(row.insertsRandom <= row.insertsBound, where);
      // Ascending keys each climb to the root: the inserts' bound, reached.
      assert.equal(row.insertsAscending, row.insertsBound, where);
    }
    // From 64 keys on, the build's bound is below what the inserts count on ascending keys, and ever further below.
    const gap = seen.rows.map((r) => number(r[4]) / number(r[3]));
    assert.ok(gap.at(-1) > 4 && gap.every((g, i) => samples[i] < 64 || (g > 1 && g >= gap[i - 1])), JSON.stringify(gap));
    // The picture: a line a column, through every sample, a marker on each count (none on a bound).
    assert.deepEqual(Object.keys(seen.series), COLUMNS);
    for (const [k, name] of COLUMNS.entries()) {
      const { line, marks } = seen.series[name];
      assert.equal(line.length, samples.length, name);
      for (const [i, [n, value]] of line.entries()) {
        assert.ok(Math.abs(n - samples[i]) < 1, `${name}: the ${i + 1}th point is at n = ${n}, not ${samples[i]}`);
        assert.ok(Math.abs(value - number(seen.rows[i][k + 1])) <= seen.plot.tolerance,
                  `${name} at n = ${samples[i]}: drawn ${value}, the table says ${seen.rows[i][k + 1]}`);
      }
      assert.equal(marks.length, name.endsWith("Bound") ? 0 : samples.length, name);
      assert.equal(new Set(marks).size, name.endsWith("Bound") ? 0 : 1, name);
    }
    assert.notEqual(seen.series.buildAscending.marks[0], seen.series.insertsAscending.marks[0], "build and inserts, marked apart");
    assert.ok(seen.labels.every((px) => px >= 12), `labels of ${seen.labels}`);
    // The words: both orders of growth, the figures at 4,096 as the table has them, and the key counted.
    const caption = await figure.locator("figcaption").textContent();
    assert.match(caption, /O\(n\)/);
    assert.match(caption, /O\(n log n\)/);
    for (const k of [1, 2, 4, 5]) assert.ok(caption.includes(seen.rows.at(-1)[k]), `${seen.rows.at(-1)[k]} in ${caption}`);
    assert.match(caption, /SinkOneLevel/);
    assert.match(caption, lang === "en" ? /traced key/ : /추적용 키/);
    assert.deepEqual(seen.head.slice(1), await page.locator("#extras .growth-legend li").allTextContents().then((l) => l.map((t) => t.trim())),
                     "the table's columns are the legend's lines");
    assert.match(await page.locator("#extras summary").textContent(), new RegExp(`^${NAME[lang]} · `));
    assert.deepEqual(await axeViolations(page, {}, "#extras"), []);
  });
}

test("the figure follows the language, and only its view shows it", async () => {
  ({ page } = await open());
  await openGrowth(page);
  await page.locator("#lang-ko").click();
  assert.equal(await page.getByRole("figure", { name: NAME.ko, exact: true }).count(), 1);
  assert.match(await page.locator("#extras .growth-legend").textContent(), /오름차순 키/);
  for (const id of await page.evaluate(() => heapStepper.views().map((v) => v.id))) {
    await viewButton(page, id).click();
    assert.equal(await page.locator("#extras").isVisible(), id === VIEW, id);
  }
  await viewButton(page, VIEW).click();
  assert.equal(await page.locator("#extras details").evaluate((d) => d.open), true, "open as it was left");
});

// Opened, the figure fits the screen's width and leaves the tree as it was; on a projector, with the panels.
const SIZES = [[1280, 800], [1366, 768], [375, 700], [853, 480], [853, 400], [640, 360]];
test("opened at every size, the figure fits the width and the tree keeps its box", async () => {
  for (const [width, height] of SIZES) {
    // By a link: a projector's layout hides the view buttons.
    ({ page } = await open({ width, height, hash: keysLink(VIEW, [5, 3, 11, 3, 15, 2, 8, 22, 20, 9]) }));
    // The tree's box on the page, wherever it is scrolled to.
    const box = () => page.evaluate(() => {
      const b = document.getElementById("tree-box").getBoundingClientRect();
      return [b.left + scrollX, b.top + scrollY, b.width, b.height];
    });
    const tree = await box();
    if (!(await page.locator("#extras").isVisible())) {
      // A projector: the side waits with the panels, which show it.
      await page.keyboard.press("m");
    }
    await page.locator("#extras summary").click();
    await page.waitForSelector("#extras .growth-chart");
    const where = `${width}×${height}`;
    const fit = await page.evaluate(() => {
      const chart = document.querySelector("#extras .growth-chart").getBoundingClientRect();
      const block = document.querySelector("#extras").getBoundingClientRect();
      return { left: chart.left, right: chart.right, blockRight: block.right, page: document.documentElement.scrollWidth };
    });
    assert.ok(fit.left >= 0 && fit.right <= Math.min(width, fit.blockRight) + 1, `${where}: ${JSON.stringify(fit)}`);
    assert.ok(fit.page <= width, `${where}: the page scrolls sideways`);
    if (await page.locator("body.panels").count()) {
      await page.keyboard.press("m");
    }
    assert.deepEqual(await box(), tree, `${where}: the tree's box changed`);
  }
});

test("printed, a closed figure is left out, an open one prints on a page of its own with its numbers", async () => {
  ({ page } = await open());
  await viewButton(page, VIEW).click();
  const pages = async () => ((await page.pdf({ format: "A4" })).toString("latin1").match(/\/Type\s*\/Page(?![s\w])/g) ?? []).length;
  assert.equal(await pages(), 1);
  await page.locator("#extras summary").click();
  await page.waitForSelector("#extras .growth-chart");
  assert.equal(await pages(), 2);
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => {
    const seen = (s) => [...document.querySelectorAll(s)].filter((e) => e.getClientRects().length > 0).length;
    const table = document.querySelector("#extras .growth-table").getBoundingClientRect();
    return { chart: seen("#extras .growth-chart"), summary: seen("#extras summary"), table: table.width > 100 && table.height > 100 };
  });
  await page.emulateMedia({ media: null });
  assert.deepEqual(printed, { chart: 1, summary: 0, table: true });
});
