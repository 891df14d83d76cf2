// SPDX-License-Identifier: MIT
// The Growth figure: the engine's counted comparisons for a build and for n
// inserts, on ascending and random keys, n up to 4,096, against both bounds,
// so that the build's O(n) is seen against the inserts' O(n log n) where n
// is large enough to tell them apart. Every count is the engine's (its count
// action); here are only the keys asked about, the bounds and the drawing.
// The table holds the same numbers for a screen reader, and for print.
import { svg, html } from "../../draw/slots.js";
import { log2 } from "../../lang.js";
import { generator } from "../../presets.js";
import WORDS from "./growth_words.js";

// Powers of two, and a few between: the program's ten, the page's most, round numbers.
export const SAMPLES = [1, 2, 3, 4, 8, 10, 16, 32, 63, 64, 100, 128, 256, 512, 1000, 1024, 2048, 3000, 4096];
export const SERIES = ["buildAscending", "buildRandom", "buildBound", "insertsAscending", "insertsRandom", "insertsBound"];

// The keys counted: 1 to n ascending, or shuffled from seed 1 (distinct, so no tie decides).
export function keys(shape, n) {
  const out = Array.from({ length: n }, (_, i) => i + 1);
  if (shape === "random") {
    const next = generator(1);
    for (let i = n - 1; i > 0; i--) {
      const j = Math.floor(next() * (i + 1));
      [out[i], out[j]] = [out[j], out[i]];
    }
  }
  return out;
}

// n inserts into an empty heap: key i climbs ⌊log₂ i⌋ levels at most, one comparison a level.
let climbs = [0];
function insertsBound(n) {
  for (let i = climbs.length; i <= n; i++) climbs.push(climbs[i - 1] + (i > 0 ? log2(i) : 0));
  return climbs[n];
}

// A row a sample, asked of the engine once.
let rows = null;
export function counted(engine) {
  rows ??= SAMPLES.map((n) => {
    const [ascending, random] = ["ascending", "random"].map((shape) => engine.call("count", keys(shape, n)));
    return { n, buildAscending: ascending.build.comparisons, buildRandom: random.build.comparisons, buildBound: 2 * n,
             insertsAscending: ascending.inserts.comparisons, insertsRandom: random.inserts.comparisons,
             insertsBound: insertsBound(n) };
  });
  return rows;
}

// How each series is told apart without its colour: build or inserts by
// marker (circle, square), the keys by line (solid, dashed), a bound by a thin
// long dash and no marker.
const STYLE = {
  buildAscending: { op: "build", marker: "circle", fill: true },
  buildRandom: { op: "build", marker: "circle", fill: false, dash: "5 3" },
  buildBound: { op: "build", bound: true, dash: "10 4" },
  insertsAscending: { op: "inserts", marker: "square", fill: true },
  insertsRandom: { op: "inserts", marker: "square", fill: false, dash: "5 3" },
  insertsBound: { op: "inserts", bound: true, dash: "10 4" },
};

function marker(style, x, y, r) {
  const a = { class: `mark ${style.fill ? "filled" : "hollow"}` };
  return style.marker === "circle" ? svg("circle", { ...a, cx: x, cy: y, r })
    : svg("rect", { ...a, x: x - r, y: y - r, width: 2 * r, height: 2 * r });
}

// One series: its line through every sample, and a marker on each (a bound has none).
function line(name, points) {
  const style = STYLE[name];
  const g = svg("g", { class: `series ${style.op}${style.bound ? " bound" : ""}`, "data-series": name });
  g.append(svg("polyline", { points: points.map((p) => `${p.x},${p.y}`).join(" "), "stroke-dasharray": style.dash }));
  if (!style.bound) for (const p of points) g.append(marker(style, p.x, p.y, 3));
  return g;
}

const ticks = (top, step) => Array.from({ length: Math.floor(top / step) + 1 }, (_, i) => i * step);

