// SPDX-License-Identifier: MIT
// The Korean a class reads: in every view's program run, every sentence, step
// line and count heading, and the handout's headings, are free of the faults
// a Korean reader found (a calque of "strictly", a terse "past", counts and a
// field's name that read as slots, a capitalised m, an odd heading, a
// particle that does not follow the sound of the number before it).
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { pressHandout } from "./handouts.mjs";
import { done, everyStep, open, viewIds } from "./helpers.mjs";

after(done);

const FAULTS = [
  [/엄격히/, "엄격히, a calque of strictly: 크다 and 작다 are strict already"],
  [/\d+, (count )?\d+ 너머\)/, "(2·8 = 16, 10 너머): terse"],
  [/\d+는 m − 1 = 1 너머/, "(2·1 = 2는 m − 1 = 1 너머): terse"],
  [/\d+번 (꺼냅|삽입|삭제|되풀이)/, "a count written N번 before a verb reads as slot N"],
  [/Insert \d+번/, "a count written N번 reads as slot N"],
  [/(^|[^A-Za-z_])M = \d/, "m capitalised"],
  [/센 범위|센 것/, "센 범위: odd"],
  [/키 칸/, "키 칸 reads as a slot: the field is 키 입력란"],
  // A number is read in Sino-Korean: 0, 1, 3, 6, 7 and 8 (영, 일, 삼, 육, 칠, 팔) end in a consonant, 2, 4, 5 and 9 in a vowel.
  [/(?<![\w.])-?\d*[013678]\p{Lm}?(와|를|가|는)(?=[\s.,:)]|$)/u, "a particle after a number that ends in a consonant (3과, 1을, 6이, 8은)"],
  [/(?<![\w.])-?\d*[2459]\p{Lm}?(과|을|이|은)(?=[\s.,:)]|$)/u, "a particle after a number that ends in a vowel (2와, 4를, 5가, 9는)"],
];

test("every view's program run in Korean, and its handout, are free of the faults found", async () => {
  const { page: first } = await open({ query: "?lang=ko" });
  for (const id of await viewIds(first)) {
    const { page, context } = await open({ query: "?lang=ko" });
    await page.locator(`#view-${id}`).click();
    const seen = await everyStep(page, () => [document.getElementById("sentence").textContent,
                                              document.getElementById("step-line").textContent,
                                              document.getElementById("counts-what").textContent]);
    // A preset drawn, where the view has them: what it says it did.
    if (await page.locator("#preset").isVisible()) await page.selectOption("#preset", "ascending");
    const status = await page.locator("#status").textContent();
    await pressHandout(page);
    const headings = await page.locator("#handout-print h2, #handout-print h3").allTextContents();
    assert.ok(headings.length > 1, `${id}: no handout`);
    for (const text of [...seen.flat(), status, ...headings]) {
      for (const [fault, why] of FAULTS) assert.doesNotMatch(text, fault, `${id}: ${why}: ${text}`);
    }
    await context.close();
  }
});
