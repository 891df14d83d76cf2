// SPDX-License-Identifier: MIT
// One screen with still controls: at 1280×800, 1366×768 and 375×700, and on
// short screens such as a 1280×720 projector at 150 % and 200 % (853×480,
// 640×360, 853×400 with the browser's toolbars) and a 1280×600 window, in both
// languages, at every step of every view's program run, the whole drawn tree with its labels,
// the whole sentence and the step controls are in view without scrolling, and
// the controls never move. What a short screen leaves out is one key away.
// Bad input widens nothing. (The heap view's own sizes: views/heap/layout.test.mjs.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { boxes, inView, inside } from "./boxes.mjs";
import { button, done, enterKeys, everyStep, open, toView, viewIds } from "./helpers.mjs";

after(done);

const SIZES = [[1280, 800], [1366, 768], [375, 700]];
// Short screens; all but the 1280×600 window take the presentation layout.
const SHORT = [[853, 480], [640, 360], [853, 400], [1280, 600]];
const NEXT = { en: "Next step", ko: "다음 단계" };

for (const [width, height] of [...SIZES, ...SHORT]) {
  for (const lang of ["en", "ko"]) {
    test(`${width}×${height} (${lang}): tree, sentence and controls in view at every step, the controls still`, async () => {
      const { page, problems } = await open({ width, height, query: `?lang=${lang}` });
      for (const run of await viewIds(page)) {
        await toView(page, run);
        const steps = await everyStep(page, boxes);
        steps.forEach((s, i) => {
          const where = `${run}, step ${i + 1}`;
          assert.deepEqual(s.scroll, [0, 0], `${where}: the page scrolled`);
          assert.deepEqual(s.headerCut, [], `${where}: the header's rows do not hold these`);
          for (const part of ["tree", "sentence", "next", "first", "last", "drawn"]) {
            assert.ok(inView(s[part], s), `${where}: ${part} out of view: ${JSON.stringify(s[part])}`);
          }
          assert.ok(inside(s.drawn, s.tree), `${where}: the tree is cut by its box: ${JSON.stringify(s.drawn)} in ${JSON.stringify(s.tree)}`);
          for (const label of s.labels) {
            assert.ok(inside(label, s.svg) && inView(label, s), `${where}: the label ${label.text} is cut: ${JSON.stringify(label)}`);
          }
          assert.ok(s.smallestKey >= 12, `${where}: a key label of ${s.smallestKey} px`);
          assert.ok(s.sentenceFits, `${where}: the sentence overflows its box: ${s.text}…`);
          for (const part of ["next", "first", "last", "tree", "sentence"]) {
            assert.deepEqual(s[part], steps[0][part], `${where}: ${part} moved`);
          }
        });
        assert.equal(steps.length, await page.evaluate(() => heapStepper.page.steps.length), `${run}: not every step walked`);
      }
      assert.equal(await button(page, NEXT[lang]).count(), 1);
      assert.deepEqual(problems, []);
    });
  }
}

test("375×700: in practice, each question and each answered step's sentence fits its box too, in every view", async () => {
  for (const lang of ["en", "ko"]) {
    for (const run of await viewIds((await open()).page)) {
      const { page } = await open({ width: 375, height: 700, query: `?lang=${lang}` });
      await page.locator(`#view-${run}`).click();
      await page.locator("body").focus();
      await page.keyboard.press("p");
      const overflows = await page.evaluate(() => {
        const sentence = document.getElementById("sentence");
        const next = document.getElementById("next");
        const over = [];
        const fits = () => { if (sentence.scrollHeight > sentence.clientHeight + 1) over.push(sentence.textContent); };
        while (next.getAttribute("aria-disabled") !== "true") {
          next.click();
          fits();
          // An answer, right or wrong: the question's first choice where it names its choices, else the last slot drawn.
          const slots = document.querySelectorAll("#tree g[data-slot]");
          if (sentence.textContent.startsWith("Your turn") || sentence.textContent.startsWith("차례입니다")) {
            (sentence.querySelector("button") ?? slots[slots.length - 1]).dispatchEvent(new MouseEvent("click", { bubbles: true }));
            fits();
          }
        }
        return over;
      });
      assert.deepEqual(overflows, [], `${lang}, ${run}`);
    }
  }
});

