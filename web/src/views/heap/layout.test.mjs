// SPDX-License-Identifier: MIT
// The heap view's own sizes: the key a full heap drops stays in view, and a
// heap of 63 keys keeps its labels readable, and scrolls.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { boxes, endOverflows, inView, inside } from "../../../tests/boxes.mjs";
import { button, done, everyStep, open, openView } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

// A new heap of this capacity, and these keys inserted into it.
async function heapOf(page, capacity, keys) {
  await page.getByLabel("Capacity", { exact: true }).fill(String(capacity));
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill(keys);
  await button(page, "Insert").click();
}

test("375 px: the key a full heap drops, and its label, stay in view, with long keys too", async () => {
  for (const keys of ["5 1 2 9 7", "-2147483648 2147483647 -2147483647 5"]) {
    const { page } = await openView(VIEW, { width: 375, height: 700 });
    await heapOf(page, 3, keys);
    await page.evaluate(() => scrollTo(0, 0));
    const steps = (await everyStep(page, boxes)).filter((s) => s.labels.some((l) => l.text === "dropped"));
    assert.ok(steps.length > 0, `${keys}: no key dropped`);
    for (const s of steps) {
      assert.ok(inside(s.drawn, s.tree) && inView(s.drawn, s), `${keys}: the tree is cut: ${JSON.stringify(s.drawn)} in ${JSON.stringify(s.tree)}`);
    }
  }
});

// Run in the page: the smallest key label, in CSS px, and whether the moving key is in the tree's box.
function labels() {
  const px = (t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  const keys = [...document.querySelectorAll("#tree g[data-slot] text.key")].map(px);
  const box = document.getElementById("tree-box").getBoundingClientRect();
  const moving = document.querySelector('#tree g[data-mark="hole"], #tree g[data-mark="traveller"]');
  const r = moving ? moving.getBoundingClientRect() : null;
  return { smallest: Math.min(...keys), count: keys.length,
           inView: r === null || (r.left >= box.left - 1 && r.right <= box.right + 1 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1),
           scrolls: document.getElementById("tree-box").scrollWidth > document.getElementById("tree-box").clientWidth };
}

test("63 keys: no key label below 12 CSS px; the tree scrolls and keeps the moving key in view", async () => {
  for (const [width, height] of [[1280, 800], [375, 700]]) {
    const { page, problems } = await openView(VIEW, { width, height });
    await heapOf(page, 63, Array.from({ length: 63 }, (_, i) => -2147483648 + i * 7).join(" "));
    const seen = await everyStep(page, labels);
    for (const [i, s] of seen.entries()) {
      assert.ok(s.smallest >= 12 || s.count === 0, `${width}, step ${i + 1}: a key label of ${s.smallest} px`);
      assert.ok(s.inView, `${width}, step ${i + 1}: the moving key is out of the tree's view`);
    }
    assert.ok(seen.at(-1).scrolls, `${width}: 63 keys of eleven characters fit without scrolling?`);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
    assert.deepEqual(problems, []);
  }
});

test("the run's end, the 63 keys in the order they left, fits its box at every size the layout test walks", async () => {
  const keys = Array.from({ length: 63 }, (_, i) => -2147483648 + (i % 9) * 7);
  const link = `#view=${VIEW}&lang=en&capacity=63&ops=${[...keys, ...keys.map(() => "r")].join(",")}&step=1`;
  assert.deepEqual(await endOverflows(open, link), []);
});
