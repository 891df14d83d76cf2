// SPDX-License-Identifier: MIT
// Drawing a step: the tree (SVG), the array, the legend of what this view
// draws, the tree's name for screen readers, and the slides of moving keys.
// What to draw comes from the step (steps.js); nothing here decides a move.
"use strict";

const Draw = (() => {
  const NS = "http://www.w3.org/2000/svg";
  // Sizes at scale 1, in CSS px. A key label is never drawn below MIN_KEY_PX:
  // a tree that would need smaller scrolls in its box instead.
  const KEY_FONT = 17;
  const SLOT_FONT = 13;
  const MIN_KEY_PX = 12;
  // Slot numbers and side labels grow in a small tree so as to stay this big on screen.
  const MIN_SLOT_PX = 11;
  const NODE = 48;
  const GAP = 10;
  const LEVEL = 74;
  // Where the box is short the levels close up to this, rings still apart, before the keys shrink.
  const DENSE_LEVEL = 56;
  // Room above the root for the side keys' labels at their largest.
  const TOP = 50;

  function svg(name, attributes, text) {
    const element = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attributes)) if (v !== null && v !== undefined) element.setAttribute(k, v);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function html(name, attributes = {}, text) {
    const element = document.createElement(name);
    for (const [k, v] of Object.entries(attributes)) element.setAttribute(k, v);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // --- What each slot is at this step --------------------------------------------

  // The slots drawn and the state of each: a key of the heap, the hole, a slot
  // past the heap (its key kept in the min-queue's vector, whose size it still
  // counts), and whether the step compared it.
  function slotsOf(step, view) {
    const root = view.root;
    const inHeap = (s) => s >= root && s < root + step.count;
    // The slots the container holds: a vector still holds those past its heap.
    const size = view.keepsPast ? (step.size ?? step.count) : step.count;
    // Past a heap's end, every slot the run has written still holds its old key.
    const written = view.keepsPast ? -1 : step.written ?? -1;
    // HeapSort's sorted part: slots from `sorted` on, past the heap in the same array, their keys kept.
    const sorted = step.sorted ?? Infinity;
    const last = Math.max(root + size - 1, step.hole ?? -1, step.past ?? -1, written, root);
    const passed = new Set(step.passed);
    const compared = new Set(step.compared);
    // While practice asks (practice.js): the slots it offers, and the one the arrows stand on.
    const asked = new Set(step.asked ?? []);
    const slots = [];
    for (let slot = root; slot <= last; slot++) {
      let state;
      if (step.hole === slot) state = "hole";
      else if (inHeap(slot)) state = "key";
      else if (view.keepsPast && slot < root + size) state = "past";
      else if (slot >= sorted && slot <= written) state = "sorted";
      else if (step.past === slot || slot <= written) state = "past";
      else state = "empty";
      const keyShown = state === "key" || state === "sorted" || (state === "past" && view.keepsPast);
      let mark = state;
      if (state === "key") {
        if (step.stayed === slot) mark = "stayed";
        else if (step.rest === slot) mark = "traveller";
        else if (passed.has(slot)) mark = "moved";
        else mark = "plain";
      }
      // A slot past the heap's end still holds its old key in memory: shown greyed, as no key of the heap.
      const old = state === "past" && !keyShown ? step.slots[slot] ?? null : null;
      slots.push({ slot, state, mark, key: keyShown ? step.slots[slot] : null, old, compared: compared.has(slot),
                   asked: asked.has(slot), chosen: step.chosen === slot });
    }
    return { root, slots, last };
  }

  // --- The tree --------------------------------------------------------------------

  // A side label's width at `font` px: Hangul is square, digits and Latin letters about 0.6 of it.
  const labelWidth = (text, font) => [...text].reduce((w, c) => w + (c.charCodeAt(0) > 0x1100 ? 1 : 0.62), 0) * font;

  // Where each slot and side key stands, and the box that holds them all with
  // the side keys' labels. In a box too short for the tree, the levels close
  // up, down to DENSE_LEVEL, so that it can be drawn larger.
  function geometry(step, view, size, labels) {
    const { root, slots, last } = slotsOf(step, view);
    const widest = Math.max(2, ...slots.map((s) => s.key === null ? 1 : String(s.key).length),
                            ...[step.hand, step.left, step.dropped].map((k) => k === null || k === undefined ? 1 : String(k).length));
    const nodeW = Math.max(NODE, Math.ceil(widest * KEY_FONT * 0.62 + 16));
    // Slot `root` is the first of the tree's breadth-first order, numbered 1 below.
    const order = (slot) => slot - root + 1;
    const depth = Math.floor(Math.log2(order(last)));
    const across = 2 ** depth;
    const rowW = Math.max(across * (nodeW + GAP), 3 * (nodeW + GAP));
    // The side keys as near the root as their rings allow: their labels stand above them.
    const sideGap = nodeW + 30;
    // The labels above the side keys, at the largest size they are drawn.
    const half = Math.max(0, ...labels.map((l) => labelWidth(l, Math.max(SLOT_FONT, MIN_SLOT_PX * KEY_FONT / MIN_KEY_PX)) / 2));
    const reach = Math.max(nodeW / 2 + 6, half + 4);
    const minX = Math.min(0, rowW / 2 - sideGap - reach);
    const maxX = Math.max(rowW, rowW / 2 + sideGap + reach);
    const width = maxX - minX;
    const fixed = TOP + NODE / 2 + 8;
    let level = LEVEL;
    if (depth > 0 && size.height > 0) {
      const scale = Math.min((size.width - 4) / width, 1.5);
      level = Math.max(DENSE_LEVEL, Math.min(LEVEL, ((size.height - 4) / scale - fixed) / depth));
    }
    const at = (slot) => {
      const i = order(slot);
      const d = Math.floor(Math.log2(i));
      return { x: (i - 2 ** d + 0.5) * rowW / 2 ** d, y: TOP + d * level };
    };
    const rootAt = at(root);
    const sides = { hand: { x: rootAt.x - sideGap, y: rootAt.y }, left: { x: rootAt.x + sideGap, y: rootAt.y } };
    sides.dropped = sides.left;
    const height = fixed + depth * level;
    const parent = (slot) => Math.floor(order(slot) / 2) + root - 1;
    return { root, slots, at, parent, sides, nodeW, box: { x: minX, y: 0, width, height } };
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
  function zigzag(a, b, gap) {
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
  function ringAround(p, nodeW, extra, attributes) {
    if (nodeW <= NODE) return svg("circle", { cx: p.x, cy: p.y, r: NODE / 2 + extra, ...attributes });
    return svg("rect", { x: p.x - nodeW / 2 - extra, y: p.y - NODE / 2 - extra, width: nodeW + 2 * extra,
                         height: NODE + 2 * extra, rx: NODE / 2 + extra, ...attributes });
  }
  const shape = (p, nodeW, attributes) => ringAround(p, nodeW, 0, attributes);

  // A slot's node: its mark's fill and ring, the ring of a comparison or of a
  // practice question's choice, and the old key a slot past the end still holds.
  function node(g, p, nodeW, s) {
    const r = RING[s.mark];
    const ring = { stroke: r.stroke ?? "var(--ring)", "stroke-width": r.width, "stroke-dasharray": r.dash ?? null };
    if (s.compared) {
      g.append(ringAround(p, nodeW, 6, { fill: "none", stroke: "var(--compared)", "stroke-width": 3, "stroke-dasharray": "1.5 4",
                                         "stroke-linecap": "round", "data-compared": "true" }));
    }
    if (s.asked) {
      g.append(ringAround(p, nodeW, s.chosen ? 7 : 6, { fill: "none", stroke: "var(--focus)", "stroke-width": s.chosen ? 5 : 2.5,
                                                        "data-asked": s.chosen ? "chosen" : "true" }));
    }
    if (r.outer) g.append(ringAround(p, nodeW, 4, { fill: "none", ...ring }));
    // A sorted key is no node of the tree: a square.
    g.append(r.square ? svg("rect", { x: p.x - nodeW / 2, y: p.y - NODE / 2, width: nodeW, height: NODE, rx: 3, fill: FILL[s.mark], ...ring, class: "shape" })
      : shape(p, nodeW, { fill: FILL[s.mark], ...ring, class: "shape" }));
    if (r.inner) g.append(ringAround(p, nodeW, -5, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5 }));
    if (s.old !== null) {
      g.append(svg("text", { x: p.x, y: p.y + 3, "text-anchor": "middle", "font-size": KEY_FONT, fill: "var(--muted)",
                             "font-style": "italic", class: "old" }, String(s.old)));
    }
  }

  // A key's label, and its tag (3ᵃ) where the run has another key equal to
  // it: a text of its own beside the key's, which the tree's name says aloud.
  function keyText(p, value, mark, tag = null) {
    const fill = TEXT[mark] ?? "var(--on-mark)";
    const bold = mark === "traveller" ? "bold" : null;
    const label = document.createDocumentFragment();
    label.append(svg("text", { x: p.x, y: p.y + 3, "text-anchor": "middle", "font-size": KEY_FONT, fill, class: "key",
                               "font-weight": bold }, String(value)));
    if (tag) {
      label.append(svg("text", { x: p.x + String(value).length * KEY_FONT * 0.31, y: p.y + 1, "font-size": KEY_FONT, fill,
                                 class: "tag", "font-weight": bold, "aria-hidden": "true" }, tag.text));
    }
    return label;
  }
  // The key that left: DeleteMax's argument x, or the min-queue's popped key (its view says which).
  const leftId = (step) => step.leftId ?? step.held?.out ?? null;
  const tagAt = (step, slot) => Steps.tagOf(step.tie, step.ids[slot]);
  const heard = (value, tag, words) => tag ? `${value}${words.tagHeard(tag)}` : value;

  // The tree as a screen reader hears it: the keys in their slots, the hole,
  // the slot past the heap, and the keys beside the root.
  function treeName(step, view, slots, words) {
    return words.treeName({
      kind: words.treeKind, count: step.count, first: view.root, last: view.root + step.count - 1,
      slots: slots.filter((s) => s.state !== "empty")
        .map((s) => ({ slot: s.slot, state: s.state, key: s.key === null ? null : heard(s.key, tagAt(step, s.slot), words),
                       old: s.old })),
      hand: step.hand === null || step.hand === undefined ? null : heard(step.hand, Steps.tagOf(step.tie, Steps.handId(step)), words),
      left: step.left === null || step.left === undefined ? null : heard(step.left, Steps.tagOf(step.tie, leftId(step)), words),
      dropped: step.dropped ?? null,
    });
  }

  // The tree's box, measured before anything is drawn in it (so that the page is laid out once a step).
  function boxSize() {
    const box = document.getElementById("tree-box");
    return { width: box.clientWidth, height: box.clientHeight };
  }

  // Draws the tree in a box of `size` and returns where each slot and side
  // key is, for slides and scrolling.
  function tree(step, view, words, pickable, size) {
    const labels = [[step.hand, words.handLabel], [step.left, words.leftHeap], [step.dropped, words.droppedKey]]
      .filter(([key]) => key !== null && key !== undefined).map(([, label]) => label);
    const g = geometry(step, view, size, labels);
    const el = document.getElementById("tree");
    el.replaceChildren();
    const { x, y, width, height } = g.box;
    el.setAttribute("viewBox", `${x} ${y} ${width} ${height}`);
    // Fit the box, but never below MIN_KEY_PX for a key label, nor blown up past 1.5.
    const fit = Math.min((size.width - 4) / width, (size.height - 4) / height, 1.5);
    const scale = Math.max(fit, MIN_KEY_PX / KEY_FONT);
    const slotFont = Math.max(SLOT_FONT, MIN_SLOT_PX / scale);
    el.setAttribute("width", Math.ceil(width * scale));
    el.setAttribute("height", Math.ceil(height * scale));
    el.dataset.scale = scale.toFixed(3);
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
        edges.append(svg("polyline", { points: zigzag(a, b, NODE / 2), fill: "none", stroke: "var(--alert)", "stroke-width": 2.5,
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
      node(group, p, g.nodeW, s);
      if (s.key !== null) group.append(keyText(p, s.key, s.mark, tagAt(step, s.slot)));
      group.append(svg("text", { x: p.x, y: p.y + 18, "text-anchor": "middle", "font-size": slotFont,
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
      if (name === "left") group.append(ringAround(p, g.nodeW, 5, { fill: "none", stroke: "var(--ring)", "stroke-width": 1.5, "stroke-dasharray": "3 4" }));
      group.append(shape(p, g.nodeW, attributes));
      const id = name === "hand" ? Steps.handId(step) : name === "left" ? leftId(step) : null;
      group.append(keyText(p, value, name === "hand" ? "traveller" : "plain", Steps.tagOf(step.tie, id)));
      if (name === "dropped") {
        group.append(svg("line", { x1: p.x - g.nodeW / 2 + 4, y1: p.y - NODE / 2 + 6, x2: p.x + g.nodeW / 2 - 4, y2: p.y + NODE / 2 - 6,
                                   stroke: "var(--alert)", "stroke-width": 3 }));
      }
      group.append(svg("text", { x: p.x, y: p.y - NODE / 2 - 7, "text-anchor": "middle", "font-size": slotFont,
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

  // Where the tree is bigger than its box, the box scrolls to keep the moving key in view.
  function keepInView(step, g) {
    const focus = step.hole ?? step.rest ?? step.moves[0]?.to?.slot ?? null;
    if (focus === null) return;
    const box = document.getElementById("tree-box");
    const scale = g.scale;
    if (box.scrollWidth <= box.clientWidth && box.scrollHeight <= box.clientHeight) return;
    const p = g.at(focus);
    const px = (p.x - g.box.x) * scale;
    const py = (p.y - g.box.y) * scale;
    const across = (g.nodeW / 2 + 14) * scale;
    const down = (NODE / 2 + 24) * scale;
    if (px - across < box.scrollLeft || px + across > box.scrollLeft + box.clientWidth) {
      box.scrollLeft = Math.max(0, px - box.clientWidth / 2);
    }
    if (py - down < box.scrollTop || py + down > box.scrollTop + box.clientHeight) {
      box.scrollTop = Math.max(0, py - box.clientHeight / 2);
    }
  }

  // --- The array -------------------------------------------------------------------

  function array(step, view, words, pickable) {
    const { slots } = slotsOf(step, view);
    const list = document.getElementById("array");
    list.replaceChildren();
    // The slots before the root are drawn too, as never used.
    const unused = Array.from({ length: view.root }, (_, slot) => ({ slot, state: "zero", mark: "zero", key: null, compared: false }));
    const cells = [...unused, ...slots];
    for (const s of cells) {
      const cell = html("li", { class: `cell ${s.mark}${s.compared ? " compared" : ""}${s.asked ? " asked" : ""}`, "data-slot": s.slot });
      const state = s.old !== null && s.old !== undefined ? words.pastHolds(s.old)
        : s.key === null ? words.cellState[s.state] ?? "" : s.state === "past" || s.state === "sorted" ? words.cellState[s.state] : "";
      // The tag is drawn after the key (CSS, from data-tag) and heard from the text beside it.
      const tag = s.key === null ? null : tagAt(step, s.slot);
      const key = html("span", { class: "key" }, s.key === null ? "" : String(s.key));
      if (tag) key.dataset.tag = tag.text;
      cell.append(html("span", { class: "sr-only" }, `${words.slot(s.slot)}: `),
                  html("span", { class: "slot", "aria-hidden": "true" }, String(s.slot)), key);
      if (tag) cell.append(html("span", { class: "sr-only" }, words.tagHeard(tag)));
      // The old key a slot past the end still holds, greyed; the state after it says so to a screen reader.
      if (s.old !== null && s.old !== undefined) cell.append(html("span", { class: "old", "aria-hidden": "true" }, String(s.old)));
      if (state) cell.append(html("span", { class: "sr-only" }, ` (${state})`));
      // Every slot can be picked, to be refused if the question does not offer it; Tab goes only to those it offers.
      if (pickable && s.state !== "zero") {
        cell.append(html("button", { type: "button", class: "pick", "data-slot": s.slot, tabindex: s.asked ? "0" : "-1",
                                     "aria-label": words.pick(s.slot, s.key, s.state) }));
      }
      list.append(cell);
    }
  }

  // Where the array is wider than its strip, the strip scrolls to keep the moving key in view.
  function keepCellInView(step) {
    const region = document.getElementById("array-region");
    const focus = step.hole ?? step.rest ?? null;
    const cell = focus === null ? null : document.querySelector(`#array [data-slot="${focus}"]`);
    if (cell && region.scrollWidth > region.clientWidth) {
      const left = cell.getBoundingClientRect().left - region.getBoundingClientRect().left + region.scrollLeft;
      if (left < region.scrollLeft || left + cell.offsetWidth > region.scrollLeft + region.clientWidth) {
        region.scrollLeft = Math.max(0, left - region.clientWidth / 2);
      }
    }
  }

  // --- The legend: only what this view draws (its `legend`) ---------------------------

  function swatch(mark) {
    const s = svg("svg", { width: 30, height: 26, viewBox: "0 0 30 26", "aria-hidden": "true" });
    const circle = (attributes) => s.append(svg("circle", { cx: 15, cy: 13, r: 9, stroke: "var(--ring)", "stroke-width": 1.5, ...attributes }));
    switch (mark) {
      case "path": s.append(svg("line", { x1: 2, y1: 13, x2: 28, y2: 13, stroke: "var(--path)", "stroke-width": 6 })); break;
      case "traveller": case "hand": circle({ fill: "var(--traveller)", "stroke-width": 4 }); break;
      case "moved": circle({ fill: "var(--moved)", "stroke-width": 3 }); circle({ fill: "none", r: 5 }); break;
      case "stayed": circle({ fill: "none", r: 12 }); circle({ fill: "var(--stayed)", r: 8 }); break;
      case "hole": circle({ fill: "var(--node)", "stroke-width": 3, "stroke-dasharray": "4 3" }); break;
      case "compared": circle({ fill: "var(--node)" });
        s.append(svg("circle", { cx: 15, cy: 13, r: 12, fill: "none", stroke: "var(--compared)", "stroke-width": 3,
                                 "stroke-dasharray": "1.5 4", "stroke-linecap": "round" })); break;
      case "left": circle({ fill: "none", r: 12, "stroke-dasharray": "3 3" }); circle({ fill: "var(--node)", r: 8, "stroke-width": 2, "stroke-dasharray": "4 3" }); break;
      case "sorted": s.append(svg("rect", { x: 6, y: 4, width: 18, height: 18, rx: 2, fill: "var(--node)", stroke: "var(--ring)", "stroke-width": 3 })); break;
      case "past": case "pastKept": circle({ fill: "var(--vacated)", "stroke-dasharray": "4 3" }); break;
      case "broken": s.append(svg("polyline", { points: zigzag({ x: 2, y: 13 }, { x: 28, y: 13 }, 0), fill: "none", stroke: "var(--alert)",
                                                "stroke-width": 2.5, "stroke-linejoin": "round" })); break;
      case "dropped": circle({ fill: "var(--node)", "stroke-dasharray": "4 3" });
        s.append(svg("line", { x1: 8, y1: 6, x2: 22, y2: 20, stroke: "var(--alert)", "stroke-width": 3 })); break;
      default: s.append(svg("rect", { x: 6, y: 4, width: 18, height: 18, fill: "var(--slot-zero)", stroke: "var(--ring)" }));
        // Hatched, as the array draws it.
        for (const d of [6, 12, 18]) s.append(svg("line", { x1: 6 + d, y1: 4, x2: 6, y2: 4 + d, stroke: "var(--muted)", "stroke-width": 1 }));
    }
    return s;
  }

  function legend(view, words) {
    const list = document.getElementById("legend");
    list.replaceChildren();
    for (const mark of view.legend) {
      const li = html("li", { "data-mark": mark });
      li.append(swatch(mark), html("span", {}, words.marks[mark]));
      list.append(li);
    }
  }

  // --- Slides ----------------------------------------------------------------------

  // Each moving key slides from where it was to where the step puts it, in the
  // tree and, between slots, in the array. Resolves when every slide has ended.
  function slide(step, g, duration) {
    const tree = document.getElementById("tree");
    const from = (place) => place.slot !== undefined ? g.at(place.slot)
      : place.side === "input" ? null : g.sides[place.side];
    const animations = [];
    for (const m of step.moves) {
      const start = from(m.from);
      const target = m.to.slot !== undefined ? tree.querySelector(`g[data-slot="${m.to.slot}"]`)
        : tree.querySelector(`g[data-side="${m.to.side}"]`);
      const end = m.to.slot !== undefined ? g.at(m.to.slot) : g.sides[m.to.side];
      if (!start || !target || !end) continue;
      const dx = start.x - end.x;
      const dy = start.y - end.y;
      // Only the key travels: the slot's number, its label and the rings of the step stay where they are.
      for (const part of target.children) {
        if (part.matches("text.slot, text.label, [data-compared], [data-asked]")) continue;
        animations.push(part.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "translate(0, 0)" }],
                                     { duration, easing: "ease-in-out" }));
      }
      if (m.from.slot !== undefined && m.to.slot !== undefined) {
        const list = document.getElementById("array");
        const a = list.querySelector(`[data-slot="${m.from.slot}"]`);
        const b = list.querySelector(`[data-slot="${m.to.slot}"] .key`);
        if (a && b) {
          const shift = a.getBoundingClientRect().left - b.parentElement.getBoundingClientRect().left;
          animations.push(b.animate([{ transform: `translateX(${shift}px)` }, { transform: "translateX(0)" }],
                                    { duration, easing: "ease-in-out" }));
        }
      }
    }
    return { animations, done: Promise.all(animations.map((a) => a.finished.catch(() => null))) };
  }

  return { boxSize, tree, keepInView, array, keepCellInView, legend, slide, slotsOf };
})();
