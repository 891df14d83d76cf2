// SPDX-License-Identifier: MIT
// The Heapsort view says HeapSort is not stable where a run shows it: at
// its end, naming two equal keys the sort put the wrong way round, or saying
// that here they kept their order by chance, with a link to a run where they
// do not. The end's sentence fits its box at the layout test's sizes.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, test } from "node:test";
import { viewOf } from "../../../tests/engine_module.mjs";
import { endOverflows } from "../../../tests/boxes.mjs";
import { done, keysLink, open } from "../../../tests/helpers.mjs";

const VIEW = viewOf(import.meta.url);

after(done);

const TAGS = [..."ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ"];

// The array's keys as drawn at the end, each with its tag (3ᵇ).
const tagged = (page) => page.locator("#array .cell .key").evaluateAll((all) =>
  all.map((k) => k.textContent + (k.dataset.tag ?? "")).filter((k) => k !== ""));
const SPREAD = Array.from({ length: 63 }, (_, i) => (i * 37) % 41 - 20);

// What the array drawn at the end shows of equal keys: for each value whose
// tags stand out of their order (ᵃ came in first), the first two the wrong
// way round, as drawn.
function outOfOrder(shown) {
  const byValue = new Map();
  for (const key of shown) {
    const m = key.match(/^(-?\d+)(\D+)$/);
    if (!m) continue;
    if (!byValue.has(m[1])) byValue.set(m[1], []);
    byValue.get(m[1]).push(key);
  }
  const rank = (key) => TAGS.indexOf(key.replace(/^-?\d+/, ""));
  const pairs = [];
  for (const keys of byValue.values()) {
    const k = keys.findIndex((key, i) => i + 1 < keys.length && rank(key) > rank(keys[i + 1]));
    if (k >= 0) pairs.push([keys[k], keys[k + 1]]);
  }
  return { values: byValue.size, pairs };
}

const CASES = [
  // [keys, what the end shows: "changed", "kept" or "none"]
  [[5, 5], "changed"],
  [[5, 3, 11, 3, 15, 2, 8, 22, 20, 9], "kept"],
  [[3, 1, 2], "none"],
  [[7], "none"],
  [[4, 4, 4, 4, 4, 4, 4], "changed"],
  [SPREAD, "changed"],
];

test("at every run's end, in both languages, HeapSort is said not stable, with the equal keys that show it, or a link that does", async () => {
  for (const [keys, shows] of CASES) {
    for (const lang of ["en", "ko"]) {
      const where = `${keys.slice(0, 8).join(" ")} (${lang})`;
      const { page, context } = await open({ hash: keysLink(VIEW, keys, { lang }) });
      await page.evaluate(() => heapStepper.go(heapStepper.page.steps.length - 1));
      const said = await page.locator("#sentence").textContent();
      const links = await page.locator("#sentence a").evaluateAll((all) => all.map((a) => a.getAttribute("href")));
      const { values, pairs } = outOfOrder(await tagged(page));
      assert.equal(pairs.length > 0 ? "changed" : values > 0 ? "kept" : "none", shows, `${where}: the case's own keys`);
      assert.match(said, lang === "en" ? /HeapSort is not stable/ : /HeapSort는 안정 정렬이 아(닙니다|니지만)/, where);
      if (shows === "changed") {
        const [a, b] = pairs[0];
        const esc = (t) => t.replace(/[-]/g, "\\$&");
        assert.match(said, new RegExp(lang === "en" ? `${esc(a)} came in after ${esc(b)} but now stands before it`
          : `${esc(a)}[은는] ${esc(b)}보다 늦게 들어왔지만 이제 그 앞에 있습니다`), where);
        const more = pairs.length - 1;
        if (more > 0) assert.match(said, lang === "en" ? new RegExp(`of ${more} more values? changed their order`) : new RegExp(`다른 값 ${more}개에서도`), where);
        assert.deepEqual(links, [], `${where}: a link where the run shows it already`);
      } else {
        assert.match(said, shows === "kept" ? (lang === "en" ? /kept the order they came in only by chance/ : /우연일 뿐입니다/)
          : lang === "en" ? /no two keys here are equal/ : /같은 키가 없어서/, `${where}: ${said}`);
        assert.deepEqual(links, [keysLink(VIEW, [5, 5], { lang, step: 7 })], where);
      }
      await context.close();
    }
  }
});

test("the link opens 5 5 at its last step, where 5ᵇ stands before 5ᵃ, and the sentence says so", async () => {
  for (const lang of ["en", "ko"]) {
    const { page, context } = await open({ hash: keysLink(VIEW, [3, 1, 2], { lang }) });
    await page.evaluate(() => heapStepper.go(heapStepper.page.steps.length - 1));
    await page.locator("#sentence a").click();
    await page.waitForFunction(() => location.hash.includes("keys=5,5"));
    assert.deepEqual(await page.evaluate(() => [heapStepper.page.position + 1, heapStepper.page.steps.length]), [7, 7], lang);
    assert.deepEqual(await tagged(page), ["5ᵇ", "5ᵃ"], lang);
    assert.match(await page.locator("#sentence").textContent(), lang === "en" ? /5ᵇ came in after 5ᵃ/ : /5ᵇ는 5ᵃ보다 늦게/);
    await context.close();
  }
});

test("the run's end fits its box at every size the layout test walks, with 63 keys, many ties and the longest keys", async () => {
  const LONG = Array.from({ length: 63 }, (_, i) => -2147483648 + (i % 9) * 7);
  for (const keys of [SPREAD, LONG, [5, 3, 11, 3, 15, 2, 8, 22, 20, 9]]) {
    assert.deepEqual(await endOverflows(open, keysLink(VIEW, keys, { step: 1 })), [], keys.slice(0, 5).join(" "));
  }
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

test("axe-core finds no serious or critical violation at the end, its link included, in either language and scheme", async () => {
  for (const [lang, colorScheme] of [["en", "light"], ["ko", "dark"], ["en", "dark"]]) {
    const { page, context } = await open({ hash: keysLink(VIEW, [3, 1, 2], { lang }), colorScheme });
    await page.evaluate(() => heapStepper.go(heapStepper.page.steps.length - 1));
    assert.equal(await page.locator("#sentence a").count(), 1, `${lang}, ${colorScheme}: not at the end`);
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    const bad = result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id);
    assert.deepEqual(bad, [], `${lang}, ${colorScheme}`);
    await context.close();
  }
});
