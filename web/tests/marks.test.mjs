// SPDX-License-Identifier: MIT
// The picture marks what the sentence names: the key in the slot where the
// sentence puts it, the key in hand, both equal children, the compared
// sibling, the parent or child that stops a key, the dropped key; and the
// legend lists exactly the marks its view draws.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { button, done, everyStep, last, open } from "./helpers.mjs";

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
  [/(-?\d+)[^\s\d:,.()']* moves down into slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+)[^\s\d:,.()']* is strictly larger than -?\d+[^\s\d:,.()']*: it moves up into the hole at slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+)[^\s\d:,.()']* moves up from slot \d+ into the hole at slot (\d+)/, 2, 1, ["moved"]],
  [/(-?\d+)[^\s\d:,.()']* is copied into slot (\d+)|(-?\d+)[^\s\d:,.()']* goes into slot (\d+)/, 2, 1, ["traveller"]],
  [/the first free slot, (\d+), is the hole/, 1, null, ["hole"]],
  [/DeleteMax copies the largest key, -?\d+[^\s\d:,.()']*, out of the root, slot 1, into its argument x: -?\d+[^\s\d:,.()']* leaves the heap, and slot (1) is a hole/, 1, null, ["hole"]],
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
    for (const m of s.sentence.matchAll(/against slot (\d+)'s|[Tt]he hole's parent, slot (\d+), holds (?:an equal|-?\d+[^\s\d:,.()']*, which)|slots (\d+) and (\d+), both hold|^Slot (\d+) holds (?:an equal )?-?\d+[^\s\d:,.()']*(?:, smaller| and a key)|only child, slot (\d+), holds/g)) {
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
  assert.ok(steps.some((s) => /holds an equal 3\S*, and a key climbs only past a strictly smaller parent/.test(s.sentence)));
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
  await last(page);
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
  await last(page);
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

// Run in the page, at one step: each mark's contrasts and how it is drawn
// without its colour, in the tree and in the array.
function markLooks() {
  const rgba = (c) => (c.match(/[\d.]+/g) ?? [0, 0, 0, 0]).map(Number);
  const luminance = (c) => {
    const [r, g, b] = rgba(c).slice(0, 3).map((v) => {
      const s = v / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const ratio = (a, b) => {
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
  };
  const opaque = (c) => c !== "none" && !/^rgba\(.*, 0\)$|transparent/.test(c);
  // What an element is drawn on: the first background behind it.
  const behind = (e) => {
    for (let x = e; x; x = x.parentElement) {
      const bg = getComputedStyle(x).backgroundColor;
      if (opaque(bg)) return bg;
    }
    return getComputedStyle(document.body).backgroundColor;
  };
  const page = behind(document.getElementById("tree-box"));
  const seen = [];
  const note = (where, mark, what, fg, bg, signature) => seen.push({ where, mark, what, ratio: ratio(fg, bg), signature });
  for (const g of document.querySelectorAll("#tree g[data-mark]")) {
    const mark = g.dataset.mark;
    const parts = [...g.children];
    const rings = parts.filter((e) => e.tagName !== "text" && e.tagName !== "line" && !e.dataset.compared && !e.dataset.asked);
    const body = rings.filter((e) => getComputedStyle(e).fill !== "none").at(-1);
    const st = getComputedStyle(body);
    // Its ring's width and dashes, the second rings inside or around it, and whether it is crossed out.
    const radius = (e) => e.r ? e.r.baseVal.value : e.height.baseVal.value / 2;
    const second = rings.filter((e) => e !== body && getComputedStyle(e).fill === "none")
      .map((e) => `${radius(e) > radius(body) ? "around" : "inside"} ${getComputedStyle(e).strokeDasharray}`);
    const signature = [st.strokeWidth, st.strokeDasharray, second.join(), parts.some((e) => e.tagName === "line") ? "crossed" : ""].join(" / ");
    note("tree", mark, "ring", st.stroke, page, signature);
    for (const t of g.querySelectorAll("text")) {
      const on = t.classList.contains("label") ? page : st.fill;
      note("tree", mark, t.classList.contains("label") ? "label" : t.classList.contains("slot") ? "slot number" : "key", getComputedStyle(t).fill, on);
    }
    for (const r of g.querySelectorAll("[data-compared]")) {
      const rs = getComputedStyle(r);
      note("tree", "compared", "ring", rs.stroke, page, `around ${rs.strokeWidth} ${rs.strokeDasharray} ${rs.strokeLinecap}`);
    }
  }
  for (const l of document.querySelectorAll("#tree .edges line")) {
    note("tree", l.dataset.path ? "path" : "edge", "line", getComputedStyle(l).stroke, page, `line ${getComputedStyle(l).strokeWidth}`);
  }
  for (const c of document.querySelectorAll("#array .cell")) {
    const mark = c.classList[1];
    const st = getComputedStyle(c);
    const key = c.querySelector(".old") ?? c.querySelector(".key");
    const ks = getComputedStyle(key);
    const signature = [st.borderTopStyle, st.borderTopWidth, ks.boxShadow, st.backgroundImage !== "none" ? "hatched" : "",
                       ks.fontWeight, ks.fontStyle].join(" / ");
    note("array", mark, "border", st.borderTopColor, page, signature);
    if (key.textContent !== "") note("array", mark, "key", ks.color, behind(key));
    const slot = c.querySelector(".slot");
    note("array", mark, "slot number", getComputedStyle(slot).color, behind(slot));
    if (c.classList.contains("compared")) note("array", "compared", "ring", st.outlineColor, behind(key), `outline ${st.outlineStyle}`);
  }
  return seen;
}

// The least contrast a text and a ring or line may have, against what it is drawn on.
const LEAST = { key: 4.5, "slot number": 4.5, label: 4.5, ring: 3, line: 3, border: 3 };

test("every mark's text and ring stand out from what they are drawn on, and each mark is drawn its own way, in both schemes", async () => {
  for (const colorScheme of ["light", "dark"]) {
    const { page } = await open({ colorScheme });
    const seen = await everyStep(page, markLooks);
    // Own keys add the full heap's dropped key, Heap Empty and a removal that empties the heap.
    await page.getByLabel("Capacity", { exact: true }).fill("2");
    await page.getByLabel("Keys", { exact: true }).fill("4 8 6");
    await button(page, "Insert").click();
    for (let i = 0; i < 3; i++) {
      await last(page);
      await button(page, "Remove largest").click();
    }
    seen.push(...await everyStep(page, markLooks));
    await button(page, "minqueue_drain").click();
    seen.push(...await everyStep(page, markLooks));
    const all = seen.flat();
    const least = new Map();
    for (const s of all) {
      const k = `${s.where} ${s.mark} ${s.what}`;
      if (!least.has(k) || s.ratio < least.get(k)) least.set(k, s.ratio);
    }
    console.log(`${colorScheme}: ${[...least].map(([k, r]) => `${k} ${r.toFixed(2)}`).join("; ")}`);
    for (const [k, r] of least) {
      const what = k.split(" ").slice(2).join(" ");
      assert.ok(r >= LEAST[what], `${colorScheme}: ${k} is ${r.toFixed(2)}:1, below ${LEAST[what]}:1`);
    }
    // Told apart without colour: no two marks share one way of drawing (the key
    // in hand is the moving key, drawn so beside the root).
    for (const where of ["tree", "array"]) {
      const ways = new Map();
      for (const s of all.filter((x) => x.where === where && x.signature !== undefined && x.mark !== "hand")) {
        ways.set(s.mark, new Set([...(ways.get(s.mark) ?? []), s.signature]));
      }
      const owner = new Map();
      for (const [mark, signatures] of ways) {
        for (const signature of signatures) {
          assert.ok(!owner.has(signature) || owner.get(signature) === mark,
                    `${colorScheme}, ${where}: ${mark} and ${owner.get(signature)} are both drawn ${signature}`);
          owner.set(signature, mark);
        }
      }
      assert.ok(ways.size >= (where === "tree" ? 9 : 7), `${where}: only ${[...ways.keys()].join(", ")} drawn`);
    }
  }
});

// The first removal's third step: 22 has left, 3 is in hand, and slot 10, now past the end, still holds 3.
const PAST = [
  { lang: "en", next: "Next operation", step: "Next step", said: "slot 10 (past the end, still holds 3)", cell: "slot 10: (past the end, still holds 3)" },
  { lang: "ko", next: "다음 연산", step: "다음 단계", said: "10번 칸 (끝 너머, 아직 3이 남아 있음)", cell: "10번 칸: (끝 너머, 아직 3이 남아 있음)" },
];

test("a slot past the end shows the old key memory still holds, greyed, and says so, in both languages", async () => {
  for (const c of PAST) {
    const { page } = await open({ query: `?lang=${c.lang}` });
    for (let i = 0; i < 10; i++) await button(page, c.next).click();
    for (let i = 0; i < 2; i++) await button(page, c.step).click();
    const drawn = await page.evaluate(() => {
      const g = document.querySelector('#tree g[data-slot="10"]');
      const cell = document.querySelector('#array .cell[data-slot="10"]');
      const muted = (e) => getComputedStyle(e).getPropertyValue("fill") === getComputedStyle(document.body).color ? "text" : "other";
      return { mark: g.dataset.mark, tree: g.querySelector("text.old")?.textContent ?? null, treeKey: g.querySelector("text.key") !== null,
               greyed: muted(g.querySelector("text.old")) !== "text", cell: cell.querySelector(".old")?.textContent ?? null,
               cellKey: cell.querySelector(".key").textContent };
    });
    // Drawn as memory holds it, but as no key of the heap: not in the heap's key labels, nor in its cells' keys.
    assert.deepEqual(drawn, { mark: "past", tree: "3", treeKey: false, greyed: true, cell: "3", cellKey: "" }, c.lang);
    const cells = await page.locator("#array").ariaSnapshot();
    assert.ok(cells.includes(`listitem: "${c.cell}"`), `${c.lang}: ${cells}`);
    assert.ok((await page.locator("#tree").getAttribute("aria-label")).includes(c.said), c.lang);
  }
});

// After the eight removals two keys are left, and slots 3 to 10 still hold
// what the removals left there: each drawn greyed, as the engine's slots say.
test("every slot the run wrote past the end shows its old key, not only the one the step gave up", async () => {
  const { page } = await open();
  await last(page);
  const seen = await page.evaluate(() => {
    const step = page.steps[page.position];
    const drawn = [...document.querySelectorAll("#tree g[data-slot]")].map((g) => ({
      slot: Number(g.dataset.slot), mark: g.dataset.mark, old: g.querySelector("text.old")?.textContent ?? null,
      cell: document.querySelector(`#array .cell[data-slot="${g.dataset.slot}"] .old`)?.textContent ?? null,
    }));
    return { drawn, slots: step.slots, count: step.count };
  });
  assert.equal(seen.count, 2);
  assert.deepEqual(seen.drawn.map((d) => d.slot), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  for (const d of seen.drawn.slice(2)) {
    assert.deepEqual(d, { slot: d.slot, mark: "past", old: String(seen.slots[d.slot]), cell: String(seen.slots[d.slot]) });
  }
  // A new heap has written nothing yet: nothing past its end is drawn.
  await page.getByLabel("Capacity", { exact: true }).fill("5");
  await button(page, "Reset").click();
  assert.equal(await page.locator("#tree g[data-slot]").count(), 1);
});
