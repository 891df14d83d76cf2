// SPDX-License-Identifier: MIT
// The page for everyone, in every view: axe-core finds nothing serious, in
// the light and the dark scheme; everything lies in a landmark; it fits
// 375 px; it speaks Korean and English, and Korean does not break inside a
// word; it needs no network and no server; it keeps the walkthrough's
// colours, and each view's marks stay apart in both schemes.
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { PAGE, SOURCE, axeViolations as violations, busiestStep, button, done, enterKeys, open, viewIds } from "./helpers.mjs";

after(done);

test("one self-contained file of at most 768 KiB, which asks the network for nothing, in any view", async () => {
  assert.ok(statSync(PAGE).size <= 768 * 1024, `the page is ${statSync(PAGE).size} bytes`);
  const { page, requests, problems } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await busiestStep(page);
    await page.keyboard.press("End");
  }
  assert.deepEqual(requests.filter((url) => !url.startsWith("file:")), []);
  assert.equal(requests.length, 1, `requests: ${requests.join(", ")}`);
  assert.deepEqual(problems, []);
  const firstTree = await page.evaluate(() => performance.getEntriesByName("first-tree")[0].startTime);
  console.log(`load to first tree: ${firstTree.toFixed(0)} ms; page: ${statSync(PAGE).size} bytes`);
});

for (const colorScheme of ["light", "dark"]) {
  for (const lang of ["en", "ko"]) {
    test(`axe-core finds no serious or critical violation in any view (${lang}, ${colorScheme})`, async () => {
      const { page, problems } = await open({ query: `?lang=${lang}`, colorScheme });
      assert.deepEqual(await violations(page), [], "at the first step");
      // Each view where the most marks are drawn, and at its end.
      for (const id of await viewIds(page)) {
        await page.locator(`#view-${id}`).click();
        const step = await busiestStep(page);
        assert.deepEqual(await violations(page), [], `${id}, step ${step}`);
        await page.keyboard.press("End");
        assert.deepEqual(await violations(page), [], `${id}, at the end`);
      }
      await page.locator("#legend-title").click();
      await page.keyboard.press("Home");
      await page.keyboard.press(lang === "en" ? "p" : "P");
      await busiestStep(page);
      await page.locator("#next").click();
      assert.deepEqual(await violations(page), [], "with the legend open and a practice question asked");
      assert.deepEqual(problems, []);
    });
  }
}

test("everything on the page lies in a landmark, in every view", async () => {
  const { page } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    assert.deepEqual(await violations(page, { runOnly: ["region"] }), [], id);
  }
});

// Run in the page: how each mark of the view's legend is drawn, from its
// swatch: its colour, and whether its ring is dashed, doubled or heavy, or it is crossed out.
function markStyles() {
  const marks = {};
  for (const li of document.querySelectorAll("#legend li")) {
    const shapes = [...li.querySelectorAll("circle, line, rect, polyline")].map((e) => getComputedStyle(e));
    const lines = li.querySelector("circle, rect") === null || li.dataset.mark === "compared";
    const paint = shapes.map((st) => lines ? st.stroke : st.fill).filter((c) => c !== "none");
    marks[li.dataset.mark] = {
      lines,
      colour: li.dataset.mark === "compared" ? paint.at(-1) : paint[0],
      dashed: shapes.some((st) => st.strokeDasharray !== "none"),
      double: shapes.filter((st) => st.fill === "none").length > 0 && li.dataset.mark !== "compared",
      heavy: shapes.some((st) => parseFloat(st.strokeWidth) >= 3),
      crossed: !lines && li.querySelector("line") !== null,
    };
  }
  return { marks, background: getComputedStyle(document.body).backgroundColor };
}

const rgb = (c) => c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
const distance = (a, b) => Math.hypot(...rgb(a).map((v, i) => v - rgb(b)[i]));
// The key in hand is the moving key, drawn so beside the root; slot 0 is hatched, in the array alone.
const ALIKE_BY_DESIGN = ["hand", "zero"];

