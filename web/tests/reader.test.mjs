// SPDX-License-Identifier: MIT
// Screen readers hear what is drawn: at every step of both runs, in both
// languages, the tree's name gives the keys in their slots, the hole, the
// slot past the heap, the key in hand and the key that left; each array cell
// reads as its slot and its key; the live region carries the step's sentence.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, drawnTree, heardTree, open, treeName } from "./helpers.mjs";

after(done);

const WORDS = {
  en: { hole: /slot (\d+): hole/g, next: "Next step" },
  ko: { hole: /(\d+)번 칸: 빈자리/g, next: "다음 단계" },
};

for (const lang of ["en", "ko"]) {
  test(`the tree's name is what it draws, at every step of both runs (${lang})`, async () => {
    const { page, problems } = await open({ query: `?lang=${lang}` });
    for (const run of ["maxheap_walk", "minqueue_drain"]) {
      await button(page, run).click();
      await page.locator("#first").dispatchEvent("click");
      for (let step = 1; ; step++) {
        const name = await treeName(page);
        const drawn = await page.evaluate(drawnTree);
        assert.deepEqual(heardTree(name, run === "maxheap_walk" ? 1 : 0), drawn, `${run}, step ${step}: ${name}`);
        const holes = await page.locator('#tree g[data-mark="hole"]').evaluateAll((gs) => gs.map((g) => g.dataset.slot));
        assert.deepEqual([...name.matchAll(WORDS[lang].hole)].map((m) => m[1]), holes, `${run}, step ${step}: the hole`);
        if ((await button(page, WORDS[lang].next).getAttribute("aria-disabled")) === "true") break;
        await button(page, WORDS[lang].next).click();
      }
    }
    assert.deepEqual(problems, []);
  });
}

test("an empty heap is heard as empty, not as 0", async () => {
  const { page } = await open();
  await page.getByLabel("Capacity", { exact: true }).fill("4");
  await button(page, "Reset").click();
  assert.equal(await treeName(page), "Max-heap tree, no keys in the heap.");
  await page.getByLabel("Keys", { exact: true }).fill("7");
  await button(page, "Insert").click();
  assert.equal(await treeName(page), "Max-heap tree, 1 key, in slot 1. slot 1: hole. held aside: 7.");
});

test("each array cell reads as its slot and its key", async () => {
  const { page } = await open();
  // The first removal: 22 has left, and the last key, 3, is in hand.
  for (let i = 0; i < 10; i++) await button(page, "Next operation").click();
  await button(page, "Next step").click();
  await button(page, "Next step").click();
  const snapshot = await page.getByRole("region", { name: "Array", exact: true }).ariaSnapshot();
  assert.match(snapshot, /listitem: "slot 0: \(never used\)"/);
  assert.match(snapshot, /listitem: "slot 1: \(hole\)"/);
  assert.match(snapshot, /listitem: "slot 2: 20"/);
  // Memory still holds the key that left slot 10, and a screen reader hears it, as no key of the heap.
  assert.match(snapshot, /listitem: "slot 10: \(past the end, still holds 3\)"/);
  assert.ok(!/0 1 20 2/.test(snapshot), "slot numbers and keys run together");
});

test("the live region carries the step's sentence, in the page's language", async () => {
  const { page } = await open({ query: "?lang=ko" });
  const sentence = page.locator("#sentence");
  assert.equal(await sentence.getAttribute("aria-live"), "polite");
  await button(page, "다음 단계").click();
  assert.match(await sentence.textContent(), /^Insert\(5\)로 5를 삽입합니다/);
  assert.equal(await page.locator("html").getAttribute("lang"), "ko");
});
