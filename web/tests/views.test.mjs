// SPDX-License-Identifier: MIT
// Every view the page registers, held to what every view owes the learner,
// on its program's run and on a run of own keys with ties (typed into Keys,
// Enter: the view's own action), in both languages, at every step: the run
// is the native engine's; every sentence, step line and tree name is said
// (in Korean with Hangul); the step's link, opened in the other language and
// switched back, is the same step; the code pane lights one line of the part
// shown, and marks only lines that ran; the handout's answer key ends with
// the run's last array; axe-core finds nothing serious. (The layouts at every
// size walk every view too: layout.test.mjs.)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { declared } from "./engine_module.mjs";
import { pressHandout } from "./handouts.mjs";
import { axeViolations, busiestStep, done, enterKeys, nativeRun, open, pageUrl, viewIds, withoutLibrary } from "./helpers.mjs";

after(done);

const OWN_KEYS = [7, 7, 3, 9, 9, 1, 7, 12, 3, 8, 7, 3, -4, 12];
const OTHER = { en: "ko", ko: "en" };
// Opening a page afresh takes a fifth of a second: each run's link is opened
// afresh at this many steps spread over it (its first and last among them);
// at every step it is opened in the page itself, as a link edited by hand.
const FRESH = 6;

const ids = await (async () => {
  const { page, context } = await open();
  const found = await viewIds(page);
  await context.close();
  return found;
})();

// Run in the page: from the first step to the last, each step's words, its
// code pane and its link, which is then opened in the other language (as a
// link edited by hand is) and the language switched back.
async function walk({ lang, other }) {
  const text = (id) => document.getElementById(id).textContent;
  const tree = () => document.getElementById("tree").getAttribute("aria-label");
  const numbers = (selector) => [...document.querySelectorAll(selector)].map((li) => Number(li.dataset.line));
  const settled = () => new Promise((r) => setTimeout(r, 0));
  const { page: shown, go, Engine } = heapStepper;
  const source = Engine.sourceCode();
  const seen = [];
  go(0);
  for (;;) {
    const view = shown.view;
    const step = shown.steps[shown.position];
    const op = step.op === 0 ? null : shown.runs[view.id].ops[step.op - 1];
    const part = view.part?.(op) ? `${view.id}.${view.part(op)}` : view.id;
    const here = {
      position: shown.position, op: step.op, hash: location.hash,
      said: { line: text("step-line"), sentence: text("sentence"), tree: tree() },
      lit: numbers('#code-lines [aria-current="true"]'), ran: numbers("#code-lines li.ran"), pane: numbers("#code-lines li[data-line]"),
      partLines: source.parts[part].functions.flatMap((f) => f.lines.map((_, i) => f.first + i)),
      opLines: op === null ? [] : [...new Set(op.events.map((e) => source.anchors[e.line]).filter((a) => a.parts.includes(part)).map((a) => a.line))],
    };
    location.hash = here.hash.replace(`&lang=${lang}&`, `&lang=${other}&`);
    await settled();
    here.other = { lang: document.documentElement.lang, line: text("step-line"), sentence: text("sentence"), tree: tree() };
    document.getElementById(`lang-${lang}`).click();
    here.back = { position: shown.position, line: text("step-line"), sentence: text("sentence"), tree: tree() };
    seen.push(here);
    const next = document.getElementById("next");
    if (next.getAttribute("aria-disabled") === "true") return seen;
    next.click();
  }
}

