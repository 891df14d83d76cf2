// SPDX-License-Identifier: MIT
// The handout's item for a view of trees of linked nodes, in the parts the
// view declares: "trees", each tree as the operation leaves it, drawn as the
// page draws it (a node's column its place in order, its row its depth, its
// s-value on its shoulder), blank on the worksheet; "lines", each tree in
// preorder, (key s left right) with "." for an empty subtree, to be written
// out; "written", what the program writes after it, in the answer key;
// "counts", the comparisons and copies the operations made. Every key, link,
// s-value and count is the step's own; nothing here melds.
import { preorder } from "./draw/links.js";
import { decode } from "./engine.js";
import { words } from "./state.js";

const PITCH = 8;       // a column's width, in mm, where the trees fit the page so, wider for long keys
const DIGIT = 1.9;     // a character of a key at its full size
const LEVEL = 8;
const TALLEST = 120;   // the most a tree takes, in mm: a long path's levels are drawn closer
const CAPTION = 5;
const EMPTY = 6;       // an empty tree's room
const ROW = 6;         // a row of a line, written by hand on the worksheet
const HAND = 2.6;      // a character written by hand, in mm
const SMALL = 4;       // a row of the program's words, at 7.5 pt
const TYPED = 1.65;    // a character of them
const COUNTS = 6;

// A tree in preorder as meld_walk writes it: (key s left right), s where the tree keeps one.
export function preorderLine(nodes, id) {
  if (id === null || id === undefined) return ".";
  const n = nodes[id];
  return `(${n.key}${n.s === undefined || n.s === null ? "" : ` ${n.s}`} ${preorderLine(nodes, n.left)} ${preorderLine(nodes, n.right)})`;
}

// Each node's column (its place in order) and depth, and the tree's columns and levels.
function columns(nodes, root) {
  const at = new Map();
  let column = 0;
  let depth = -1;
  const place = (id, d) => {
    if (id === null || id === undefined) return;
    place(nodes[id].left, d + 1);
    at.set(id, { column: column++, depth: d });
    depth = Math.max(depth, d);
    place(nodes[id].right, d + 1);
  };
  place(root, 0);
  return { at, columns: column, levels: depth + 1 };
}

// The operations' trees as the last step leaves them, their lines, what the program wrote after them, their counts.
function content(view, step, ops, program) {
  const forest = step.forest;
  const trees = forest.trees.map((t) => ({ caption: t.caption, root: t.root, ...columns(forest.nodes, t.root),
                                           line: preorderLine(forest.nodes, t.root) }));
  const written = program ? ops.map((op) => decode(op.textBefore) + decode(op.textAfter)).join("").split("\n").filter((l) => l !== "") : [];
  const sum = (what) => ops.reduce((n, op) => n + (op.counts?.[what] ?? 0), 0);
  const keeps = Object.values(forest.nodes).some((n) => n.s !== undefined && n.s !== null);
  const widest = Math.max(1, ...Object.values(forest.nodes).map((n) => String(n.key).length));
  return { trees, nodes: forest.nodes, keeps, widest, written, counts: { comparisons: sum("comparisons"), copies: sum("copies") } };
}

