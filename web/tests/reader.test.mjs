// SPDX-License-Identifier: MIT
// Screen readers hear what is drawn: at every step of every view's program
// run, in both languages, the tree's name gives the keys in their slots, the
// hole, the slot past the heap, the key in hand and the key that left; the
// live region carries the step's sentence. (What the heap view's cells and
// empty heap say: views/heap/reader.test.mjs.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, drawnTree, heardSlots, open, treeName, viewIds } from "./helpers.mjs";

after(done);

const WORDS = {
  en: { hole: /slot (\d+): hole/g, next: "Next step" },
  ko: { hole: /(\d+)번 칸: 빈자리/g, next: "다음 단계" },
};

for (const lang of ["en", "ko"]) {
  test(`the tree's name is what it draws, at every step of every view's program run (${lang})`, async () => {
    const { page, problems } = await open({ query: `?lang=${lang}` });
    for (const run of await viewIds(page)) {
      await page.locator(`#view-${run}`).click();
      const root = await page.evaluate(() => heapStepper.page.view.root);
      await page.locator("#first").dispatchEvent("click");
      for (let step = 1; ; step++) {
        const name = await treeName(page);
        const drawn = await page.evaluate(drawnTree);
        assert.deepEqual(heardSlots(name, root), drawn, `${run}, step ${step}: ${name}`);
        const holes = await page.locator('#tree g[data-mark="hole"]').evaluateAll((gs) => gs.map((g) => g.dataset.slot));
        assert.deepEqual([...name.matchAll(WORDS[lang].hole)].map((m) => m[1]), holes, `${run}, step ${step}: the hole`);
        if ((await button(page, WORDS[lang].next).getAttribute("aria-disabled")) === "true") break;
        await button(page, WORDS[lang].next).click();
      }
    }
    assert.deepEqual(problems, []);
  });
}

test("the live region carries the step's sentence, in the page's language", async () => {
  const { page } = await open({ query: "?lang=ko" });
  const sentence = page.locator("#sentence");
  assert.equal(await sentence.getAttribute("aria-live"), "polite");
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    await button(page, "다음 단계").click();
    assert.match(await sentence.textContent(), /[\uac00-\ud7a3]/, id);
  }
  assert.equal(await page.locator("html").getAttribute("lang"), "ko");
});