test("where the width allows, the code, the counts and the transcript are beside the tree", async () => {
  for (const [width, height] of SIZES.slice(0, 2)) {
    const { page } = await open({ width, height });
    const box = (name) => page.getByRole("region", { name, exact: true }).boundingBox();
    const tree = await box("Tree");
    for (const name of ["Code", "Counts", "Transcript"]) {
      const b = await box(name);
      assert.ok(b.x >= tree.x + tree.width, `${width}: ${name} is not right of the tree`);
      assert.ok(b.y + b.height <= height && b.y >= 0, `${width}: ${name} is not in view`);
    }
  }
});

test("the legend is folded away until asked for, and folds again", async () => {
  const { page } = await open();
  const legend = page.locator("#legend-box");
  assert.equal(await legend.evaluate((e) => e.open), false);
  await page.locator("#legend-title").click();
  assert.equal(await legend.evaluate((e) => e.open), true);
  assert.ok(await page.locator("#legend li").first().isVisible());
  await page.locator("#legend-title").click();
  assert.equal(await legend.evaluate((e) => e.open), false);
});

test("bad input widens nothing: a 5,000-digit item, and a 45-character one at 375 px", async () => {
  for (const [width, item] of [[1280, "1".repeat(5000)], [375, "abcdefghijklmnopqrstuvwxyz0123456789abcdefghi"],
                               [375, "2".repeat(60)]]) {
    const { page } = await open({ width, height: 700 });
    await enterKeys(page, item);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width, `${item.length} characters at ${width}`);
    const alert = await page.getByRole("alert").textContent();
    assert.ok(alert.length < 90, `the alert repeats the item: ${alert}`);
  }
});

// Run in the page: what a short screen shows of the parts it may leave out.
function shown() {
  const seen = (e) => e !== null && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const parts = { title: "#title", keys: "#keys", array: "#array-region", code: "#code-lines", counts: "#counts",
                  transcript: "#transcript", tree: "#tree-box" };
  return Object.fromEntries(Object.entries(parts).map(([name, selector]) => [name, seen(document.querySelector(selector))]));
}

test("a short screen keeps the array with the tree and leaves the rest to the panels, which M or the Panels button brings and takes away", async () => {
  const LEFT = ["title", "keys", "code", "counts", "transcript"];
  for (const [width, height] of SHORT.slice(0, 3)) {
    for (const how of ["key", "button"]) {
      const where = `${width}×${height}, ${how}`;
      const { page } = await open({ width, height });
      const toggle = () => how === "key" ? page.keyboard.press("m") : button(page, "Panels").click();
      assert.ok(await button(page, "Panels").isVisible(), `${where}: the page does not say how to reach the rest`);
      assert.equal(await button(page, "Panels").getAttribute("aria-keyshortcuts"), "M");
      const before = await page.evaluate(shown);
      for (const part of LEFT) assert.equal(before[part], false, `${where}: ${part} is shown beside the tree`);
      assert.equal(before.array, true, `${where}: the array is hidden`);
      // A removal's middle step, its lit line far down the code.
      for (let i = 0; i < 11; i++) await page.keyboard.press("Shift+ArrowRight");
      for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowRight");
      await toggle();
      const panels = await page.evaluate(shown);
      for (const part of [...LEFT, "array"]) assert.equal(panels[part], true, `${where}: ${part} is not among the panels`);
      assert.equal(await button(page, "Panels").getAttribute("aria-pressed"), "true");
      // The code pane, hidden while the step was reached, shows its lit line.
      assert.ok(await page.evaluate(() => {
        const lit = document.querySelector('#code-lines [aria-current="true"]').getBoundingClientRect();
        const pane = document.getElementById("code-lines").getBoundingClientRect();
        return lit.top >= pane.top - 1 && lit.bottom <= pane.bottom + 1;
      }), `${where}: the lit line is out of the code pane's view`);
      // The steps go on while the panels are shown.
      const line = await page.locator("#step-line").textContent();
      await page.keyboard.press("ArrowLeft");
      assert.notEqual(await page.locator("#step-line").textContent(), line, `${where}: no step among the panels`);
      await page.evaluate(() => scrollTo(0, document.body.scrollHeight));
      await toggle();
      assert.deepEqual(await page.evaluate(shown), before, `${where}: the tree did not come back as it was`);
      assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], `${where}: the page stays scrolled`);
    }
  }
  // Where everything fits, there is nothing to bring: no button, and M does nothing.
  const { page } = await open({ width: 1280, height: 800 });
  assert.equal(await button(page, "Panels").isVisible(), false);
  await page.keyboard.press("m");
  assert.equal(Object.values(await page.evaluate(shown)).every(Boolean), true);
  assert.equal(await page.evaluate(() => document.body.classList.contains("panels")), false, "M set panels aside for later");
});

