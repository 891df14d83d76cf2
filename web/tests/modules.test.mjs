// SPDX-License-Identifier: MIT
// The page's modules on their own, under Node: the words of the page and of
// every view, the engine's bytes, every view's steps from its events, which
// slots are drawn as what, practice, the input rule and the link. What each
// view's own modules give is checked in its folder (modules.test.mjs); the
// other tests drive them through the page as a learner does.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { before, test } from "node:test";
import { slotsOf } from "../src/draw/slots.js";
import { decode } from "../src/engine.js";
import * as Input from "../src/input.js";
import { ko } from "../src/lang.js";
import * as Link from "../src/link.js";
import * as Practice from "../src/practice.js";
import { programRun } from "../src/state.js";
import { WORDS } from "../src/words.js";
import CHECK_WORDS from "../src/exercise/check_words.js";
import { pageViews } from "./engine_module.mjs";
import { KEY_ERRORS as ERRORS, KEY_TOKENS as KEYS, SOURCE } from "./helpers.mjs";

let views;
before(async () => { views = await pageViews(); });

test("words: both languages have every word, of the same kind, the page's and each view's; Korean particles follow the number's sound", () => {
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
  assert.ok(views.length >= 2);
  for (const view of views) walk(view.words.en, view.words.ko, `${view.id}: `);
  walk(CHECK_WORDS.en, CHECK_WORDS.ko, "check results: ");
  assert.deepEqual(gaps, []);
  const particles = [1, 2, 3, 6, 7, 9, 10, 20, 100, 1000, 10000, -8, 0].map((n) =>
    ko(n, "이", "가") + ko(n, "을", "를") + ko(n, "은", "는") + ko(n, "으로", "로"));
  assert.deepEqual(particles, [
    "1이1을1은1로", "2가2를2는2로", "3이3을3은3으로", "6이6을6은6으로", "7이7을7은7로", "9가9를9는9로",
    "10이10을10은10으로", "20이20을20은20으로", "100이100을100은100으로", "1000이1000을1000은1000으로",
    "10000이10000을10000은10000으로", "-8이-8을-8은-8로", "0이0을0은0으로",
  ]);
});

test("engine: the bytes the programs write, EUC-KR in hexadecimal, decoded", () => {
  assert.equal(decode("c3cab1e220486561702c20"), "초기 Heap, ");
  assert.equal(decode("486561702046756c6c"), "Heap Full");
  assert.equal(decode(""), "");
});

test("steps: every view's program run, step by step from the start, each operation's steps together and in order", () => {
  for (const view of views) {
    const run = programRun(view);
    const steps = view.steps(run);
    assert.equal(steps[0].op, 0, `${view.id}: the first step is before the first operation`);
    const ops = steps.map((s) => s.op);
    assert.ok(ops.every((op, i) => i === 0 || op === ops[i - 1] || op === ops[i - 1] + 1), `${view.id}: ${ops.join(" ")}`);
    assert.equal(ops.at(-1), run.ops.length, `${view.id}: an operation without steps`);
    assert.ok(steps.every((s) => typeof s.kind === "string" && s.kind !== ""), `${view.id}: a step of no kind`);
    // Each step covers events of its own operation, none twice and none left out.
    for (let op = 1; op <= run.ops.length; op++) {
      const own = steps.filter((s) => s.op === op);
      assert.ok(own.every((s, i) => i === 0 || s.since === own[i - 1].upTo + 1), `${view.id}, operation ${op}: steps overlap or skip events`);
      assert.equal(own.at(-1).upTo, run.ops[op - 1].events.length - 1, `${view.id}, operation ${op}: events after its last step`);
    }
  }
});

// A view whose root is slot 1 and whose slots past the heap hold nothing it
// counts, and one whose vector starts at slot 0 and keeps its keys past the heap.
const ROOT_1 = { root: 1, keepsPast: false };
const KEEPS_PAST = { root: 0, keepsPast: true };

test("drawing: which slots are the heap's, the hole, past the heap", () => {
  const plain = slotsOf({ count: 3, hole: 1, past: 4, slots: [0, 9, 5, 7, 2], passed: [2], compared: [3], stayed: null, rest: null }, ROOT_1);
  const kept = slotsOf({ count: 3, size: 4, hole: null, past: 3, slots: [1, 5, 7, 0], passed: [], compared: [], stayed: 0, rest: null }, KEEPS_PAST);
  assert.deepEqual(plain.slots.map((s) => [s.slot, s.mark, s.key, s.compared]),
                   [[1, "hole", null, false], [2, "moved", 5, false], [3, "plain", 7, true], [4, "past", null, false]]);
  assert.deepEqual(kept.slots.map((s) => [s.slot, s.mark, s.key]), [[0, "stayed", 1], [1, "plain", 5], [2, "plain", 7], [3, "past", 0]]);
});

