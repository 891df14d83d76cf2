// SPDX-License-Identifier: MIT
// Drawing a step's tree (SVG): each slot's node with its mark's fill and ring,
// the edges, the path, the keys beside the root, and the tree's name for
// screen readers. What to draw comes from the step; nothing here decides a move.
import { handId, tagOf } from "../steps.js";
import { leftId, sizeDrawing, slotsOf, svg, tagAt } from "./slots.js";

// Sizes at scale 1, in CSS px. A key label is never drawn below MIN_KEY_PX:
// a tree that would need smaller scrolls in its box instead.
export const KEY_FONT = 17;
const SLOT_FONT = 13;
const MIN_KEY_PX = 12;
// Slot numbers and side labels grow in a small tree so as to stay this big on screen.
const MIN_SLOT_PX = 11;
export const NODE = 48;
const GAP = 10;
const LEVEL = 74;
// Where the box is short the levels close up to this, rings still apart, before the keys shrink.
const DENSE_LEVEL = 56;
// Room above the root for the side keys' labels at their largest.
const TOP = 50;

// --- The tree --------------------------------------------------------------------

// A side label's width at `font` px: Hangul is square, digits and Latin letters about 0.6 of it.
const labelWidth = (text, font) => [...text].reduce((w, c) => w + (c.charCodeAt(0) > 0x1100 ? 1 : 0.62), 0) * font;

// A tree a print would draw with keys under 8 pt (its page's width and height, in units of the
// drawing at scale 1), drawn compact whatever the screen.
const PRINT_W = 1100;
const PRINT_H = 520;
// The compact layout: small nodes and gaps, no slot numbers (the array has them), and the
// deepest row in two staggered rows where its nodes would touch.
const SMALL = 28;
const SMALL_GAP = 3;

// Where each slot and side key stands, and the box that holds them all with
// the side keys' labels. In a box too short for the tree, the levels close
// up, down to DENSE_LEVEL, so that it can be drawn larger. A tree that would
// not fit the box (or a printed page) with its keys at MIN_KEY_PX is drawn compact.
function geometry(step, view, size, labels) {
  const normal = layout(step, view, size, labels, false);
  const least = MIN_KEY_PX / KEY_FONT;
  const fits = normal.box.width * least <= size.width - 4 && normal.box.height * least <= size.height - 4;
  return fits && normal.box.width <= PRINT_W && normal.box.height <= PRINT_H ? normal : layout(step, view, size, labels, true);
}

