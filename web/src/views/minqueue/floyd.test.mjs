// SPDX-License-Identifier: MIT
// The min-queue view's other form of pop_heap, as the newer libc++ does it
// (Floyd's), which this page's library does not: its steps, words, marks,
// questions and bound worked out from its events alone, under Node, and the
// page showing such a run as it shows any.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { slotsOf } from "../../draw/slots.js";
import { register } from "../../registry.js";
import { questionOf, wordsOf } from "../../words.js";
import { viewOf } from "../../../tests/engine_module.mjs";
import { done, open, viewButton } from "../../../tests/helpers.mjs";
import view from "./view.js";

const VIEW = viewOf(import.meta.url);
// The view as the page registers it, named by its folder.
register([{ id: VIEW, view }]);

after(done);

// A pop as the newer libc++ does it (Floyd's): the root's key held aside, the
// hole sunk to a leaf along the smaller children without a comparison with any
// key, the last key put into the hole and the root's key into the last slot,
// then the last key sifted up. Before: [10, 21, 20, 22, 50, 25, 30, 23].
const FLOYD = {
  before: [10, 21, 20, 22, 50, 25, 30, 23],
  events: [
    ["line", "MainWhile"], ["line", "MainTop"],
    ["move-new", 0, "aside", []],                      // value_type top = move(*first)
    ["greater", 1, 2],                                 // comp(left, right): 21 > 20, the right child
    ["move", 2, 0, []],                                // *hole = move(*child_i)
    ["greater", 5, 6],                                 // 25 > 30 is false: the left child
    ["move", 5, 2, []],                                // slot 5 is a leaf: the hole stops there
    ["move", 7, 5, [[2, 5]]],                          // *hole = move(*--last): 23 below 25
    ["move", "aside", 7, [[2, 5]]],                    // *last = move(top)
    ["greater", 2, 5],                                 // __sift_up: 25 > 23
    ["move-new", 5, "aside", []],                      // value_type t = move(*last): slot 5 a hole
    ["move", 2, 5, []],                                // *last = move(*ptr)
    ["greater", 0, "aside"],                           // 20 > 23 is false
    ["move", "aside", 2, []],                          // *last = move(t)
  ],
};

// The engine's events for FLOYD, each copy with the slots after it, as stepper.cpp writes them.
function floydPop() {
  const slots = [...FLOYD.before];
  let aside = [];
  const place = (p) => p === "aside" ? { at: "aside" } : { at: "slot", index: p };
  const value = (p) => p === "aside" ? aside.at(-1) : slots[p];
  const events = FLOYD.events.map(([did, a, b, broken]) => {
    if (did === "line") return { did, line: a };
    if (did === "greater") return { did, a: place(a), b: place(b), aValue: value(a), bValue: value(b), result: value(a) > value(b), line: "MainPop" };
    const moved = value(a);
    if (a === "aside") aside = aside.slice(0, -1);
    if (b === "aside") aside = [...aside, moved]; else slots[b] = moved;
    return { did, to: place(b), from: place(a), value: moved, slots: [...slots], broken, line: "MainPop" };
  });
  events.push({ did: "line", line: "MainWhile" });
  return { kind: "pop", removed: 10, countBefore: 8, count: 7, before: FLOYD.before, brokenBefore: [], events,
           counts: { comparisons: 4, copies: 8 }, textBefore: "", textDuring: "", textAfter: "" };
}

