// SPDX-License-Identifier: MIT
// The cost table: each operation's comparisons (and copies, where they are
// plain) at best, on average and at worst, each cell with one sentence why.
// Its rows are the views' own (each view's `costs`), in the views' order. A
// best or worst cell links to a run on this page that shows it; an average
// cell gives its figure and where it comes from. The figures are the traced
// key's, whose heap runs the plain loops the code pane shows; the views'
// tests hold every one of them to the engine.
import { views } from "./registry.js";
import { $ } from "./state.js";

// The averages' runs: for each seed 1 to `runs`, presets.js's generator draws
// n keys (⌊x · 10⁶⌋), then what a view's operation needs more, each a draw
// of its own; a view's row says what it measures on them.
export const AVERAGE = { runs: 50, n: 127 };

const src = (a) => `measured here over ${a.runs} runs of ${a.n} random keys (the presets' seeds 1 to ${a.runs})`;
const koSrc = (a) => `무작위 키 ${a.n}개로 ${a.runs}번 실행해 여기서 잰 평균 (예제 키의 시드 1부터 ${a.runs}까지)`;

const WORDS = {
  en: {
    open: "Costs", title: "What each operation costs", close: "Close",
    note: "Comparisons of keys (and copies of elements where they are plain), n being the keys in the heap. " +
      "A best or worst cell opens a run on this page that shows it.",
    columns: { op: "Operation", best: "Best", average: "Average", worst: "Worst" },
    example: "Open the example", source: `Source: ${src(AVERAGE)}.`,
  },
  ko: {
    open: "비용", title: "연산마다 드는 비용", close: "닫기",
    note: "키의 비교 횟수(복사가 단순한 곳은 원소의 복사 횟수도)이며, n은 힙에 든 키의 개수입니다. " +
      "최선과 최악 칸은 그 경우를 보여 주는 실행을 이 페이지에서 엽니다.",
    columns: { op: "연산", best: "최선", average: "평균", worst: "최악" },
    example: "예제 열기", source: `출처: ${koSrc(AVERAGE)}.`,
  },
};

// An example's link: its view, the language, the fields its run needs and its step.
export function href(view, example, lang) {
  const fields = Object.entries(example.fields).map(([k, v]) => `${k}=${v}`);
  return `#${[`view=${view.id}`, `lang=${lang}`, ...fields, `step=${example.step}`].join("&")}`;
}

function cell(view, row, which, w, lang) {
  const td = document.createElement("td");
  const [figure, why] = row.words[lang][which];
  const head = document.createElement("p");
  head.className = "figure";
  head.textContent = figure;
  const say = document.createElement("p");
  say.textContent = why;
  td.append(head, say);
  if (which === "average") {
    const source = document.createElement("p");
    source.className = "source";
    source.textContent = w.source;
    td.append(source);
    return td;
  }
  const example = row[which];
  const a = document.createElement("a");
  a.href = href(view, example, lang);
  a.textContent = w.example;
  a.dataset.example = example.name;
  // The dialog closes, and the link is followed as any other.
  a.addEventListener("click", () => $("costs").close());
  td.append(a);
  return td;
}

// The table, made afresh in the language shown.
function fill(lang) {
  const w = WORDS[lang];
  $("costs-title").textContent = w.title;
  $("costs-note").textContent = w.note;
  $("costs-close").textContent = w.close;
  const head = document.createElement("tr");
  for (const c of ["op", "best", "average", "worst"]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = w.columns[c];
    head.append(th);
  }
  const rows = views().flatMap((view) => (view.costs ?? []).map((row) => {
    const tr = document.createElement("tr");
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = row.words[lang].name;
    tr.append(th, ...["best", "average", "worst"].map((which) => cell(view, row, which, w, lang)));
    return tr;
  }));
  $("costs-table").replaceChildren(document.createElement("thead"), document.createElement("tbody"));
  $("costs-table").tHead.append(head);
  $("costs-table").tBodies[0].append(...rows);
}

export function label(lang) {
  $("costs-open").textContent = WORDS[lang].open;
  if ($("costs").open) fill(lang);
}

export function open(lang) {
  fill(lang);
  $("costs").showModal();
}

export function wire() {
  $("costs-close").addEventListener("click", () => $("costs").close());
}
