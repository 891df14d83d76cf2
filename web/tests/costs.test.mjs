// SPDX-License-Identifier: MIT
// The cost table: every cell gives a figure and one sentence why, in both
// languages; each best and worst example opens a run on the page that really
// shows its case; the averages are what the engine measures again on the
// presets' seeds; and the dialog is reached, read and left by keyboard.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { button, done, open } from "./helpers.mjs";

after(done);

let page;
let engine;
before(async () => {
  ({ page } = await open());
  engine = await createRequire(import.meta.url)(process.env.ENGINE)();
});

// The engine alone, as engine.test.mjs calls it.
const call = (name, ...args) => JSON.parse(engine.UTF8ToString(engine.ccall(name, "number", args.map(() => "number"), args)));
function withKeys(name, keys) {
  engine.HEAP32.set(keys, engine.ccall("heap_key_buffer", "number", ["number"], [keys.length]) / 4);
  return call(name, keys.length);
}
const comparisons = (ops) => ops.reduce((sum, op) => sum + op.counts.comparisons, 0);
const log2 = (n) => Math.floor(Math.log2(n));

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

test("every cell of every operation has its figure and one sentence why, in English and in Korean", async () => {
  for (const [lang, source, hangul] of [["en", /measured here over 50 runs of 127 random keys/, false], ["ko", /50번 실행해 여기서 잰 평균/, true]]) {
    if (lang === "ko") { await closeCosts(); await button(page, "한국어").click(); }
    const rows = await table(lang);
    assert.deepEqual(rows.map((r) => r.op), ["Insert", "DeleteMax", "ChangeKey", "DeleteAt", "Build", "HeapSort"]);
    for (const { op, cells } of rows) {
      assert.equal(cells.length, 3, op);
      for (const [i, c] of cells.entries()) {
        assert.match(c.figure, /\d/, `${lang} ${op} cell ${i}: no figure`);
        // One sentence: a full stop at its end and none before (a decimal point is no stop).
        assert.match(c.why, /[^.]\.$/, `${lang} ${op} cell ${i}: ${c.why}`);
        assert.doesNotMatch(c.why.slice(0, -1), /\.(\s|$)/, `${lang} ${op} cell ${i} says more than one sentence: ${c.why}`);
        if (hangul) assert.match(c.why, /[가-힣]/, `${op} cell ${i} is not in Korean`);
      }
      assert.match(cells[1].source, source, `${lang} ${op}: the average names no source`);
      assert.deepEqual(cells.map((c) => c.source !== null), [false, true, false]);
      assert.equal(cells[1].example, null, `${lang} ${op}: an average opens no example`);
      for (const c of cells) if (c.href) assert.match(c.href, new RegExp(`&lang=${lang}&`));
    }
  }
});

// What each example's run must show, against its operation's n.
const CASES = {
  insertBest: (c, n) => c.comparisons === 1 && c.copies === 1 && n > 1,
  insertWorst: (c, n) => c.comparisons === log2(n) && c.copies === log2(n) + 1,
  removeBest: (c) => c.comparisons === 2 && c.copies === 3,
  removeWorst: (c, n) => c.comparisons === 2 * log2(n - 1) && c.copies === log2(n - 1) + 3,
  changeKeyBest: (c) => c.comparisons === 1,
  changeKeyWorst: (c, n) => c.comparisons === 2 * log2(n),
  deleteAtBest: (c) => c.comparisons === 0,
  deleteAtWorst: (c, n) => c.comparisons === 2 * log2(n - 1),
  // The fewest copies a build can make: the keys laid in, and each sunk slot's key out and back.
  buildBest: (c, n) => c.comparisons === 2 * Math.floor(n / 2) - (n % 2 === 0 ? 1 : 0) && c.copies === n + 2 * Math.floor(n / 2),
  buildWorst: (c, n) => c.comparisons <= 2 * n && c.copies <= 3 * n,
  sortBest: () => true,
  sortWorst: (c, n) => c.comparisons <= 2 * n + 2 * Array.from({ length: n }, (_, i) => log2(i + 1)).reduce((a, b) => a + b, 0),
};

