// SPDX-License-Identifier: MIT
// Measures heap_stepper.html as a learner meets it, in every view, and prints
// the figures: what screen readers hear of the tree against what is drawn,
// where the step controls sit at three screen sizes, the smallest key label,
// the page's width with bad input, big pastes' time and JS heap growth (in
// the views whose Keys take any number of keys), the page's size and its time
// to first tree. A benchmark, not a test: it asserts nothing.
//
// usage: PAGE=build/web/web/heap_stepper.html SOURCE=. node web/tests/measure.mjs [--json]
//        (or: cmake --build --preset web --target measure)
import { statSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { close, drawnTree, enterKeys, heardSlots, launch, treeName } from "./helpers.mjs";

const PAGE = process.env.PAGE;
const SIZES = [[1280, 800], [1366, 768], [375, 700]];

async function open(width, height, options = {}) {
  const browser = await launch();
  // No slides: each step is measured where it lands.
  const context = await browser.newContext({ viewport: { width, height }, locale: "en-GB", reducedMotion: "reduce",
                                             ...options });
  const page = await context.newPage();
  await page.goto(`${pathToFileURL(PAGE).href}?lang=en`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  return { page, context };
}

const button = (page, name) => page.getByRole("button", { name, exact: true });
const viewsOf = (page) => page.evaluate(() => heapStepper.views().map((v) => v.id));

async function showRun(page, run) {
  await page.locator(`#view-${run}`).click();
  await page.locator("body").focus();
  await page.keyboard.press("Home");
}

// Steps through the whole run, calling `look` at each step.
async function eachStep(page, look) {
  const seen = [];
  for (;;) {
    seen.push(await look());
    if ((await button(page, "Next step").getAttribute("aria-disabled")) === "true") break;
    await page.keyboard.press("ArrowRight");
  }
  return seen;
}

// --- 1. The tree's accessible name against what it draws ----------------------

async function treeNames() {
  const { page, context } = await open(1280, 800);
  const result = {};
  for (const run of await viewsOf(page)) {
    await showRun(page, run);
    const rootSlot = await page.evaluate(() => heapStepper.page.view.root);
    const steps = await eachStep(page, async () => {
      return { heard: heardSlots(await treeName(page), rootSlot), drawn: await page.evaluate(drawnTree) };
    });
    const differ = steps.filter((s) => JSON.stringify(s.heard) !== JSON.stringify(s.drawn)).length;
    result[run] = { steps: steps.length, differ };
  }
  await context.close();
  return result;
}

// --- 2. Where the controls are, at three sizes ----------------------------------

function boxes() {
  const box = (e) => { const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, left: r.left, right: r.right }; };
  const next = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Next step");
  return { tree: box(document.getElementById("tree")), sentence: box(document.getElementById("sentence")),
           next: box(next), height: innerHeight, width: innerWidth, scrollY };
}

async function layout() {
  const result = [];
  for (const [width, height] of SIZES) {
    const { page, context } = await open(width, height);
    for (const run of await viewsOf(page)) {
      await showRun(page, run);
      await page.evaluate(() => scrollTo(0, 0));
      const steps = await eachStep(page, () => page.evaluate(boxes));
      const inView = (b, s) => b.top >= 0 && b.bottom <= s.height && b.left >= 0 && b.right <= s.width;
      let jump = 0;
      for (let i = 1; i < steps.length; i++) jump = Math.max(jump, Math.abs(steps[i].next.top - steps[i - 1].next.top));
      const nextBottom = steps.map((s) => s.next.bottom);
      result.push({
        size: `${width}x${height}`, run, steps: steps.length,
        nextBottomMin: Math.round(Math.min(...nextBottom)), nextBottomMax: Math.round(Math.max(...nextBottom)),
        treeToNextMax: Math.round(Math.max(...steps.map((s) => Math.max(s.next.bottom, s.tree.bottom, s.sentence.bottom) -
                                                               Math.min(s.tree.top, s.next.top, s.sentence.top)))),
        notAllInView: steps.filter((s) => !(inView(s.next, s) && inView(s.sentence, s) && inView(s.tree, s))).length,
        nextJumpMax: Math.round(jump),
        scrolled: steps.filter((s) => s.scrollY !== 0).length,
      });
    }
    await context.close();
  }
  return result;
}

// --- 3. The smallest label with 63 keys, on screen and printed, and the keys held aside -----------------------------------------

// The view's counts (the heap's capacity) at their most, and these keys run by Enter in Keys.
async function fill(page, keys) {
  await page.evaluate(() => {
    for (const c of heapStepper.page.view.controls) if (c.kind === "count") document.getElementById(c.input).value = String(c.max);
  });
  await enterKeys(page, keys);
}

function labelSizes() {
  const px = (t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  const keys = [];
  const slots = [];
  // A drawing of nodes and links numbers no slots: its nodes' keys alone.
  for (const g of document.querySelectorAll("#tree g[data-node]")) keys.push(px(g.querySelector("text.key")));
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    const texts = [...g.querySelectorAll("text")];
    const key = g.querySelector("text.key") ?? (texts.length === 2 ? texts[0] : null);
    const slot = g.querySelector("text.slot") ?? texts.at(-1);
    if (key) keys.push(px(key));
    if (slot && slot !== key) slots.push(px(slot));
  }
  // The keys held aside outside the tree's box; the key labels' size printed (the drawing scaled to
  // 186 × 90 mm, the page's width and the tree's most height, 96 px to the inch), in pt.
  const box = document.getElementById("tree-box").getBoundingClientRect();
  const aside = [...document.querySelectorAll("#tree g[data-side]")].filter((g) => {
    const r = g.getBoundingClientRect();
    return r.left < box.left - 1 || r.right > box.right + 1 || r.top < box.top - 1 || r.bottom > box.bottom + 1;
  }).length;
  const [, , w, h] = document.getElementById("tree").getAttribute("viewBox").split(" ").map(Number);
  const font = parseFloat(document.querySelector("#tree text.key")?.getAttribute("font-size") ?? "17");
  const printed = font * Math.min(186 / 25.4 * 96 / w, 90 / 25.4 * 96 / h) * 0.75;
  return { key: Math.min(...keys), slot: Math.min(...slots), aside, printed };
}

async function labels() {
  const result = [];
  for (const width of [1280, 375]) {
    const { page, context } = await open(width, width === 375 ? 700 : 800);
    for (const view of await viewsOf(page)) {
      await page.locator(`#view-${view}`).click();
      await fill(page, Array.from({ length: 63 }, (_, i) => 1000 + i));
      // The smallest over the run's steps: a run that drains its keys ends with none.
      const sizes = await page.evaluate((measure) => {
        const sized = new Function(`return (${measure})`)();
        const all = heapStepper.page.steps.map((_, i) => { heapStepper.go(i); return sized(); });
        return { key: Math.min(...all.map((s) => s.key)), slot: Math.min(...all.map((s) => s.slot)),
                 aside: all.filter((s) => s.aside > 0).length, printed: Math.min(...all.map((s) => s.printed)), steps: all.length };
      }, labelSizes.toString());
      // A compact tree draws no slot numbers: Infinity.
      result.push({ width, view, smallestKeyPx: +sizes.key.toFixed(1), smallestSlotPx: +sizes.slot.toFixed(1),
                    asideOutOfBox: `${sizes.aside} of ${sizes.steps}`, printedKeyPt: +sizes.printed.toFixed(1) });
    }
    await context.close();
  }
  return result;
}

// --- 4. The page's width with bad input ----------------------------------------

async function widths() {
  const result = [];
  for (const [width, item] of [[1280, "1".repeat(5000)], [375, "abcdefghijklmnopqrstuvwxyz0123456789abcdefghi"]]) {
    const { page, context } = await open(width, 700);
    await enterKeys(page, item);
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    result.push({ viewport: width, item: `${item.length} characters`, pageWidth: scrollWidth });
    await context.close();
  }
  return result;
}

// --- 5. Big pastes into a nearly full heap --------------------------------------

// In each view whose Keys take any number of keys: a full run but one, then thousands more in one paste.
async function pastes() {
  const { page, context } = await open(1280, 800);
  const cdp = await context.newCDPSession(page);
  await cdp.send("HeapProfiler.enable");
  const result = [];
  const unbounded = await page.evaluate(() => heapStepper.views().filter((v) => v.controls.some((c) => c.input === "keys" && !c.max))
    .map((v) => ({ id: v.id, press: v.controls.find((c) => c.input === "keys").enter.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`) })));
  for (const { id, press } of unbounded) {
    await page.locator(`#view-${id}`).click();
    await fill(page, Array.from({ length: 62 }, (_, i) => i));
    for (const count of [3000, 10000]) {
      await page.locator("body").focus();
      await page.keyboard.press("End");
      await cdp.send("HeapProfiler.collectGarbage");
      const before = (await cdp.send("Runtime.getHeapUsage")).usedSize;
      const field = page.getByLabel("Keys", { exact: true });
      await field.evaluate((e, n) => { e.value = Array.from({ length: n }, (_, i) => 100 + (i % 900)).join(" "); }, count);
      // From the click until the next frame is drawn, in the page's own clock.
      const ms = await page.locator(`#${press}`).evaluate((b) => new Promise((done) => {
        const t0 = performance.now();
        b.click();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));
      }));
      const after = (await cdp.send("Runtime.getHeapUsage")).usedSize;
      await cdp.send("HeapProfiler.collectGarbage");
      const kept = (await cdp.send("Runtime.getHeapUsage")).usedSize;
      const said = (await page.getByRole("status").allTextContents()).join(" ");
      result.push({ view: id, keys: count, ms: Math.round(ms), heapBeforeMB: +(before / 2 ** 20).toFixed(1),
                    heapGrowthMB: +((after - before) / 2 ** 20).toFixed(1), keptMB: +((kept - before) / 2 ** 20).toFixed(1),
                    messageChars: said.length });
    }
  }
  await context.close();
  return result;
}

// --- 6. Size and time to first tree ---------------------------------------------

async function firstTree(loads = 9) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const { page, context } = await open(1280, 800);
    times.push(await page.evaluate(() => performance.getEntriesByName("first-tree")[0].startTime));
    await context.close();
  }
  times.sort((a, b) => a - b);
  return { bytes: statSync(PAGE).size, firstTreeMedianMs: Math.round(times[Math.floor(times.length / 2)]),
           firstTreeRangeMs: [Math.round(times[0]), Math.round(times.at(-1))] };
}

const figures = {
  treeName: await treeNames(),
  layout: await layout(),
  labels: await labels(),
  widths: await widths(),
  pastes: await pastes(),
  page: await firstTree(),
};
await close();
if (process.argv.includes("--json")) {
  console.log(JSON.stringify(figures, null, 1));
} else {
  for (const [name, value] of Object.entries(figures)) {
    console.log(`\n${name}`);
    if (Array.isArray(value)) console.table(value);
    else console.table(value);
  }
}
