// SPDX-License-Identifier: MIT
// The picture marks what the sentence names, in every view: the key in the
// slot where the sentence puts it, the key in hand, both equal children, the
// compared sibling, the parent or child that stops a key; in a view of nodes
// and links, the root that stays, the nodes compared, the children swapped,
// the path descended (each view's claims are in its folder, claims.mjs); the legend lists exactly the marks its view
// draws; and every mark stands out and is drawn its own way, in both schemes.
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, test } from "node:test";
import { SOURCE, done, everyStep, marksSeen, open, pageUrl, viewIds } from "./helpers.mjs";

after(done);

// A view's claims (its folder's claims.mjs): its CLAIMS, COMPARED and HELD,
// the RUNS that draw what its program's does not, and the marks its legend
// names otherwise (LEGEND_AS). In a view drawn as nodes and links, a claim's
// group names a node by its key and tag, as the sentence does, and two more
// kinds of claim hold: CHILDREN, [pattern, the node's group, the marks each
// of its children may have], and PATH, [pattern, a node's group, its child's
// group], the edge between them drawn as the path.
const claimsOf = async (id) => ({ RUNS: [], LEGEND_AS: {}, CHILDREN: [], PATH: [],
                                  ...await import(pathToFileURL(join(SOURCE, "web", "src", "views", id, "claims.mjs")).href) });

// Every run a view's marks are held on: its program's, and the runs its claims
// name, by their links' fields; `links`: the view draws nodes and links (asked of it).
async function* runs(page) {
  for (const id of await viewIds(page)) {
    const claims = await claimsOf(id);
    await page.locator(`#view-${id}`).click();
    const links = await page.evaluate(() => heapStepper.page.view.drawing === "links");
    yield { id, claims, links, name: `${id}, the program's run` };
    for (const fields of claims.RUNS) {
      await page.goto("about:blank");
      await page.goto(pageUrl("", `#view=${id}&lang=en&${fields}&step=1`));
      await page.waitForSelector("body[data-ready=true]");
      yield { id, claims, links, name: `${id}, ${fields}` };
    }
  }
}

function checkClaims(steps, claims, where, links) {
  const what = links ? "node" : "slot";
  for (const [i, s] of steps.entries()) {
    const at = `${where} step ${i + 1}: ${s.sentence}`;
    const drawnAs = (name) => (links ? s.nodes : s.slots)[name];
    for (const [pattern, slotGroup, keyGroup, marks] of claims.CLAIMS) {
      const m = s.sentence.match(pattern);
      if (!m) continue;
      const slot = m[slotGroup] ?? m[slotGroup + 2];
      const drawn = drawnAs(slot);
      assert.ok(drawn, `${at}: ${what} ${slot} is not drawn`);
      assert.ok(marks.includes(drawn.mark), `${at}: ${what} ${slot} is ${drawn.mark}, not ${marks.join(" or ")}`);
      if (keyGroup !== null) assert.equal(drawn.key, m[keyGroup] ?? m[keyGroup + 2], `${at}: slot ${slot} shows ${drawn.key}`);
    }
    // Every slot or node a comparison named but the step did not move is ringed.
    for (const { pattern, kinds } of claims.COMPARED) {
      if (kinds && !kinds.includes(s.kind)) continue;
      for (const m of s.sentence.matchAll(pattern)) {
        for (const slot of m.slice(1).filter(Boolean)) {
          assert.ok(drawnAs(slot)?.compared, `${at}: ${what} ${slot} is named as compared but not ringed`);
        }
      }
    }
    for (const [pattern, group, marks] of claims.CHILDREN) {
      const node = s.sentence.match(pattern)?.[group];
      if (node === undefined) continue;
      assert.ok(s.nodes[node], `${at}: node ${node} is not drawn`);
      for (const child of s.nodes[node].children) {
        assert.ok(marks.includes(s.nodes[child].mark), `${at}: ${node}'s child ${child} is ${s.nodes[child].mark}, not ${marks.join(" or ")}`);
      }
    }
    for (const [pattern, fromGroup, toGroup] of claims.PATH) {
      const m = s.sentence.match(pattern);
      if (!m) continue;
      assert.ok(s.nodes[m[fromGroup]]?.path.includes(m[toGroup]), `${at}: the edge from ${m[fromGroup]} to ${m[toGroup]} is not drawn as the path`);
    }
    if (claims.HELD?.test(s.sentence)) assert.ok(s.sides.hand !== undefined, `${at}: no key in hand`);
  }
}