function chart(data, w, width) {
  const height = Math.max(180, Math.min(280, Math.round(width * 0.5)));
  const m = { left: 52, right: 20, top: 10, bottom: 38 };
  const most = SAMPLES.at(-1);
  const top = Math.ceil(Math.max(...data.map((r) => r.insertsBound)) / 10000) * 10000;
  const round = (v) => Math.round(v * 10) / 10;
  const x = (n) => round(m.left + (n / most) * (width - m.left - m.right));
  const y = (c) => round(height - m.bottom - (c / top) * (height - m.top - m.bottom));
  // The plot's corners and what they stand for, so that a test can read the lines back as numbers.
  const s = svg("svg", { class: "growth-chart", width, height, viewBox: `0 0 ${width} ${height}`, "aria-hidden": "true",
                         "data-plot": [x(0), y(0), x(most), y(top), most, top].join(" ") });
  const axes = svg("g", { class: "axes" });
  for (const c of ticks(top, 10000)) {
    axes.append(svg("line", { class: "grid", x1: m.left, x2: width - m.right, y1: y(c), y2: y(c) }));
    axes.append(svg("text", { x: m.left - 5, y: y(c) + 4, "text-anchor": "end" }, c.toLocaleString("en")));
  }
  for (const n of ticks(most, 1024)) {
    axes.append(svg("text", { x: x(n), y: height - m.bottom + 15, "text-anchor": n === most ? "end" : "middle" },
                    n.toLocaleString("en")));
  }
  axes.append(svg("line", { class: "axis", x1: m.left, x2: width - m.right, y1: y(0), y2: y(0) }));
  axes.append(svg("line", { class: "axis", x1: m.left, x2: m.left, y1: m.top, y2: y(0) }));
  axes.append(svg("text", { x: (m.left + width - m.right) / 2, y: height - 4, "text-anchor": "middle" }, w.axisN));
  axes.append(svg("text", { x: m.left + 6, y: m.top + 12, class: "axis-name" }, w.axisComparisons));
  s.append(axes);
  for (const name of SERIES) s.append(line(name, data.map((r) => ({ n: r.n, value: r[name], x: x(r.n), y: y(r[name]) }))));
  return s;
}

function legend(w) {
  const list = html("ul", { class: "growth-legend" });
  for (const name of SERIES) {
    const style = STYLE[name];
    const swatch = svg("svg", { width: 30, height: 12, "aria-hidden": "true" });
    const g = svg("g", { class: `series ${style.op}${style.bound ? " bound" : ""}` });
    g.append(svg("polyline", { points: "1,6 29,6", "stroke-dasharray": style.dash }));
    if (!style.bound) g.append(marker(style, 15, 6, 3));
    swatch.append(g);
    const item = html("li", {}, "");
    item.append(swatch, ` ${w.series[name]}`);
    list.append(item);
  }
  return list;
}

function table(data, w) {
  const t = html("table", { class: "growth-table" });
  t.append(html("caption", {}, w.table));
  const head = html("tr");
  head.append(html("th", { scope: "col" }, "n"));
  for (const name of SERIES) head.append(html("th", { scope: "col" }, w.series[name]));
  const thead = html("thead");
  thead.append(head);
  t.append(thead);
  const body = html("tbody");
  for (const r of data) {
    const tr = html("tr");
    tr.append(html("th", { scope: "row" }, r.n.toLocaleString("en")));
    for (const name of SERIES) tr.append(html("td", {}, r[name].toLocaleString("en")));
    body.append(tr);
  }
  t.append(body);
  return t;
}

export default {
  id: "growth",
  title: (lang) => WORDS[lang].title,
  hint: (lang) => WORDS[lang].hint,
  keys,
  draw(body, { lang, width, engine, titleId }) {
    const w = WORDS[lang];
    const data = counted(engine);
    const figure = html("figure", { class: "growth", "aria-labelledby": titleId });
    const caption = html("figcaption");
    caption.append(html("p", {}, w.orders(data.at(-1))), html("p", {}, w.random(data.at(-1))), html("p", { class: "hint" }, w.key));
    figure.append(chart(data, w, width), legend(w), caption, table(data, w));
    body.replaceChildren(figure);
  },
};
