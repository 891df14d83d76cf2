// SPDX-License-Identifier: MIT
// The Heapsort view's handout: the build's worksheet names the keys to build
// from, in their order; each round's array is the native sort's, its sorted
// part drawn apart as the page draws it (squares hanging from no edge, cells
// edged thick), in both languages; 63 long keys are all named, none cut off.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { checkHandout, printHandout } from "../../../tests/handouts.mjs";
import { done, keysLink, nativeReplies, open } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

// The array after each operation of the native sort: before the next one, and sorted at the end.
function arrays(keys) {
  const ops = nativeReplies(VIEW, ["run", ...keys].join(","))[0].operations;
  return [...ops.slice(1).map((op) => op.before.slice(1)), [...keys].sort((a, b) => a - b)];
}

async function handoutOf(keys, lang) {
  const { page } = await open({ hash: keysLink(VIEW, keys, { lang }) });
  const h = await printHandout(page);
  checkHandout(h, 1, lang);
  return h;
}

for (const [lang, apart] of [["en", /^Squares, .*the sorted part/], ["ko", /^네모와 .*정렬된 부분/]]) {
  test(`keys with equal ones (${lang}): the keys named in order, each round's array exact, its sorted part apart`, async () => {
    const keys = [5, 3, 8, 3, 1, 9, 5, 2, 7, 6];
    const h = await handoutOf(keys, lang);
    // "Operation 1: Build a heap of 10 keys: 5, 3, …": its number, the count, then the keys.
    assert.deepEqual(h.worksheet.items[0].heading.match(/-?\d+/g).map(Number), [1, keys.length, ...keys]);
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), arrays(keys));
    // Round k has k keys sorted; the build, none.
    assert.deepEqual(h.answers.items.map((item) => item.squares.length), keys.map((_, k) => k));
    assert.match(h.worksheet.sortedNote, apart);
  });
}

test("63 keys of up to eleven characters: every key named in order, the heading wrapped, nothing cut off", async () => {
  const keys = Array.from({ length: 63 }, (_, i) => ((i * 37) % 101 - 50) * 42949672);
  for (const lang of ["en", "ko"]) {
    const h = await handoutOf(keys, lang);
    assert.deepEqual(h.worksheet.items[0].heading.match(/-?\d+/g).map(Number), [1, 63, ...keys], lang);
    const wanted = arrays(keys);
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), wanted.slice(0, h.answers.items.length), lang);
  }
});