function layout(step, view, size, labels, compact) {
  const { root, slots, last } = slotsOf(step, view);
  const widest = Math.max(2, ...slots.map((s) => s.key === null ? 1 : String(s.key).length),
                          ...[step.hand, step.left, step.dropped].map((k) => k === null || k === undefined ? 1 : String(k).length));
  const nodeH = compact ? SMALL : NODE;
  const nodeW = Math.max(nodeH, Math.ceil(widest * KEY_FONT * 0.62 + (compact ? 6 : 16)));
  const gap = compact ? SMALL_GAP : GAP;
  // Slot `root` is the first of the tree's breadth-first order, numbered 1 below.
  const order = (slot) => slot - root + 1;
  const depth = Math.floor(Math.log2(order(last)));
  const across = 2 ** depth;
  // The room the box has at the smallest scale the keys allow.
  const least = MIN_KEY_PX / KEY_FONT;
  const room = { width: Math.min((size.width - 4) / least, PRINT_W), height: Math.min((size.height - 4) / least, PRINT_H) };
  let rowW = Math.max(across * (nodeW + gap), 3 * (nodeW + gap));
  // Compact, the deepest row spreads over the room there is, less room at the sides for the rings of
  // a comparison, and staggers where its nodes would touch.
  const ringRoom = compact ? nodeW / 2 + 9 : 0;
  if (compact) rowW = Math.max(Math.min(rowW, room.width - 2 * ringRoom), across * (nodeW + gap) / 2, 3 * (nodeW + gap));
  const pitch = rowW / across;
  const stagger = compact && depth > 0 && pitch < nodeW + gap ? Math.max(nodeH * 0.6, Math.sqrt(Math.max(0, (nodeH + 4) ** 2 - pitch ** 2))) : 0;
  // The side keys as near the root as their rings allow: their labels stand above them.
  const sideGap = nodeW + (compact ? 24 : 30);
  // The labels above the side keys, at the largest size they are drawn.
  const labelFont = Math.max(SLOT_FONT, MIN_SLOT_PX * KEY_FONT / MIN_KEY_PX);
  const half = Math.max(0, ...labels.map((l) => labelWidth(l, labelFont) / 2));
  const reach = Math.max(nodeW / 2 + 6, half + 4);
  const minX = Math.min(0, pitch / 2 - ringRoom, rowW / 2 - sideGap - reach);
  const maxX = Math.max(rowW, rowW - pitch / 2 + ringRoom, rowW / 2 + sideGap + reach);
  const width = maxX - minX;
  const top = compact ? nodeH / 2 + 9 + labelFont : TOP;
  const fixed = top + nodeH / 2 + (compact ? 10 : 8) + stagger;
  // The distance from each level to the next, the same for all but where a child's ring would
  // touch its parent's: compact, the lower levels, whose nodes stand closer, keep further apart.
  const dense = Array.from({ length: depth }, (_, d) => !compact ? DENSE_LEVEL
    : Math.max(nodeH * 0.6, Math.sqrt(Math.max(0, (nodeH + 3) ** 2 - (rowW / 2 ** (d + 2)) ** 2))));
  let level = LEVEL;
  if (depth > 0 && size.height > 0) {
    const scale = Math.min((size.width - 4) / width, 1.5);
    const tall = (compact ? room.height : (size.height - 4) / scale) - fixed;
    // The largest level, up to LEVEL, whose levels add up to what the box has.
    const total = (l) => dense.reduce((sum, d) => sum + Math.max(d, l), 0);
    let [lo, hi] = [0, LEVEL];
    for (let k = 0; k < 30; k++) { const mid = (lo + hi) / 2; if (total(mid) <= tall) lo = mid; else hi = mid; }
    level = compact ? lo : Math.max(DENSE_LEVEL, Math.min(LEVEL, tall / depth));
  }
  const gaps = dense.map((d) => Math.max(d, level));
  const down = gaps.reduce((ys, g) => [...ys, ys.at(-1) + g], [0]);
  const at = (slot) => {
    const i = order(slot);
    const d = Math.floor(Math.log2(i));
    return { x: (i - 2 ** d + 0.5) * rowW / 2 ** d, y: top + down[d] + (d === depth && i % 2 ? stagger : 0) };
  };
  const rootAt = at(root);
  const sides = { hand: { x: rootAt.x - sideGap, y: rootAt.y }, left: { x: rootAt.x + sideGap, y: rootAt.y } };
  sides.dropped = sides.left;
  const height = fixed + down[depth];
  const parent = (slot) => Math.floor(order(slot) / 2) + root - 1;
  return { root, slots, at, parent, sides, nodeW, nodeH, compact, box: { x: minX, y: 0, width, height } };
}

const FILL = { plain: "var(--node)", traveller: "var(--traveller)", moved: "var(--moved)", stayed: "var(--stayed)",
               hole: "var(--node)", past: "var(--vacated)", empty: "var(--node)", sorted: "var(--node)" };
const TEXT = { plain: "var(--text)", hole: "var(--text)", empty: "var(--text)", past: "var(--text)", sorted: "var(--text)" };
// Each mark's ring, which tells it apart without its colour (a greyscale
// print): its width and dashes, and a second ring inside or around it.
const RING = {
  plain: { width: 1.5 },
  traveller: { width: 4.5 },
  moved: { width: 3, inner: true },
  stayed: { width: 1.5, outer: true },
  hole: { width: 3, dash: "6 4" },
  past: { width: 1.5, dash: "5 4" },
  empty: { width: 1.5, dash: "2 4", stroke: "var(--edge)" },
  sorted: { width: 3, square: true },
};

// A zigzag from a to b, leaving `gap` free at each end, as SVG points.
export function zigzag(a, b, gap) {
  const [dx, dy] = [b.x - a.x, b.y - a.y];
  const length = Math.hypot(dx, dy);
  const [ux, uy] = [dx / length, dy / length];
  const teeth = Math.max(2, Math.round((length - 2 * gap) / 8));
  const points = [];
  for (let k = 0; k <= teeth; k++) {
    const along = gap + (length - 2 * gap) * k / teeth;
    const side = k === 0 || k === teeth ? 0 : (k % 2 ? 4 : -4);
    points.push(`${(a.x + ux * along - uy * side).toFixed(1)},${(a.y + uy * along + ux * side).toFixed(1)}`);
  }
  return points.join(" ");
}

