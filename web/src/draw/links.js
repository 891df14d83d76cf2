// SPDX-License-Identifier: MIT
// Drawing trees of nodes and links (SVG), for a view whose keys live in nodes
// rather than slots: one or more binary trees side by side, each under its
// caption, each node with its key and, where the view keeps one, its s-value
// beside it. What to draw comes from the step; nothing here decides a move.
//
// A step that a view draws this way carries
//   forest: {trees: [{caption, root}], nodes: {id: {key, s, left, right, tag}},
//            columns, depth}
//     (root, left, right: node ids or null; s: a number or absent; tag: the
//     {text, spoken} of a key equal to another, or absent; columns and depth,
//     optional: the most the run's steps take, so that the drawing keeps one
//     scale over the run and a node that did not move stays where it was)
//   linkMarks: {compared: [id, ...], stays: id, spine: [id, ...], swapped: id,
//     traveller: id}, every one optional: the nodes compared, the root that
//     stays, the nodes of the path being descended (each edge between two of
//     them drawn as the path),
//     the node whose children were swapped (they are marked), the node moving.
import { sizeDrawing, svg } from "./slots.js";

export const KEY_FONT = 17;
const S_FONT = 12;
const CAPTION_FONT = 16;
const MIN_KEY_PX = 12;
const NODE = 44;
const GAP = 14;
const LEVEL = 70;
const DENSE_LEVEL = 50;
const TOP = 36;
// Room left of the first column, at the least; a long caption takes more.
const MARGIN = 26;
// Between a caption and its tree's root.
const CAPTION_GAP = 14;
const BADGE = 9;

const RING = {
  plain: { fill: "var(--node)", width: 1.5 },
  traveller: { fill: "var(--traveller)", width: 4.5 },
  stayed: { fill: "var(--stayed)", width: 1.5, outer: true },
  swapped: { fill: "var(--moved)", width: 3, inner: true },
};

// Each tree's nodes in order (left subtree, node, right subtree), each with its depth: its column and row.
function inorder(nodes, root) {
  const out = [];
  const stack = [];
  let id = root;
  let depth = 0;
  while ((id !== null && id !== undefined) || stack.length > 0) {
    while (id !== null && id !== undefined) {
      stack.push([id, depth]);
      id = nodes[id].left;
      depth += 1;
    }
    const [top, d] = stack.pop();
    out.push([top, d]);
    id = nodes[top].right;
    depth = d + 1;
  }
  return out;
}

// Each tree's nodes root first, left before right: the order a screen reader hears them in.
export function preorder(nodes, root) {
  const out = [];
  const stack = root === null || root === undefined ? [] : [root];
  while (stack.length) {
    const id = stack.pop();
    out.push(id);
    for (const child of [nodes[id].right, nodes[id].left]) if (child !== null && child !== undefined) stack.push(child);
  }
  return out;
}

// Where each node stands: its column is its place in its tree's in-order, so
// that a subtree nobody touched keeps its columns when only nodes to its right
// change, and a left child is always left of its parent, a right child right.
// An empty tree keeps one column, for its caption.
// A caption's width in the drawing's units, reckoned a little wide (bold; a Hangul syllable is square).
const captionWidth = (text) => [...text].reduce((w, c) => w + (c.codePointAt(0) >= 0x1100 ? 1.05 : 0.62), 0) * CAPTION_FONT;

function layout(forest, size, captionOf = (c) => c) {
  const nodes = forest.nodes;
  const widest = Math.max(2, ...Object.values(nodes).map((n) => String(n.key).length + (n.tag ? 1 : 0)));
  const nodeW = Math.max(NODE, Math.ceil(widest * KEY_FONT * 0.62 + 16));
  const pitch = nodeW + GAP + (Object.values(nodes).some((n) => n.s !== undefined && n.s !== null) ? BADGE : 0);
  const at = new Map();
  const captions = [];
  let column = 0;
  let depth = 0;
  for (const [k, t] of forest.trees.entries()) {
    // Room before the tree for its caption, left of its root: past the margin, or past the tree before.
    const bound = k === 0 ? -MARGIN : column * pitch;
    if (k > 0) column += 1;
    const order = inorder(nodes, t.root);
    const rootAt = Math.max(0, order.findIndex(([id]) => id === t.root));
    const reach = (nodeW / 2 + CAPTION_GAP + captionWidth(captionOf(t.caption))) / pitch;
    column = Math.max(column, Math.ceil(bound / pitch - rootAt - 0.5 + reach));
    const first = column;
    for (const [id, d] of order) {
      at.set(id, { column: column++, depth: d });
      depth = Math.max(depth, d);
    }
    if (order.length === 0) column += 1;
    captions.push({ caption: t.caption, root: t.root, from: first, to: column - 1 });
  }
  const columns = Math.max(1, column, forest.columns ?? 0);
  depth = Math.max(depth, forest.depth ?? 0);
  const width = columns * pitch + BADGE + MARGIN;
  const fixed = TOP + NODE / 2 + 10;
  const least = MIN_KEY_PX / KEY_FONT;
  let level = LEVEL;
  if (depth > 0 && size.height > 0) {
    const scale = Math.max(least, Math.min((size.width - 4) / width, 1.5));
    level = Math.max(DENSE_LEVEL, Math.min(LEVEL, ((size.height - 4) / scale - fixed) / depth));
  }
  const place = ({ column: c, depth: d }) => ({ x: (c + 0.5) * pitch, y: TOP + d * level });
  const points = new Map([...at].map(([id, p]) => [id, place(p)]));
  const heads = captions.map((c) => ({ ...c, x: c.root !== null && c.root !== undefined ? points.get(c.root).x : (c.from + 0.5) * pitch }));
  return { points, heads, nodeW, nodeH: NODE, pitch, box: { x: -MARGIN, y: 0, width, height: fixed + depth * level } };
}

