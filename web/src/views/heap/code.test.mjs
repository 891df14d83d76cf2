// SPDX-License-Identifier: MIT
// The heap view's code and counts: the plain loops that ran, with a note
// that MaxHeap<int> takes a faster one; maxheap_walk's first removal counted
// step by step; an insertion that reaches its bound; the counts in Korean.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, done, everyStep, look, openView } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);
const programRun = async (lang = "en") => (await openView(VIEW, { lang })).page;

test("the heap view shows the plain loops that ran, and says MaxHeap<int> takes a faster one", async () => {
  for (const [lang, note] of [["en", /MaxHeap<int> takes a faster loop, two levels a step, with the same moves/],
                              ["ko", /MaxHeap<int>는 한 번에 두 단계씩 내려가는 더 빠른 반복문을 쓰지만 이동은 같습니다/]]) {
    const page = await programRun(lang);
    const code = page.getByRole("region", { name: lang === "en" ? "Code" : "코드", exact: true });
    assert.match(await code.textContent(), note);
    const functions = await code.locator("li.function").allTextContents();
    assert.deepEqual(functions, ["Insert", "DeleteMax", "Sink", "SinkOneLevel"]);
    assert.ok(!/SinkTwoLevels|Prefetch/.test(await page.locator("#code-lines").textContent()), "a loop that never runs is shown");
  }
});

test("maxheap_walk's counts, step by step: the first removal's, and an insertion's that climbs to the root", async () => {
  const steps = await everyStep(await programRun(), look);
  // 22 leaves (one copy), 3 is set aside (a second), three levels of two comparisons and one copy, and 3 is put down.
  const first = steps.filter((s) => /operation 11 of/.test(s.line)).map((s) => [s.rows[0][0][0], s.rows[0][1][0]]);
  assert.deepEqual(first, [[0, 1], [0, 2], [2, 3], [4, 4], [6, 5], [6, 6]]);
  // The bound is reached: an insertion that climbs to the root makes one comparison a level.
  assert.deepEqual(steps.filter((s) => /Insert 22/.test(s.line)).at(-1).rows[0][0], [3, 3]);
});

test("the counts in Korean", async () => {
  const page = await programRun("ko");
  await button(page, "다음 연산").click();
  const region = page.getByRole("region", { name: "횟수", exact: true });
  assert.match(await region.textContent(), /이 연산 \(5 삽입\)/);
  assert.match(await region.textContent(), /지금까지의 실행 \(연산 1개\)/);
  assert.match(await region.textContent(), /비교는 많아야 0번/);
});
