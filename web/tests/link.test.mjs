// SPDX-License-Identifier: MIT
// A link to any step: the fragment holds the view, the language, the
// capacity, the operations and the step; opening it, from the file and
// offline, restores exactly that. Every step and input updates it, Back and
// Forward go by operation, "Copy link" copies it, and a bad fragment is
// refused with a message and the program's run shown instead.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, cells, done, open, position, program, transcript } from "./helpers.mjs";

after(done);

const hashOf = (page) => page.evaluate(() => location.hash);

// The program's run as a link writes it: its capacity, and its operations, keys and r.
async function programLink(page) {
  const { capacity, ops } = await program(page);
  return { capacity, ops: ops.map((op) => op === "r" ? "r" : op.slice(1)) };
}

// Everything a link must bring back.
async function everything(page) {
  return {
    lang: await page.locator("html").getAttribute("lang"),
    line: await page.locator("#step-line").textContent(),
    cells: await cells(page),
    transcript: await page.locator("#transcript").textContent(),
    sentence: await page.locator("#sentence").textContent(),
    view: await page.locator("#view-minqueue").getAttribute("aria-pressed"),
    capacity: await page.locator("#capacity").inputValue(),
  };
}

test("a link round-trips: own keys, capacity, step and language, then the min-queue view", async () => {
  const { page } = await open();
  await page.getByLabel("Capacity", { exact: true }).fill("7");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("4 9 −2 9");
  await button(page, "Insert").click();
  await button(page, "Last step").click();
  await button(page, "Remove largest").click();
  for (let i = 0; i < 2; i++) await button(page, "Next step").click();
  await button(page, "한국어").click();
  const hash = await hashOf(page);
  assert.match(hash, /^#view=heap&lang=ko&capacity=7&ops=4,9,-2,9,r&step=\d+$/);
  const wanted = await everything(page);
  const { page: other, requests, problems } = await open({ hash });
  assert.deepEqual(await everything(other), wanted);
  assert.deepEqual(requests.filter((url) => !url.startsWith("file:")), [], "the link asked the network");
  assert.deepEqual(problems, []);

  await button(page, "minqueue_drain").click();
  for (let i = 0; i < 30; i++) await button(page, "다음 단계").click();
  assert.equal(await hashOf(page), "#view=minqueue&lang=ko&step=31");
  // The capacity belongs to the heap view, and its field is hidden here.
  const queue = { ...(await everything(page)), capacity: null };
  const { page: third } = await open({ hash: await hashOf(page) });
  assert.deepEqual({ ...(await everything(third)), capacity: null }, queue);
});

test("every step and every input updates the link; Back and Forward go by operation", async () => {
  const { page } = await open();
  const run = await programLink(page);
  assert.equal(await hashOf(page), `#view=heap&lang=en&capacity=${run.capacity}&ops=${run.ops.join(",")}&step=1`);
  const length = () => page.evaluate(() => history.length);
  const start = await length();
  for (let i = 0; i < 6; i++) await button(page, "Next step").click();  // into operation 3
  assert.match(await hashOf(page), /&step=7$/);
  assert.equal((await position(page)).op, 3);
  assert.equal(await length(), start + 3, "one entry an operation");
  await page.goBack();
  assert.deepEqual(await position(page), { step: 5, steps: 66, op: 2, ops: 18 });
  await page.goBack();
  assert.equal((await position(page)).op, 1);
  await page.goForward();
  await page.goForward();
  assert.deepEqual(await position(page), { step: 7, steps: 66, op: 3, ops: 18 });
  await page.getByLabel("Keys", { exact: true }).fill("42");
  await button(page, "Insert").click();
  assert.ok((await hashOf(page)).endsWith(`&ops=${[...run.ops.slice(0, 3), 42].join(",")}&step=9`), await hashOf(page));
  await page.goBack();
  assert.equal((await position(page)).ops, 18, "Back did not return to before the input");
});

const BROKEN = [
  ["#view=heap&lang=en&capacity=99&ops=&step=1", "its capacity “99” is not allowed"],
  ["#view=heap&lang=fr&capacity=20&ops=&step=1", "its lang “fr” is not allowed"],
  ["#view=tree&lang=en&step=1", "its view “tree” is not allowed"],
  ["#lang=en&step=1", "it has no view"],
  ["#view=heap&lang=en&capacity=20&ops=5,x,7&step=1", "its operation 2, “x”, is neither a key, r, c<slot>:<key> nor d<slot>"],
  ["#view=heap&lang=en&capacity=20&ops=5,2147483648&step=1", "its operation 2, “2147483648”, is neither a key, r, c<slot>:<key> nor d<slot>"],
  ["#view=heap&lang=en&capacity=20&ops=5&step=4", "its step 4 is not one of the 3 steps"],
  ["#view=heap&lang=en&capacity=20&ops=5&step=0", "its step “0” is not allowed"],
  ["#view=heap&lang=en&capacity=20&ops=5&step=1&more=1", "it has an unknown part “more”"],
  ["#view=heap&view=heap&lang=en&capacity=20&ops=5&step=1", "it gives view twice"],
  ["#view=minqueue&lang=en&step=999", "its step 999 is not one of the 124 steps"],
  ["#%3Cscript%3E", "it has an unknown part “%3Cscript%3E”"],
];

test("a bad or hand-edited link is refused with a message, and the program's run is shown", async () => {
  for (const [hash, why] of BROKEN) {
    const { page, problems } = await open({ hash });
    assert.equal(await page.getByRole("alert").textContent(), `This link could not be opened (${why}), so the program's run is shown instead.`, hash);
    assert.deepEqual(await position(page), { step: 1, steps: 66, op: 0, ops: 18 }, hash);
    const run = await programLink(page);
    assert.ok((await hashOf(page)).startsWith(`#view=heap&lang=en&capacity=${run.capacity}&ops=${run.ops.join(",")}&`),
              `${hash}: the address still holds the bad link`);
    assert.deepEqual(problems, [], hash);
  }
});

test("a link edited by hand into another good one is followed, also while the page is open", async () => {
  const { page } = await open({ hash: "#view=heap&lang=en&capacity=3&ops=1,2,3,4,r&step=11" });
  assert.deepEqual(await position(page), { step: 11, steps: 13, op: 5, ops: 5 });
  assert.equal(await transcript(page), "Heap Full초기 Heap,  [3,1,2, ] \n\n\n");
  await page.evaluate(() => { location.hash = "#view=minqueue&lang=en&step=2"; });
  await page.waitForFunction(() => document.getElementById("view-minqueue").getAttribute("aria-pressed") === "true");
  assert.deepEqual(await position(page), { step: 2, steps: 124, op: 1, ops: 13 });
});

test("Copy link puts the link to this step on the clipboard", async () => {
  const { page } = await open({ permissions: ["clipboard-read", "clipboard-write"] });
  for (let i = 0; i < 3; i++) await button(page, "Next step").click();
  await button(page, "Copy link").click();
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  assert.equal(await page.getByRole("status").textContent(), "The link to this step is copied.");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
  assert.match(page.url(), /^file:.*heap_stepper\.html#view=heap&.*&step=4$/);
});

test("Back and Forward keep the language the reader chose; a link edited by hand brings its own", async () => {
  const { page } = await open();
  await button(page, "Next operation").click();
  const back = (await hashOf(page)).replace("&lang=en&", "&lang=ko&");
  await button(page, "Next operation").click();
  const forward = (await hashOf(page)).replace("&lang=en&", "&lang=ko&");
  await button(page, "한국어").click();
  const lang = () => page.locator("html").getAttribute("lang");
  await page.goBack();
  assert.deepEqual([await hashOf(page), await lang()], [back, "ko"], "Back took the language back too");
  assert.match(await page.locator("#step-line").textContent(), /^\d+단계 중 /);
  await page.goForward();
  assert.deepEqual([await hashOf(page), await lang()], [forward, "ko"]);
  await page.evaluate(() => { location.hash = "#view=minqueue&lang=en&step=2"; });
  await page.waitForFunction(() => document.documentElement.lang === "en");
  assert.equal(await page.locator("#view-minqueue").getAttribute("aria-pressed"), "true");
});
