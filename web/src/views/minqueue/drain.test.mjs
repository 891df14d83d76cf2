// SPDX-License-Identifier: MIT
// The min-queue view: std::priority_queue as this page's standard library
// implements it, its vector drawn as a tree whose root is slot 0, taught as
// the heap view is: what was compared, which key is smaller and why a key
// moves or stays, in the library's own order, with the slot past the heap
// drawn as past it. (Floyd's form of pop_heap: floyd.test.mjs.)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { load, viewOf } from "../../../tests/engine_module.mjs";
import { button, cells, done, everyStep, expected, first, last, look, open, position, transcript, treeName,
         viewButton } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

let page;
before(async () => {
  ({ page } = await open());
  await viewButton(page, VIEW).click();
});
after(done);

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
  // The phase, less what the step line says of the heap's order after it.
  const phase = (s) => s.line.split(" — ")[1]?.split(" · ")[0] ?? (s.kind === "write" || s.kind === "sizeLine" ? "main" : "start");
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
  // Where the library swaps: the first pop's swap says it is the pop's one swap, and that the sift moves a hole; once.
  const swapSaid = steps.filter((s) => /one swap|swaps nothing|moves a hole/.test(s.sentence));
  assert.deepEqual(swapSaid.map((s) => [s.kind, s.line.match(/operation (\d+)/)[1]]), [["swapOut", "2"]]);
  assert.match(swapSaid[0].sentence, /This is the one swap a pop makes, three moves through a key held aside; the sift down after it moves a hole, one move a level/);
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
        assert.ok(!(lastSlot in s.slots), `operation ${op}: slot ${lastSlot} is still drawn after pop_back`);
        break;
      }
      const mark = s.slots[lastSlot].mark;
      assert.ok(mark === "past" || (s.kind === "swapIn" && mark === "hole"), `operation ${op}, ${s.kind}: slot ${lastSlot} is ${mark}`);
      if (mark === "past") assert.match(await treeName(page), new RegExp(`slot ${lastSlot} \\(past the heap\\): \\d+`));
      assert.ok(Object.entries(s.slots).every(([k, x]) => Number(k) >= lastSlot || x.mark !== "past"), `${s.kind}: a slot of the heap drawn past it`);
    }
  }
});

// Run in the page: the keys the tree draws in the heap part (no hole, no slot
// past the heap), the edges drawn broken, and what is said of the vector.
function heapOrderShown() {
  const tree = document.getElementById("tree");
  const keys = {};
  for (const g of tree.querySelectorAll("g[data-slot]")) {
    const key = g.querySelector("text.key");
    if (key && !["hole", "past", "empty"].includes(g.dataset.mark)) keys[g.dataset.slot] = Number(key.textContent);
  }
  const note = document.getElementById("heap-note");
  return {
    keys, drawn: [...tree.querySelectorAll("[data-broken]")].map((e) => e.dataset.broken).sort(),
    line: document.getElementById("step-line").textContent, name: tree.getAttribute("aria-label"),
    note: note.hidden ? null : note.textContent, sentence: document.getElementById("sentence").textContent,
  };
}

// The edges of what is drawn whose child is smaller than its parent, worked out here.
const smallerBelow = (keys) => Object.keys(keys).map(Number).filter((c) => c > 0 && (c - 1) >> 1 in keys && keys[c] < keys[(c - 1) >> 1])
  .map((c) => `${(c - 1) >> 1}-${c}`).sort();
const changes = (list) => list.filter((x, i) => i === 0 || x !== list[i - 1]);

test("the edges drawn broken are the engine's, and exactly those whose child is smaller than its parent", async () => {
  const steps = await everyStep(page, heapOrderShown);
  steps.forEach((s, i) => assert.deepEqual(s.drawn, smallerBelow(s.keys), `step ${i + 1}`));
  // Step by step, the broken edges drawn go through the engine's, event by event, as they change.
  // The page's engine, under Node: its library is the page's.
  const engine = (await load()).call(VIEW, "program").operations.flatMap((op) =>
    [...(op.brokenBefore ? [op.brokenBefore] : []), ...op.events.filter((e) => e.slots).map((e) => e.broken)]);
  const key = (edges) => edges.map(([p, c]) => `${p}-${c}`).sort().join(" ");
  assert.deepEqual(changes(steps.map((s) => s.drawn.join(" "))), changes(["", ...engine.map(key)]));
  // At step 31 the last key, 32, stands at the root above 27 and 6.
  assert.deepEqual(steps[30].drawn, ["0-1", "0-2"]);
  assert.ok(steps.filter((s) => s.drawn.length).length > 30, "too few steps with a broken edge to tell anything");
});

