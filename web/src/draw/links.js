// SPDX-License-Identifier: MIT
// Drawing trees of nodes and links (SVG), for a view whose keys live in nodes
// rather than slots: one or more binary trees side by side (or, in a narrow
// box, on shelves one under another: draw/links_layout.js), each beside its
// caption, each node with its key and, where the view keeps one, its s-value
// beside it. What to draw comes from the step; nothing here decides a move.
//
// A step that a view draws this way carries
//   forest: {trees: [{caption, root}], nodes: {id: {key, s, left, right, tag}}}
//     (root, left, right: node ids or null; s: a number or absent; tag: the
//     {text, spoken} of a key equal to another, or absent; the forests of a
//     run's steps, recorded by sharesRun, are laid out alike, so that the
//     drawing keeps one scale over the run and a node that did not move stays
//     where it was)
//   linkMarks: {compared: [id, ...], stays: id, spine: [id, ...], swapped: id,
//     traveller: id}, every one optional: the nodes compared, the root that
//     stays, the nodes of the path being descended (each edge between two of
//     them drawn as the path),
//     the node whose children were swapped (they are marked), the node moving.
import { BADGE, CAPTION_FONT, CAPTION_GAP, KEY_FONT, layout } from "./links_layout.js";
import { sizeDrawing, svg } from "./slots.js";

export { KEY_FONT, sharesRun } from "./links_layout.js";

const S_FONT = 12;
const MIN_KEY_PX = 12;
const RING = {
  plain: { fill: "var(--node)", width: 1.5 },
  traveller: { fill: "var(--traveller)", width: 4.5 },
  stayed: { fill: "var(--stayed)", width: 1.5, outer: true },
  swapped: { fill: "var(--moved)", width: 3, inner: true },
};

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
// The tree box's size on the screen, last drawn there.
let screenSize = null;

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
  const least = MIN_KEY_PX / KEY_FONT;
  // Printed, the drawing keeps the arrangement chosen for the screen, which print scales to the
  // page: a printed box is as tall as the drawing in it, and would choose again from its own last size.
  if (!matchMedia("print").matches || screenSize === null) screenSize = size;
  const g = layout(forest, screenSize, least, captionOf, words.linksEmpty, words, marks);
  const scale = sizeDrawing(g.box, size, least);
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
    el.append(svg("text", { x: head.x - g.nodeW / 2 - CAPTION_GAP, y: head.y + 6, "text-anchor": "end", "font-size": CAPTION_FONT,
                            "font-weight": "bold", fill: "var(--text)", class: "caption" }, captionOf(head.caption)));
    if (head.root === null || head.root === undefined) {
      el.append(svg("text", { x: head.x, y: head.y + 5, "text-anchor": "middle", "font-size": S_FONT + 2, fill: "var(--muted)",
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
    // The s-value in a badge on the node's shoulder, beside its key, or, in a tight drawing, under the node.
    if (n.s !== undefined && n.s !== null) {
      if (g.badge === "shoulder") {
        const b = { x: p.x + g.nodeW / 2 + 1, y: p.y - g.nodeH / 2 + 3 };
        group.append(svg("circle", { cx: b.x, cy: b.y, r: BADGE.shoulder, fill: "var(--bg)", stroke: "var(--ring)", "stroke-width": 1, class: "badge" }),
                     svg("text", { x: b.x, y: b.y + 4, "text-anchor": "middle", "font-size": S_FONT, fill: "var(--text)", class: "s" },
                         String(n.s)));
      } else {
        group.append(svg("text", { x: p.x, y: p.y + g.nodeH / 2 + S_FONT - 1, "text-anchor": "middle", "font-size": S_FONT,
                                   fill: "var(--text)", class: "s", stroke: "var(--bg)", "stroke-width": 3, "paint-order": "stroke" },
                               String(n.s)));
      }
    }
    el.append(group);
    now.set(id, p);
    const before = drawnAt.get(id);
    if (before && (before.x !== p.x || before.y !== p.y)) moving.push([group, before.x - p.x, before.y - p.y]);
  }
  drawnAt = now;
  // The box's height is the run's tallest step's: below this step's lowest node
  // it is cut off, so that a printed step leaves no empty band (the scale and
  // every node's place stay the run's).
  const lowest = Math.max(...[...g.points.values(), ...g.heads].map((p) => p.y)) + g.nodeH / 2 + 14;
  if (lowest < g.box.y + g.box.height) {
    el.setAttribute("viewBox", `${g.box.x} ${g.box.y} ${g.box.width} ${lowest - g.box.y}`);
    el.setAttribute("height", Math.ceil((lowest - g.box.y) * scale));
  }
  el.setAttribute("aria-label", forestName(forest, marks, words));
  const animations = !how.slide ? []
    : moving.map(([group, dx, dy]) => group.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0, 0)" }],
                                                    { duration: how.slide, easing: "ease-in-out" }));
  return { ...g, scale, animations, at: (id) => g.points.get(id) };
}

// Where the forest is bigger than its box, the box scrolls to keep what the
// step marks in view; where it is not, nothing is left scrolled from a step
// or a view drawn wider before.
export function keepLinksInView(step, g) {
  const box = document.getElementById("tree-box");
  if (box.scrollWidth <= box.clientWidth && box.scrollHeight <= box.clientHeight) {
    box.scrollLeft = 0;
    box.scrollTop = 0;
    return;
  }
  const marks = step.linkMarks ?? {};
  const ids = [marks.traveller, marks.stays, ...(marks.compared ?? []), marks.swapped].filter((id) => g.points.has(id));
  if (ids.length === 0) return;
  const px = (id, axis) => (g.points.get(id)[axis] - g.box[axis]) * g.scale;
  const span = (axis, pad, client, scrolled) => {
    const lo = Math.min(...ids.map((id) => px(id, axis))) - pad;
    const hi = Math.max(...ids.map((id) => px(id, axis))) + pad;
    // Already in view: left where it is, so that the drawing does not jump.
    if (lo >= scrolled && hi <= scrolled + client) return scrolled;
    return Math.max(0, hi - lo > client ? (lo + hi) / 2 - client / 2 : lo < scrolled ? lo : hi - client);
  };
  box.scrollLeft = span("x", (g.nodeW / 2 + 12) * g.scale, box.clientWidth, box.scrollLeft);
  box.scrollTop = span("y", (g.nodeH / 2 + 12) * g.scale, box.clientHeight, box.scrollTop);
}
