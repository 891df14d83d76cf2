// SPDX-License-Identifier: MIT
// The Build heap view's handout: its worksheet names every key to build
// from, in order, however many and however long, in both languages; the
// heading wraps rather than cutting keys off.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { checkHandout, printHandout } from "../../../tests/handouts.mjs";
import { done, keysLink, open } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

test("63 keys of up to eleven characters: every key named in order, nothing cut off, in both languages", async () => {
  const keys = Array.from({ length: 63 }, (_, i) => ((i * 37) % 101 - 50) * 42949672);
  for (const lang of ["en", "ko"]) {
    const { page } = await open({ hash: keysLink(VIEW, keys, { lang }) });
    const h = await printHandout(page);
    checkHandout(h, 1, lang);
    assert.deepEqual(h.worksheet.items.map((item) => item.heading.match(/-?\d+/g).map(Number)), [[1, 63, ...keys]], lang);
    assert.deepEqual(h.answers.items[0].cells.map(Number).sort((a, b) => a - b), [...keys].sort((a, b) => a - b), lang);
  }
});
