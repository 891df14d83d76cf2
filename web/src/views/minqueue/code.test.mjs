// SPDX-License-Identifier: MIT
// The min-queue view's code: minqueue_drain's main, its captions read as
// Korean on the file's own lines.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { SOURCE, done, open, readable } from "../../../tests/helpers.mjs";

after(done);

test("the min-queue's captions read as Korean in the code pane, on the file's own lines", async () => {
  const { page } = await open({ hash: `#view=${viewOf(import.meta.url)}&lang=en&step=1` });
  const drain = readFileSync(join(SOURCE, "minqueue_drain", "main.cpp"), "utf8").split("\n");
  const shown = await page.locator("#code-lines li[data-line]").evaluateAll((all) =>
    all.map((li) => ({ number: Number(li.dataset.line), text: li.querySelector("code").textContent })));
  assert.ok(shown.length > 10);
  for (const l of shown) assert.equal(l.text, readable(drain[l.number - 1]), `line ${l.number}`);
  assert.ok(!shown.some((l) => /\\x[0-9A-F]{2}/i.test(l.text)), "a caption is still escaped");
  assert.ok(shown.some((l) => l.text.includes('" 끝까지 뽑아내기 "')) && shown.some((l) => l.text.includes("모두 뽑아낸 뒤의 pq size")));
  assert.match(await page.locator("#code-note").textContent(), /shown as the Korean they spell/);
});
