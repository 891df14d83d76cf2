// SPDX-License-Identifier: MIT
// This view's own preset, the long right path: its keys in Keys for A, said
// in both languages; pushed into A they leave its right path at least twice
// ⌊log₂(n + 1)⌋ long at about one comparison a push, and the first pop walks
// the path and leaves it within the bound again, all in the engine's run.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { done, nativeRun, open } from "../../../tests/helpers.mjs";
import { viewOf } from "../../../tests/engine_module.mjs";

const VIEW = viewOf(import.meta.url);
after(done);

// The right path of A in an operation's `before`, as the engine reports it, and A's keys.
function pathOfA(op) {
  const nodes = new Map(op.before.nodes.map(([id, , , left, right]) => [id, right]));
  let path = 0;
  for (let id = op.before.roots[0]; id !== null; id = nodes.get(id)) path += 1;
  return { path, n: op.sizesBefore[0], most: Math.floor(Math.log2(op.sizesBefore[0] + 1)) };
}

test("the long right path: its keys pushed, the path past the bound at a comparison a push, the first pop walking it and leaving it short", async () => {
  for (const [lang, name, said] of [["en", "Long right path", /^Long right path: 16 keys in Keys for A, .*Press Push into A:/],
                                    ["ko", "긴 오른쪽 경로", /^긴 오른쪽 경로: A에 넣을 키 16개를 넣었습니다\..* A에 push 단추를 누르면/]]) {
    const { page, problems } = await open({ hash: `#view=${VIEW}&lang=${lang}&ops=&step=1` });
    await page.selectOption("#preset", { label: name });
    assert.match(await page.locator("#status").textContent(), said);
    const keys = (await page.inputValue("#keys")).split(", ").map(Number);
    assert.equal(keys.length, 16);
    await page.locator("#push-a").click();
    for (let i = 0; i < 3; i++) await page.locator("#pop").click();
    const { ops, actions } = await page.evaluate(() => {
      const shown = heapStepper.page;
      const r = shown.runs[shown.view.id];
      return { ops: r.ops, actions: shown.view.native(r) };
    });
    // The run is the native engine's.
    assert.deepEqual(ops, nativeRun(VIEW, actions).ops);
    assert.deepEqual(ops.map((op) => op.kind), [...keys.map(() => "push"), "pop", "pop", "pop"]);
    assert.ok(ops.slice(0, 16).every((op) => op.counts.comparisons <= 1), "a push costs more than one comparison");
    const long = pathOfA(ops[16]);
    assert.ok(long.path >= 2 * long.most, `A's right path after the pushes: ${long.path}, ⌊log₂(n + 1)⌋ = ${long.most}`);
    assert.ok(ops[16].counts.comparisons >= long.path - 1, "the first pop does not walk the path");
    const after = pathOfA(ops[17]);
    assert.ok(after.path <= after.most, `after the first pop: ${after.path} of ${after.n}`);
    assert.deepEqual(problems, []);
  }
});
