// SPDX-License-Identifier: MIT
// Drawing a step: the tree, the array, the sentence, the transcript and the words on the page.
"use strict";

// --- Drawing ---------------------------------------------------------------------

const SVG = "http://www.w3.org/2000/svg";
function svg(name, attributes, text) {
  const element = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attributes)) element.setAttribute(k, v);
  if (text !== undefined) element.textContent = text;
  return element;
}

// Where slot k is drawn: by depth and by place in its row. The picture is
// wide enough for the bottom row, and never narrower than a small tree needs.
function layout(lastSlot, rootSlot) {
  const depth = Math.floor(Math.log2(lastSlot + (rootSlot === 1 ? 0 : 1)));
  const across = Math.pow(2, depth);
  const width = Math.max(440, across * 58);
  const radius = Math.min(24, width / across * 0.36);
  const rowHeight = Math.max(58, radius * 2.7);
  const top = 66;
  const position = (slot) => {
    const i = rootSlot === 1 ? slot : slot + 1;
    const d = Math.floor(Math.log2(i));
    const along = i - Math.pow(2, d);
    return { x: (along + 0.5) * width / Math.pow(2, d), y: top + d * rowHeight };
  };
  return { position, radius, width, height: top + depth * rowHeight + radius + 16 };
}

function parentOf(slot, rootSlot) {
  return rootSlot === 1 ? Math.floor(slot / 2) : Math.floor((slot - 1) / 2);
}

function draw() {
  const step = page.steps[page.position];
  const w = WORDS[page.lang];
  const heapView = page.view === "heap";
  const rootSlot = heapView ? 1 : 0;
  // The slots drawn: those of the heap, and a hole or vacated slot past them.
  const firstSlot = rootSlot;
  const lastSlot = Math.max(step.count - 1 + rootSlot, step.vacated ?? -1, step.hole ?? -1, rootSlot);
  const tree = document.getElementById("tree");
  tree.replaceChildren();
  const { position, radius, width, height } = layout(lastSlot, rootSlot);
  tree.setAttribute("viewBox", `0 0 ${width} ${height}`);
  // A small tree is drawn at a little over its own size, not blown up to the page's width.
  tree.style.maxWidth = `${Math.round(width * 1.3)}px`;
  const inHeap = (slot) => heapView ? slot >= 1 && slot <= step.count : slot >= 0 && slot < step.count;
  const path = new Set(step.path || []);
  const passed = new Set(step.passed || []);
  // Edges first, beneath the nodes.
  for (let slot = firstSlot + 1; slot <= lastSlot; slot++) {
    const parent = parentOf(slot, rootSlot);
    const a = position(parent);
    const b = position(slot);
    const onPath = path.has(slot) && path.has(parent);
    tree.append(svg("line", { x1: a.x, y1: a.y, x2: b.x, y2: b.y, stroke: onPath ? "var(--path)" : "var(--edge)",
                              "stroke-width": onPath ? 6 : 1.5 }));
  }
  for (let slot = firstSlot; slot <= lastSlot; slot++) {
    const p = position(slot);
    const isHole = step.hole === slot;
    const isVacated = step.vacated === slot && !inHeap(slot);
    const isEmpty = !isHole && !isVacated && !inHeap(slot);
    const group = svg("g", { "data-slot": slot });
    let fill = "#ffffff";
    let stroke = "var(--ring)";
    let ring = 1.5;
    let dash = null;
    if (isHole) { dash = "5 4"; ring = 2.5; }
    else if (isVacated) { fill = "var(--vacated)"; dash = "5 4"; }
    else if (isEmpty) { stroke = "var(--edge)"; dash = "2 4"; }
    else if (step.stayed === slot) { fill = "var(--stayed)"; }
    else if (step.rest === slot) { fill = "var(--traveller)"; ring = 5; }
    else if (passed.has(slot)) { fill = "var(--moved)"; }
    const circle = svg("circle", { cx: p.x, cy: p.y, r: radius, fill, stroke, "stroke-width": ring });
    if (dash) circle.setAttribute("stroke-dasharray", dash);
    group.append(circle);
    if (step.stayed === slot && !isHole) {
      group.append(svg("circle", { cx: p.x, cy: p.y, r: radius + 5, fill: "none", stroke, "stroke-width": 1.5 }));
    }
    if (!isHole && !isVacated && inHeap(slot)) {
      group.append(svg("text", { x: p.x, y: p.y + radius * 0.1, "text-anchor": "middle", "font-size": radius * 0.8,
                                 fill: "var(--text)" }, String(step.slots[slot])));
    }
    group.append(svg("text", { x: p.x, y: p.y + radius * 0.72, "text-anchor": "middle",
                               "font-size": Math.max(9, radius * 0.5), fill: "var(--muted)" }, String(slot)));
    tree.append(group);
  }
  // The key in hand, to the left of the root; the key that left, to its right.
  const root = position(rootSlot);
  const side = (x, value, label, style) => {
    const g = svg("g", { "data-side": label });
    const c = svg("circle", { cx: x, cy: root.y, r: 24, fill: style === "moving" ? "var(--traveller)" : "#ffffff",
                              stroke: "var(--ring)", "stroke-width": style === "moving" ? 5 : 2 });
    if (style === "left") c.setAttribute("stroke-dasharray", "5 4");
    g.append(c, svg("text", { x, y: root.y + 6, "text-anchor": "middle", "font-size": 19, fill: "var(--text)" }, String(value)),
             svg("text", { x, y: root.y - 34, "text-anchor": "middle", "font-size": 14, fill: "var(--muted)" }, label));
    tree.append(g);
  };
  if (step.moving !== null && step.moving !== undefined) side(Math.max(34, root.x - 150), step.moving, w.inHand, "moving");
  if (step.left !== null && step.left !== undefined) side(Math.min(width - 34, root.x + 150), step.left, w.leftHeap, "left");
  tree.setAttribute("aria-label", describeTree(step, rootSlot));
  document.getElementById("tree-region").setAttribute("aria-label", w.tree);

  // The array, slot by slot.
  const array = document.getElementById("array");
  array.replaceChildren();
  for (let slot = 0; slot <= lastSlot; slot++) {
    const cell = document.createElement("div");
    cell.className = "cell";
    cell.dataset.slot = slot;
    const classes = [];
    const has = inHeap(slot) && step.hole !== slot;
    if (heapView && slot === 0) classes.push("zero");
    else if (step.hole === slot) classes.push("hole");
    else if (step.vacated === slot && !inHeap(slot)) classes.push("vacated");
    else if (!inHeap(slot)) classes.push("empty");
    else if (step.stayed === slot) classes.push("stayed");
    else if (step.rest === slot) classes.push("traveller");
    else if (passed.has(slot)) classes.push("moved");
    cell.classList.add(...classes);
    const number = document.createElement("span");
    number.className = "slot";
    number.textContent = slot;
    const key = document.createElement("span");
    key.className = "key";
    key.textContent = has ? String(step.slots[slot]) : "";
    cell.append(number, key);
    array.append(cell);
  }

  document.getElementById("sentence").textContent = sentence(step);
  const ops = operations();
  document.getElementById("step-line").textContent =
    w.stepLine(page.position + 1, page.steps.length, step.op, ops.length, step.op > 0 ? opName(ops[step.op - 1]) : "");
  const text = transcriptAt(page.position);
  document.getElementById("transcript").textContent = text;
  document.getElementById("gloss").textContent = gloss(text);
  const atStart = page.position === 0;
  const atEnd = page.position === page.steps.length - 1;
  const disable = (id, off) => document.getElementById(id).setAttribute("aria-disabled", String(off));
  disable("first", atStart);
  disable("prev", atStart);
  disable("prev-op", atStart);
  disable("next", atEnd);
  disable("last", atEnd);
  disable("next-op", atEnd);
  disable("play", atEnd && !page.playing);
}

