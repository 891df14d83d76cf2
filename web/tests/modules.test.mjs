// SPDX-License-Identifier: MIT
// The page's script modules, each called on its own inside the built page:
// the words, the engine's bytes, steps from events, drawing, counts, practice,
// the input rule and the link. The other tests drive them through the page as a learner does.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { done, open } from "./helpers.mjs";

let page;
before(async () => ({ page } = await open()));
after(done);

test("words: both languages have every word, of the same kind, the page's and each view's; Korean particles follow the number's sound", async () => {
  const missing = await page.evaluate(() => {
    const gaps = [];
    const walk = (en, ko, path) => {
      for (const key of Object.keys(en)) {
        if (!(key in ko)) gaps.push(`${path}${key} has no Korean`);
        else if (typeof en[key] !== typeof ko[key]) gaps.push(`${path}${key} differs in kind`);
        else if (typeof en[key] === "object") walk(en[key], ko[key], `${path}${key}.`);
      }
      for (const key of Object.keys(ko)) if (!(key in en)) gaps.push(`${path}${key} has no English`);
    };
    walk(WORDS.en, WORDS.ko, "");
    for (const view of Views.list) walk(view.words.en, view.words.ko, `${view.name}: `);
    return gaps;
  });
  assert.deepEqual(missing, []);
  const particles = await page.evaluate(() => [1, 2, 3, 6, 7, 9, 10, 20, 100, 1000, 10000, -8, 0].map((n) =>
    ko(n, "이", "가") + ko(n, "을", "를") + ko(n, "은", "는") + ko(n, "으로", "로")));
  assert.deepEqual(particles, [
    "1이1을1은1로", "2가2를2는2로", "3이3을3은3으로", "6이6을6은6으로", "7이7을7은7로", "9가9를9는9로",
    "10이10을10은10으로", "20이20을20은20으로", "100이100을100은100으로", "1000이1000을1000은1000으로",
    "10000이10000을10000은10000으로", "-8이-8을-8은-8로", "0이0을0은0으로",
  ]);
});

test("engine: EUC-KR bytes decoded; one operation, and many in one call, the same", async () => {
  const r = await page.evaluate(() => {
    const caption = Engine.decode("c3cab1e220486561702c20");
    Engine.reset(4);
    const one = [3, 9, 3, 1, 7].map((k) => Engine.insert(k));
    Engine.reset(4);
    const many = Engine.insertMany([3, 9, 3, 1, 7]);
    return { caption, same: JSON.stringify(one) === JSON.stringify(many), full: many[4].textDuring };
  });
  assert.equal(r.caption, "초기 Heap, ");
  assert.ok(r.same, "insertMany differs from insert, key by key");
  assert.equal(r.full, "486561702046756c6c");
});

test("steps: each operation's steps from its events, in order", async () => {
  const kinds = await page.evaluate(() => {
    const heapView = Views.get("heap");
    Engine.reset(2);
    const first = Engine.insert(5);
    const climb = Engine.insert(9);
    const full = Engine.insert(1);
    const remove = Engine.remove();
    const last = Engine.remove();
    const empty = Engine.remove();
    const ops = [first, climb, full, remove, last, empty];
    const steps = heapView.steps({ capacity: 2, ops, run: false });
    const drain = Engine.run("minqueue_drain");
    const queue = Views.get("minqueue").steps({ input: drain.input, ops: drain.operations });
    return {
      heap: ops.map((op, i) => steps.filter((s) => s.op === i + 1).map((s) => s.kind)),
      dropped: steps.find((s) => s.op === 3).dropped,
      build: queue.filter((s) => s.op === 1).map((s) => s.kind).slice(0, 14),
      lastPop: queue.filter((s) => s.op === 13).map((s) => s.kind),
      asks: queue.filter((s) => s.ask).length,
    };
  });
  assert.deepEqual(kinds.heap, [["enter", "rest"], ["enter", "climb", "rest"], ["full"], ["leave", "aside", "restSink"],
                                ["leave", "aside", "restEmpty"], ["empty"]]);
  assert.equal(kinds.dropped, 1);
  assert.deepEqual(kinds.build, [...Array(12).fill("copy"), "stays", "stays"]);
  assert.deepEqual(kinds.lastPop, ["write", "popBack", "sizeLine"]);
  assert.ok(kinds.asks > 30);
});

