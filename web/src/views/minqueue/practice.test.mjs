// SPDX-License-Identifier: MIT
// Practice in the min-queue view: the test answers from the keys drawn and
// libc++'s rules, worked out here on their own (the smaller child, the left
// of two equal; an equal child does not stop a sift), so that the page's
// checking, made from the engine's events, is held to an independent
// account of the library's moves.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { practise, sinkQuestion } from "../../../tests/checks.mjs";
import { done, open, viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

// The slot to click: the smaller child moves up unless the key is smaller still.
function answer(q) {
  const s = q.slots;
  const smaller = (left, right) => right !== null && s[left] > s[right] ? right : left;
  const sink = sinkQuestion(q);
  if (sink) return { slot: s[smaller(sink.left, sink.right)] > sink.key ? sink.hole : smaller(sink.left, sink.right) };
  const m = q.sentence.match(/does (-?\d+), in slot (\d+), stay, or does one of its children, slot (\d+)(?: or slot (\d+))?, move up/);
  if (m) {
    const [key, node, left] = m.slice(1, 4).map(Number);
    const child = smaller(left, m[4] ? Number(m[4]) : null);
    return { slot: s[child] > key ? node : child };
  }
  // pop_heap swaps the root with the heap's last slot.
  if (/pop_heap swaps the root with one other slot/.test(q.sentence)) {
    return { slot: Math.max(...Object.keys(s).filter((k) => s[k] !== null).map(Number)) };
  }
  throw new Error(`a question the test does not know: ${q.sentence}`);
}

test("minqueue_drain answered right, with libc++'s rules", async () => {
  const { page } = await open();
  await viewButton(page, VIEW).click();
  await page.getByRole("switch", { name: "Practice" }).click();
  const asked = await practise(page, answer);
  assert.ok(asked.length >= 30, `only ${asked.length} questions`);
  for (const a of asked) assert.match(a.said, /^Right\. /, `${a.question} → slot ${a.clicked}: ${a.said}`);
  assert.ok(asked.some((a) => /stay, or does one of its children/.test(a.question)));
  assert.ok(asked.some((a) => /pop_heap swaps the root/.test(a.question)));
});