function opName(op) {
  const w = WORDS[page.lang];
  switch (op.kind) {
    case "insert": return w.opInsert(op.key);
    case "remove": return w.opRemove;
    case "build": return w.opBuild;
    default: return w.opPop;
  }
}

function describeTree(step, rootSlot) {
  const keys = [];
  const count = step.count;
  for (let i = 0; i < count; i++) keys.push(step.slots[i + rootSlot]);
  return keys.length ? keys.join(", ") : "—";
}

function sentence(step) {
  const say = SAY[page.lang];
  switch (step.kind) {
    case "rest": {
      if (step.rest === 1 && step.count === 1) return say.restFirst(step);
      if (step.rest === 1) return say.restRoot(step);
      const words = step.parentValue === step.key ? say.restEqual(step) : say.restLarger(step);
      return words + (step.stayed ? say.stayedNote : "");
    }
    case "sink":
      return (step.children ? say.children(step.children) + " " : "") + say.sink(step);
    case "restSink": {
      if (step.child === null) return say.restLeaf(step) + (step.stayed ? say.stayedRoot : "");
      const pair = step.children && step.children.right !== null;
      const s = { ...step, only: !pair };
      const words = (pair ? say.children(step.children) + " " : "") +
        (step.childValue === step.key ? say.restChildEqual(s) : say.restChildSmaller(s));
      return words + (step.stayed ? say.stayedRoot : "");
    }
    case "restEmpty":
      return say.restEmpty(step);
    case "build": case "mqAside": case "mqMove": case "mqBack": case "popBack": {
      const list = (step.compares || []).map(say.compare).join("; ");
      return say[step.kind](step) + (list ? say.compared(list) : "");
    }
    default:
      return say[step.kind](step);
  }
}