// What each language says of the vector, on the picture and then to a screen reader: not yet a heap,
// not one for a moment, one again.
const SAYS = {
  en: { button: "English", build: "build from the twelve keys", op: /operation (\d+) of/,
        notYet: ["Not yet a heap", "Not yet a heap: "], notYetLine: " · not yet a heap",
        moment: (n) => [`Not a heap for a moment: ${n} broken edge${n === 1 ? "" : "s"}`,
                        `Not a heap for a moment: ${n} ${n === 1 ? "edge breaks" : "edges break"} the order: `],
        again: ["A heap again", "A heap again: no edge breaks the order. "], now: ["A heap now", "A heap now: no edge breaks the order. "],
        vector: "Vector tree, ", heap: "Min-heap tree, ", edge: (p, kp, c, kc) => `${kp} in slot ${p} above ${kc} in slot ${c}`,
        one: [/which is now slot 0 alone\./, /the vector holds 1 key, which is the heap again\./, /tree, 1 key, in slot 0\./],
        never: /slots 0 to 0\b|\b1 keys/ },
  ko: { button: "한국어", build: "키 열두 개로 만들기", op: /(\d+)번째/,
        notYet: ["아직 힙이 아님", "아직 힙이 아닙니다: "], notYetLine: " · 아직 힙이 아님",
        moment: (n) => [`잠시 힙이 아님: 어긋난 간선 ${n}개`, `잠시 힙이 아닙니다: 순서를 어기는 간선 ${n}개: `],
        again: ["다시 힙", "다시 힙입니다: 순서를 어기는 간선이 없습니다. "], now: ["이제 힙", "이제 힙입니다: 순서를 어기는 간선이 없습니다. "],
        vector: "vector 트리, ", heap: "최소 힙 트리, ", edge: (p, kp, c, kc) => `${p}번 칸의 ${kp} 아래 ${c}번 칸에 더 작은 ${kc}`,
        one: [/힙은 이제 0번 칸 하나입니다\./, /키 1개가 남고, 그 하나가 다시 힙입니다\./, /트리, 0번 칸에 키 1개\./],
        never: /\b0번부터 0번/ },
};

for (const [lang, says] of Object.entries(SAYS)) {
  test(`${lang}: the tree is called a heap exactly when no edge is broken, and the picture and step line say so`, async () => {
    await button(page, says.button).click();
    const steps = await everyStep(page, heapOrderShown);
    const build = steps.filter((s) => s.line.includes(says.build));
    for (const [i, s] of build.entries()) {
      const done = i === build.length - 1;
      const where = `build step ${i + 1}: ${s.name}`;
      const [note, said] = done ? says.now : says.notYet;
      assert.ok(s.name.startsWith(said) && s.name.includes(done ? says.heap : says.vector), where);
      assert.ok(done ? s.note === note : s.note.startsWith(note), where);
      assert.equal(s.line.endsWith(says.notYetLine), !done, where);
    }
    const pops = steps.slice(build.length + 1);
    for (const [i, s] of pops.entries()) {
      const where = `step ${build.length + i + 2}: ${s.name}`;
      assert.ok(s.name.includes(s.drawn.length ? says.vector : says.heap), where);
      const [note, said] = s.drawn.length ? says.moment(s.drawn.length) : says.again;
      if (s.drawn.length || s.note !== null) assert.ok(s.note === note && s.name.startsWith(said), where);
    }
    for (const s of [...build, ...pops]) {
      // Every broken edge is named, with its keys, before the tree is read out.
      for (const [p, c] of s.drawn.map((e) => e.split("-").map(Number))) {
        const named = s.name.indexOf(says.edge(p, s.keys[p], c, s.keys[c]));
        assert.ok(named >= 0 && named < s.name.indexOf(says.vector), s.name);
      }
    }
    // Each pop that breaks an edge says when the vector is a heap again, after its last broken step.
    const byOp = new Map();
    for (const s of pops) {
      const op = s.line.match(says.op)[1];
      byOp.set(op, [...(byOp.get(op) ?? []), s]);
    }
    let mending = 0;
    for (const [op, own] of byOp) {
      const lastBroken = own.findLastIndex((s) => s.drawn.length);
      if (lastBroken < 0) continue;
      mending++;
      assert.ok(own.slice(lastBroken + 1).some((s) => s.note === says.again[0]), `operation ${op} never says it is a heap again`);
    }
    assert.ok(mending >= 9, `only ${mending} pops break an edge`);
    // A heap of one slot, and one key left, said as one.
    const all = steps.map((s) => `${s.sentence} ${s.name}`).join("\n");
    for (const one of says.one) assert.match(all, one);
    assert.doesNotMatch(all, says.never);
    await button(page, "English").click();
  });
}

test("a broken edge is a red zigzag, in the legend, that stands out in both schemes", async () => {
  const luminance = (rgb) => {
    const [r, g, b] = rgb.match(/\d+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  for (const colorScheme of ["light", "dark"]) {
    const { page: p, context } = await open({ colorScheme });
    await viewButton(p, VIEW).click();
    await p.evaluate(() => heapStepper.go(30));
    const seen = await p.evaluate(() => ({
      edges: [...document.querySelectorAll("#tree polyline[data-broken]")].map((e) => getComputedStyle(e).stroke),
      page: getComputedStyle(document.body).backgroundColor,
      legend: document.querySelector('#legend [data-mark="broken"]')?.textContent ?? null,
      swatch: document.querySelector('#legend [data-mark="broken"] polyline') !== null,
    }));
    assert.equal(seen.edges.length, 2, colorScheme);
    for (const stroke of seen.edges) assert.ok(contrast(stroke, seen.page) >= 3, `${colorScheme}: ${stroke} on ${seen.page}`);
    assert.match(seen.legend, /breaks the heap's order.*zigzag/);
    assert.ok(seen.swatch, "the legend draws the zigzag");
    await context.close();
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
  assert.equal(steps.filter((s) => /맞바꾸는 곳은 여기 한 곳뿐이며.*빈자리를 한 단계에 한 번씩 옮깁니다/.test(s.sentence)).length, 1);
  await button(page, "English").click();
});

test("the page says whose tie rules these are", async () => {
  assert.match(await page.locator("#view-note-text").textContent(), /tie rules are that library's/);
});

test("back in the heap view, where it was left", async () => {
  await viewButton(page, "heap").click();
  assert.equal((await position(page)).ops, 18);
  await viewButton(page, VIEW).click();
  assert.equal((await position(page)).ops, 13);
});
