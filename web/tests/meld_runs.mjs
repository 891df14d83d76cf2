// SPDX-License-Identifier: MIT
// What a view of two meldable heaps A and B on meld_walk's run and on the
// learner's is held to, from its folder's run test: what the program writes is
// meld_walk's lines of its family ("leftist " or "skew ") as the run reaches
// them; the trees drawn at each operation's end are the trees those lines
// write (with s-values where `withS`); equal roots keep the first tree's, and
// the sentence says why; own keys, Pop refused on an empty A, Undo and a link
// give back what they should.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { SOURCE, button, done, last, open, openAt, transcript, viewButton } from "./helpers.mjs";

export function meldRunTests(VIEW, { family, withS }) {
  after(done);

  // meld_walk's expected lines of the family, checked in and worked out by hand.
  const LINES = readFileSync(join(SOURCE, "tests", "expected", "meld_walk.out"), "latin1").split("\n").filter((l) => l.startsWith(`${family} `));

  // Run in the page: the tree the drawing shows under caption A at a step, written as meld_walk writes it.
  // A leftist tree's node is written with its s-value, a skew heap's without.
  function drawnA({ position, withS }) {
    heapStepper.go(position);
    const f = heapStepper.page.steps[position].forest;
    const write = (id) => id === null ? "."
      : `(${[f.nodes[id].key, ...(withS ? [f.nodes[id].s] : []), write(f.nodes[id].left), write(f.nodes[id].right)].join(" ")})`;
    return write(f.trees.find((t) => t.caption === "A").root);
  }

  test(`meld_walk's ${family} run: its lines written as the run reaches them, and each the tree drawn there`, async () => {
    const { page } = await open();
    await viewButton(page, VIEW).click();
    const ends = await page.evaluate(() => heapStepper.page.opLast.slice(1));
    assert.equal(ends.length, 15);
    // The lines of A and B after the last push into B (operation 11), then after the merge and each pop.
    const written = [[10, 2], [11, 3], [12, 4], [13, 5], [14, 6]];
    for (const [op, lines] of written) {
      await page.evaluate((p) => heapStepper.go(p), ends[op]);
      assert.equal(await transcript(page), LINES.slice(0, lines).map((l) => `${l}\n`).join(""), `after operation ${op + 1}`);
      // A's line: the first of the two after the pushes, else the last one written.
      const line = LINES[op === 10 ? 0 : lines - 1];
      assert.equal(await page.evaluate(drawnA, { position: ends[op], withS }), line.slice(line.indexOf(": ") + 2), `operation ${op + 1}: A drawn`);
    }
    // Before the last push into B's end nothing is written.
    await page.evaluate((p) => heapStepper.go(p), ends[10] - 1);
    assert.equal(await transcript(page), "");
    await last(page);
    assert.equal(await transcript(page), LINES.map((l) => `${l}\n`).join(""));
  });

  test("equal roots: the first tree's root stays, marked so, and the sentence names the tie rule in both languages", async () => {
    const { page } = await open({ hash: `#view=${VIEW}&lang=en&ops=a3,b3,m&step=1` });
    const at = await page.evaluate(() => heapStepper.page.steps.findIndex((s) => s.kind === "stays"));
    const ties = await page.evaluate((k) => {
      const { page: shown, go } = heapStepper;
      const step = shown.steps.find((s, i) => i > k - 1 && s.kind === "stays" && s.op === 3);
      go(shown.steps.indexOf(step));
      const stays = document.querySelector('#tree g[data-mark="stayed"]');
      return { sentence: document.getElementById("sentence").textContent, key: stays?.dataset.key, node: stays?.dataset.node,
               first: step.e.stays.node };
    }, at);
    assert.match(ties.sentence, /on equal keys the first tree's root stays, 3ᵃ/);
    assert.equal(ties.node, String(ties.first));
    assert.equal(ties.key, "3");
    await page.locator("#lang-ko").click();
    assert.match(await page.locator("#sentence").textContent(), /같은 키에서는 첫 트리의 루트 3ᵃ/);
  });

  // Run in the page: the operations shown, as their names.
  const opsShown = () => heapStepper.page.runs[heapStepper.page.view.id].ops.map((op) => op.kind === "push" ? `${"ab"[op.tree]}${op.key}` : op.kind[0]);

  test("own keys: pushed into A and B, merged and popped; Pop on an empty A refused; Undo; the link gives the same step", async () => {
    const { page } = await open();
    await viewButton(page, VIEW).click();
    await button(page, "Reset").click();
    assert.deepEqual(await page.evaluate(opsShown), []);
    await button(page, "Pop (from A)").click();
    assert.equal(await page.locator("#alert").textContent(), "A is empty: there is nothing to pop.");
    await page.getByLabel("Keys for A", { exact: true }).fill("5 1 9");
    await page.getByLabel("Keys for A", { exact: true }).press("Enter");
    await page.getByLabel("Keys for B", { exact: true }).fill("2, 2");
    await button(page, "Push into B").click();
    await button(page, "Merge B into A").click();
    await last(page);
    await button(page, "Pop (from A)").click();
    assert.deepEqual(await page.evaluate(opsShown), ["a5", "a1", "a9", "b2", "b2", "m", "p"]);
    await last(page);
    assert.equal(await page.evaluate(() => heapStepper.page.runs[heapStepper.page.view.id].ops.at(-1).removed), 1);
    // A bad key is refused, and nothing is lost.
    await page.getByLabel("Keys for A", { exact: true }).fill("4 x");
    await button(page, "Push into A").click();
    assert.match(await page.locator("#alert").textContent(), /Item 2, “x”, is not an integer/);
    assert.equal((await page.evaluate(opsShown)).length, 7);
    await button(page, "Undo").click();
    assert.deepEqual(await page.evaluate(opsShown), ["a5", "a1", "a9", "b2", "b2", "m"]);
    // The link holds the operations and the step, and opens them again.
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, /ops=a5,a1,a9,b2,b2,m&step=\d+$/);
    const shown = await page.evaluate(() => ({ position: heapStepper.page.position, sentence: document.getElementById("sentence").textContent,
                                                 tree: document.getElementById("tree").getAttribute("aria-label") }));
    await openAt(page, hash);
    assert.deepEqual(await page.evaluate(() => ({ position: heapStepper.page.position, sentence: document.getElementById("sentence").textContent,
                                                    tree: document.getElementById("tree").getAttribute("aria-label") })), shown);
    // A link whose script pops an empty A is refused, naming the operation.
    await openAt(page, `#view=${VIEW}&lang=en&ops=a1,p,p&step=1`);
    assert.match(await page.locator("#alert").textContent(), /its operation 3 pops an empty A/);
  });
}
