// SPDX-License-Identifier: MIT
// Presets: each kind of keys drawn from a seed the link keeps, the same seed
// giving the same keys in every view that takes keys, each kind with its own
// shape, the Keys field filled and nothing run until the learner runs it.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { arrayKeys, button, done, last, native, open, reopen } from "./helpers.mjs";

after(done);

const hashOf = (page) => page.evaluate(() => location.hash);
const typed = async (page) => (await page.inputValue("#keys")).split(/[\s,]+/).filter(Boolean).map(Number);

async function choose(page, kind, { n = "10", seed = null } = {}) {
  await page.fill("#preset-count", n);
  if (seed !== null) {
    await page.fill("#seed", seed);
    await page.locator("#seed").dispatchEvent("change");
  }
  await page.selectOption("#preset", kind);
  return typed(page);
}

const ascending = (keys) => keys.every((k, i) => i === 0 || keys[i - 1] < k);

// Each kind's shape, on n keys.
const KINDS = [
  ["random", (keys, n) => keys.length === n && keys.every((k) => k >= 1 && k <= 99)],
  ["ascending", (keys, n) => keys.length === n && ascending(keys)],
  ["descending", (keys, n) => keys.length === n && ascending([...keys].reverse())],
  // At most a quarter as many values as keys: every value comes back.
  ["duplicates", (keys, n) => keys.length === n && new Set(keys).size <= Math.ceil(n / 4)],
];

test("each kind has its shape, for a few n and seeds, and one seed gives one list", async () => {
  const { page } = await open();
  for (const [kind, holds] of KINDS) {
    for (const [n, seed] of [[10, "1"], [24, "7"], [63, "4294967295"]]) {
      const keys = await choose(page, kind, { n: String(n), seed });
      assert.ok(holds(keys, n), `${kind}, n = ${n}, seed ${seed}: ${keys}`);
      assert.deepEqual(await choose(page, kind, { n: String(n) }), keys, `${kind} drawn again from seed ${seed}`);
    }
    const other = await choose(page, kind, { n: "24", seed: "8" });
    assert.notDeepEqual(other, await choose(page, kind, { n: "24", seed: "7" }), `${kind}: seeds 7 and 8 draw alike`);
  }
  // The page says what it drew, and nothing has run yet.
  assert.match(await page.locator("#status").textContent(), /^Many duplicates from seed 7: 24 keys in Keys\. Press Insert/);
  assert.match(await page.locator("#step-line").textContent(), /^Step \d+ of \d+ · before the first/);
});

test("a preset's keys, inserted, give the heap the header gives them natively", async () => {
  const { page } = await open();
  await page.fill("#capacity", "63");
  const keys = await choose(page, "duplicates", { n: "40", seed: "3" });
  await button(page, "Insert").click();
  await last(page);
  const arrays = native(63, keys.map((k) => `i${k}`));
  assert.deepEqual(await arrayKeys(page), arrays.at(-1));
});

test("one random key: one key to insert in the heap view, the run's keys and one more in a keyed view", async () => {
  const { page } = await open();
  const one = await choose(page, "one", { seed: "5" });
  assert.equal(one.length, 1);
  await button(page, "minqueue_drain").click();
  const run = await page.evaluate(() => runShown().keys);
  const more = await choose(page, "one");
  assert.deepEqual(more.slice(0, -1), run);
  assert.equal(more.at(-1), one[0], "the same seed draws the same key");
  // Run, and once more: the keys grow by one each time.
  await button(page, "Build and drain").click();
  assert.deepEqual(await page.evaluate(() => runShown().keys), more);
  assert.equal((await choose(page, "one")).length, run.length + 2);
});

test("the link keeps the seed in every view, and a link without one still opens with the first seed", async () => {
  const { page } = await open();
  for (const view of ["maxheap_walk", "minqueue_drain"]) {
    await button(page, view).click();
    const drawn = await choose(page, "random", { seed: "31337" });
    const hash = await hashOf(page);
    assert.match(hash, /&seed=31337&step=\d+$/);
    await reopen(page);
    assert.equal(await page.inputValue("#seed"), "1");
    assert.doesNotMatch(await hashOf(page), /seed=/, "the first seed is left out of the link");
    const { page: opened, context } = await open({ hash });
    assert.equal(await opened.inputValue("#seed"), "31337");
    assert.deepEqual(await choose(opened, "random"), drawn, `${view}: the link's seed draws what it drew`);
    await context.close();
  }
});

test("a bad n or seed is refused with the reason, and the Keys field keeps what it had", async () => {
  const { page } = await open();
  await page.fill("#keys", "5 6");
  for (const [n, seed, said] of [
    ["0", "1", /n “0” is not a whole number from 1 to 63/],
    ["64", "1", /from 1 to 63/],
    ["ten", "1", /n “ten”/],
    ["10", "4294967296", /Seed “4294967296” is not a whole number from 0 to 4294967295/],
    ["10", "-1", /Seed “-1”/],
  ]) {
    await page.fill("#preset-count", n);
    await page.fill("#seed", seed);
    await page.selectOption("#preset", "random");
    assert.match(await page.locator("#alert").textContent(), said);
    assert.equal(await page.inputValue("#keys"), "5 6");
  }
  // A link's bad seed is refused as any bad field is.
  const { page: bad } = await open({ hash: "#view=heap&lang=en&capacity=8&ops=1&seed=x1&step=1" });
  assert.match(await bad.locator("#alert").textContent(), /seed/);
});

test("in Korean the presets speak Korean", async () => {
  const { page } = await open();
  await button(page, "한국어").click();
  const options = await page.locator("#preset option").allTextContents();
  assert.deepEqual(options, ["예제 키…", "무작위 키", "오름차순", "내림차순", "중복이 많은 키", "무작위 키 하나"]);
  await page.selectOption("#preset", "ascending");
  assert.match(await page.locator("#status").textContent(), /^시드 1의 오름차순: 키 10개를 키 칸에 넣었습니다\./);
});
