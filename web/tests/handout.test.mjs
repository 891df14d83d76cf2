// SPDX-License-Identifier: MIT
// The handout as a class gets it: Handout pressed, printed to A4. Its
// worksheet has each of the program's arrays as a tree's shape and blank
// cells, its answer key the keys the program wrote; a long run of one's own
// keys is cut to six pages and says so; nothing else of the page is printed,
// and printing a step afterwards prints the step, not the handout.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, test } from "node:test";
import { done, expected, last, native, open } from "./helpers.mjs";

after(done);

const BUTTON = { en: "Handout", ko: "학습지" };

// Every array display() writes in a transcript, in order: " [22,20,8, ] " gives [22, 20, 8].
const written = (text) => [...text.matchAll(/\[((?:-?\d+,)*) \]/g)].map((m) => m[1].split(",").slice(0, -1).map(Number));
const range = (from, n) => Array.from({ length: n }, (_, i) => from + i);
const sorted = (keys) => [...keys].sort((a, b) => a - b);

// Handout pressed, window.print stubbed so that nothing blocks, and print media on.
async function pressHandout(page, lang) {
  await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
  await page.getByRole("button", { name: BUTTON[lang], exact: true }).click();
  await page.emulateMedia({ media: "print" });
}

// What print media shows after Handout: the PDF's page count, and each half's sheets and items.
async function printHandout(page, lang) {
  await pressHandout(page, lang);
  const seen = await page.evaluate(() => ({
    printed: window.printed,
    // What of the page outside the handout still has a box on paper.
    shown: [...document.body.querySelectorAll("*")].filter((e) => !e.closest("#handout-print") && e.getClientRects().length)
      .map((e) => e.id || e.tagName),
    // What the sheets would cut off: a cell, shape or heading outside its item, an item outside its sheet.
    clipped: [...document.querySelectorAll("#handout-print .item")].flatMap((item) => {
      const within = (e, box) => {
        const r = e.getBoundingClientRect();
        return r.left >= box.left - 0.5 && r.right <= box.right + 0.5 && r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
      };
      const inside = [...item.querySelectorAll("h3, svg, th, td")].filter((e) => !within(e, item.getBoundingClientRect()));
      if (!within(item, item.closest(".sheet").getBoundingClientRect())) inside.push(item);
      return inside.map((e) => `${item.querySelector("h3").textContent}: ${e.tagName} ${e.textContent}`);
    }),
    halves: [...document.querySelectorAll("#handout-print .half")].map((half) => ({
      sheets: half.querySelectorAll(".sheet").length,
      title: half.querySelector("h2").textContent,
      note: half.querySelector(".shows")?.textContent ?? null,
      items: [...half.querySelectorAll(".item")].map((item) => ({
        heading: item.querySelector("h3").textContent,
        nodes: item.querySelectorAll("svg circle").length,
        treeSlots: [...item.querySelectorAll("svg g[data-slot]")].map((g) => Number(g.dataset.slot)),
        treeKeys: [...item.querySelectorAll("svg text.key")].map((t) => Number(t.textContent)),
        slots: [...item.querySelectorAll("th")].map((th) => Number(th.textContent)),
        cells: [...item.querySelectorAll("td")].map((td) => td.textContent),
      })),
    })),
  }));
  // Read before printing to PDF, which ends the print as the browser's dialog does (afterprint).
  const pdf = (await page.pdf({ format: "A4" })).toString("latin1");
  const pages = (pdf.match(/\/Type\s*\/Page\b/g) ?? []).length;
  const [worksheet, answers] = seen.halves;
  return { pages, printed: seen.printed, shown: seen.shown, clipped: seen.clipped, worksheet, answers };
}