function ringAround(p, { nodeW, nodeH }, extra, attributes) {
  if (nodeW <= nodeH) return svg("circle", { cx: p.x, cy: p.y, r: nodeH / 2 + extra, ...attributes });
  return svg("rect", { x: p.x - nodeW / 2 - extra, y: p.y - nodeH / 2 - extra, width: nodeW + 2 * extra,
                       height: nodeH + 2 * extra, rx: nodeH / 2 + extra, ...attributes });
}

// Each node's mark: the root that stays, the node moving, a child just swapped.
function marksOf(forest, marks) {
  const mark = new Map();
  const swapped = marks.swapped ?? null;
  if (swapped !== null && forest.nodes[swapped]) {
    for (const child of [forest.nodes[swapped].left, forest.nodes[swapped].right]) if (child !== null && child !== undefined) mark.set(child, "swapped");
  }
  if (marks.traveller !== null && marks.traveller !== undefined) mark.set(marks.traveller, "traveller");
  if (marks.stays !== null && marks.stays !== undefined) mark.set(marks.stays, "stayed");
  return mark;
}

// The last place each node was drawn at, by id, so that a node that moved slides from there.
let drawnAt = new Map();

// A key as a screen reader hears it, with its tag.
const heard = (n, words) => (n.tag ? `${n.key}${words.tagHeard(n.tag)}` : String(n.key));

// The forest as a screen reader hears it: each tree, its nodes root first
// with their s-values and children, then what the step marks.
export function forestName(forest, marks, words) {
  const nodes = forest.nodes;
  const say = (id) => heard(nodes[id], words);
  const trees = forest.trees.map((t) => words.linksTree({
    caption: words.linksCaption?.[t.caption] ?? t.caption,
    nodes: preorder(nodes, t.root).map((id) => ({ key: say(id), s: nodes[id].s ?? null,
      left: nodes[id].left === null ? null : say(nodes[id].left), right: nodes[id].right === null ? null : say(nodes[id].right) })),
  }));
  const known = (id) => id !== null && id !== undefined && nodes[id] !== undefined;
  const marked = words.linksMarks({
    compared: (marks.compared ?? []).filter(known).map(say),
    stays: known(marks.stays) ? say(marks.stays) : null,
    spine: (marks.spine ?? []).filter(known).map(say),
    swapped: known(marks.swapped) ? say(marks.swapped) : null,
  });
  return [words.linksKind(forest.trees.length), ...trees, marked].filter((s) => s !== "").join(" ");
}