// A node's shape, a circle or a rounded box where the keys are long, or a
// ring `extra` px outside it (inside it for a negative `extra`).
function ringAround(p, { nodeW, nodeH }, extra, attributes) {
  if (nodeW <= nodeH) return svg("circle", { cx: p.x, cy: p.y, r: nodeH / 2 + extra, ...attributes });
  return svg("rect", { x: p.x - nodeW / 2 - extra, y: p.y - nodeH / 2 - extra, width: nodeW + 2 * extra,
                       height: nodeH + 2 * extra, rx: nodeH / 2 + extra, ...attributes });
}
const shape = (p, dims, attributes) => ringAround(p, dims, 0, attributes);

// A slot's node: its mark's fill and ring, the ring of a comparison or of a
// practice question's choice, and the old key a slot past the end still holds.
function node(g, p, dims, s) {
  const r = RING[s.mark];
  const ring = { stroke: r.stroke ?? "var(--ring)", "stroke-width": r.width, "stroke-dasharray": r.dash ?? null };
  if (s.compared) {
    g.append(ringAround(p, dims, 6, { fill: "none", stroke: "var(--compared)", "stroke-width": 3, "stroke-dasharray": "1.5 4",
                                       "stroke-linecap": "round", "data-compared": "true" }));
  }
  if (s.asked) {
    g.append(ringAround(p, dims, s.chosen ? 7 : 6, { fill: "none", stroke: "var(--focus)", "stroke-width": s.chosen ? 5 : 2.5,
                                                      "data-asked": s.chosen ? "chosen" : "true" }));
  }
  if (r.outer) g.append(ringAround(p, dims, 4, { fill: "none", ...ring }));
  // A sorted key is no node of the tree: a square.
  g.append(r.square ? svg("rect", { x: p.x - dims.nodeW / 2, y: p.y - dims.nodeH / 2, width: dims.nodeW, height: dims.nodeH, rx: 3, fill: FILL[s.mark], ...ring, class: "shape" })
    : shape(p, dims, { fill: FILL[s.mark], ...ring, class: "shape" }));
  if (r.inner) g.append(ringAround(p, dims, dims.compact ? -4 : -5, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5 }));
  if (s.old !== null) {
    g.append(svg("text", { x: p.x, y: p.y + (dims.compact ? 6 : 3), "text-anchor": "middle", "font-size": KEY_FONT, fill: "var(--muted)",
                           "font-style": "italic", class: "old" }, String(s.old)));
  }
}

// A key's label, and its tag (3ᵃ) where the run has another key equal to
// it: a text of its own beside the key's, which the tree's name says aloud.
function keyText(p, value, mark, tag = null, centred = false) {
  const fill = TEXT[mark] ?? "var(--on-mark)";
  const bold = mark === "traveller" ? "bold" : null;
  const label = document.createDocumentFragment();
  // Centred where no slot number stands below it.
  const y = p.y + (centred ? 6 : 3);
  label.append(svg("text", { x: p.x, y, "text-anchor": "middle", "font-size": KEY_FONT, fill, class: "key",
                             "font-weight": bold }, String(value)));
  if (tag) {
    label.append(svg("text", { x: p.x + String(value).length * KEY_FONT * 0.31, y: y - 2, "font-size": KEY_FONT, fill,
                               class: "tag", "font-weight": bold, "aria-hidden": "true" }, tag.text));
  }
  return label;
}
// The key that left: DeleteMax's argument x, or the min-queue's popped key (its view says which).
const heard = (value, tag, words) => tag ? `${value}${words.tagHeard(tag)}` : value;

// The tree as a screen reader hears it: the keys in their slots, the hole,
// the slot past the heap, and the keys beside the root.
function treeName(step, view, slots, words) {
  return words.treeName({
    kind: words.treeKind, count: step.count, first: view.root, last: view.root + step.count - 1,
    slots: slots.filter((s) => s.state !== "empty")
      .map((s) => ({ slot: s.slot, state: s.state, key: s.key === null ? null : heard(s.key, tagAt(step, s.slot), words),
                     old: s.old })),
    hand: step.hand === null || step.hand === undefined ? null : heard(step.hand, tagOf(step.tie, handId(step)), words),
    left: step.left === null || step.left === undefined ? null : heard(step.left, tagOf(step.tie, leftId(step)), words),
    dropped: step.dropped ?? null,
  });
}