// Run in the page: the boxes of the tree, the array, the sentence, the step controls and the counts' table (the
// note below it may scroll in its column), and whether the tree is drawn whole in its box.
function beside() {
  const rect = (id) => { const e = document.getElementById(id) ?? document.querySelector(id); if (e.getClientRects().length === 0) return null;
                         const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, left: r.left, right: r.right }; };
  const box = document.getElementById("tree-box").getBoundingClientRect();
  const nodes = [...document.querySelectorAll("#tree g[data-slot], #tree g[data-side], #tree g[data-node]")].map((g) => g.getBoundingClientRect());
  // A view drawn as nodes and links has no array to show.
  return { tree: rect("tree-box"), array: rect("array-region"), arrayDrawn: heapStepper.page.view.drawing !== "links", sentence: rect("sentence"), next: rect("next"), counts: rect("#counts table"),
           rows: document.querySelectorAll("#counts-body tr").length, width: innerWidth, height: innerHeight,
           whole: nodes.length > 0 && nodes.every((r) => r.left >= box.left - 1 && r.right <= box.right + 1 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1),
           sentenceFits: document.getElementById("sentence").scrollHeight <= document.getElementById("sentence").clientHeight + 1,
           scroll: [scrollX, scrollY] };
}

test("a short screen shows the counts beside the tree, by C or the Beside button, and the tree, the array, the sentence and the controls stay", async () => {
  for (const [width, height] of SHORT.slice(0, 3)) {
    for (const how of ["key", "button"]) {
      const { page } = await open({ width, height });
      const toggle = () => how === "key" ? page.keyboard.press("c") : button(page, "Beside").click();
      assert.equal(await button(page, "Beside").getAttribute("aria-keyshortcuts"), "C");
      for (const run of await viewIds(page)) {
        const where = `${width}×${height}, ${how}, ${run}`;
        await toView(page, run);
        await page.evaluate(() => heapStepper.go(Math.floor(heapStepper.page.steps.length / 2)));
        assert.equal((await page.evaluate(beside)).counts, null, `${where}: the counts shown before they are asked for`);
        await toggle();
        const s = await page.evaluate(beside);
        assert.equal(await button(page, "Beside").getAttribute("aria-pressed"), "true");
        for (const part of ["tree", ...(s.arrayDrawn ? ["array"] : []), "sentence", "next", "counts"]) {
          assert.ok(s[part] !== null && inView(s[part], s), `${where}: ${part} out of view: ${JSON.stringify(s[part])}`);
        }
        assert.equal(s.array === null, !s.arrayDrawn, `${where}: the array shown ${s.arrayDrawn ? "not " : ""}where the view draws one`);
        assert.ok(s.counts.left >= s.tree.right && (!s.arrayDrawn || s.counts.left >= s.array.right), `${where}: the counts are not beside the tree and the array`);
        assert.ok(s.tree.right - s.tree.left > width / 2 && s.tree.bottom - s.tree.top > 80, `${where}: the tree's box shrank to ${JSON.stringify(s.tree)}`);
        assert.ok(s.whole, `${where}: the tree is cut by its box`);
        assert.ok(s.sentenceFits, `${where}: the sentence overflows its box`);
        assert.ok(s.rows > 0, `${where}: no counts`);
        assert.deepEqual(s.scroll, [0, 0], `${where}: the page scrolled`);
        await toggle();
        assert.equal((await page.evaluate(beside)).counts, null, `${where}: the counts stay`);
      }
    }
  }
  // Where everything fits, the counts are beside the tree already: no button, and C does nothing.
  const { page } = await open({ width: 1280, height: 800 });
  assert.equal(await button(page, "Beside").isVisible(), false);
  await page.keyboard.press("c");
  assert.equal(await page.evaluate(() => document.body.classList.contains("beside")), false, "C set the counts aside for later");
});