const HANGUL = /[\uac00-\ud7a3]/;
function assertSaid(said, lang, where) {
  for (const [what, words] of Object.entries(said)) {
    assert.ok(typeof words === "string" && words.trim() !== "", `${where}: no ${what}`);
    assert.doesNotMatch(words, /\bundefined\b|\bNaN\b|\bnull\b|\[object/, `${where}: the ${what} says ${words}`);
    if (lang === "ko") assert.match(words, HANGUL, `${where}: the ${what} is not Korean: ${words}`);
  }
}

// The run shown, as the page has it, and the native engine's run of the actions its view says remake it.
async function assertNative(page, id, where) {
  const { run, actions } = await page.evaluate(() => {
    const shown = heapStepper.page;
    const r = shown.runs[shown.view.id];
    return { run: r, actions: shown.view.native(r) };
  });
  const { library } = declared(id);
  const { ops, ...fields } = nativeRun(id, actions);
  assert.equal(run.ops.length, ops.length, `${where}: not the native engine's operations`);
  run.ops.forEach((op, i) => assert.deepEqual(withoutLibrary(op, library), withoutLibrary(ops[i], library), `${where}, operation ${i + 1}`));
  for (const [field, value] of Object.entries(fields)) assert.deepEqual(run[field], value, `${where}: its ${field}`);
}

// The handout of the run shown: each array of its answer key is the one the
// run leaves at the end of the operation it is headed by (the last of those it
// names), the keys of the array but those a vector keeps past its heap; each
// tree's preorder line (a view of linked trees) is the tree the engine reports
// the next operation to start from (the last: the page's last step draws), and
// its counts the operations' own.
async function assertHandout(page, where) {
  await pressHandout(page);
  const items = await page.locator("#handout-print .answers .item").evaluateAll((all) => all.map((item) => ({
    heading: item.querySelector("h3").textContent, cells: [...item.querySelectorAll("td")].map((td) => td.textContent),
    lines: [...item.querySelectorAll(".line")].map((p) => [p.dataset.tree, p.querySelector(".fill").textContent]),
    counts: [...item.querySelectorAll(".count")].map((c) => Number(c.textContent)) })));
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  await page.emulateMedia({ media: null });
  assert.ok(items.length > 0, `${where}: no handout`);
  for (const item of items) {
    const [, from, to] = item.heading.match(/(\d+)(?:–(\d+))?: /);
    const shown = await page.evaluate(([first, op]) => {
      const { page: p, go } = heapStepper;
      go(p.opLast[op]);
      const ops = p.runs[p.view.id].ops.slice(first - 1, op);
      const line = (nodes, id) => id === null || id === undefined ? "."
        : `(${[nodes[id].key, nodes[id].s ?? null].filter((v) => v !== null).join(" ")} ${line(nodes, nodes[id].left)} ${line(nodes, nodes[id].right)})`;
      const next = p.runs[p.view.id].ops[op]?.before;
      const forest = p.steps[p.opLast[op]].forest;
      const trees = forest === undefined ? [] : next
        ? next.roots.map((root, k) => [forest.trees[k].caption, line(Object.fromEntries(next.nodes.map(([id, key, s, left, right]) => [id, { key, s, left, right }])), root)])
        : forest.trees.map((t) => [t.caption, line(forest.nodes, t.root)]);
      return {
        cells: [...document.querySelectorAll("#array .cell:not(.past)")].map((c) => c.querySelector(".key").textContent).filter((k) => k !== ""),
        lines: trees,
        counts: forest === undefined ? [] : ["comparisons", "copies"].map((what) => ops.reduce((n, o) => n + o.counts[what], 0)),
      };
    }, [Number(from), Number(to ?? from)]);
    assert.deepEqual(item, { heading: item.heading, ...shown }, `${where}: the handout's ${item.heading} is not the run's`);
  }
}

for (const id of ids) {
  test(`${id}: its program's run and a run of own keys with ties, step by step, in both languages`, async () => {
    const { page, problems } = await open();
    const { page: fresh } = await open();
    for (const run of ["program", "own"]) {
      for (const lang of ["en", "ko"]) {
        const where = `${id}, ${run}'s run, ${lang}`;
        await page.goto("about:blank");
        await page.goto(pageUrl(`?lang=${lang}`));
        await page.waitForSelector("body[data-ready=true]");
        await page.locator(`#view-${id}`).click();
        if (run === "own") await enterKeys(page, OWN_KEYS);
        await assertNative(page, id, where);
        const steps = await page.evaluate(walk, { lang, other: OTHER[lang] });
        assert.equal(steps.length, await page.evaluate(() => heapStepper.page.steps.length), `${where}: not every step walked`);
        for (const s of steps) {
          const at = `${where}, step ${s.position + 1}`;
          assertSaid(s.said, lang, at);
          assertSaid({ line: s.other.line, sentence: s.other.sentence, tree: s.other.tree }, OTHER[lang], `${at}, its link in ${OTHER[lang]}`);
          assert.equal(s.other.lang, OTHER[lang], `${at}: the link in ${OTHER[lang]} did not open in it`);
          assert.deepEqual(s.back, { position: s.position, ...s.said }, `${at}: its link, opened in ${OTHER[lang]} and back, is another step`);
          // The code pane: nothing lit before the first operation, then one line of the part shown; only lines that ran.
          assert.equal(s.lit.length, s.op === 0 ? 0 : 1, `${at}: ${s.lit.length} lines lit`);
          assert.deepEqual(s.pane, s.partLines, `${at}: the pane is not the part's code`);
          for (const line of [...s.lit, ...s.ran]) assert.ok(s.opLines.includes(line), `${at}: line ${line} is marked but did not run`);
        }
        // Afresh, as a link is opened from elsewhere, at a few of the steps.
        const sample = [...new Set(Array.from({ length: FRESH }, (_, k) => Math.round((k * (steps.length - 1)) / (FRESH - 1))))];
        for (const k of sample) {
          await fresh.goto("about:blank");
          await fresh.goto(pageUrl("", steps[k].hash.replace(`&lang=${lang}&`, `&lang=${OTHER[lang]}&`)));
          await fresh.waitForSelector("body[data-ready=true]");
          await fresh.locator(`#lang-${lang}`).click();
          const again = await fresh.evaluate(() => ({
            line: document.getElementById("step-line").textContent, sentence: document.getElementById("sentence").textContent,
            tree: document.getElementById("tree").getAttribute("aria-label"),
          }));
          assert.deepEqual(again, steps[k].said, `${where}, step ${k + 1}: its link, opened afresh in ${OTHER[lang]} and back, is another step`);
        }
        await assertHandout(page, where);
        if (run === "program") {
          await page.keyboard.press("Home");
          assert.deepEqual(await axeViolations(page), [], `${where}, the first step`);
          const busiest = await busiestStep(page);
          assert.deepEqual(await axeViolations(page), [], `${where}, step ${busiest}`);
          await page.keyboard.press("End");
          assert.deepEqual(await axeViolations(page), [], `${where}, the last step`);
        }
      }
    }
    assert.deepEqual(problems, []);
  });
}
