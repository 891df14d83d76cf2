// SPDX-License-Identifier: MIT
// The heap view's link: its capacity and operations (keys, r, c<slot>:<key>,
// d<slot>) as the run has them, kept through Reset, Insert and Remove
// largest, and every field a hand can get wrong refused with the reason.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { button, cells, done, open, openView, position, program, transcript } from "../../../tests/helpers.mjs";

after(done);
const VIEW = viewOf(import.meta.url);
const hashOf = (page) => page.evaluate(() => location.hash);

// The program's run as a link writes it: its capacity, and its operations, keys and r.
async function programLink(page) {
  const { capacity, ops } = await program(page);
  return `#view=${VIEW}&lang=en&capacity=${capacity}&ops=${ops.map((op) => op === "r" ? "r" : op.slice(1)).join(",")}`;
}

test("a link round-trips own keys, a removal, the capacity, the step and the language", async () => {
  const { page } = await openView(VIEW);
  await page.getByLabel("Capacity", { exact: true }).fill("7");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("4 9 −2 9");
  await button(page, "Insert").click();
  await button(page, "Last step").click();
  await button(page, "Remove largest").click();
  for (let i = 0; i < 2; i++) await button(page, "Next step").click();
  await button(page, "한국어").click();
  const hash = await hashOf(page);
  assert.match(hash, new RegExp(`^#view=${VIEW}&lang=ko&capacity=7&ops=4,9,-2,9,r&step=\\d+$`));
  const everything = async (p) => ({ line: await p.locator("#step-line").textContent(), cells: await cells(p),
                                     capacity: await p.locator("#capacity").inputValue() });
  const wanted = await everything(page);
  assert.equal(wanted.capacity, "7");
  const { page: other } = await open({ hash });
  assert.deepEqual(await everything(other), wanted);
});

test("the program's run is linked whole, and an insertion goes after the operation shown", async () => {
  const { page } = await openView(VIEW);
  const run = await programLink(page);
  assert.equal(await hashOf(page), `${run}&step=1`);
  for (let i = 0; i < 6; i++) await button(page, "Next step").click();  // into operation 3
  assert.deepEqual(await position(page), { step: 7, steps: 66, op: 3, ops: 18 });
  await page.getByLabel("Keys", { exact: true }).fill("42");
  await button(page, "Insert").click();
  const ops = run.match(/ops=([^&]*)/)[1].split(",");
  assert.ok((await hashOf(page)).endsWith(`&ops=${[...ops.slice(0, 3), 42].join(",")}&step=9`), await hashOf(page));
  await page.goBack();
  assert.equal((await position(page)).ops, 18, "Back did not return to before the input");
});

const BROKEN = [
  ["capacity=99&ops=&step=1", "its capacity “99” is not allowed"],
  ["capacity=20&ops=5,x,7&step=1", "its operation 2, “x”, is neither a key, r, c<slot>:<key> nor d<slot>"],
  ["capacity=20&ops=5,2147483648&step=1", "its operation 2, “2147483648”, is neither a key, r, c<slot>:<key> nor d<slot>"],
  ["capacity=20&ops=5&step=4", "its step 4 is not one of the 3 steps"],
  ["capacity=20&step=1", "it has no ops"],
  ["capacity=20&ops=5,c2147483648:9&step=1", "its operation 2, “c2147483648:9”, names a slot outside the heap, which holds slots 1 to 1 there"],
  [`capacity=20&ops=${Array(100001).fill("r").join(",")}&step=1`, "it has 100,001 operations; at most 100,000"],
];

test("a link whose capacity, operations or step the heap cannot take is refused, and says why", async () => {
  for (const [fields, why] of BROKEN) {
    const hash = `#view=${VIEW}&lang=en&${fields}`;
    const { page, problems, context } = await open({ hash });
    assert.equal(await page.getByRole("alert").textContent(), `This link could not be opened (${why}), so the program's run is shown instead.`, hash);
    assert.equal(await hashOf(page), hash, `${hash.slice(0, 60)}: the address is kept, to be mended`);
    assert.equal(await page.locator("#views [aria-pressed=true]").getAttribute("id"), `view-${VIEW}`, hash.slice(0, 60));
    assert.deepEqual(problems, [], hash);
    await context.close();
  }
});

test("a link to a full heap and an empty one opens at its step, its transcript as the program writes it", async () => {
  const { page } = await open({ hash: `#view=${VIEW}&lang=en&capacity=3&ops=1,2,3,4,r&step=11` });
  assert.deepEqual(await position(page), { step: 11, steps: 13, op: 5, ops: 5 });
  assert.equal(await transcript(page), "Heap Full초기 Heap,  [3,1,2, ] \n\n\n");
});
