// SPDX-License-Identifier: MIT
// The min-queue view's link: the program's run is linked without keys, so
// that a link from before the view took keys still opens it.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { done, open, position } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);

test("the program's run, some way in, is linked by the view, the language and the step alone", async () => {
  const { page } = await open({ query: "?lang=ko" });
  await page.locator(`#view-${VIEW}`).click();
  for (let i = 0; i < 30; i++) await page.locator("#next").click();
  assert.equal(await page.evaluate(() => location.hash), `#view=${VIEW}&lang=ko&step=31`);
  const { page: old } = await open({ hash: `#view=${VIEW}&lang=en&step=2` });
  assert.deepEqual(await position(old), { step: 2, steps: 124, op: 1, ops: 13 });
  const { page: far } = await open({ hash: `#view=${VIEW}&lang=en&step=999` });
  assert.match(await far.getByRole("alert").textContent(), /its step 999 is not one of the 124 steps/);
});
