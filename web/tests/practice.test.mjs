// SPDX-License-Identifier: MIT
// Practice in every view the page has: off until switched on, by its switch
// or P; once on, a step that moves a key is asked about first, the slots
// asked marked alike in the tree and the array (a drawing of links offers the
// question's choices as buttons after it), and the score kept. (Each
// view's own practice test answers its questions by its library's rules.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { question } from "./checks.mjs";
import { button, done, drawsArray, open, viewButton, viewIds } from "./helpers.mjs";

after(done);

// Run in the page: the slots the array marks as asked about, and whether the run shown asks anything.
const marked = () => ({ array: [...document.querySelectorAll("#array .cell.asked")].map((c) => Number(c.dataset.slot)),
                        asks: heapStepper.page.steps.some((s) => s.ask) });

test("practice is off until switched on, by its switch or P, in every view, and asks before a move once on", async () => {
  const { page, problems } = await open();
  const practice = page.getByRole("switch", { name: "Practice" });
  for (const id of await viewIds(page)) {
    await viewButton(page, id).click();
    await page.locator("#first").dispatchEvent("click");
    assert.equal(await practice.getAttribute("aria-checked"), "false", id);
    await button(page, "Next step").click();
    assert.ok(!(await page.locator("#sentence").textContent()).startsWith("Your turn"), id);
    await practice.click();
    assert.equal(await practice.getAttribute("aria-checked"), "true", id);
    assert.equal(await page.locator("#score").textContent(), "Practice: 0 of 0 right", id);
    // The first question of the run, if it asks any: its slots marked in the tree and the array alike.
    let q = await page.evaluate(question);
    while (!q.end && !q.sentence.startsWith("Your turn:")) {
      await button(page, "Next step").click();
      q = await page.evaluate(question);
    }
    const shown = await page.evaluate(marked);
    assert.equal(q.sentence.startsWith("Your turn:"), shown.asks, `${id}: ${q.sentence}`);
    if (shown.asks && await drawsArray(page)) {
      assert.ok(q.asked.length >= 1, `${id}: no slot asked about`);
      assert.deepEqual(shown.array, q.asked, `${id}: the array marks other slots than the tree`);
    } else if (shown.asks) {
      // A drawing of links has no slots to mark: the question offers its answers as buttons after it.
      const offered = await page.evaluate(() => ({
        buttons: [...document.querySelectorAll("#sentence button.pick")].map((b) => Number(b.dataset.slot)),
        choices: heapStepper.page.steps[heapStepper.page.position + 1].ask.choices,
      }));
      assert.ok(offered.choices.length >= 2, `${id}: the question offers no choice`);
      assert.deepEqual(offered.buttons, offered.choices, `${id}: the buttons are not the question's choices`);
    }
    await page.keyboard.press("p");
    assert.equal(await practice.getAttribute("aria-checked"), "false", `${id}: P does not turn practice off`);
  }
  assert.deepEqual(problems, []);
});

// Run in the page: practice's question waiting, its right answer and another slot it offers.
const waiting = () => {
  const p = heapStepper.page;
  const asked = [...document.querySelectorAll("#array .cell.asked")].map((c) => Number(c.dataset.slot));
  const index = p.steps.findIndex((s, i) => i > p.position && s.ask);
  return { answer: p.steps[index].ask.answer, other: asked.find((s) => s !== p.steps[index].ask.answer), index };
};

// Steps forward to the next question, and answers it rightly or not; gives its step's index.
async function answerNext(page, right) {
  const next = button(page, "Next step");
  while (!(await page.locator("#sentence").textContent()).startsWith("Your turn")) await next.click();
  const q = await page.evaluate(waiting);
  await page.keyboard.type(String(right ? q.answer : q.other));
  await page.keyboard.press("Enter");
  return q.index;
}

test("practice keeps each run's score across views and in the link, and lists the questions missed, each a way back to it", async () => {
  const { page, problems } = await open();
  const ids = await viewIds(page);
  await page.getByRole("switch", { name: "Practice" }).click();
  // The first view whose run offers a question with a wrong slot to choose.
  let id = null;
  for (const candidate of ids) {
    await viewButton(page, candidate).click();
    await page.locator("#first").dispatchEvent("click");
    const two = await page.evaluate(() => {
      const asks = heapStepper.page.steps.filter((s) => s.ask);
      return asks.length >= 2 && document.querySelectorAll("#array .cell").length >= 2;
    });
    if (two) { id = candidate; break; }
  }
  assert.ok(id, "no view's run asks two questions");
  const missedAt = await answerNext(page, false);
  await answerNext(page, true);
  const score = page.locator("#score");
  assert.equal(await score.textContent(), "Practice: 1 of 2 right");
  const other = ids.find((v) => v !== id);
  await viewButton(page, other).click();
  assert.equal(await score.textContent(), "Practice: 0 of 0 right", "another view's run has a score of its own");
  await viewButton(page, id).click();
  assert.equal(await score.textContent(), "Practice: 1 of 2 right", "the score is lost on going to another view and back");
  const link = await page.evaluate(() => location.hash);
  assert.match(link, new RegExp(`[&#]practice=${missedAt + 1}\\.\\d+,\\d+\\.\\d+(&|$)`));
  // The link opened afresh: the score, the list of missed questions, and the way back to one.
  const { page: again } = await open({ hash: link });
  assert.equal(await again.locator("#score").textContent(), "Practice: 1 of 2 right");
  assert.equal(await again.getByRole("switch", { name: "Practice" }).getAttribute("aria-checked"), "true");
  const missed = again.locator("#missed");
  await missed.locator("summary").click();
  assert.equal(await missed.locator("summary").textContent(), "Missed: 1");
  const item = missed.getByRole("button");
  assert.match(await item.textContent(), new RegExp(`^Step ${missedAt + 1}: you chose slot \\d+; it was slot \\d+\\.$`));
  await item.click();
  assert.match(await again.locator("#step-line").textContent(), new RegExp(`^Step ${missedAt + 1} of `));
  assert.match(await again.locator("#sentence").textContent(), /^Not this time: you chose slot \d+\./);
  // Turned off, the score is neither shown nor in the link; back on, it is as it was.
  await again.keyboard.press("p");
  // (The page's own address: Playwright's page.url() learns of replaceState a moment later.)
  assert.ok(!(await again.evaluate(() => location.hash)).includes("practice="));
  await again.keyboard.press("p");
  assert.equal(await again.locator("#score").textContent(), "Practice: 1 of 2 right");
  // An answer that names no question of the run is refused, with the reason.
  const bad = link.replace(/practice=[^&]*/, "practice=1.1");
  const { page: refused } = await open({ hash: bad });
  assert.match(await refused.locator("#alert").textContent(), /its practice answer “1\.1” names no question of the run/);
  assert.deepEqual(problems, []);
});
