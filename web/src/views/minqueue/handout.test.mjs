// SPDX-License-Identifier: MIT
// The min-queue view's handout: the built vector and the vector after each
// pop, holding the keys not yet drained, the build named with its keys in
// their order, each pop by the key it drained.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { checkHandout, printHandout } from "../../../tests/handouts.mjs";
import { done, expected, nativeReplies, open } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);
const sorted = (keys) => [...keys].sort((a, b) => a - b);

for (const lang of ["en", "ko"]) {
  test(`minqueue_drain's run (${lang}): the built vector and the vector after each pop, holding the keys not yet drained`, async () => {
    const { page } = await open({ hash: `#view=${VIEW}&lang=${lang}&step=1` });
    const h = await printHandout(page);
    checkHandout(h, 0, lang);
    assert.ok(h.worksheet.title.startsWith("minqueue_drain"), h.worksheet.title);
    const drained = [...expected("minqueue_drain.out").matchAll(/뽑아내기 +(-?\d+)/g)].map((m) => Number(m[1]));
    assert.equal(drained.length, 12);
    const { input } = nativeReplies(VIEW, "program")[0];
    assert.equal(input.length, 12);
    assert.deepEqual(h.worksheet.items.map((item) => item.nodes), Array.from({ length: 13 }, (_, i) => 12 - i));
    h.answers.items.forEach((item, i) => {
      const keys = item.cells.map(Number);
      assert.deepEqual(sorted(keys), sorted(drained.slice(i)), item.heading);
      if (keys.length) assert.equal(keys[0], drained[i], `${item.heading}: the next key out is at the root`);
      // The build named with the keys it is given, in their order; each pop by its number and the key it drained, once.
      assert.deepEqual(item.heading.match(/-?\d+/g).map(Number), i === 0 ? [1, ...input] : [i + 1, drained[i - 1]]);
    });
  });
}
