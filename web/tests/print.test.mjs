// SPDX-License-Identifier: MIT
// Printing a step, in every view: one A4 page with the tree, the array, the
// sentence and the whole function that ran, the marks' colours kept, and not
// one control. A body of class "handout" prints something else, so these
// rules stand aside. A dark screen prints as a light one does.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, open, viewIds } from "./helpers.mjs";

after(done);

// The pages of a PDF: its page objects, not the /Pages tree that holds them.
const pages = (pdf) => (pdf.toString("latin1").match(/\/Type\s*\/Page(?![s\w])/g) ?? []).length;

// Run in the page, in print media: what is printed of each part.
function printed() {
  const seen = (e) => e !== null && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const controls = [...document.querySelectorAll("button, input, textarea, select, summary")].filter(seen);
  const lines = [...document.querySelectorAll("#code-lines li")];
  const shownLines = lines.filter(seen);
  const lit = document.querySelector('#code-lines li[aria-current="true"]');
  const code = document.getElementById("code-lines");
  const marked = document.querySelector("#array .cell.traveller .key, #array .cell.moved .key, #array .cell.stayed .key, " +
                                         "#tree g[data-node]:not([data-mark=plain]) .shape");
  return {
    controls: controls.map((e) => e.id || e.textContent),
    // A tree of slots, or of nodes and links under their captions (which an empty tree has alone).
    tree: seen(document.getElementById("tree")) && document.querySelectorAll("#tree g[data-slot], #tree g[data-node], #tree text.caption").length > 0,
    // A view drawn as nodes and links draws no array.
    array: seen(document.getElementById("array")) === (heapStepper.page.view.drawing !== "links"),
    sentence: seen(document.getElementById("sentence")),
    lit: lit === null ? null : seen(lit),
    // The lines printed: from the lit line's function's head to the next head, and nothing else.
    first: shownLines.length ? lines.indexOf(shownLines[0]) : -1,
    last: shownLines.length ? lines.indexOf(shownLines.at(-1)) : -1,
    contiguous: shownLines.every((l, i) => i === 0 || lines.indexOf(l) === lines.indexOf(shownLines[i - 1]) + 1),
    head: shownLines[0]?.classList.contains("function") ?? false,
    nextIsHead: shownLines.length === 0 || lines[lines.indexOf(shownLines.at(-1)) + 1]?.classList.contains("function") !== false,
    heads: shownLines.filter((l) => l.classList.contains("function")).length,
    uncut: code.scrollHeight <= code.clientHeight + 1,
    colours: marked === null ? null : getComputedStyle(marked).printColorAdjust,
  };
}

// The first step, where no code ran, and each operation's middle step: every
// kind of operation, half-way through its code (printing each step would take minutes).
const middles = (page) => page.evaluate(() => {
  const { opFirst, opLast } = heapStepper.page;
  return opFirst.map((first, op) => op === 0 ? 0 : Math.floor((first + opLast[op]) / 2));
});

for (const lang of ["en", "ko"]) {
  test(`${lang}: each step prints on one A4 page, with its picture, its sentence and its function, and no control, in every view`, async () => {
    const { page } = await open({ query: `?lang=${lang}` });
    for (const id of await viewIds(page)) {
      await page.locator(`#view-${id}`).click();
      for (const position of await middles(page)) {
        const where = `${lang}, ${id}, step ${position + 1}`;
        await page.evaluate((p) => heapStepper.go(p), position);
        assert.equal(pages(await page.pdf({ format: "A4" })), 1, `${where}: not one A4 page`);
        await page.emulateMedia({ media: "print" });
        const p = await page.evaluate(printed);
        // Back to no emulation, which page.pdf needs to print in print media.
        await page.emulateMedia({ media: null });
        assert.deepEqual(p.controls, [], `${where}: controls printed`);
        assert.ok(p.tree && p.array && p.sentence, `${where}: ${JSON.stringify(p)}`);
        if (position > 0) {
          assert.equal(p.lit, true, `${where}: the lit line is not printed`);
          assert.ok(p.head && p.contiguous && p.nextIsHead && p.heads === 1, `${where}: not the one whole function: ${JSON.stringify(p)}`);
          assert.ok(p.uncut, `${where}: the code is cut to its scroll window`);
        } else {
          assert.equal(p.first, -1, `${where}: code printed where none ran`);
        }
        if (p.colours !== null) assert.equal(p.colours, "exact", `${where}: the marks' colours may be dropped`);
      }
    }
  });
}

test("a 375 px window prints the same one page, and a handout's body turns the rules off", async () => {
  const { page } = await open({ width: 375, height: 700 });
  await button(page, "Next operation").click();
  assert.equal(pages(await page.pdf({ format: "A4" })), 1);
  await page.emulateMedia({ media: "print" });
  assert.deepEqual((await page.evaluate(printed)).controls, []);
  // The handout's body: its own sheet prints, and nothing of the step's.
  await page.evaluate(() => document.body.classList.add("handout"));
  const handout = await page.evaluate(printed);
  assert.deepEqual([handout.tree, handout.array, handout.sentence], [false, false, false], "the step's print rules hold for a handout too");
});

// Run in the page: the colours of everything printed, and the page's background.
function colours() {
  const seen = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const painted = [...document.querySelectorAll("body, body *")].filter(seen).map((e) => {
    const s = getComputedStyle(e);
    return `${e.id || e.tagName}: ${s.color} ${s.backgroundColor} ${s.fill} ${s.stroke}`;
  });
  return { painted, background: getComputedStyle(document.body).backgroundColor };
}

test("a dark scheme prints in the light colours, in every view", async () => {
  const printedIn = async (colorScheme) => {
    const { page } = await open({ colorScheme });
    const all = [];
    for (const id of await viewIds(page)) {
      await page.locator(`#view-${id}`).click();
      for (const position of await middles(page)) {
        await page.evaluate((p) => heapStepper.go(p), position);
        await page.emulateMedia({ media: "print" });
        all.push({ where: `${id}, step ${position + 1}`, ...await page.evaluate(colours) });
        await page.emulateMedia({ media: null });
      }
    }
    // The screen itself keeps its scheme.
    return { all, screen: await page.evaluate(() => getComputedStyle(document.body).backgroundColor) };
  };
  const light = await printedIn("light");
  const dark = await printedIn("dark");
  assert.notEqual(dark.screen, light.screen, "the dark scheme is not dark on the screen: the test shows nothing");
  assert.equal(light.all[0].background, "rgb(255, 255, 255)");
  light.all.forEach((l, i) => {
    assert.equal(dark.all[i].background, l.background, `${l.where}: the page's background`);
    assert.deepEqual(dark.all[i].painted.filter((p, k) => p !== l.painted[k]), [], `${l.where}: printed in other colours`);
  });
});
