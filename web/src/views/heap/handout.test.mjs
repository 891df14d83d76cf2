// SPDX-License-Identifier: MIT
// The heap view's handout: maxheap_walk's initial heap and each removal's
// array, as its transcript writes them; a long run of one's own keys cut to
// six pages, and saying so; keys at the ends of the int range, into a full
// heap and out of an empty one, as the header leaves them natively.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { checkHandout, printHandout } from "../../../tests/handouts.mjs";
import { done, expected, native, open, openView } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

// Every array display() writes in a transcript, in order: " [22,20,8, ] " gives [22, 20, 8].
const written = (text) => [...text.matchAll(/\[((?:-?\d+,)*) \]/g)].map((m) => m[1].split(",").slice(0, -1).map(Number));
const range = (from, n) => Array.from({ length: n }, (_, i) => from + i);
// The handout of the run a link opens: its capacity and its operations.
async function handoutOf(lang, capacity, ops) {
  const { page } = await open({ hash: `#view=${VIEW}&lang=${lang}&capacity=${capacity}&ops=${ops.join(",")}&step=1` });
  return printHandout(page);
}

for (const lang of ["en", "ko"]) {
  test(`maxheap_walk's run (${lang}): the initial heap and each removal's array, as its transcript writes them`, async () => {
    const { page } = await openView(VIEW, { lang });
    const h = await printHandout(page);
    checkHandout(h, 1, lang);
    assert.ok(h.worksheet.title.startsWith("maxheap_walk"), h.worksheet.title);
    const transcript = expected("maxheap_walk.out");
    const arrays = written(transcript);
    assert.equal(arrays.length, 9);
    assert.deepEqual(h.worksheet.items.map((item) => item.nodes), [10, 9, 8, 7, 6, 5, 4, 3, 2]);
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), arrays);
    // The ten insertions make one item; each removal names the key that left, as the caption before its array does.
    assert.match(h.worksheet.items[0].heading, /1–10: /);
    const removed = [...transcript.matchAll(/(-?\d+) 제거 후/g)].map((m) => m[1]);
    assert.deepEqual(h.worksheet.items.slice(1).map((item) => item.heading.match(/→ (-?\d+)$/)?.[1]), removed);
  });
}

for (const [lang, note] of [["en", /shows (\d+) of 60 operations/], ["ko", /연산 60개 중 .*?(\d+)개/]]) {
  test(`60 own keys (${lang}): the first operations that fit on six pages, as the header leaves them, and how many`, async () => {
    // Keys of up to ten digits and a sign, so that a wide row of cells must still fit the page.
    const keys = range(1, 60).map((i) => ((i * 37) % 101 - 50) * 42949672);
    const h = await handoutOf(lang, 63, keys);
    checkHandout(h, 1, lang);
    const k = Number(h.worksheet.note?.match(note)?.[1]);
    assert.ok(k > 5 && k < 60, `the note: ${h.worksheet.note}`);
    assert.equal(h.answers.note, h.worksheet.note);
    assert.equal(h.worksheet.items.length, k);
    const wanted = native(63, keys.map((key) => `i${key}`));
    assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), wanted.slice(0, k));
    assert.deepEqual(h.worksheet.items.map((item) => item.heading.match(/-?\d+/g).map(Number)),
                     keys.slice(0, k).map((key, i) => [i + 1, key]));
  });
}

test("keys at the ends of the int range, into a full heap and out of an empty one, as natively", async () => {
  const h = await handoutOf("en", 3, [2147483647, -2147483648, 0, -2147483648, "r", "r", "r", "r"]);
  checkHandout(h, 1, "en");
  const ops = ["i2147483647", "i-2147483648", "i0", "i-2147483648", "r", "r", "r", "r"];
  assert.deepEqual(h.answers.items.map((item) => item.cells.map(Number)), native(3, ops));
  assert.match(h.worksheet.items[3].heading, /heap full/);
  assert.match(h.worksheet.items[4].heading, /→ 2147483647$/);
  assert.doesNotMatch(h.worksheet.items[7].heading, /→/, "nothing left an empty heap");
});
