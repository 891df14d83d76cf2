// SPDX-License-Identifier: MIT
// The heap view for everyone: its widest heap of the longest keys fits
// 375 px, its buttons speak Korean, and its first step's sentence is the
// first insertion's.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, done, open } from "../../../tests/helpers.mjs";

after(done);
const hash = `#view=${viewOf(import.meta.url)}&lang=en&capacity=20&ops=5&step=1`;

test("no sideways scrolling at 375 px wide, with a heap of 63 keys of eleven characters", async () => {
  const { page, problems } = await open({ width: 375, height: 700, hash });
  await page.getByLabel("Capacity", { exact: true }).fill("63");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill(Array.from({ length: 63 }, (_, i) => -2147483648 + i).join(" "));
  await button(page, "Insert").click();
  await page.keyboard.press("End");
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
  assert.deepEqual(problems, []);
});

test("in Korean its buttons are named in Korean, and an insertion is said so", async () => {
  const { page } = await open({ hash: hash.replace("lang=en", "lang=ko") });
  for (const name of ["삽입", "최댓값 삭제", "초기화"]) assert.equal(await button(page, name).count(), 1, name);
  await page.keyboard.press("ArrowRight");
  assert.match(await page.locator("#sentence").textContent(), /삽입/);
});

test("the first insertion's step is announced as such", async () => {
  const { page } = await open({ hash });
  await page.keyboard.press("ArrowRight");
  assert.match(await page.locator("#sentence").textContent(), /^Insert\(5\): count becomes 1/);
});