test("the other form of pop_heap, Floyd's, is drawn, said and asked from its events alone", () => {
  const r = ((op) => {
    const steps = view.steps({ input: op.before, ops: [op] }).slice(1);
    const say = (lang) => steps.map((s) => view.sentence(s, wordsOf(lang, view)));
    const ask = (lang) => steps.filter((s) => s.ask).map((s) => questionOf(s.ask, wordsOf(lang, view)));
    return {
      kinds: steps.map((s) => s.kind),
      drawn: steps.map((s) => slotsOf(s, view).slots.map((x) => x.state === "hole" ? "_" : x.state === "past" ? `(${x.key})` : x.key).join(" ")),
      hand: steps.map((s) => s.hand),
      en: say("en"), ko: say("ko"), asks: ask("en").concat(ask("ko")),
      answers: steps.filter((s) => s.ask).map((s) => [s.kind, s.ask.answer]),
      phases: steps.map((s) => wordsOf("en", view).phase[s.phase] ?? null),
      bound: view.bound(op),
      broken: steps.map((s) => s.broken),
      states: steps.map((s) => view.heapState(s, wordsOf("en", view))?.note ?? null),
    };
  })(floydPop());
  assert.deepEqual(r.kinds, ["write", "topAside", "holeDown", "holeDown", "lastIn", "swapBack", "upAside", "upMove", "upBack", "popBack"]);
  assert.deepEqual(r.drawn, [
    "10 21 20 22 50 25 30 23",
    "_ 21 20 22 50 25 30 23",            // 10 in hand
    "20 21 _ 22 50 25 30 23",            // the hole sinks to the smaller child, 20's slot
    "20 21 25 22 50 _ 30 23",            // and to 25's, a leaf
    "20 21 25 22 50 23 30 (23)",         // the last key fills it; slot 7 is past the heap
    "20 21 25 22 50 23 30 (10)",         // 10 waits there for pop_back
    "20 21 25 22 50 _ 30 (10)",          // 23 is smaller than its parent, 25: it climbs
    "20 21 _ 22 50 25 30 (10)",
    "20 21 23 22 50 25 30 (10)",         // and stops below 20
    "20 21 23 22 50 25 30",
  ]);
  assert.deepEqual(r.hand, [null, 10, 10, 10, 10, null, 23, 23, null, null]);
  assert.deepEqual(r.phases.slice(1, -1), ["pop_heap sinks the hole", "pop_heap sinks the hole", "pop_heap sinks the hole",
                                           "pop_heap fills the hole", "pop_heap fills the hole", "pop_heap sifts up",
                                           "pop_heap sifts up", "pop_heap sifts up"]);
  for (const text of [...r.en, ...r.ko, ...r.asks]) assert.ok(text && !/undefined|NaN|null/.test(text), text);
  assert.match(r.en[1], /holds the root's key, 10, aside: slot 0 is a hole/);
  assert.match(r.en[2], /greater\(21, 20\) is true, so slot 2's 20 is the smaller\. 20 moves up from slot 2 into the hole at slot 0/);
  assert.match(r.en[4], /The last key, 23, moves from slot 7 into it, and slot 7 is past the heap, which is now slots 0 to 6\./);
  assert.match(r.en[6], /greater\(25, 23\) is true: 23, in slot 5, is smaller than its parent's 25, so it must climb/);
  assert.match(r.en[8], /greater\(20, 23\) is false: 20 is not larger than 23, the key held aside, so 23 stops: it is moved into the hole at slot 2\./);
  assert.match(r.ko[8], /greater\(20, 23\)는 거짓입니다/);
  // The run's first pop says that this form swaps nothing, in both languages; no other step says it.
  assert.deepEqual([r.en, r.ko].map((said) => said.map((t, i) => /swaps nothing|맞바꾸지 않고/.test(t) ? i : null).filter((i) => i !== null)), [[1], [1]]);
  // Its counts within its own bound: eight keys, three levels down and up.
  assert.deepEqual([r.bound.comparisons, r.bound.copies, r.bound.rule], [6, 11, "popFloyd"]);
  // Practice asks where the hole sinks and whether the last key climbs; the answer is what the events did.
  assert.deepEqual(r.answers, [["holeDown", 2], ["holeDown", 5], ["upAside", 2], ["upBack", 2]]);
  // 23 stands below 25 from the fill until it is held aside to climb; the heap is whole once it comes to rest.
  assert.deepEqual(r.broken, [[], [], [], [], [[2, 5]], [[2, 5]], [], [], [], []]);
  const moment = "Not a heap for a moment: 1 broken edge";
  assert.deepEqual(r.states, [null, null, null, null, moment, moment, null, null, "A heap again", null]);
});

test("and shown in the page as it shows any run: tree, array, counts and code at every step", async () => {
  const { page } = await open();
  await viewButton(page, VIEW).click();
  const shown = await page.evaluate(({ op, id }) => {
    const { page: state, buildSteps, go } = heapStepper;
    const $ = (name) => document.getElementById(name);
    const kept = state.runs[id];
    // A run as the view makes one (its keys, its input, its operations), of this one pop.
    state.runs[id] = { keys: op.before, input: op.before, ops: [op] };
    buildSteps();
    const seen = [];
    for (let i = 0; i < state.steps.length; i++) {
      go(i);
      seen.push([$("step-line").textContent, $("tree").getAttribute("aria-label"), $("array").textContent,
                 $("counts").textContent, $("sentence").textContent].join(" | "));
    }
    state.runs[id] = kept;
    buildSteps();
    go(0);
    return seen;
  }, { op: floydPop(), id: VIEW });
  assert.equal(shown.length, 11);
  for (const s of shown) assert.ok(!/undefined|NaN|null/.test(s), s);
  assert.match(shown[3], /pop_heap sinks the hole/);
  assert.match(shown[3], /slot 2: hole/);
  assert.match(shown[10], /4 \(≤ 6\).*8 \(≤ 11\)/);
});