test("practice: asked once a step, answered, skipped, scored", () => {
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
  assert.deepEqual(log, [true, false, 7, false, false, { slot: 5, right: false }, true, { right: 1, asked: 2 }, false,
                         { right: 0, asked: 0 }]);
});

test("link: no fragment is no link, and every view's program run is written and read back as itself", () => {
  assert.equal(Link.parse(""), null);
  assert.equal(Link.parse("#"), null);
  for (const view of views) {
    const run = programRun(view);
    for (const [lang, step] of [["en", 1], ["ko", 9]]) {
      const hash = Link.encode({ view: view.id, lang, step, fields: view.link.write(run) });
      const { link } = Link.parse(hash);
      assert.deepEqual([link.view, link.lang, link.step], [view.id, lang, step], hash);
      const opened = view.link.open(link.values, { shown: run, program: () => run, make: () => assert.fail(`${hash} made a run anew`) });
      assert.equal(opened, run, `${hash} opens another run`);
    }
  }
});


test("input: one rule for a key typed and a key in the link of every view that links its keys", () => {
  const typed = KEYS.map(([t]) => { const k = Input.keys(t, ERRORS); return k.error ?? k.keys[0]; });
  assert.deepEqual(typed, KEYS.map(([, want]) => want));
  const keyed = views.filter((v) => v.link.fields.includes("keys"));
  assert.ok(keyed.length > 0, "no view links its keys");
  for (const view of keyed) {
    const linked = KEYS.map(([t]) => {
      const parsed = Link.parse(`#view=${view.id}&lang=en&keys=${t}&step=1`);
      return parsed.link ? parsed.link.values.keys[0] : parsed.why[0];
    });
    // A link names a bad key by its place, whatever was wrong with it.
    assert.deepEqual(linked, KEYS.map(([, want]) => typeof want === "number" ? want : "key"), view.id);
  }
  // The page's own minus sign, typed, is a minus too; and what a count may be.
  assert.deepEqual(Input.keys("\u22125, \u22122147483648", ERRORS).keys, [-5, -2147483648]);
  assert.deepEqual(Input.keys("  ", ERRORS), { error: "empty" });
  // The full-width space and comma separate keys as a space and a comma do; alone they are no key.
  assert.deepEqual(Input.keys("１２\u3000３\uFF0C４,\uFF0C -５", ERRORS).keys, [12, 3, 4, -5]);
  assert.deepEqual(Input.keys("\u3000\uFF0C", ERRORS), { error: "empty" });
  // An invisible character is quoted by its code point, wherever it stands.
  assert.deepEqual(["5\u200B", "\uFEFF12", "1\u00AD2", "7"].map(Input.shown), ["5⟨U+200B⟩", "⟨U+FEFF⟩12", "1⟨U+00AD⟩2", "7"]);
  // A slot past an int's ends is read whole, to be named as outside the heap; anything else as a key.
  assert.deepEqual(["2147483648", "-99999999999999999999", "１０", "x"].map(Input.slot),
                   [{ key: 2147483648n }, { key: -99999999999999999999n }, { key: 10 }, { error: "notInteger" }]);
  const bounds = { min: 1, max: 63 };
  assert.deepEqual(["1", "07", "63", "0", "64", "+7", " 7", "7.0", "", "６３", "６４"].map((t) => Input.count(t, bounds)),
                   [1, 7, 63, null, null, null, null, null, null, 63, null]);
});

// A lesson is its folder: a file of the shell, the build or the shared tests
// that named a view would break when that folder is copied or taken away.
// The screenshots choose their views by name, and prose may mention them.
test("no file outside the views' folders names a view", () => {
  const web = join(SOURCE, "web");
  const views = readdirSync(join(web, "src", "views")).filter((name) => name !== "heap");
  const naming = new RegExp(`\\b(${views.join("|")})\\b`, "i");
  const skipped = (path) => /^src\/views$|node_modules|^screenshots\.mjs$|\.md$|^package(-lock)?\.json$/.test(path);
  const named = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (skipped(relative(web, path))) continue;
      if (entry.isDirectory()) walk(path);
      else if (naming.test(readFileSync(path, "utf8"))) named.push(relative(web, path));
    }
  };
  walk(web);
  assert.ok(views.length > 0, "the views' folders were found");
  assert.deepEqual(named, []);
});
