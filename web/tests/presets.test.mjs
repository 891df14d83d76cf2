// SPDX-License-Identifier: MIT
// Presets, in every view: each kind of keys drawn from a seed the link
// keeps, the same seed giving the same keys in every view, each kind with its
// own shape, the Keys field filled and nothing run until the learner runs it,
// and the run it makes the native engine's.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { declared } from "./engine_module.mjs";
import { done, nativeRun, open, reopen, viewIds, withoutLibrary } from "./helpers.mjs";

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

// The button a preset's keys are run by in the view shown, and its label.
const pressButton = (page) => page.evaluate(() => {
  const id = heapStepper.page.view.presets.press.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
  return { id, label: document.getElementById(id).textContent };
});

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
  // The page says what it drew, and how to run it, and nothing has run yet.
  const { label } = await pressButton(page);
  assert.ok((await page.locator("#status").textContent()).startsWith(`Many duplicates from seed 7: 24 keys in Keys. Press ${label}`),
            await page.locator("#status").textContent());
  assert.match(await page.locator("#step-line").textContent(), /^Step \d+ of \d+ · before the first/);
});

test("in every view, a preset's keys, run by its button, make the run the native engine makes", async () => {
  const { page } = await open();
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    const keys = await choose(page, "duplicates", { n: "40", seed: "3" });
    await page.locator(`#${(await pressButton(page)).id}`).click();
    const { run, actions } = await page.evaluate(() => {
      const shown = heapStepper.page;
      const r = shown.runs[shown.view.id];
      return { run: r, actions: shown.view.native(r) };
    });
    assert.deepEqual(run.keys ?? run.ops.map((op) => op.key).filter((k) => k !== undefined).slice(-keys.length), keys, id);
    const { library } = declared(id);
    const mine = nativeRun(id, actions);
    assert.deepEqual(run.ops.map((op) => withoutLibrary(op, library)), mine.ops.map((op) => withoutLibrary(op, library)), id);
  }
});

test("one random key: one key in a view that adds to its run, the run's keys and one more in one made whole from its keys", async () => {
  const { page } = await open();
  await page.fill("#seed", "5");
  await page.locator("#seed").dispatchEvent("change");
  let one = null;
  for (const id of await viewIds(page)) {
    await page.locator(`#view-${id}`).click();
    const onto = await page.evaluate(() => heapStepper.page.view.presets.onto ? heapStepper.page.runs[heapStepper.page.view.id].keys : null);
    const more = await choose(page, "one");
    one ??= more.at(-1);
    assert.equal(more.at(-1), one, `${id}: the same seed draws the same key`);
    if (onto === null) {
      assert.equal(more.length, 1, id);
      continue;
    }
    assert.deepEqual(more.slice(0, -1), onto, id);
    // Run, and once more: the keys grow by one each time.
    await page.locator(`#${(await pressButton(page)).id}`).click();
    assert.deepEqual(await page.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].keys), more, id);
    assert.equal((await choose(page, "one")).length, onto.length + 2, id);
  }
});

test("the link keeps the seed in every view, and a link without one still opens with the first seed", async () => {
  const { page } = await open();
  for (const view of await viewIds(page)) {
    await page.locator(`#view-${view}`).click();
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
  const { page: bad } = await open({ hash: (await hashOf(page)).replace(/&step=/, "&seed=x1&step=") });
  assert.match(await bad.locator("#alert").textContent(), /seed/);
});

test("in Korean the presets speak Korean", async () => {
  const { page } = await open();
  await page.locator("#lang-ko").click();
  const options = await page.locator("#preset option").allTextContents();
  assert.deepEqual(options, ["예제 키…", "무작위 키", "오름차순", "내림차순", "중복이 많은 키", "무작위 키 하나"]);
  await page.selectOption("#preset", "ascending");
  assert.match(await page.locator("#status").textContent(), /^시드 1의 오름차순: 키 10개를 키 입력란에 넣었습니다\./);
});
