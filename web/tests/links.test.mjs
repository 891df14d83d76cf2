// SPDX-License-Identifier: MIT
// The drawing of trees as nodes and links (draw/links.js), which a view
// declares it uses: two trees side by side under their captions, each node's
// key and s-value, every edge, a left child left of its parent and a right
// one right; a node nobody touched keeps its place between steps and one that
// moved slides; the marks; what a screen reader hears, in both languages; the
// drawing at every layout size and in print.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { done, open } from "./helpers.mjs";

after(done);

// A node's fields from a preorder text: "(key s left right)", "." for none.
function parse(text, prefix) {
  const tokens = text.replace(/[()]/g, (c) => ` ${c} `).trim().split(/\s+/);
  const nodes = {};
  let k = 0;
  let count = 0;
  const read = () => {
    if (tokens[k] === ".") { k += 1; return null; }
    k += 1;  // (
    const id = `${prefix}${count++}`;
    const key = Number(tokens[k++]);
    const s = Number(tokens[k++]);
    const left = read();
    const right = read();
    k += 1;  // )
    nodes[id] = { key, s, left, right };
    return id;
  };
  const root = read();
  return { root, nodes };
}

function forest(a, b) {
  const A = parse(a, "a");
  const B = parse(b, "b");
  return { trees: [{ caption: "A", root: A.root }, { caption: "B", root: B.root }], nodes: { ...A.nodes, ...B.nodes } };
}

// meld_walk's A and B, worked by hand from the rules.
const A = "(2 2 (4 1 (8 1 . .) .) (6 1 (8 1 (10 1 . .) .) .))";
const B = "(3 2 (3 2 (9 1 . .) (7 1 . .)) (5 1 . .))";
const START = forest(A, B);
// A later step of the same run: A's left subtree (4, 8) untouched, its right
// side and B changed. Ids a0..a5 are A's in preorder, b0..b4 B's.
const LATER = (() => {
  const f = structuredClone(START);
  f.nodes.a0.right = "b0";
  f.nodes.b0.right = "a3";
  f.nodes.b0.s = 2;
  f.nodes.a5.right = "b4";
  f.trees[1].root = null;
  return f;
})();
const KEYS = [2, 4, 8, 6, 8, 10, 3, 3, 9, 7, 5];

// Run in the page: what the drawing shows, node by node.
function drawn() {
  const tree = document.getElementById("tree");
  const nodes = Object.fromEntries([...tree.querySelectorAll("g[data-node]")].map((g) => {
    const shape = g.querySelector(".shape");
    const box = shape.getBBox();
    return [g.dataset.node, { key: g.querySelector(".key").textContent, s: g.querySelector(".s")?.textContent ?? null,
                              x: box.x + box.width / 2, y: box.y + box.height / 2, mark: g.dataset.mark,
                              compared: g.querySelector("[data-compared]") !== null,
                              animated: g.getAnimations().length > 0 }];
  }));
  return {
    nodes,
    captions: [...tree.querySelectorAll("text.caption")].map((t) => ({ text: t.textContent, x: Number(t.getAttribute("x")) })),
    edges: [...tree.querySelectorAll("line[data-edge]")].map((l) => ({ edge: l.dataset.edge, path: l.dataset.path === "true" })),
    name: tree.getAttribute("aria-label"),
    scale: Number(tree.dataset.scale),
    box: (() => { const b = document.getElementById("tree-box"); return { scrolls: b.scrollWidth > b.clientWidth + 1 || b.scrollHeight > b.clientHeight + 1 }; })(),
  };
}

