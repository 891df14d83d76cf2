// SPDX-License-Identifier: MIT
// The min-queue view: std::priority_queue as this page's standard library
// implements it, its vector drawn as a tree whose root is slot 0, taught as
// the heap view is: what was compared, which key is smaller and why a key
// moves or stays, in the library's own order, with the slot past the heap
// drawn as past it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { button, cells, close, everyStep, expected, first, last, open, position, transcript, treeName } from "./helpers.mjs";

let page;
let problems;
before(async () => {
  ({ page, problems } = await open());
  await button(page, "minqueue_drain").click();
});
after(close);

// Run in the page: what each step says and draws.
function look() {
  return {
    line: document.getElementById("step-line").textContent,
    sentence: document.getElementById("sentence").textContent,
    kind: document.getElementById("sentence").dataset.kind,
    slots: [...document.querySelectorAll("#tree g[data-slot]")].map((g) => ({ slot: Number(g.dataset.slot), mark: g.dataset.mark })),
  };
}

test("its transcript at the last step is minqueue_drain's, byte for byte decoded", async () => {
  await last(page);
  assert.equal(await transcript(page), expected("minqueue_drain.out"));
});

test("the vector is a heap from slot 0, smallest on top, after every operation", async () => {
  await first(page);
  const removed = [];
  for (;;) {
    const before = await position(page);
    if (before.step === before.steps) break;
    await button(page, "Next operation").click();
    const shown = await cells(page);
    assert.equal(shown[0]?.slot ?? 0, 0, "the root is slot 0");
    const keys = shown.map((c) => Number(c.key));
    // The children of slot i are 2i+1 and 2i+2, and none is smaller.
    keys.forEach((k, i) => {
      for (const child of [2 * i + 1, 2 * i + 2]) {
        if (child < keys.length) assert.ok(k <= keys[child], `slot ${i} (${k}) above slot ${child} (${keys[child]})`);
      }
    });
    const line = (await transcript(page)).split("\n").filter((l) => l.includes("뽑아내기")).at(-1);
    if ((await position(page)).op > 1) removed.push(Number(line.trim().split(/ +/).at(-1)));
  }
  assert.deepEqual(removed, [3, 6, 27, 30, 31, 32, 45, 62, 71, 90, 99, 134]);
});