test("drawing: which slots are the heap's, the hole, past the heap", async () => {
  const r = await page.evaluate(() => {
    const heap = Draw.slotsOf({ count: 3, hole: 1, past: 4, slots: [0, 9, 5, 7, 2], passed: [2], compared: [3], stayed: null, rest: null }, Views.get("heap"));
    const queue = Draw.slotsOf({ count: 3, size: 4, hole: null, past: 3, slots: [1, 5, 7, 0], passed: [], compared: [], stayed: 0, rest: null }, Views.get("minqueue"));
    return { heap: heap.slots.map((s) => [s.slot, s.mark, s.key, s.compared]), queue: queue.slots.map((s) => [s.slot, s.mark, s.key]) };
  });
  assert.deepEqual(r.heap, [[1, "hole", null, false], [2, "moved", 5, false], [3, "plain", 7, true], [4, "past", null, false]]);
  assert.deepEqual(r.queue, [[0, "stayed", 1], [1, "plain", 5], [2, "plain", 7], [3, "past", 0]]);
});

test("counts: each operation's bound, and the run's sums", async () => {
  const r = await page.evaluate(() => {
    const [heap, queue] = [Views.get("heap"), Views.get("minqueue")];
    const b = (op) => { const x = (op.kind === "build" || op.kind === "pop" ? queue : heap).bound(op); return [x.n, x.log, x.comparisons, x.copies]; };
    const slot = (index) => ({ at: "slot", index });
    const held = { did: "move-new", from: slot(0), to: { at: "aside" } };
    const ops = [{ kind: "insert", countBefore: 6, count: 7, counts: { comparisons: 2, copies: 3 } },
                 { kind: "remove", countBefore: 7, count: 6, removed: 4, counts: { comparisons: 4, copies: 5 } }];
    return {
      insert: b(ops[0]), full: b({ kind: "insert", countBefore: 3, count: 3 }), remove: b(ops[1]),
      empty: b({ kind: "remove", countBefore: 0, count: 0, removed: null }),
      build: b({ kind: "build", countBefore: 0, count: 12 }),
      // A pop's bound follows its form, which its first moves tell: a swap, or Floyd's hole sinking.
      pop: b({ kind: "pop", countBefore: 12, count: 11, events: [held, { did: "move", from: slot(11), to: slot(0) }] }),
      floyd: b({ kind: "pop", countBefore: 12, count: 11, events: [held, { did: "greater", a: slot(1), b: slot(2) }] }),
      totals: Code.totals(ops, heap).map((t) => [t.comparisons, t.copies, t.boundComparisons, t.boundCopies]),
    };
  });
  assert.deepEqual(r.insert, [7, 2, 2, 3]);
  assert.deepEqual(r.full, [3, 1, 0, 0]);
  assert.deepEqual(r.remove, [7, 2, 4, 5]);
  assert.deepEqual(r.empty, [0, 0, 0, 0]);
  assert.deepEqual(r.build, [12, 3, 24, 36]);
  assert.deepEqual(r.pop, [12, 3, 6, 8]);
  assert.deepEqual(r.floyd, [12, 3, 6, 11]);
  assert.deepEqual(r.totals, [[0, 0, 0, 0], [2, 3, 2, 3], [6, 8, 6, 8]]);
});