// The tree's box, measured before anything is drawn in it (so that the page is laid out once a step).
export function boxSize() {
  const box = document.getElementById("tree-box");
  return { width: box.clientWidth, height: box.clientHeight };
}

// Draws the tree in a box of `size` and returns where each slot and side
// key is, for slides and scrolling.
export function tree(step, view, words, pickable, size) {
  const labels = [[step.hand, words.handLabel], [step.left, words.leftHeap], [step.dropped, words.droppedKey]]
    .filter(([key]) => key !== null && key !== undefined).map(([, label]) => label);
  const g = geometry(step, view, size, labels);
  const scale = sizeDrawing(g.box, size, MIN_KEY_PX / KEY_FONT);
  const el = document.getElementById("tree");
  delete el.dataset.drawing;
  const slotFont = Math.max(SLOT_FONT, MIN_SLOT_PX / scale);
  const path = new Set(step.path);
  // An edge the engine reports as breaking the heap's order (by its child): a zigzag, not only a colour.
  const broken = new Set((step.broken ?? []).map(([, child]) => child));
  const edges = svg("g", { class: "edges" });
  for (const s of g.slots) {
    // The sorted part hangs from no parent.
    if (s.slot === g.root || s.state === "sorted") continue;
    const parent = g.parent(s.slot);
    const a = g.at(parent);
    const b = g.at(s.slot);
    if (broken.has(s.slot)) {
      edges.append(svg("polyline", { points: zigzag(a, b, g.nodeH / 2), fill: "none", stroke: "var(--alert)", "stroke-width": 2.5,
                                     "stroke-linejoin": "round", "data-broken": `${parent}-${s.slot}` }));
      continue;
    }
    const onPath = path.has(s.slot) && path.has(parent);
    // The edge to a slot past the heap is no edge of the heap: dashed.
    edges.append(svg("line", { x1: a.x, y1: a.y, x2: b.x, y2: b.y, stroke: onPath ? "var(--path)" : "var(--edge)",
                               "stroke-width": onPath ? 6 : 1.5, "data-path": onPath ? "true" : null,
                               "stroke-dasharray": s.state === "past" ? "4 4" : null }));
  }
  el.append(edges);
  for (const s of g.slots) {
    const p = g.at(s.slot);
    const group = svg("g", { "data-slot": s.slot, "data-mark": s.mark, class: pickable ? "pick" : null });
    node(group, p, g, s);
    if (s.key !== null) group.append(keyText(p, s.key, s.mark, tagAt(step, s.slot), g.compact));
    if (!g.compact) group.append(svg("text", { x: p.x, y: p.y + 18, "text-anchor": "middle", "font-size": slotFont,
                               fill: s.key === null ? "var(--muted)" : (TEXT[s.mark] ? "var(--muted)" : "var(--on-mark)"),
                               class: "slot" }, String(s.slot)));
    el.append(group);
  }
  const side = (name, value, label) => {
    const p = g.sides[name];
    const group = svg("g", { "data-side": name, "data-mark": name });
    const attributes = name === "hand" ? { fill: "var(--traveller)", stroke: "var(--ring)", "stroke-width": 4.5 }
      : { fill: "var(--node)", stroke: "var(--ring)", "stroke-width": 2, "stroke-dasharray": "5 4" };
    // The key that left has a second, dashed ring: it is no slot's any more.
    if (name === "left") group.append(ringAround(p, g, 5, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5, "stroke-dasharray": "3 4" }));
    group.append(shape(p, g, attributes));
    const id = name === "hand" ? handId(step) : name === "left" ? leftId(step) : null;
    group.append(keyText(p, value, name === "hand" ? "traveller" : "plain", tagOf(step.tie, id), g.compact));
    if (name === "dropped") {
      group.append(svg("line", { x1: p.x - g.nodeW / 2 + 4, y1: p.y - g.nodeH / 2 + 6, x2: p.x + g.nodeW / 2 - 4, y2: p.y + g.nodeH / 2 - 6,
                                 stroke: "var(--alert)", "stroke-width": 3 }));
    }
    group.append(svg("text", { x: p.x, y: p.y - g.nodeH / 2 - 7, "text-anchor": "middle", "font-size": slotFont,
                               fill: "var(--muted)", class: "label" }, label));
    el.append(group);
  };
  if (step.hand !== null && step.hand !== undefined) side("hand", step.hand, words.handLabel);
  if (step.left !== null && step.left !== undefined) side("left", step.left, words.leftHeap);
  if (step.dropped !== null && step.dropped !== undefined) side("dropped", step.dropped, words.droppedKey);
  // A vector that is no heap is not named one, and what breaks its order is heard first.
  const state = view.heapState?.(step, words) ?? null;
  el.setAttribute("aria-label", state ? `${state.said} ${treeName(step, view, g.slots, { ...words, treeKind: state.kind })}`
    : treeName(step, view, g.slots, words));
  const note = document.getElementById("heap-note");
  note.hidden = state === null;
  note.textContent = state?.note ?? "";
  note.dataset.broken = String(Boolean(state?.broken));
  return { ...g, scale };
}

