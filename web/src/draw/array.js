// SPDX-License-Identifier: MIT
// Drawing a step's array, the legend of what the view draws, and the slides
// of moving keys in the tree and the array.
import { html, slotsOf, svg, tagAt } from "./slots.js";
import { zigzag } from "./tree.js";

// --- The array -------------------------------------------------------------------

export function array(step, view, words, pickable) {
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
export function keepCellInView(step) {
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
    case "swapped": circle({ fill: "var(--moved)", "stroke-width": 3 }); circle({ fill: "none", r: 5, "stroke-dasharray": "3 2" }); break;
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
    case "sValue": circle({ fill: "var(--bg)", r: 7, "stroke-width": 1 });
      s.append(svg("text", { x: 15, y: 17, "text-anchor": "middle", "font-size": 10, fill: "var(--text)" }, "2")); break;
    case "dropped": circle({ fill: "var(--node)", "stroke-dasharray": "4 3" });
      s.append(svg("line", { x1: 8, y1: 6, x2: 22, y2: 20, stroke: "var(--alert)", "stroke-width": 3 })); break;
    default: s.append(svg("rect", { x: 6, y: 4, width: 18, height: 18, fill: "var(--slot-zero)", stroke: "var(--ring)" }));
      // Hatched, as the array draws it.
      for (const d of [6, 12, 18]) s.append(svg("line", { x1: 6 + d, y1: 4, x2: 6, y2: 4 + d, stroke: "var(--muted)", "stroke-width": 1 }));
  }
  return s;
}

export function legend(view, words) {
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
export function slide(step, g, duration) {
  const tree = document.getElementById("tree");
  const from = (place) => place.slot !== undefined ? g.at(place.slot)
    : place.side === "input" ? null : g.sides[place.side];
  // A drawing of nodes and links has begun its own slides (draw/links.js).
  const animations = [...(g.animations ?? [])];
  for (const m of step.moves ?? []) {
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