test("practice: asked once a step, answered, skipped, scored", async () => {
  const r = await page.evaluate(() => {
    const step = { ask: { answer: 4 } };
    const log = [];
    Practice.setOn(true);
    log.push(Practice.wants(7, step), Practice.wants(8, { ask: null }));
    Practice.ask(7);
    log.push(Practice.pending(), Practice.answer(5, step), Practice.wants(7, step), Practice.answerAt(7));
    Practice.ask(9);
    Practice.skip();
    Practice.ask(10);
    log.push(Practice.answer(4, step), Practice.score());
    Practice.setOn(false);
    log.push(Practice.wants(11, step), Practice.score());
    return log;
  });
  assert.deepEqual(r, [true, false, 7, false, false, { slot: 5, right: false }, true, { right: 1, asked: 2 }, false,
                       { right: 0, asked: 0 }]);
});

test("link: what it writes, it reads back", async () => {
  const r = await page.evaluate(() => {
    const ops = [5, -2147483648, null, 2147483647, null].map((k) => k === null ? { kind: "remove" } : { kind: "insert", key: k });
    const hash = Link.encode({ view: "heap", lang: "ko", capacity: 63, ops, step: 4 });
    return { hash, back: Link.parse(hash), none: Link.parse(""), queue: Link.parse(Link.encode({ view: "minqueue", lang: "en", step: 9 })) };
  });
  assert.equal(r.hash, "#view=heap&lang=ko&capacity=63&ops=5,-2147483648,r,2147483647,r&step=4");
  assert.deepEqual(r.back, { link: { view: "heap", lang: "ko", step: 4, capacity: 63, ops: [5, -2147483648, null, 2147483647, null] } });
  assert.equal(r.none, null);
  assert.deepEqual(r.queue, { link: { view: "minqueue", lang: "en", step: 9 } });
});

// Each token, and what it is as a typed key and as a key in a link: one rule for both.
const KEYS = [
  ["5", 5], ["+5", 5], ["-5", -5], ["007", 7], ["-0", 0], ["2147483647", 2147483647], ["-2147483648", -2147483648],
  ["+2147483647", 2147483647], ["2147483648", "range"], ["-2147483649", "range"], ["99999999999999999999", "range"],
  ["1.5", "notInteger"], ["1e3", "notInteger"], ["0x10", "notInteger"], ["--5", "notInteger"], ["+-5", "notInteger"],
  ["5-", "notInteger"], ["–5", "notInteger"], ["r5", "notInteger"],
];

test("input: one rule for a key typed and a key in a link, and for a capacity", async () => {
  const r = await page.evaluate((keys) => {
    const errors = { empty: "empty", notInteger: () => "notInteger", range: () => "range" };
    const heap = Views.get("heap");
    const typed = keys.map(([t]) => { const k = Input.keys(t, errors); return k.error ?? k.keys[0]; });
    const linked = keys.map(([t]) => {
      const parsed = Link.parse(`#view=heap&lang=en&capacity=20&ops=${t}&step=1`);
      return parsed.link ? parsed.link.ops[0] : parsed.why[0];
    });
    const capacities = ["1", "07", "63", "0", "64", "+7", " 7", "7.0", ""].map((t) => {
      const parsed = Link.parse(`#view=heap&lang=en&capacity=${t}&ops=&step=1`);
      return [Input.capacity(t, heap.edit.capacity), parsed.link ? parsed.link.capacity : null];
    });
    return { typed, linked, capacities, minus: Input.keys("\u22125, \u22122147483648", errors).keys };
  }, KEYS);
  assert.deepEqual(r.typed, KEYS.map(([, want]) => want));
  // A link names a bad key by its place, whatever was wrong with it.
  assert.deepEqual(r.linked, KEYS.map(([, want]) => typeof want === "number" ? want : "op"));
  assert.deepEqual(r.capacities, [[1, 1], [7, 7], [63, 63], [null, null], [null, null], [null, null], [null, null],
                                  [null, null], [null, null]]);
  // The page's own minus sign, typed, is a minus too.
  assert.deepEqual(r.minus, [-5, -2147483648]);
});
