// SPDX-License-Identifier: MIT
// minqueue_drain's run, as the page shows it: at every step, what the
// program has written by then.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { transcriptSeen } from "../../../tests/checks.mjs";
import { done, expected, open, viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

test("minqueue_drain's transcript: each key just before its pop, the size after the last", async () => {
  const { page } = await open();
  await viewButton(page, VIEW).click();
  const steps = await transcriptSeen(page);
  const all = expected("minqueue_drain.out");
  const keys = all.split("\n").filter((l) => l.includes("뽑아내기")).map((l) => `${l}\n`);
  steps.forEach((s, i) => {
    const want = s.op <= 1 ? "" : keys.slice(0, s.op - 1).join("") + (s.op === 13 && s.last ? all.slice(keys.join("").length) : "");
    assert.equal(s.text, want, `step ${i + 1}, operation ${s.op}`);
  });
});
