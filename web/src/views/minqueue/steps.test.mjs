// SPDX-License-Identifier: MIT
// The min-queue view's run ends by saying the keys in the order they left.
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { assertSummary } from "../../../tests/checks.mjs";
import { done, expected, open, viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

test("the run ends by saying the keys in the order they left, as minqueue_drain writes them", async () => {
  const { page } = await open();
  await viewButton(page, VIEW).click();
  const left = [...expected("minqueue_drain.out").matchAll(/^ 끝까지 뽑아내기 +(-?\d+)$/gm)].map((m) => m[1]);
  await assertSummary(page, left, /smallest first/);
});
