// SPDX-License-Identifier: MIT
// 63 keys, the most a view takes, in every view: at 1280×800, 1366×768 and
// the projector's sizes the whole tree, the keys held aside and every slot
// the step names are inside the tree's box at every step, its key labels
// never under 12 px; on a phone, where the tree scrolls, the box shows the
// slots named and the keys held aside. A view drawn as nodes and links
// declares from which size up its 63 keys are drawn whole (`fit.whole`);
// below it the tree scrolls, the nodes the step marks in view. Printed, no
// key label is under 8 pt.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { done, open, toView, viewIds } from "./helpers.mjs";

after(done);

// Two-digit keys, as the presets draw them, with ties.
const KEYS = Array.from({ length: 63 }, (_, i) => 1 + ((i * 37 + 11) % 99));

// The view's counts (a heap's capacity) at their most, and the 63 keys run by Enter in Keys.
async function fill(page, id) {
  await toView(page, id);
  await page.evaluate(() => {
    for (const c of heapStepper.page.view.controls) if (c.kind === "count") document.getElementById(c.input).value = String(c.max);
  });
  // Typed in by the page itself: a projector's layout keeps the field among its panels.
  await page.evaluate((keys) => {
    const field = document.getElementById("keys");
    field.value = keys;
    field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
  }, KEYS.join(" "));
}

// Run in the page, at every step: what lies outside the tree's box. A slot,
// or a node of a drawing of nodes and links; named: the slots the step names,
// or the nodes it marks.
function walk() {
  let box = null;
  const out = (e) => { const r = e.getBoundingClientRect(); return r.left < box.left - 1 || r.right > box.right + 1 || r.top < box.top - 1 || r.bottom > box.bottom + 1; };
  const px = (t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  const seen = [];
  for (let i = 0; i < heapStepper.page.steps.length; i++) {
    heapStepper.go(i);
    box = document.getElementById("tree-box").getBoundingClientRect();
    const step = heapStepper.page.steps[i];
    const m = step.linkMarks ?? {};
    const named = step.linkMarks
      ? [m.traveller, m.stays, ...(m.compared ?? []), m.swapped].filter((id) => id !== null && id !== undefined).map(String)
      : [step.hole, step.rest, step.stayed, ...step.compared, ...step.moves.flatMap((mv) => [mv.from.slot, mv.to.slot])]
        .filter((s) => s !== null && s !== undefined).map(String);
    const nodes = [...document.querySelectorAll("#tree g[data-slot], #tree g[data-node]")];
    const name = (g) => g.dataset.slot ?? g.dataset.node;
    seen.push({
      cut: nodes.filter(out).map(name),
      named: nodes.filter((g) => named.includes(name(g)) && out(g)).map(name),
      aside: [...document.querySelectorAll("#tree g[data-side]")].filter(out).map((g) => g.dataset.side),
      smallest: Math.min(...[...document.querySelectorAll("#tree text.key")].map(px)),
      slots: nodes.length,
    });
  }
  return seen;
}

// Where a view's 63 keys are drawn whole: at every size the table says, or,
// for a view that declares it (`fit.whole`, the least screen that holds them), from that size up;
// below it the tree scrolls, the nodes named in view.
const drawnWhole = (page, width, height) => page.evaluate(([w, h]) => {
  const least = heapStepper.page.view.fit?.whole;
  return least === undefined || (w >= least.width && h >= least.height);
}, [width, height]);

for (const [width, height, whole] of [[1280, 800, true], [1366, 768, true], [853, 480, true], [853, 400, true], [640, 360, true],
                                      [375, 700, false]]) {
  test(`${width}×${height}, 63 keys: ${whole ? "the whole tree" : "the slots named"} and the keys held aside in the tree's box, at every step`, async () => {
    const { page, problems } = await open({ width, height });
    for (const id of await viewIds(page)) {
      await fill(page, id);
      const steps = await page.evaluate(walk);
      const all = whole && await drawnWhole(page, width, height);
      // No view is let off a laptop's screen.
      if (whole && width >= 1280) assert.ok(all, `${id}: 63 keys not drawn whole at ${width}×${height}`);
      assert.ok(steps.some((s) => s.slots >= 63), `${id}: no step draws 63 slots or nodes`);
      steps.forEach((s, i) => {
        const where = `${id}, step ${i + 1}`;
        if (all) assert.deepEqual(s.cut, [], `${where}: slots outside the tree's box`);
        assert.deepEqual(s.named, [], `${where}: slots named outside the tree's box`);
        assert.deepEqual(s.aside, [], `${where}: a key held aside outside the tree's box`);
        assert.ok(s.smallest >= 12 - 1e-6 || s.slots === 0, `${where}: a key label of ${s.smallest} px`);
      });
      if (!whole) assert.ok(steps.some((s) => s.cut.length > 0), `${id}: the whole tree fits a phone: the test shows nothing`);
    }
    assert.equal(await page.evaluate(() => [scrollX, scrollY].join()), "0,0");
    assert.deepEqual(problems, []);
  });
}

// An A4 page less its 12 mm margins, and the tree's print height, in CSS px (96 to the inch).
const PRINTED = { width: 186 / 25.4 * 96, height: 90 / 25.4 * 96 };

test("printed, 63 keys drawn for any screen have labels of 8 pt or more", async () => {
  for (const [width, height] of [[1280, 800], [1920, 1080], [375, 700]]) {
    const { page } = await open({ width, height });
    for (const id of await viewIds(page)) {
      await fill(page, id);
      // The tree is drawn for the screen; print scales its drawing to the page (width 100 %, at most 90 mm high).
      const pt = await page.evaluate((printed) => {
        let least = Infinity;
        for (let i = 0; i < heapStepper.page.steps.length; i += 7) {
          heapStepper.go(i);
          const tree = document.getElementById("tree");
          const [, , w, h] = tree.getAttribute("viewBox").split(" ").map(Number);
          const font = Math.min(...[...tree.querySelectorAll("text.key")].map((t) => parseFloat(t.getAttribute("font-size"))));
          least = Math.min(least, font * Math.min(printed.width / w, printed.height / h) * 0.75);
        }
        return least;
      }, PRINTED);
      assert.ok(pt >= 8, `${width}×${height}, ${id}: a printed key label of ${pt.toFixed(1)} pt`);
    }
  }
});
