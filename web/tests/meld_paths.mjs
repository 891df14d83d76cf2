// SPDX-License-Identifier: MIT
// The right paths beside the counts, in a view of two meldable heaps, from its
// folder's paths test: at each operation's end, each tree's nodes on its right
// path and its keys, as the engine's trees (the next operation's `before`)
// hold them, against ⌊log₂(n + 1)⌋, and what the view's rule says of it
// (`within`: the words where no tree is longer; `longer`: where one is;
// `longerIn`: whether meld_walk's run, and the run of `hash`, end an operation so).
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { done, open } from "./helpers.mjs";

// The engine's tree rooted at `root` in `before`: its keys and the nodes on its right path.
function measure(before, root) {
  const nodes = new Map(before.nodes.map(([id, , , left, right]) => [id, { left, right }]));
  let path = 0;
  for (let id = root; id !== null; id = nodes.get(id).right) path += 1;
  let n = 0;
  const stack = [root];
  while (stack.length) {
    const id = stack.pop();
    n += 1;
    for (const c of [nodes.get(id).left, nodes.get(id).right]) if (c !== null) stack.push(c);
  }
  return { n, path, most: Math.floor(Math.log2(n + 1)) };
}

// Run in the page: at each operation's last step but the run's last, the note beside the counts, and the engine's trees then.
function notes() {
  const { page: shown, go } = heapStepper;
  const ops = shown.steps.at(-1).run.ops;
  return shown.opLast.slice(1, -1).map((at, k) => {
    go(at);
    return { op: k + 1, note: document.getElementById("counts-bound").textContent, before: ops[k + 1].before };
  });
}

export function meldPathsTests(VIEW, { hash, within, longer, longerIn }) {
  after(done);

  test(`each tree's right path beside the counts, against ⌊log₂(n + 1)⌋, as the engine's trees hold it, and the rule said`, async () => {
    for (const [h, seen] of [["", longerIn.program], [hash, longerIn.other]]) {
      const { page, problems } = await open({ hash: `#view=${VIEW}&lang=en${h}&step=1` });
      let over = 0;
      for (const { op, note, before } of await page.evaluate(notes)) {
        const trees = before.roots.map((root, k) => root === null ? null : { caption: "AB"[k], ...measure(before, root) }).filter(Boolean);
        let any = false;
        for (const t of trees) {
          const said = `${t.caption}: ${t.path} of ${t.n} on its right path, ⌊log₂(${t.n} + 1)⌋ = ${t.most}${t.path > t.most ? ", longer" : ""}`;
          assert.ok(note.includes(said), `operation ${op}: “${said}” not in “${note}”`);
          any ||= t.path > t.most;
        }
        over += any ? 1 : 0;
        assert.ok(note.includes(any ? longer : within), `operation ${op}: ${note}`);
      }
      assert.equal(over > 0, seen, `${h}: ${over} operations end with a longer right path`);
      // A screen reader hears it in the counts' region.
      assert.match(await page.getByRole("region", { name: "Counts" }).textContent(), /right path/);
      assert.deepEqual(problems, []);
    }
  });

  test("the right paths said in Korean", async () => {
    const { page, problems } = await open({ hash: `#view=${VIEW}&lang=ko&ops=a5,a3,a8,b4&step=1` });
    await page.evaluate(() => heapStepper.go(heapStepper.page.steps.length - 1));
    const note = await page.locator("#counts-bound").textContent();
    assert.ok(note.includes("A: 키 3개 중 ") && note.includes("B: 키 1개 중 1개가 오른쪽 경로에 있음, ⌊log₂(1 + 1)⌋ = 1"), note);
    assert.deepEqual(problems, []);
  });
}