export function linksForm(parts, paper) {
  const { el, headingLines, WIDTH, GAP, HEAD } = paper;
  const has = (part) => parts.includes(part);
  const rows = (text, each) => Math.max(1, Math.ceil(text.length * each / WIDTH));

  // The trees side by side where they fit at a full column's width, else each on its own row, narrower.
  function measure(item) {
    const wide = (t) => Math.max(t.columns, 2);
    // A node as wide as its key, and room on its shoulder for its s-value.
    const full = Math.max(PITCH, item.widest * DIGIT + 2 + (item.keeps ? 2.5 : 0));
    const side = item.trees.reduce((w, t) => w + wide(t) * full + GAP, 0) <= WIDTH;
    const draw = item.trees.map((t) => {
      const pitch = side ? full : Math.min(full, WIDTH / wide(t));
      // Trees one above another share the height one may take.
      const level = Math.min(LEVEL, TALLEST / Math.max(side ? t.levels : item.trees.reduce((n, u) => n + u.levels, 0), 1));
      const r = Math.min(3.5, pitch * (item.keeps ? 0.34 : 0.44), level * 0.36);
      // The root's row leaves room above it for its s-value's circle.
      const top = r + (item.keeps ? r * 0.5 : 0) + 0.3;
      return { pitch, level, r, top, width: wide(t) * pitch, height: t.levels === 0 ? EMPTY : top + (t.levels - 1) * level + r + 0.3 };
    });
    const heights = draw.map((d) => d.height + CAPTION);
    const trees = !has("trees") ? 0 : side ? Math.max(...heights) : heights.reduce((a, b) => a + b + GAP, 0);
    const lines = !has("lines") ? 0 : item.trees.reduce((h, t) => h + rows(`${t.caption}: ${t.line}`, HAND) * ROW, 0);
    const written = !has("written") || item.written.length === 0 ? 0
      : SMALL + item.written.reduce((h, l) => h + rows(l, TYPED) * SMALL, 0);
    const head = HEAD * headingLines(item.heading);
    const body = trees + GAP + lines + (written ? GAP + written : 0) + (has("counts") ? COUNTS : 0);
    return { side, draw, head, lines, written, height: head + body + GAP };
  }

  function tree(t, d, nodes, keeps, filled, w) {
    const r = d.r;
    const size = Math.min(3.4, r * 0.95);
    // A long key's node is a rounded bar, as on the page, as wide as its column leaves room for.
    const widest = Math.max(1, ...[...t.at.keys()].map((id) => String(nodes[id].key).length));
    const half = Math.max(r, Math.min((widest * size * 0.6 + 1.2) / 2, d.pitch / 2 - (keeps ? r * 0.75 : 0.4)));
    const svg = el("svg:svg", { width: `${d.width}mm`, height: `${d.height}mm`, viewBox: `0 0 ${d.width} ${d.height}`, role: "img",
                                "aria-label": filled ? w.treeKeys(t.caption, t.line) : w.tree(t.caption, t.columns) });
    const point = (id) => ({ x: (t.at.get(id).column + 0.5) * d.pitch, y: d.top + t.at.get(id).depth * d.level });
    for (const [id] of t.at) {
      for (const child of [nodes[id].left, nodes[id].right]) {
        if (child === null || child === undefined) continue;
        const [a, b] = [point(id), point(child)];
        svg.append(el("svg:line", { x1: a.x, y1: a.y, x2: b.x, y2: b.y, class: "edge" }));
      }
    }
    // In preorder, the order its line names them in.
    for (const id of preorder(nodes, t.root)) {
      const p = point(id);
      const g = el("svg:g", { "data-node": id });
      g.append(half > r ? el("svg:rect", { x: p.x - half, y: p.y - r, width: 2 * half, height: 2 * r, rx: r, class: "node" })
        : el("svg:circle", { cx: p.x, cy: p.y, r, class: "node" }));
      const badge = { x: p.x + half + (half > r ? r * 0.15 : -r * 0.1), y: p.y - r * 0.8 };
      if (keeps) g.append(el("svg:circle", { cx: badge.x, cy: badge.y, r: r * 0.55, class: "badge" }));
      if (filled) {
        const key = String(nodes[id].key);
        const fit = key.length * size * 0.6 > 2 * half - 0.6 ? { textLength: 2 * half - 0.6, lengthAdjust: "spacingAndGlyphs" } : {};
        g.append(el("svg:text", { x: p.x, y: p.y + size * 0.35, class: "key", style: `font-size: ${size}px`, ...fit }, key));
        if (keeps) {
          g.append(el("svg:text", { x: badge.x, y: badge.y + r * 0.25, class: "s", style: `font-size: ${r * 0.7}px` },
                      String(nodes[id].s)));
        }
      }
      svg.append(g);
    }
    const figure = el("figure", { class: "tree", "data-tree": t.caption });
    figure.append(el("figcaption", {}, t.caption));
    figure.append(t.columns === 0 ? el("p", { class: "empty", style: `height: ${EMPTY}mm` }, w.empty) : svg);
    return figure;
  }

  function block(item, m, filled) {
    const w = words().handout;
    const section = el("section", { class: "item links", style: `height: ${m.height}mm` });
    section.append(el("h3", { style: `min-height: ${m.head}mm` }, item.heading));
    if (has("trees")) {
      const trees = el("div", { class: `trees${m.side ? " side" : ""}` });
      item.trees.forEach((t, i) => trees.append(tree(t, m.draw[i], item.nodes, item.keeps, filled, w)));
      section.append(trees);
    }
    if (has("lines")) {
      for (const t of item.trees) {
        const line = el("p", { class: "line", "data-tree": t.caption, style: `min-height: ${rows(`${t.caption}: ${t.line}`, HAND) * ROW}mm` });
        line.append(el("span", { class: "caption" }, w.line(t.caption)), " ", el("span", { class: "fill" }, filled ? t.line : ""));
        section.append(line);
      }
    }
    if (has("written") && item.written.length > 0) {
      const box = el("div", { class: "written", style: `height: ${m.written}mm` });
      if (filled) {
        box.append(el("p", {}, w.written));
        for (const l of item.written) box.append(el("p", { class: "said" }, l));
      }
      section.append(box);
    }
    if (has("counts")) {
      const counts = el("p", { class: "counts" });
      const count = (what) => el("span", { class: "count", "data-count": what }, filled ? String(item.counts[what]) : "");
      counts.append(`${w.comparisons}: `, count("comparisons"), `   ${w.copies}: `, count("copies"));
      section.append(counts);
    }
    return section;
  }

  return {
    // The task names the line's form and the counts too: a line more than the header's.
    header: 6,
    content,
    measure,
    block,
    task: (w, all) => w.handout.task(all.some((item) => item.keeps)),
    answersTask: (w, run) => w.handout.answersTask(Boolean(run.run) && has("written")),
  };
}
