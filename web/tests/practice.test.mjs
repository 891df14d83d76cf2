// SPDX-License-Identifier: MIT
// Practice in every view the page has: off until switched on, by its switch
// or P; once on, a step that moves a key is asked about first, the slots
// asked marked alike in the tree and the array, and the score kept. (Each
// view's own practice test answers its questions by its library's rules.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { question } from "./checks.mjs";
import { button, done, open, viewButton, viewIds } from "./helpers.mjs";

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
    if (shown.asks) {
      assert.ok(q.asked.length >= 1, `${id}: no slot asked about`);
      assert.deepEqual(shown.array, q.asked, `${id}: the array marks other slots than the tree`);
    }
    await page.keyboard.press("p");
    assert.equal(await practice.getAttribute("aria-checked"), "false", `${id}: P does not turn practice off`);
  }
  assert.deepEqual(problems, []);
});
