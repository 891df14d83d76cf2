// SPDX-License-Identifier: MIT
// Practice in a view of two meldable heaps, from its folder's practice test:
// before two roots are compared, "which root stays?" (the node clicked, or a
// choice); before the view's swap step (`swapAt`), "are the children
// swapped?" (yes or no). Each answer is held to the engine's own event: the
// "stays" event after the comparison, the s-test's decision or, where the view
// always swaps, yes. Equal roots: the first tree's stays, and the feedback
// says the tie rule. Both languages, the score, and the link that keeps it.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { done, open } from "./helpers.mjs";

// Run in the page: the question waiting (its step's ask), and the answer the engine's events give it.
function waiting() {
  const { steps, position } = heapStepper.page;
  const index = steps.findIndex((s, i) => i > position && s.ask);
  const step = steps[index];
  const next = steps[index + 1];
  let truth = null;
  if (step.kind === "compare") {
    truth = next.kind === "stays" && next.op === step.op ? next.e.stays.node : "no stays after the comparison";
  } else if (step.kind === "sCompared") {
    truth = step.e.sCompared.left < step.e.sCompared.right ? 1 : 0;
  } else if (step.kind === "swap") {
    truth = 1;
  }
  const first = step.kind === "compare" ? step.e.a.index : null;
  return { index, kind: step.kind, ask: step.ask, truth, first,
           choices: [...document.querySelectorAll("#sentence button.pick")].map((b) => ({ slot: Number(b.dataset.slot), text: b.textContent })) };
}

const YOUR_TURN = /^(Your turn:|차례입니다\.)/;

// Steps to the next question; null at the run's end.
async function toQuestion(page) {
  for (;;) {
    if (YOUR_TURN.test(await page.locator("#sentence").textContent())) return page.evaluate(waiting);
    if (await page.locator("#next").getAttribute("aria-disabled") === "true") return null;
    await page.locator("#next").click();
  }
}

export function meldPracticeTests(VIEW, { swapAt }) {
  after(done);

  test("practice on meld_walk's run: each root comparison and each swap asked, answered by a node or a choice, judged by the engine's events", async () => {
    const { page, problems } = await open({ hash: `#view=${VIEW}&lang=en&step=1` });
    await page.getByRole("switch", { name: "Practice" }).click();
    const kinds = new Set();
    let asked = 0;
    let right = 0;
    for (let q = await toQuestion(page); q !== null; q = await toQuestion(page)) {
      kinds.add(q.kind);
      assert.ok(q.kind === "compare" || q.kind === swapAt, `step ${q.index + 1}: a ${q.kind} step asks`);
      assert.equal(q.ask.answer, q.truth, `step ${q.index + 1}: the answer is not the engine's`);
      assert.equal(q.choices.length, 2, `step ${q.index + 1}: two choices offered`);
      assert.ok(q.choices.some((c) => c.slot === q.truth), `step ${q.index + 1}: the answer is not among the choices`);
      // The first choice is the first tree's root, as the engine compared them.
      if (q.kind === "compare") assert.equal(q.choices[0].slot, q.first);
      const wrong = asked % 3 === 2;
      const slot = wrong ? q.choices.find((c) => c.slot !== q.truth).slot : q.truth;
      // A root by a click on its node, every other time; else the choice's button.
      if (q.kind === "compare" && asked % 2 === 0) await page.locator(`#tree g[data-node="${slot}"]`).click();
      else await page.locator(`#sentence button.pick[data-slot="${slot}"]`).click();
      asked += 1;
      if (!wrong) right += 1;
      const said = await page.locator("#sentence").textContent();
      const chose = q.choices.find((c) => c.slot === slot).text;
      assert.ok(said.startsWith(wrong ? `Not this time: you chose ${chose}.` : "Right."), `step ${q.index + 1}: ${said}`);
      assert.match(await page.locator("#step-line").textContent(), new RegExp(`^Step ${q.index + 1} of `));
    }
    assert.deepEqual([...kinds].sort(), ["compare", swapAt].sort());
    assert.equal(await page.locator("#score").textContent(), `Practice: ${right} of ${asked} right`);
    // The link keeps the answers; opened afresh, the same score and the questions missed, named by their answers.
    const { page: again } = await open({ hash: await page.evaluate(() => location.hash) });
    assert.equal(await again.locator("#score").textContent(), `Practice: ${right} of ${asked} right`);
    await again.locator("#missed summary").click();
    assert.match(await again.locator("#missed").getByRole("button").first().textContent(), /^Step \d+: you chose .+; it was .+\.$/);
    // A link whose answer its question does not offer (neither root, neither yes nor no) is refused.
    const at = await again.evaluate(() => heapStepper.page.steps.findIndex((s) => s.ask));
    const { page: refused } = await open({ hash: `#view=${VIEW}&lang=en&step=1&practice=${at + 1}.999` });
    assert.match(await refused.locator("#alert").textContent(), new RegExp(`its practice answer “${at + 1}\\.999” names no question of the run`));
    assert.deepEqual(problems, []);
  });

  test("equal roots: the first tree's root is the answer, the other is wrong, and the feedback names the tie rule, in both languages", async () => {
    for (const [lang, tie, wrongSaid] of [["en", "on equal keys the first tree's root stays", "Not this time: you chose "],
                                          ["ko", "같은 키에서는 첫 트리의 루트가 남습니다", "아쉽습니다. 고른 답: "]]) {
      const { page, problems } = await open({ hash: `#view=${VIEW}&lang=${lang}&ops=a3,b3,m&step=1&practice=` });
      const rootOfA = await page.evaluate(() => heapStepper.page.steps.at(-1).run.ops[2].before.roots[0]);
      let q = await toQuestion(page);
      while (q !== null && q.kind !== "compare") {
        await page.locator(`#sentence button.pick[data-slot="${q.truth}"]`).click();
        q = await toQuestion(page);
      }
      assert.ok(q, `${lang}: no comparison asked`);
      assert.equal(q.ask.answer, rootOfA, `${lang}: A's root is not the answer`);
      assert.ok(q.ask.tie);
      // The second tree's root: its node clicked, or in Korean chosen by the arrows (the first, then the next) and Enter.
      if (lang === "en") {
        await page.locator(`#tree g[data-node="${q.choices[1].slot}"]`).click();
      } else {
        for (const key of ["ArrowRight", "ArrowRight", "Enter"]) await page.keyboard.press(key);
      }
      const said = await page.locator("#sentence").textContent();
      assert.ok(said.startsWith(wrongSaid), `${lang}: ${said}`);
      assert.ok(said.includes(tie), `${lang}: the tie rule is not said: ${said}`);
      assert.deepEqual(problems, []);
    }
  });
}
