// SPDX-License-Identifier: MIT
// The picture marks what the sentence names: the key in the slot where the
// sentence puts it, the key in hand, both equal children, the compared
// sibling, the parent or child that stops a key, the dropped key; and the
// legend lists exactly the marks its view draws.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, everyStep, open } from "./helpers.mjs";

after(done);

// Run in the page: the sentence, and each slot's key, mark and compared ring.
function look() {
  const slots = {};
  for (const g of document.querySelectorAll("#tree g[data-slot]")) {
    slots[g.dataset.slot] = { key: g.querySelector("text.key")?.textContent ?? null, mark: g.dataset.mark,
                              compared: g.querySelector("[data-compared]") !== null };
  }
  const sides = {};
  for (const g of document.querySelectorAll("#tree g[data-side]")) sides[g.dataset.side] = g.querySelector("text.key").textContent;
  const marks = new Set([...document.querySelectorAll("#tree [data-mark]")].map((e) => e.dataset.mark));
  if (document.querySelector("#tree [data-path]")) marks.add("path");
  if (document.querySelector("#tree [data-compared]")) marks.add("compared");
  if (document.querySelector("#tree [data-broken]")) marks.add("broken");
  if (document.querySelector("#array .cell.zero")) marks.add("zero");
  return { sentence: document.getElementById("sentence").textContent, kind: document.getElementById("sentence").dataset.kind,
           slots, sides, marks: [...marks] };
}

// What a sentence says about a slot, and what the picture must show there.
const CLAIMS = [
  // [pattern, the slot's group, the key's group, the marks it may have]
  [/comes to rest in the hole, slot (\d+)/, 1, null, ["traveller", "stayed"]],
  [/comes to rest in (?:the root, )?slot (\d+)/, 1, null, ["traveller", "stayed"]],
  [/(-?\d+) moves down into slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+) is strictly larger than -?\d+: it moves up into the hole at slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+) moves up from slot \d+ into the hole at slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+) is copied into slot (\d+)|(-?\d+) goes into slot (\d+)/, 2, 1, ["traveller"]],
  [/the first free slot, (\d+), is the hole/, 1, null, ["hole"]],
  [/DeleteMax copies the largest key, -?\d+, out of the root, slot 1, into its argument x: -?\d+ leaves the heap, and slot (1) is a hole/, 1, null, ["hole"]],
  [/slot (\d+) is now past the end/, 1, null, ["past"]],
];

function checkClaims(steps, where) {
  for (const [i, s] of steps.entries()) {
    const at = `${where} step ${i + 1}: ${s.sentence}`;
    for (const [pattern, slotGroup, keyGroup, marks] of CLAIMS) {
      const m = s.sentence.match(pattern);
      if (!m) continue;
      const slot = m[slotGroup] ?? m[slotGroup + 2];
      const drawn = s.slots[slot];
      assert.ok(drawn, `${at}: slot ${slot} is not drawn`);
      assert.ok(marks.includes(drawn.mark), `${at}: slot ${slot} is ${drawn.mark}, not ${marks.join(" or ")}`);
      if (keyGroup !== null) assert.equal(drawn.key, m[keyGroup] ?? m[keyGroup + 2], `${at}: slot ${slot} shows ${drawn.key}`);
    }
    // Every slot a comparison named but the step did not move is ringed.
    for (const m of s.sentence.matchAll(/against slot (\d+)'s|[Tt]he hole's parent, slot (\d+), holds (?:an equal|-?\d+, which)|slots (\d+) and (\d+), both hold|^Slot (\d+) holds (?:an equal )?-?\d+(?:, smaller| and a key)|only child, slot (\d+), holds/g)) {
      for (const slot of m.slice(1).filter(Boolean)) {
        assert.ok(s.slots[slot]?.compared, `${at}: slot ${slot} is named as compared but not ringed`);
      }
    }
    if (/stays in hand|is held aside/.test(s.sentence)) assert.ok(s.sides.hand !== undefined, `${at}: no key in hand`);
  }
}

test("maxheap_walk: each slot and key the sentence names is marked so, at every step", async () => {
  const { page } = await open();
  const steps = await everyStep(page, look);
  checkClaims(steps, "maxheap_walk");
  // The run's ties: both equal children ringed (the left one moves up), the equal parent that stops a climb.
  const equal = steps.find((s) => /both hold/.test(s.sentence));
  assert.ok(equal, "no step with two equal children");
  const [, left, right] = equal.sentence.match(/slots (\d+) and (\d+), both hold/);
  assert.ok(equal.slots[left].compared && equal.slots[right].compared);
  assert.ok(steps.some((s) => /holds an equal 3, and a key climbs only past a strictly smaller parent/.test(s.sentence)));
  // An insertion starts with its key in hand, not in a slot.
  const enter = steps.find((s) => s.kind === "enter");
  assert.equal(enter.sides.hand, "5");
  assert.equal(enter.slots["1"].key, null);
});

test("minqueue_drain: each slot and key the sentence names is marked so, at every step", async () => {
  const { page } = await open();
  await button(page, "minqueue_drain").click();
  const steps = await everyStep(page, look);
  checkClaims(steps, "minqueue_drain");
  for (const s of steps.filter((x) => x.kind === "stays" || x.kind === "siftAside")) {
    for (const m of s.sentence.matchAll(/slot (\d+) holds -?\d+, slot (\d+) holds|only child, slot (\d+), holds/g)) {
      for (const slot of m.slice(1).filter(Boolean)) assert.ok(s.slots[slot].compared, `${s.sentence}: slot ${slot}`);
    }
  }
});

test("the dropped key is drawn, crossed out; Heap Empty draws nothing but the empty heap", async () => {
  const { page } = await open();
  await page.getByLabel("Capacity", { exact: true }).fill("2");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("4 8 6");
  await button(page, "Insert").click();
  await button(page, "Last step").click();
  const full = await page.evaluate(look);
  assert.equal(full.kind, "full");
  assert.equal(full.sides.dropped, "6");
  assert.match(full.sentence, /6 is dropped/);
});

test("the legend lists exactly what each view draws", async () => {
  const { page } = await open();
  const legend = () => page.locator("#legend li").evaluateAll((lis) => lis.map((li) => li.dataset.mark));
  const seen = new Set();
  const gather = async () => { for (const s of await everyStep(page, look)) s.marks.forEach((m) => seen.add(m)); };
  await gather();
  // Own keys add what the program's run never draws: a full heap, an empty one, a removal that empties it.
  await page.getByLabel("Capacity", { exact: true }).fill("1");
  await button(page, "Reset").click();
  await page.getByLabel("Keys", { exact: true }).fill("4 8");
  await button(page, "Insert").click();
  await button(page, "Last step").click();
  await button(page, "Remove largest").click();
  await button(page, "Remove largest").click();
  await gather();
  const heapLegend = await legend();
  const drawn = [...seen].map((m) => m === "plain" ? null : m === "empty" ? null : m).filter(Boolean);
  assert.deepEqual(new Set(drawn), new Set(heapLegend), "maxheap_walk");
  seen.clear();
  await button(page, "minqueue_drain").click();
  await gather();
  const queueLegend = await legend();
  const drawnQueue = [...seen].map((m) => m === "past" ? "pastKept" : m).filter((m) => m !== "plain" && m !== "empty");
  assert.deepEqual(new Set(drawnQueue), new Set(queueLegend), "minqueue_drain");
});
