// SPDX-License-Identifier: MIT
// The handout as a class gets it, in every view: Handout pressed, printed to
// A4. Its worksheet has each of the run's arrays as a tree's shape and blank
// cells (or each linked tree's shape and a blank preorder line, in a view
// that declares them), its answer key the keys; nothing else of the page is printed, and
// printing a step afterwards prints the step, not the handout. (What each
// view's handout holds of its runs: its folder's handout.test.mjs.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { TEXT } from "../src/handout.js";
import { checkHandout, pressHandout, printHandout } from "./handouts.mjs";
import { axeViolations, done, enterKeys, open, viewIds } from "./helpers.mjs";

after(done);

for (const lang of ["en", "ko"]) {
  test(`every view's program run (${lang}): the whole run, titled by its view, each array's shape blank and filled`, async () => {
    const { page } = await open({ query: `?lang=${lang}` });
    for (const id of await viewIds(page)) {
      const { page: sheet, context } = await open({ query: `?lang=${lang}` });
      await sheet.locator(`#view-${id}`).click();
      const h = await printHandout(sheet);
      checkHandout(h, await sheet.evaluate(() => heapStepper.page.view.root), lang);
      const label = await sheet.locator(`#view-${id}`).textContent();
      assert.ok(h.worksheet.title.startsWith(`${label}: `), `${id}: ${h.worksheet.title}`);
      assert.equal(h.worksheet.note, null, `${id}: the whole run is shown`);
      assert.ok(h.worksheet.items.length > 0, id);
      await context.close();
    }
  });
}

test("every view's longest run of own keys, ten digits and a sign wide: what fits on six pages, nothing cut off, and how much", async () => {
  const keys = Array.from({ length: 63 }, (_, i) => (((i + 1) * 37) % 101 - 50) * 42949672);
  const { page } = await open();
  for (const id of await viewIds(page)) {
    const { page: sheet, context } = await open();
    await sheet.locator(`#view-${id}`).click();
    await enterKeys(sheet, keys);
    const h = await printHandout(sheet);
    checkHandout(h, await sheet.evaluate(() => heapStepper.page.view.root), "en");
    const ops = await sheet.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].ops.length);
    const shown = Number(h.worksheet.note?.match(/shows (\d+) of (\d+) operations/)?.[1] ?? ops);
    assert.equal(Number(h.worksheet.items.at(-1)?.heading.match(/(\d+): /)[1]), shown, `${id}: ${h.worksheet.note}`);
    assert.equal(h.answers.note, h.worksheet.note, id);
    await context.close();
  }
});

test("the handout is printed only from its button: on screen it is hidden, and a print after it prints the step", async () => {
  const { page } = await open();
  await pressHandout(page);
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

test("the handout's words: every one in both languages, of the same kind", () => {
  const { en, ko } = TEXT;
  assert.deepEqual([...new Set([...Object.keys(en), ...Object.keys(ko)])].filter((k) => typeof en[k] !== typeof ko[k]), []);
});

test("axe-core finds no serious or critical violation on the printed handout, in any view", async () => {
  const { page } = await open();
  for (const id of await viewIds(page)) {
    await page.emulateMedia({ media: null });
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    await page.locator(`#view-${id}`).click();
    await pressHandout(page);
    assert.ok(await page.locator("#handout-print .sheet").first().isVisible(), "the handout is what axe reads");
    assert.deepEqual(await axeViolations(page, {}, "#handout-print"), [], id);
  }
});