test("a message takes its room from the tree and hides none of it; the controls stay where they are", async () => {
  for (const [width, height] of [[1280, 800], [375, 700]]) {
    const { page } = await open({ width, height });
    await button(page, "Last step").click();
    const place = () => page.evaluate(() => {
      // In the page's coordinates: a narrow page scrolls to the Keys field.
      const r = (e) => { const b = e.getBoundingClientRect(); return { top: b.top + scrollY, bottom: b.bottom + scrollY }; };
      const nodes = [...document.querySelectorAll("#tree g[data-slot], #tree g[data-side]")].map(r);
      return { next: r(document.getElementById("next")), box: r(document.getElementById("tree-box")),
               foot: Math.max(...nodes.map((n) => n.bottom)), message: r(document.getElementById("messages")) };
    });
    const quiet = await place();
    await enterKeys(page, "1 x");
    assert.notEqual(await page.getByRole("alert").textContent(), "");
    // The tree is drawn again to fit what is left of its box, once the box is seen to shrink, before the next paint.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const told = await place();
    assert.ok(told.message.top >= told.box.bottom, `${width}: the message lies over the tree's box`);
    assert.ok(told.foot <= told.box.bottom + 1, `${width}: the foot of the tree is cut (${told.foot} > ${told.box.bottom})`);
    assert.deepEqual(told.next, quiet.next, `${width}: the controls moved`);
  }
});

test("the speed slider shows its name and its value, which follows it", async () => {
  for (const [lang, name, values] of [["en", "Speed", ["2/s", "4/s"]], ["ko", "속도", ["초당 2", "초당 4"]]]) {
    const { page } = await open({ query: `?lang=${lang}` });
    const slider = page.getByRole("slider", { name, exact: true });
    assert.ok(await page.locator("#speed-label").isVisible(), `${lang}: the name is not shown`);
    assert.equal(await page.locator("#speed-value").textContent(), values[0]);
    await slider.fill("3");
    assert.equal(await page.locator("#speed-value").textContent(), values[1], `${lang}: the value did not follow`);
  }
});

test("at 1280 and 1366 px, no line of code is cut in any view: the long ones wrap, hanging in", async () => {
  for (const [width, height] of SIZES.slice(0, 2)) {
    const { page } = await open({ width, height });
    for (const run of await viewIds(page)) {
      await toView(page, run);
      const lines = await page.locator("#code-lines li:not(.function) code").evaluateAll((all) => all.map((c) => {
        const range = document.createRange();
        range.selectNodeContents(c);
        const rows = [...range.getClientRects()].filter((r, i, all) => i === 0 || r.top > all[i - 1].top + 1);
        return { text: c.textContent, cut: c.scrollWidth > c.clientWidth + 1 || c.getBoundingClientRect().right > c.closest("ol").getBoundingClientRect().right,
                 rows: rows.length, hang: rows.length > 1 ? rows[1].left - rows[0].left : 0 };
      }));
      assert.deepEqual(lines.filter((l) => l.cut).map((l) => l.text), [], `${width}, ${run}: cut lines`);
      const wrapped = lines.filter((l) => l.rows > 1);
      assert.ok(wrapped.length > 0, `${width}, ${run}: no line long enough to wrap: the test shows nothing`);
      for (const l of wrapped) assert.ok(l.hang > 0, `${width}: "${l.text.trim()}" wraps without hanging in`);
    }
  }
});