test("each view's marks stay apart in the light and the dark scheme: by colour, or by their rings", async () => {
  for (const colorScheme of ["light", "dark"]) {
    const { page } = await open({ colorScheme });
    for (const id of await viewIds(page)) {
      await page.locator(`#view-${id}`).click();
      const { marks, background } = await page.evaluate(markStyles);
      const filled = Object.keys(marks).filter((m) => !marks[m].lines && !ALIKE_BY_DESIGN.includes(m));
      // At least four, or exactly the fills a view declares it has (one that keeps fewer kinds of node).
      const fills = await page.evaluate(() => heapStepper.page.view.fills);
      if (fills === undefined) assert.ok(filled.length >= 4, `${id}: only ${filled.join(", ")}`);
      else assert.deepEqual(new Set(filled), new Set(fills), `${id}: its nodes' fills`);
      for (let i = 0; i < filled.length; i++) {
        for (let j = i + 1; j < filled.length; j++) {
          const [a, b] = [marks[filled[i]], marks[filled[j]]];
          const apart = distance(a.colour, b.colour) > 60 || ["dashed", "double", "heavy", "crossed"].some((k) => a[k] !== b[k]);
          assert.ok(apart, `${colorScheme}, ${id}: ${filled[i]} and ${filled[j]} look alike: ${JSON.stringify([a, b])}`);
        }
      }
      for (const line of ["path", "compared"]) {
        assert.ok(distance(marks[line].colour, background) > 120, `${colorScheme}, ${id}: ${line} ${marks[line].colour} against ${background}`);
      }
      assert.ok(distance(marks.path.colour, marks.compared.colour) > 100, `${colorScheme}, ${id}: path and compared`);
      if (colorScheme === "dark") assert.ok(rgb(background).every((v) => v < 60), `the dark scheme is ${background}`);
    }
  }
});

test("no sideways scrolling at 375 px wide, in any view, with 63 keys of eleven characters too", async () => {
  const { page, problems } = await open({ width: 375, height: 700 });
  const overflow = () => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.equal(await overflow(), 0, "at the first step");
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    assert.equal(await overflow(), 0, `${id}: at its first step`);
    await busiestStep(page);
    assert.equal(await overflow(), 0, `${id}: where the most marks are drawn`);
    await enterKeys(page, Array.from({ length: 63 }, (_, i) => -2147483648 + i));
    await page.keyboard.press("End");
    assert.equal(await overflow(), 0, `${id}: with 63 keys of eleven characters`);
  }
  assert.deepEqual(problems, []);
});

const HANGUL = /[\uac00-\ud7a3]/;

test("Korean and English: from the browser's language, from ?lang=, and switched on the page", async () => {
  const korean = await open({ locale: "ko-KR" });
  assert.equal(await korean.page.locator("html").getAttribute("lang"), "ko");
  assert.equal(await button(korean.page, "다음 단계").count(), 1);
  await button(korean.page, "English").click();
  assert.equal(await button(korean.page, "Next step").count(), 1);
  assert.equal(await korean.page.locator("html").getAttribute("lang"), "en");
  const english = await open({ locale: "ko-KR", query: "?lang=en" });
  assert.equal(await button(english.page, "Next step").count(), 1);
  const asked = await open({ query: "?lang=ko" });
  for (const name of ["이전 단계", "다음 단계", "이전 연산", "다음 연산", "첫 단계", "마지막 단계", "재생"]) {
    assert.equal(await button(asked.page, name).count(), 1, name);
  }
  // Every view's own buttons and fields are named in Korean, and so is every step's sentence.
  for (const id of await viewIds(asked.page)) {
    await asked.page.locator(`#view-${id}`).click();
    const names = await asked.page.locator("#input-row button, #input-row label > span").evaluateAll((all) =>
      all.filter((e) => e.getClientRects().length).map((e) => e.textContent));
    assert.ok(names.length > 0 && names.every((n) => HANGUL.test(n)), `${id}: ${names.join(", ")}`);
    await asked.page.keyboard.press("Home");
    await asked.page.keyboard.press("ArrowRight");
    assert.match(await asked.page.locator("#sentence").textContent(), HANGUL, id);
  }
  // Korean breaks between words, never inside one.
  assert.equal(await asked.page.locator("#sentence").evaluate((e) => getComputedStyle(e).wordBreak), "keep-all");
  for (const { problems } of [korean, english, asked]) assert.deepEqual(problems, []);
});

test("each step's sentence is announced, and the regions are named", async () => {
  const { page } = await open();
  assert.equal(await page.locator("#sentence").getAttribute("aria-live"), "polite");
  for (const name of ["Tree", "Array", "Transcript", "Code", "Counts"]) {
    assert.equal(await page.getByRole("region", { name, exact: true }).count(), 1, name);
  }
});

test("the marks' colours are web/palette.css's, which the walkthrough's pictures take too", async () => {
  const palette = [...readFileSync(join(SOURCE, "web", "palette.css"), "utf8").matchAll(/--([a-z]+): (#[0-9a-f]{6});/g)];
  assert.deepEqual(palette.map((m) => m[1]), ["traveller", "moved", "stayed", "path", "vacated"]);
  const { page } = await open();
  const shown = await page.evaluate((names) => names.map((n) => getComputedStyle(document.documentElement).getPropertyValue(`--${n}`).trim()),
                                    palette.map((m) => m[1]));
  assert.deepEqual(shown, palette.map((m) => m[2]));
});