// Draws the step's forest in the tree's box of `size` and returns where each node is.
// A step forward that slides (`how.slide`, its duration in ms) slides each node that moved from where it was.
export function links(step, words, size, how = {}) {
  const forest = step.forest;
  const marks = step.linkMarks ?? {};
  // A caption is a tree's name ("A") or a part's role, said in the page's words.
  const captionOf = (c) => words.linksCaption?.[c] ?? c;
  const g = layout(forest, size, captionOf);
  const scale = sizeDrawing(g.box, size, MIN_KEY_PX / KEY_FONT);
  const el = document.getElementById("tree");
  el.dataset.drawing = "links";
  const mark = marksOf(forest, marks);
  const spine = new Set(marks.spine ?? []);
  const edges = svg("g", { class: "edges" });
  for (const [id, n] of Object.entries(forest.nodes)) {
    if (!g.points.has(id)) continue;
    for (const side of ["left", "right"]) {
      const child = n[side];
      if (child === null || child === undefined) continue;
      const a = g.points.get(id);
      const b = g.points.get(child);
      const path = spine.has(id) && spine.has(child);
      edges.append(svg("line", { x1: a.x, y1: a.y, x2: b.x, y2: b.y, stroke: path ? "var(--path)" : "var(--edge)",
                                 "stroke-width": path ? 6 : 1.5, "data-path": path ? "true" : null, "data-edge": `${id}-${side}` }));
    }
  }
  el.append(edges);
  for (const head of g.heads) {
    // Beside its root, on the row no other node stands in.
    el.append(svg("text", { x: head.x - g.nodeW / 2 - CAPTION_GAP, y: TOP + 6, "text-anchor": "end", "font-size": CAPTION_FONT,
                            "font-weight": "bold", fill: "var(--text)", class: "caption" }, captionOf(head.caption)));
    if (head.root === null || head.root === undefined) {
      el.append(svg("text", { x: head.x, y: TOP + 5, "text-anchor": "middle", "font-size": S_FONT + 2, fill: "var(--muted)",
                              class: "empty" }, words.linksEmpty));
    }
  }
  const compared = new Set(marks.compared ?? []);
  const moving = [];
  const now = new Map();
  for (const [id, p] of g.points) {
    const n = forest.nodes[id];
    const m = mark.get(id) ?? "plain";
    const r = RING[m];
    const group = svg("g", { "data-node": id, "data-mark": m, "data-key": n.key });
    if (compared.has(id)) {
      group.append(ringAround(p, g, 6, { fill: "none", stroke: "var(--compared)", "stroke-width": 3, "stroke-dasharray": "1.5 4",
                                         "stroke-linecap": "round", "data-compared": "true" }));
    }
    if (r.outer) group.append(ringAround(p, g, 4, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5 }));
    group.append(ringAround(p, g, 0, { fill: r.fill, stroke: "var(--ring)", "stroke-width": r.width, class: "shape" }));
    // Dashed, where a slot tree's key moved a level has it whole: a child swapped did not change level.
    if (r.inner) group.append(ringAround(p, g, -5, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5, "stroke-dasharray": "3 2" }));
    const fill = m === "plain" ? "var(--text)" : "var(--on-mark)";
    group.append(svg("text", { x: p.x, y: p.y + 6, "text-anchor": "middle", "font-size": KEY_FONT, fill, class: "key",
                               "font-weight": m === "traveller" ? "bold" : null }, String(n.key)));
    if (n.tag) {
      group.append(svg("text", { x: p.x + String(n.key).length * KEY_FONT * 0.31, y: p.y + 4, "font-size": KEY_FONT, fill,
                                 class: "tag", "aria-hidden": "true" }, n.tag.text));
    }
    // The s-value in a badge on the node's shoulder, beside its key.
    if (n.s !== undefined && n.s !== null) {
      const b = { x: p.x + g.nodeW / 2 + 1, y: p.y - g.nodeH / 2 + 3 };
      group.append(svg("circle", { cx: b.x, cy: b.y, r: BADGE, fill: "var(--bg)", stroke: "var(--ring)", "stroke-width": 1, class: "badge" }),
                   svg("text", { x: b.x, y: b.y + 4, "text-anchor": "middle", "font-size": S_FONT, fill: "var(--text)", class: "s" },
                       String(n.s)));
    }
    el.append(group);
    now.set(id, p);
    const before = drawnAt.get(id);
    if (before && (before.x !== p.x || before.y !== p.y)) moving.push([group, before.x - p.x, before.y - p.y]);
  }
  drawnAt = now;
  el.setAttribute("aria-label", forestName(forest, marks, words));
  const animations = !how.slide ? []
    : moving.map(([group, dx, dy]) => group.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0, 0)" }],
                                                    { duration: how.slide, easing: "ease-in-out" }));
  return { ...g, scale, animations, at: (id) => g.points.get(id) };
}

// Where the forest is bigger than its box, the box scrolls to keep what the step marks in view.
export function keepLinksInView(step, g) {
  const box = document.getElementById("tree-box");
  if (box.scrollWidth <= box.clientWidth && box.scrollHeight <= box.clientHeight) return;
  const marks = step.linkMarks ?? {};
  const ids = [marks.traveller, marks.stays, ...(marks.compared ?? []), marks.swapped].filter((id) => g.points.has(id));
  if (ids.length === 0) return;
  const xs = ids.map((id) => (g.points.get(id).x - g.box.x) * g.scale);
  const ys = ids.map((id) => (g.points.get(id).y - g.box.y) * g.scale);
  const centre = (lo, hi, client) => Math.max(0, (lo + hi) / 2 - client / 2);
  box.scrollLeft = centre(Math.min(...xs), Math.max(...xs), box.clientWidth);
  box.scrollTop = centre(Math.min(...ys), Math.max(...ys), box.clientHeight);
}