// What every handout holds: one print, nothing but the handout on paper, a
// page for each sheet and at most six, the worksheet's shapes in the answer
// key's, blank where the answers are filled, in slot order from the root.
function checkHandout(h, root, words) {
  assert.equal(h.printed, 1, "Handout prints once");
  assert.deepEqual(h.shown, [], "nothing of the page but the handout is printed");
  assert.deepEqual(h.clipped, [], "nothing cut off at an item's or a sheet's edge");
  assert.equal(h.pages, h.worksheet.sheets + h.answers.sheets, "each sheet on a page of its own");
  assert.ok(h.pages <= 6, `${h.pages} pages`);
  assert.ok(h.worksheet.title.includes(words.worksheet) && h.answers.title.includes(words.answers),
            `${h.worksheet.title} / ${h.answers.title}`);
  assert.equal(h.worksheet.items.length, h.answers.items.length);
  h.worksheet.items.forEach((item, i) => {
    const answer = h.answers.items[i];
    const n = answer.cells.length;
    assert.equal(item.heading, answer.heading);
    assert.deepEqual([item.nodes, item.cells.length, answer.nodes], [n, n, n], item.heading);
    assert.deepEqual([item.slots, item.treeSlots, answer.slots], Array(3).fill(range(root, n)), item.heading);
    assert.ok(item.cells.every((c) => c === "") && item.treeKeys.length === 0, `${item.heading}: blank`);
    assert.deepEqual(answer.treeKeys, answer.cells.map(Number), `${answer.heading}: the tree holds the array's keys`);
  });
}

const WORDS = { en: { worksheet: "Worksheet", answers: "Answer key" }, ko: { worksheet: "학습지", answers: "정답" } };

for (const lang of ["en", "ko"]) {
  test(`maxheap_walk's run (${lang}): the initial heap and each removal's array, as its transcript writes them`, async () => {
    const { page } = await open({ query: `?lang=${lang}` });
    const h = await printHandout(page, lang);
    checkHandout(h, 1, WORDS[lang]);
    assert.ok(h.worksheet.title.startsWith("maxheap_walk"), h.worksheet.title);
    assert.equal(h.worksheet.note, null, "the whole run is shown");
    const transcript = expected("maxheap_walk.out");
    const arrays = written(transcript);
    assert.equal(arrays.length, 9);
    assert.deepEqual(h.worksheet.items.map((item) => item.nodes), [10, 9, 8, 7, 6, 5, 4, 3, 2]);
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), arrays);
    // The ten insertions make one item; each removal names the key that left, as the caption before its array does.
    assert.match(h.worksheet.items[0].heading, /1–10: /);
    const removed = [...transcript.matchAll(/(-?\d+) 제거 후/g)].map((m) => m[1]);
    assert.deepEqual(h.worksheet.items.slice(1).map((item) => item.heading.match(/→ (-?\d+)$/)?.[1]), removed);
  });
}

for (const lang of ["en", "ko"]) {
  test(`minqueue_drain's run (${lang}): the built vector and the vector after each pop, holding the keys not yet drained`, async () => {
    const { page } = await open({ hash: `#view=minqueue&lang=${lang}&step=1` });
    const h = await printHandout(page, lang);
    checkHandout(h, 0, WORDS[lang]);
    assert.ok(h.worksheet.title.startsWith("minqueue_drain"), h.worksheet.title);
    const drained = [...expected("minqueue_drain.out").matchAll(/뽑아내기 +(-?\d+)/g)].map((m) => Number(m[1]));
    assert.equal(drained.length, 12);
    assert.deepEqual(h.worksheet.items.map((item) => item.nodes), range(0, 13).reverse());
    h.answers.items.forEach((item, i) => {
      const keys = item.cells.map(Number);
      assert.deepEqual(sorted(keys), sorted(drained.slice(i)), item.heading);
      if (keys.length) assert.equal(keys[0], drained[i], `${item.heading}: the next key out is at the root`);
      // Each pop named by its number and the key it drained, once.
      assert.deepEqual(item.heading.match(/-?\d+/g).map(Number), i === 0 ? [1] : [i + 1, drained[i - 1]]);
    });
  });
}