// The slots a step's sentence names: the hole, the moving key, the keys compared, and where each move goes from and to.
function named(step) {
  const slots = [step.hole, step.rest, step.stayed, ...(step.compared ?? [])];
  for (const m of step.moves) slots.push(m.from.slot, m.to.slot);
  return slots.filter((s) => s !== null && s !== undefined);
}

// Where the tree is bigger than its box, the box scrolls to keep what the
// sentence names in view, the moving key first; the keys held aside, which
// hang from no slot, are drawn inside the part of the box in view.
export function keepInView(step, g) {
  const box = document.getElementById("tree-box");
  if (box.scrollWidth <= box.clientWidth && box.scrollHeight <= box.clientHeight) return;
  const scale = g.scale;
  const across = (g.nodeW / 2 + 14) * scale;
  const down = (g.nodeH / 2 + 24) * scale;
  const toPx = (p) => ({ x: (p.x - g.box.x) * scale, y: (p.y - g.box.y) * scale });
  const focus = step.hole ?? step.rest ?? step.moves.find((m) => m.to.slot !== undefined)?.to.slot
    ?? step.moves.find((m) => m.from.slot !== undefined)?.from.slot ?? null;
  const points = named(step).map((slot) => toPx(g.at(slot)));
  const first = focus === null ? null : toPx(g.at(focus));
  // Every slot named where they fit the box together, else the moving key alone, centred.
  const span = (axis, pad, client, scrolled) => {
    if (points.length === 0) return scrolled;
    const lo = Math.min(...points.map((p) => p[axis])) - pad;
    const hi = Math.max(...points.map((p) => p[axis])) + pad;
    if (hi - lo > client) return first === null ? scrolled : Math.max(0, first[axis] - client / 2);
    if (lo >= scrolled && hi <= scrolled + client) return scrolled;
    return Math.max(0, lo < scrolled ? lo : hi - client);
  };
  box.scrollLeft = span("x", across, box.clientWidth, box.scrollLeft);
  box.scrollTop = span("y", down, box.clientHeight, box.scrollTop);
  // The part in view, in the drawing's units; a key held aside is moved into it, its label above it included.
  const svgBox = document.getElementById("tree").getBoundingClientRect();
  const view = box.getBoundingClientRect();
  const left = (view.left + box.clientLeft - svgBox.left) / scale + g.box.x;
  const topY = (view.top + box.clientTop - svgBox.top) / scale + g.box.y;
  const right = left + box.clientWidth / scale;
  const bottom = topY + box.clientHeight / scale;
  for (const group of document.querySelectorAll("#tree g[data-side]")) {
    const name = group.dataset.side;
    const p = g.sides[name];
    const r = group.getBBox();
    const x = Math.min(Math.max(p.x, left + (p.x - r.x) + 2), right - (r.x + r.width - p.x) - 2);
    const y = Math.min(Math.max(p.y, topY + (p.y - r.y) + 2), bottom - (r.y + r.height - p.y) - 2);
    if (x === p.x && y === p.y) continue;
    group.setAttribute("transform", `translate(${x - p.x} ${y - p.y})`);
    g.sides[name] = { x, y };
  }
}