test("each best and worst link opens a run on the page that shows its case", async (t) => {
  await closeCosts();
  await button(page, "English").click();
  const examples = await page.evaluate(() => Costs.EXAMPLES);
  assert.deepEqual(Object.keys(examples).sort(), Object.keys(CASES).sort());
  for (const [name, example] of Object.entries(examples)) {
    const exists = await page.evaluate((v) => Views.get(v) !== null, example.view);
    await button(page, "Costs").click();
    const link = page.locator(`#costs-table a[data-example="${name}"]`);
    if (!exists) {
      assert.equal(await link.count(), 0, `${name}: a link to a view this page lacks`);
      await closeCosts();
      t.diagnostic(`${name} skipped: this page has no ${example.view} view yet`);
      continue;
    }
    await link.click();
    await page.waitForFunction((h) => location.hash === h, await link.getAttribute("href"));
    assert.equal(await page.evaluate(() => document.getElementById("costs").open), false, "the dialog closes");
    const seen = await page.evaluate(({ op, kinds }) => {
      const ops = operations();
      const shown = op === undefined ? ops.filter((o) => kinds.includes(o.kind)) : [ops[op - 1]];
      const sum = (f) => shown.reduce((s, o) => s + o.counts[f], 0);
      return { view: page.view.name, step: page.position + 1, stepOp: page.steps[page.position].op, first: page.opFirst[op ?? 1] + 1,
               n: op === undefined ? runShown().keys.length : Math.max(ops[op - 1].count, ops[op - 1].countBefore),
               counts: { comparisons: sum("comparisons"), copies: sum("copies") } };
    }, { op: example.op, kinds: example.kinds ?? [] });
    assert.equal(seen.view, example.view, name);
    // A heap example opens at its operation's first step; a keyed view's at the run's start.
    if (example.op !== undefined) assert.deepEqual([seen.step, seen.stepOp], [seen.first, example.op], `${name}: opened at the wrong step`);
    else assert.equal(seen.step, 1, name);
    assert.equal(seen.counts.comparisons, example.comparisons, `${name}: the table's figure`);
    if (example.copies !== undefined) assert.equal(seen.counts.copies, example.copies, `${name}: the table's copies`);
    assert.ok(CASES[name](seen.counts, seen.n), `${name} does not show its case: ${JSON.stringify(seen)}`);
  }
});

test("ChangeKey's and DeleteAt's cells and the HeapSort examples hold on the engine itself", () => {
  const desc = Array.from({ length: 15 }, (_, i) => 15 - i);
  const heap = () => { call("heap_reset", 15); withKeys("heap_insert_many", desc); };
  const table = [
    // [what, reply, comparisons the table says]
    ["ChangeKey best: a leaf's key no larger than its parent", () => { heap(); return call("heap_change_key", 15, 0); }, 1],
    ["ChangeKey worst: a smallest key at the root", () => { heap(); return call("heap_change_key", 1, 0); }, 2 * log2(15)],
    ["DeleteAt best: the last slot", () => { heap(); return call("heap_delete_at", 15); }, 0],
    ["DeleteAt worst: the root", () => { heap(); return call("heap_delete_at", 1); }, 2 * log2(14)],
  ];
  for (const [what, reply, expected] of table) assert.equal(reply().counts.comparisons, expected, what);
  // HeapSort on every order of seven distinct keys: none under 16, none over the worst example's 22, and
  // equal keys fewer still.
  const orders = (a) => a.length <= 1 ? [a] : a.flatMap((x, i) => orders([...a.slice(0, i), ...a.slice(i + 1)]).map((o) => [x, ...o]));
  const all = orders([1, 2, 3, 4, 5, 6, 7]).map((o) => comparisons(withKeys("heapsort", o).operations));
  assert.equal(all.length, 5040);
  assert.equal(Math.min(...all), 16);
  assert.equal(Math.max(...all), 22);
  assert.equal(comparisons(withKeys("heapsort", [1, 4, 2, 5, 6, 3, 7]).operations), 22);
  assert.equal(comparisons(withKeys("heapsort", Array(7).fill(4)).operations), 15);
});

test("the averages are what the engine measures on the presets' seeds", async () => {
  const { average, figures } = await page.evaluate(() => ({ average: Costs.AVERAGE, figures: Costs.AVERAGES }));
  const { runs, n } = average;
  // The draws come from the page's own generator.
  const draws = await page.evaluate(({ runs, n }) => Array.from({ length: runs }, (_, r) => {
    const next = Presets.generator(r + 1);
    return Array.from({ length: n + 3 }, (_, i) => Math.floor(next() * (i === n || i === n + 2 ? n - 1 : 1e6)));
  }), { runs, n });
  const sum = { insert: 0, remove: 0, changeKey: 0, deleteAt: 0, build: 0, heapsort: 0 };
  for (const d of draws) {
    const keys = d.slice(0, n);
    call("heap_reset", n);
    sum.insert += comparisons(withKeys("heap_insert_many", keys).operations) / n;
    sum.remove += call("heap_remove").counts.comparisons;
    sum.changeKey += call("heap_change_key", 1 + d[n], d[n + 1]).counts.comparisons;
    sum.deleteAt += call("heap_delete_at", 1 + d[n + 2]).counts.comparisons;
    call("heap_reset", n);
    sum.build += withKeys("heap_build", keys).counts.comparisons / n;
    sum.heapsort += comparisons(withKeys("heapsort", keys).operations) / n;
  }
  for (const [op, total] of Object.entries(sum)) {
    const figure = figures[op];
    const places = String(figure).split(".")[1]?.length ?? 0;
    assert.equal((total / runs).toFixed(places), String(figure), `${op}: measured ${total / runs}`);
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
  assert.equal(await page.getByRole("rowheader", { name: "Build" }).count(), 1);
  const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  await page.evaluate(axe);
  const found = await page.evaluate(() => window.axe.run(document.getElementById("costs"), { resultTypes: ["violations"] }));
  assert.deepEqual(found.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id), []);
  await page.keyboard.press("Escape");
  assert.equal(await dialog.count() === 0 || !(await dialog.isVisible()), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), "costs-open");
});
