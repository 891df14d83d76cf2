// SPDX-License-Identifier: MIT
// Where draw/links.js puts each node: each tree's nodes in in-order columns
// (a left child always left of its parent, a right child right), the trees
// side by side on a shelf, and the shelves one under another where the box is
// too narrow for one. One arrangement (a node size, a column pitch, a level
// height and the shelves' width) serves a whole run at one box size: it is
// chosen over every step of the run, so that a node that did not move stays
// where it was and the run keeps one scale. Nothing here decides a move.
export const KEY_FONT = 17;
export const CAPTION_FONT = 16;
export const CAPTION_GAP = 14;
const EMPTY_FONT = 14;
// Beside each tree on its shelf, and between shelves.
const SEP = 16;
const SHELF_GAP = 8;
const PAD = 4;
// Printed, the drawing is scaled into the page's width and at most 90 mm
// (heap_stepper.html's print rules: an A4 page less its margins, in CSS px),
// where a key label must not fall under 8 pt: the levels grow no taller than that allows.
const PRINTED = { height: 90 / 25.4 * 96, leastPt: 8.1 };
const PRINTED_HEIGHT = PRINTED.height / (PRINTED.leastPt / 0.75 / KEY_FONT);

// Roomiest first. `half`: the columns are half a node apart, which the
// in-order columns allow: two nodes of one row always have a column between
// them (their common ancestor's). The s-value in a badge on the node's shoulder,
// or, where no room is left beside it, under the node between its two links.
const STYLES = [
  { node: 44, pad: 16, gap: 14, half: false, level: [50, 70], badge: "shoulder" },
  { node: 34, pad: 10, gap: 6, half: true, level: [44, 56], badge: "shoulder" },
  { node: 24, pad: 4, gap: 2, half: true, level: [34, 40], badge: "below" },
];
export const BADGE = { shoulder: 9, below: 0 };

// A caption's width in the drawing's units, reckoned a little wide (bold; a Hangul syllable is square).
const textWidth = (text, font) => [...text].reduce((w, c) => w + (c.codePointAt(0) >= 0x1100 ? 1.05 : 0.62), 0) * font;

// Each tree's nodes in order (left subtree, node, right subtree), each with its depth.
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

// A style's sizes for a run's keys: the widest key (with its tag) sets the node's width.
function metrics(style, forests) {
  const all = forests.flatMap((f) => Object.values(f.nodes));
  const widest = Math.max(2, ...all.map((n) => String(n.key).length + (n.tag ? 1 : 0)));
  const nodeW = Math.max(style.node, Math.ceil(widest * KEY_FONT * 0.62 + style.pad));
  const sValues = all.some((n) => n.s !== undefined && n.s !== null);
  const shoulder = sValues && style.badge === "shoulder" ? BADGE.shoulder + 1 : 0;
  const spacing = nodeW + style.gap + shoulder;
  return { style, nodeW, nodeH: style.node, shoulder, pitch: style.half ? spacing / 2 : spacing, top: style.node / 2 + 14 };
}

// One tree laid out alone, its first column at x = 0: its nodes' columns and
// depths, and how far it reaches left (its caption, beside its root) and right.
function treeShape(forest, t, m, captionOf, empty) {
  const order = inorder(forest.nodes, t.root);
  const rootAt = Math.max(0, order.findIndex(([id]) => id === t.root));
  const caption = textWidth(captionOf(t.caption), CAPTION_FONT);
  const half = order.length ? m.nodeW / 2 : Math.max(m.nodeW, textWidth(empty, EMPTY_FONT)) / 2;
  const left = Math.min(-half, rootAt * m.pitch - m.nodeW / 2 - CAPTION_GAP - caption);
  const right = Math.max(1, order.length) * m.pitch - m.pitch + half + (order.length ? m.shoulder : 0);
  const rows = 1 + Math.max(0, ...order.map(([, d]) => d));
  return { t, order, left, width: right - left, rows };
}

// The trees put on shelves no wider than `most`, in their order; each shelf's trees and rows.
function shelves(shapes, most) {
  const out = [];
  for (const s of shapes) {
    const last = out.at(-1);
    if (last && last.width + SEP + s.width <= most) {
      last.trees.push(s);
      last.width += SEP + s.width;
      last.rows = Math.max(last.rows, s.rows);
    } else {
      out.push({ trees: [s], width: s.width, rows: s.rows });
    }
  }
  return out;
}

const heightOf = (shelved, m, level) =>
  m.top + (shelved.reduce((n, s) => n + s.rows, 0) - 1) * level + (shelved.length - 1) * SHELF_GAP + m.nodeH / 2 + 10;

// The trees' shapes of every step of a run, by style, for the captions of one language.
const shapesSeen = new WeakMap();
function shapesOf(forests, captionOf, empty, words) {
  let byWords = shapesSeen.get(forests);
  if (!byWords) shapesSeen.set(forests, (byWords = new WeakMap()));
  let styles = byWords.get(words);
  if (!styles) {
    styles = STYLES.map((style) => {
      const m = metrics(style, forests);
      return { m, steps: forests.map((f) => f.trees.map((t) => treeShape(f, t, m, captionOf, empty))) };
    });
    byWords.set(words, styles);
  }
  return styles;
}

// The run's forests each step shares (linkSteps records them); a forest of no run is a run of its own.
const runs = new WeakMap();
export function sharesRun(forests) {
  for (const f of forests) runs.set(f, forests);
}