test("each slot, node and key the sentence names is marked so, at every step of every view's runs", async () => {
  const { page } = await open();
  const said = new Map();
  for await (const { id, claims, links, name } of runs(page)) {
    const steps = await everyStep(page, marksSeen);
    checkClaims(steps, claims, name, links);
    said.set(id, [...(said.get(id) ?? []), ...steps.map((s) => s.sentence)]);
  }
  // A claim no sentence makes holds nothing.
  for (const [id, sentences] of said) {
    const claims = await claimsOf(id);
    for (const pattern of [...[...claims.CLAIMS, ...claims.CHILDREN, ...claims.PATH].map((c) => c[0]),
                           ...claims.COMPARED.map((c) => c.pattern), claims.HELD].filter(Boolean)) {
      assert.ok(sentences.some((t) => t.match(pattern)), `${id}: no sentence makes the claim ${pattern}`);
    }
  }
});

test("the legend lists exactly what each view draws", async () => {
  const { page } = await open();
  const seen = new Map();
  for await (const { id, claims } of runs(page)) {
    const marks = seen.get(id) ?? new Set();
    for (const s of await everyStep(page, marksSeen)) {
      for (const m of s.marks) if (m !== "plain" && m !== "empty") marks.add(claims.LEGEND_AS[m] ?? m);
    }
    seen.set(id, marks);
  }
  for (const [id, marks] of seen) {
    await page.locator(`#view-${id}`).click();
    const legend = await page.locator("#legend li").evaluateAll((lis) => lis.map((li) => li.dataset.mark));
    assert.deepEqual(new Set(marks), new Set(legend), id);
  }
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
    // A node's own shape, where it is drawn beside its s-value's badge.
    const body = g.querySelector(".shape") ?? rings.filter((e) => getComputedStyle(e).fill !== "none").at(-1);
    const st = getComputedStyle(body);
    // Its ring's width and dashes, the second rings inside or around it, and whether it is crossed out.
    const radius = (e) => e.r ? e.r.baseVal.value : e.height.baseVal.value / 2;
    const second = rings.filter((e) => e !== body && getComputedStyle(e).fill === "none")
      .map((e) => `${radius(e) > radius(body) ? "around" : "inside"} ${getComputedStyle(e).strokeDasharray}`);
    const signature = [st.strokeWidth, st.strokeDasharray, second.join(), parts.some((e) => e.tagName === "line") ? "crossed" : ""].join(" / ");
    note("tree", mark, "ring", st.stroke, page, signature);
    for (const t of g.querySelectorAll("text")) {
      // A node's s-value is drawn on its badge, beside the node.
      if (t.classList.contains("s")) {
        note("tree", mark, "s-value", getComputedStyle(t).fill, getComputedStyle(g.querySelector(".badge")).fill);
        continue;
      }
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
const LEAST = { key: 4.5, "slot number": 4.5, label: 4.5, "s-value": 4.5, ring: 3, line: 3, border: 3 };

test("every mark's text and ring stand out from what they are drawn on, and each mark is drawn its own way, in both schemes", async () => {
  for (const colorScheme of ["light", "dark"]) {
    const { page } = await open({ colorScheme });
    const seen = [];
    for await (const run of runs(page)) seen.push(...await everyStep(page, markLooks));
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