// Drawn in the tree's box as a view drawn so has it: with no array beneath.
async function draw(page, step, { lang = "en", slide = 0 } = {}) {
  // The box's new size redraws the view shown first (its resize observer).
  await page.evaluate(() => new Promise((resolve) => {
    document.getElementById("array-region").hidden = true;
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
  await page.evaluate(({ step, lang, slide }) => { heapStepper.links(step, lang, { slide }); }, { step, lang, slide });
  return page.evaluate(drawn);
}

test("two trees side by side under their captions: each key with its s-value, each edge, left children left and right ones right", async () => {
  const { page } = await open();
  const d = await draw(page, { forest: START });
  assert.deepEqual(Object.values(d.nodes).map((n) => Number(n.key)).sort((x, y) => x - y), [...KEYS].sort((x, y) => x - y));
  for (const [id, n] of Object.entries(START.nodes)) {
    assert.equal(d.nodes[id].s, String(n.s), `${id}: its s-value`);
    for (const side of ["left", "right"]) {
      if (n[side] === null) continue;
      const child = d.nodes[n[side]];
      assert.ok(side === "left" ? child.x < d.nodes[id].x : child.x > d.nodes[id].x, `${id}'s ${side} child is on the wrong side`);
      assert.ok(child.y > d.nodes[id].y, `${id}'s ${side} child is not below it`);
    }
  }
  assert.equal(d.edges.length, KEYS.length - 2);
  assert.deepEqual(d.captions.map((c) => c.text), ["A", "B"]);
  const [ax, bx] = [Math.max(...["a0", "a1", "a2", "a3", "a4", "a5"].map((id) => d.nodes[id].x)),
                    Math.min(...["b0", "b1", "b2", "b3", "b4"].map((id) => d.nodes[id].x))];
  assert.ok(ax < bx, "A's nodes and B's overlap");
  // An empty tree keeps its caption, and says it is empty.
  const later = await draw(page, { forest: LATER });
  assert.deepEqual(later.captions.map((c) => c.text), ["A", "B"]);
  assert.match(later.name, /Tree B: empty\./);
});

test("a node nobody touched keeps its place, a node that moved slides there, and a step that does not slide moves nothing", async () => {
  const { page } = await open({ reducedMotion: "no-preference" });
  const before = await draw(page, { forest: START });
  const after = await draw(page, { forest: LATER }, { slide: 2000 });
  for (const id of ["a1", "a2"]) {
    assert.deepEqual([after.nodes[id].x, after.nodes[id].y], [before.nodes[id].x, before.nodes[id].y], `${id} moved`);
    assert.equal(after.nodes[id].animated, false, `${id} slides but did not move`);
  }
  const moved = Object.keys(after.nodes).filter((id) => after.nodes[id].x !== before.nodes[id].x || after.nodes[id].y !== before.nodes[id].y);
  assert.ok(moved.length > 0);
  for (const id of moved) assert.equal(after.nodes[id].animated, true, `${id} moved but jumped`);
  const back = await draw(page, { forest: START });
  assert.ok(Object.values(back.nodes).every((n) => !n.animated), "a step that does not slide slid");
});

test("the marks: the keys compared ringed, the root that stays, the right spine as the path, the swapped children", async () => {
  const { page } = await open();
  const d = await draw(page, { forest: START, linkMarks: { compared: ["a0", "b0"], stays: "a0", spine: ["a0", "a3", "a4"], swapped: "b1" } });
  assert.deepEqual(Object.keys(d.nodes).filter((id) => d.nodes[id].compared).sort(), ["a0", "b0"]);
  assert.equal(d.nodes.a0.mark, "stayed");
  assert.deepEqual(Object.keys(d.nodes).filter((id) => d.nodes[id].mark === "swapped").sort(), ["b2", "b3"]);
  assert.deepEqual(d.edges.filter((e) => e.path).map((e) => e.edge).sort(), ["a0-right", "a3-left"]);
  // An edge is on the path where both its nodes are, and no other.
  const apart = await draw(page, { forest: START, linkMarks: { spine: ["a0", "a4"] } });
  assert.deepEqual(apart.edges.filter((e) => e.path), []);
  assert.deepEqual(Object.keys(d.nodes).filter((id) => !["a0", "b2", "b3"].includes(id)).map((id) => d.nodes[id].mark),
                   Array(8).fill("plain"));
});

test("a screen reader hears each tree, its keys root first with their s-values and children, and the marks, in English and Korean", async () => {
  const { page } = await open();
  const step = { forest: START, linkMarks: { compared: ["a0", "b0"], stays: "a0", spine: ["a0", "a3"], swapped: "a3" } };
  const en = (await draw(page, step)).name;
  assert.match(en, /^2 binary trees side by side/);
  assert.match(en, /Tree A, 6 keys, root 2: 2 \(s 2\), left child 4, right child 6; 4 \(s 1\), left child 8; 8 \(s 1\), a leaf; 6 \(s 1\), left child 8;/);
  assert.match(en, /Tree B, 5 keys, root 3: 3 \(s 2\), left child 3, right child 5;/);
  assert.match(en, /Compared: 2 and 3\. The root that stays: 2\. Right path descended: 2, 6\. The children of 6 swapped\.$/);
  const ko = (await draw(page, step, { lang: "ko" })).name;
  assert.match(ko, /트리 A, 키 6개, 루트 2: 2 \(s 2\), 왼쪽 자식 4, 오른쪽 자식 6;/);
  assert.match(ko, /비교: 2, 3\. 남는 루트: 2\. 내려간 오른쪽 경로: 2, 6\. 6의 두 자식을 맞바꿈\.$/);
  // A key equal to another is heard with its tag.
  const tagged = structuredClone(START);
  tagged.nodes.b0.tag = { text: "ᵃ", spoken: "a" };
  assert.match((await draw(page, { forest: tagged })).name, /Tree B, 5 keys, root 3, tagged a:/);
});

// The layouts the page's tests walk: laptops, a phone, projectors at 150 and 200 %.
const SIZES = [[1280, 800], [1366, 768], [375, 700], [853, 480], [640, 360]];

test("at every layout size the run's two trees are drawn with keys of at least 12 px, whole where the box is wide", async () => {
  for (const [width, height] of SIZES) {
    const { page, context } = await open({ width, height });
    const d = await draw(page, { forest: START });
    assert.ok(d.scale * 17 >= 12 - 1e-9, `${width}×${height}: keys drawn at ${d.scale * 17} px`);
    if (width >= 640) assert.equal(d.box.scrolls, false, `${width}×${height}: the trees do not fit their box`);
    await context.close();
  }
});

test("printed, the drawing stands whole on the page", async () => {
  const { page } = await open();
  await draw(page, { forest: START });
  await page.emulateMedia({ media: "print" });
  const { tree, body } = await page.evaluate(() => ({ tree: document.getElementById("tree").getBoundingClientRect().toJSON(),
                                                      body: document.body.getBoundingClientRect().toJSON() }));
  assert.ok(tree.width > 100 && tree.height > 50, "the drawing is not printed");
  assert.ok(tree.right <= body.right + 1, "the drawing runs past the page");
});