// The arrangement for a run in a box of `size`: the style, the shelves' width
// and the level height that let every step fit at the largest scale (up to 1),
// roomier first where two fit alike; where none fits at the least scale, the
// one that comes nearest, which then scrolls.
function arrangement(forest, size, least, captionOf, empty, words) {
  const forests = runs.get(forest) ?? [forest];
  const key = `${size.width}x${size.height}`;
  const styles = shapesOf(forests, captionOf, empty, words);
  styles.chosen ??= new Map();
  if (styles.chosen.has(key)) return styles.chosen.get(key);
  const room = (s) => ({ width: (size.width - 4) / s - 2 * PAD, height: (size.height - 4) / s });
  const extent = (steps, m, most, level) => steps.reduce((e, shapes) => {
    const shelved = shelves(shapes, most);
    return { width: Math.max(e.width, ...shelved.map((s) => s.width)), height: Math.max(e.height, heightOf(shelved, m, level)) };
  }, { width: 0, height: 0 });
  // Each style's largest scale that fits, with the trees on one shelf and on shelves as wide as the box.
  const fits = [];
  for (const [k, { m, steps }] of styles.entries()) {
    for (const one of [true, false]) {
      for (let s = 1.5; s >= least - 1e-9; s = s > least && s * 0.95 < least ? least : s * 0.95) {
        const r = room(s);
        const most = one ? Infinity : r.width;
        const e = extent(steps, m, most, m.style.level[0]);
        if (e.width <= r.width && e.height <= r.height) {
          fits.push({ k, s, most, one });
          break;
        }
        if (s === least) break;
      }
    }
  }
  // The largest scale up to 1; then the trees side by side; then the roomier style.
  const rank = (f) => [Math.min(f.s, 1), f.one ? 1 : 0, -f.k];
  const better = (f, g) => { const [a, b] = [rank(f), rank(g)]; const i = a.findIndex((v, j) => Math.abs(v - b[j]) > 1e-9); return i >= 0 && a[i] > b[i]; };
  let best = fits.reduce((b, f) => (b === null || better(f, b) ? f : b), null);
  if (best === null) {
    // Nothing fits: the box scrolls. The trees on one shelf, so that a part being
    // melded stays beside the right path it is compared with (the last columns of its
    // tree), and the style that needs the least room.
    const most = Infinity;
    const need = styles.map(({ m, steps }) => {
      const e = extent(steps, m, most, m.style.level[0]);
      return Math.min((size.width - 4) / (e.width + 2 * PAD), (size.height - 4) / e.height);
    });
    const k = need.indexOf(Math.max(...need));
    best = { k, s: least, most, scrolls: true };
  }
  const { m, steps } = styles[best.k];
  // The levels as tall as the box allows at the scale the drawing is seen at, within the style's range.
  const r = room(Math.min(best.s, 1));
  let level = m.style.level[1];
  for (const shapes of steps) {
    const shelved = shelves(shapes, best.most);
    const rows = shelved.reduce((n, s) => n + s.rows, 0) - 1;
    const fixed = heightOf(shelved, m, 0);
    if (rows > 0) level = Math.min(level, (Math.min(r.height, PRINTED_HEIGHT) - fixed) / rows);
  }
  level = Math.max(m.style.level[0], level);
  const e = extent(steps, m, best.most, level);
  // A drawing that scrolls keeps a row on top for a key being melded in (below).
  const above = best.scrolls ? level : 0;
  const chosen = { m, most: best.most, level, above, box: { x: 0, y: 0, width: e.width + 2 * PAD, height: e.height + above } };
  styles.chosen.set(key, chosen);
  return chosen;
}

// Where each node of the step's forest stands, each tree's caption, and the drawing's box.
// In a drawing that scrolls, a lone node compared with a node of another tree
// (a key being pushed, melded down a long tree's right path) stands in the top
// row right above that node, so that the box shows the two together.
export function layout(forest, size, least, captionOf, empty, words, marks = {}) {
  const a = arrangement(forest, size, least, captionOf, empty, words);
  const { m, level } = a;
  const shapes = forest.trees.map((t) => treeShape(forest, t, m, captionOf, empty));
  const compared = (marks.compared ?? []).map(String);
  const holds = (s, id) => s.order.some(([n]) => String(n) === id);
  const lone = a.above && compared.length === 2
    ? shapes.find((s) => s.order.length === 1 && compared.some((c) => holds(s, c))
                         && shapes.some((o) => o !== s && compared.some((c) => holds(o, c))))
    : undefined;
  const points = new Map();
  const heads = [];
  let y = m.top + a.above;
  for (const shelf of shelves(shapes.filter((s) => s !== lone), a.most)) {
    let x = PAD;
    for (const s of shelf.trees) {
      const x0 = x - s.left;
      for (const [i, [id, d]] of s.order.entries()) points.set(id, { x: x0 + i * m.pitch, y: y + d * level });
      const root = s.t.root === null || s.t.root === undefined ? null : s.t.root;
      heads.push({ caption: s.t.caption, root, x: root === null ? x0 : points.get(root).x, y });
      x += s.width + SEP;
    }
    y += shelf.rows * level + SHELF_GAP;
  }
  if (lone) {
    const id = lone.order[0][0];
    const other = compared.find((c) => c !== String(id));
    const x = Math.max(PAD - lone.left, Math.min(a.box.width - PAD - (lone.width + lone.left), points.get(other).x));
    points.set(id, { x, y: m.top });
    heads.push({ caption: lone.t.caption, root: id, x, y: m.top });
  }
  return { points, heads, nodeW: m.nodeW, nodeH: m.nodeH, pitch: m.pitch, badge: m.style.badge, box: a.box };
}