// An English gloss for each line of a transcript.
function gloss(text) {
  return text.split("\n").map((line) => {
    const parts = [];
    let rest = line;
    const full = (rest.match(/Heap Full/g) || []).length;
    rest = rest.replace(/Heap Full/g, "");
    for (let i = 0; i < full; i++) parts.push("(the heap: full)");
    if (/^Heap Empty$/.test(rest)) return "(the heap: empty)";
    let m;
    if ((m = rest.match(/^초기 Heap, (.*)$/))) return [...parts, "initial heap, " + m[1]].join(" ");
    if ((m = rest.match(/^(-?\d+) 제거 후 ?$/))) return [...parts, `after removing ${m[1]}`].join(" ");
    if ((m = rest.match(/^ 끝까지 뽑아내기 +(-?\d+)$/))) return `drain to the end: ${m[1]}`;
    if ((m = rest.match(/^ 모두 뽑아낸 뒤의 pq size = +(\d+)$/))) return `pq size after draining everything = ${m[1]}`;
    if (/^ \[.*\] $/.test(rest)) return [...parts, "the array, slots 1 onwards"].join(" ");
    return [...parts, rest].join(" ").trim();
  }).join("\n");
}

// --- Words on the page -------------------------------------------------------------

function label(id, text) {
  document.getElementById(id).textContent = text;
}

function applyWords() {
  const w = WORDS[page.lang];
  document.documentElement.lang = page.lang;
  document.title = w.title;
  label("title", w.title);
  label("intro", w.intro);
  label("view-heap", w.viewHeap);
  label("view-minqueue", w.viewMinqueue);
  label("view-note", page.view === "heap" ? w.noteHeap : w.noteMinqueue);
  label("first", w.first);
  label("prev-op", w.prevOp);
  label("prev", w.prev);
  label("play", page.playing ? w.pause : w.play);
  label("next", w.next);
  label("next-op", w.nextOp);
  label("last", w.last);
  label("speed-label", w.speed);
  label("keys-hint", w.keysHint);
  label("input-title", w.inputTitle);
  label("keys-label", w.keys);
  label("insert", w.insert);
  label("remove", w.remove);
  label("capacity-label", w.capacity);
  label("reset", w.reset);
  label("keys-help", w.keysHelp);
  label("capacity-help", w.capacityHelp);
  label("transcript-title", w.transcriptTitle);
  label("transcript-note", page.view === "heap" ? w.transcriptNoteHeap : w.transcriptNoteMinqueue);
  label("transcript-heading", w.transcriptHeading);
  label("gloss-heading", w.glossHeading);
  document.getElementById("array-region").setAttribute("aria-label", w.array);
  document.getElementById("transcript").setAttribute("aria-label", w.transcriptRegion);
  document.getElementById("gloss").setAttribute("aria-label", w.glossRegion);
  document.getElementById("speed").setAttribute("aria-valuetext", `${SPEEDS[document.getElementById("speed").value]}/s`);
  document.getElementById("lang-ko").setAttribute("aria-pressed", String(page.lang === "ko"));
  document.getElementById("lang-en").setAttribute("aria-pressed", String(page.lang === "en"));
  document.getElementById("view-heap").setAttribute("aria-pressed", String(page.view === "heap"));
  document.getElementById("view-minqueue").setAttribute("aria-pressed", String(page.view === "minqueue"));
  for (const e of document.querySelectorAll(".heap-only")) e.hidden = page.view !== "heap";
  const legend = document.getElementById("legend");
  legend.replaceChildren();
  const swatch = (fill, stroke, dash, double) => {
    const s = svg("svg", { width: 26, height: 26, viewBox: "0 0 26 26", "aria-hidden": "true" });
    if (double) s.append(svg("circle", { cx: 13, cy: 13, r: 12, fill: "none", stroke: "var(--ring)", "stroke-width": 1.2 }));
    const c = svg("circle", { cx: 13, cy: 13, r: double ? 8.5 : 10, fill, stroke: "var(--ring)", "stroke-width": stroke });
    if (dash) c.setAttribute("stroke-dasharray", "4 3");
    s.append(c);
    return s;
  };
  const items = [
    [swatch("var(--traveller)", 4), w.legend.traveller],
    [swatch("var(--moved)", 1.2), w.legend.moved],
    [swatch("var(--stayed)", 1.2, false, true), w.legend.stayed],
    [swatch("#ffffff", 2, true), w.legend.hole],
    [(() => { const s = svg("svg", { width: 26, height: 26, viewBox: "0 0 26 26", "aria-hidden": "true" });
              s.append(svg("line", { x1: 1, y1: 13, x2: 25, y2: 13, stroke: "var(--path)", "stroke-width": 5 })); return s; })(),
     w.legend.path],
    [swatch("#ffffff", 1.5, true), w.legend.left],
    [swatch("var(--vacated)", 1.2, true), w.legend.vacated],
  ];
  if (page.view === "heap") items.push([swatch("var(--slot-zero)", 1.2), w.legend.zero]);
  for (const [picture, text] of items) {
    const li = document.createElement("li");
    const span = document.createElement("span");
    span.textContent = text;
    li.append(picture, span);
    legend.append(li);
  }
}

function render() {
  applyWords();
  draw();
}