test("every sentence names the slots compared, which key is smaller, and why a key moves or stays", async () => {
  const steps = await everyStep(page, look);
  const kinds = new Set(steps.map((s) => s.kind));
  for (const kind of ["copy", "stays", "siftAside", "siftMove", "siftBack", "write", "swapOut", "swapIn", "swapBack", "popBack", "sizeLine"]) {
    assert.ok(kinds.has(kind), `no ${kind} step`);
  }
  for (const [i, s] of steps.entries()) {
    const where = `step ${i + 1}: ${s.sentence}`;
    // One node's comparisons a step: its children against each other, the smaller against the key.
    assert.ok((s.sentence.match(/greater\(/g) ?? []).length <= 2, where);
    for (const m of s.sentence.matchAll(/greater\((-?\d+), (-?\d+)\) is (true|false)/g)) {
      assert.equal(m[3] === "true", Number(m[1]) > Number(m[2]), `${where}: greater is not >`);
    }
    if (s.kind === "stays") assert.match(s.sentence, /Slot \d+ holds (\d+)\. .*greater\(\d+, \1\) is true: \1 is smaller than \d+, so \1 stays in slot \d+\./, where);
    if (s.kind === "siftAside") assert.match(s.sentence, /greater\(\d+, (\d+)\) is false: \d+ is (smaller than|not larger than) \1.*, so \1 must go down\. \1 is held aside, and slot \d+ is a hole\./, where);
    if (s.kind === "siftMove" && /greater/.test(s.sentence)) {
      assert.match(s.sentence, /(The children of the hole at slot \d+: |The hole at slot \d+ has one child).*greater\((\d+), \d+\) is false: \2 is (smaller than|not larger than) \d+, the key held aside.*, so \2 moves up\./, where);
    }
    if (s.kind === "siftBack") {
      assert.match(s.sentence, /has no child in the heap: the key held aside, \d+, is moved into the hole there\.|is true: \d+ is larger than (\d+), the key held aside, so \1 stops/, where);
    }
    if (s.kind === "stays" || s.kind === "siftAside") {
      // The sibling compared, and the child compared with the key, are marked.
      const compared = s.sentence.match(/slot (\d+) holds \d+, slot (\d+) holds/) ?? s.sentence.match(/only child, slot (\d+)/);
      assert.ok(compared, where);
    }
  }
});

test("building, and each pop, are named in the order the library does them", async () => {
  const steps = await everyStep(page, look);
  const phase = (s) => s.line.split(" — ")[1] ?? (s.kind === "write" || s.kind === "sizeLine" ? "main" : "start");
  const build = steps.filter((s) => /build from/.test(s.line)).map(phase);
  assert.deepEqual([...new Set(build)], ["the constructor copies the keys", "make_heap"]);
  const makeHeap = steps.find((s) => s.kind === "stays" || s.kind === "siftAside");
  assert.match(makeHeap.sentence, /^The keys are in; make_heap starts at slot 5, the parent of the last slot, 11, and sifts each parent down, back to slot 0\./);
  assert.match(steps.filter((s) => /build from/.test(s.line)).at(-1).sentence, /The vector is now a heap: no key is larger than its children, and the smallest, 3, is in slot 0\./);
  for (let op = 2; op <= 13; op++) {
    const own = steps.filter((s) => new RegExp(`operation ${op} of 13`).test(s.line));
    const order = own.map(phase).filter((p, i, all) => i === 0 || all[i - 1] !== p);
    // Two keys left: after the swap, the heap of one has nothing to sift. One: nothing to swap.
    const keys = 14 - op;
    const expected = keys === 1 ? ["main", "pop_back", "main"]
      : keys === 2 ? ["main", "pop_heap swaps", "pop_back"] : ["main", "pop_heap swaps", "pop_heap sifts down", "pop_back"];
    assert.deepEqual(order, expected, `operation ${op}`);
  }
  assert.match(steps.find((s) => s.kind === "swapOut").sentence,
               /pop calls pop_heap, which swaps the root with the last slot, 11, and leaves slot 11 outside the heap, which is now slots 0 to 10\./);
});

test("from the start of pop_heap until pop_back, the last slot is drawn, and named, past the heap", async () => {
  await first(page);
  await button(page, "Next operation").click();  // to the end of the build
  for (let op = 2; op <= 12; op++) {
    const lastSlot = 13 - op;
    await button(page, "Next step").click();       // the key is written
    for (;;) {
      await button(page, "Next step").click();
      const s = await page.evaluate(look);
      if (s.kind === "popBack") {
        assert.ok(!s.slots.some((x) => x.slot === lastSlot), `operation ${op}: slot ${lastSlot} is still drawn after pop_back`);
        break;
      }
      const mark = s.slots.find((x) => x.slot === lastSlot).mark;
      assert.ok(mark === "past" || (s.kind === "swapIn" && mark === "hole"), `operation ${op}, ${s.kind}: slot ${lastSlot} is ${mark}`);
      if (mark === "past") assert.match(await treeName(page), new RegExp(`slot ${lastSlot} \\(past the heap\\): \\d+`));
      assert.ok(s.slots.filter((x) => x.slot < lastSlot).every((x) => x.mark !== "past"), `${s.kind}: a slot of the heap drawn past it`);
    }
  }
});

test("in Korean too, with greater's answer in Korean", async () => {
  await button(page, "한국어").click();
  const steps = await everyStep(page, look);
  const compared = steps.filter((s) => /greater\(/.test(s.sentence));
  assert.ok(compared.length > 20);
  for (const s of compared) {
    assert.ok(!/\b(true|false)\b/.test(s.sentence), s.sentence);
    assert.match(s.sentence, /greater\(-?\d+, -?\d+\)는 (참|거짓)/);
  }
  assert.match(steps.find((s) => s.kind === "swapOut").sentence, /11번 칸을 힙 밖에 둡니다/);
  await button(page, "English").click();
});

test("the page says whose tie rules these are", async () => {
  assert.match(await page.locator("#view-note-minqueue").textContent(), /tie rules are that library's/);
});

test("back in the heap view, where it was left", async () => {
  await button(page, "maxheap_walk").click();
  assert.equal((await position(page)).ops, 18);
  await button(page, "minqueue_drain").click();
  assert.equal((await position(page)).ops, 13);
});

test("the page made no console error", () => {
  assert.deepEqual(problems, []);
});