for (const [lang, note] of [["en", /shows (\d+) of 60 operations/], ["ko", /연산 60개 중 .*?(\d+)개/]]) {
  test(`60 own keys (${lang}): the first operations that fit on six pages, as the header leaves them, and how many`, async () => {
    const { page } = await open();
    // Keys of up to ten digits and a sign, so that a wide row of cells must still fit the page.
    const keys = range(1, 60).map((i) => ((i * 37) % 101 - 50) * 42949672);
    await page.getByLabel("Capacity", { exact: true }).fill("63");
    await page.getByRole("button", { name: "Reset", exact: true }).click();
    await page.getByLabel("Keys", { exact: true }).fill(keys.join(" "));
    await page.getByRole("button", { name: "Insert", exact: true }).click();
    if (lang === "ko") await page.locator("#lang-ko").click();
    const h = await printHandout(page, lang);
    checkHandout(h, 1, WORDS[lang]);
    const k = Number(h.worksheet.note?.match(note)?.[1]);
    assert.ok(k > 5 && k < 60, `the note: ${h.worksheet.note}`);
    assert.equal(h.answers.note, h.worksheet.note);
    assert.equal(h.worksheet.items.length, k);
    const wanted = native(63, keys.map((key) => `i${key}`));
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), wanted.slice(0, k));
    assert.deepEqual(h.worksheet.items.map((item) => item.heading.match(/-?\d+/g).map(Number)),
                     keys.slice(0, k).map((key, i) => [i + 1, key]));
  });
}

test("keys at the ends of the int range, into a full heap and out of an empty one, as natively", async () => {
  const { page } = await open();
  await page.getByLabel("Capacity", { exact: true }).fill("3");
  await page.getByRole("button", { name: "Reset", exact: true }).click();
  await page.getByLabel("Keys", { exact: true }).fill("2147483647 -2147483648 0 -2147483648");
  await page.getByRole("button", { name: "Insert", exact: true }).click();
  for (let i = 0; i < 4; i++) {
    await last(page);
    await page.getByRole("button", { name: "Remove largest", exact: true }).click();
  }
  const h = await printHandout(page, "en");
  checkHandout(h, 1, WORDS.en);
  const ops = ["i2147483647", "i-2147483648", "i0", "i-2147483648", "r", "r", "r", "r"];
  assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), native(3, ops));
  assert.match(h.worksheet.items[3].heading, /heap full/);
  assert.match(h.worksheet.items[4].heading, /→ 2147483647$/);
  assert.doesNotMatch(h.worksheet.items[7].heading, /→/, "nothing left an empty heap");
});

test("the handout is printed only from its button: on screen it is hidden, and a print after it prints the step", async () => {
  const { page } = await open();
  await pressHandout(page, "en");
  const boxes = () => page.evaluate(() => ({
    handout: document.querySelector("#handout-print").getClientRects().length > 0,
    tree: document.querySelector("#tree").getClientRects().length > 0,
  }));
  assert.deepEqual(await boxes(), { handout: true, tree: false });
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  assert.deepEqual(await boxes(), { handout: false, tree: true }, "printed again, the step");
  await page.emulateMedia({ media: "screen" });
  assert.deepEqual(await boxes(), { handout: false, tree: true }, "on screen");
});

test("the handout's words: every one in both languages, of the same kind", async () => {
  const { page } = await open();
  const gaps = await page.evaluate(() => {
    const { en, ko } = Handout.TEXT;
    return [...new Set([...Object.keys(en), ...Object.keys(ko)])].filter((k) => typeof en[k] !== typeof ko[k]);
  });
  assert.deepEqual(gaps, []);
});

test("axe-core finds no serious or critical violation on the printed handout", async () => {
  const { page } = await open();
  await pressHandout(page, "en");
  assert.ok(await page.locator("#handout-print .sheet").first().isVisible(), "the handout is what axe reads");
  await page.evaluate(readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8"));
  const result = await page.evaluate(() => window.axe.run("#handout-print", { resultTypes: ["violations"] }));
  assert.deepEqual(result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), []);
});
