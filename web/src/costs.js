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

// The averages' runs: for each seed 1 to a row's `seeds` (50 unless it says
// more), presets.js's generator draws n keys (⌊x · 10⁶⌋), then what a view's
// operation needs more, each a draw of its own; a row says what it measures
// on them, and how many samples (`each` a set of keys) its average is of:
// enough that its figure, to two places, is within 0.05 of the mean.
export const AVERAGE = { runs: 50, n: 127 };

const count = (n, lang) => n.toLocaleString(lang);
const SOURCE = {
  en: ({ seeds, each }, n) => `Source: measured here over ${count(seeds * each, "en")} samples, ${each === 1 ? "one" : count(each, "en")} ` +
    `on each of ${count(seeds, "en")} sets of ${n} random keys (the presets' seeds 1 to ${count(seeds, "en")}).`,
  ko: ({ seeds, each }, n) => `출처: 여기서 잰 표본 ${count(seeds * each, "ko")}개의 평균 (무작위 키 ${n}개씩 ${count(seeds, "ko")}벌, ` +
    `한 벌에 ${count(each, "ko")}개, 예제 키의 시드 1부터 ${count(seeds, "ko")}까지).`,
};

// A row's samples: `seeds` sets of keys, `each` samples a set.
export const samplesOf = (row) => ({ seeds: AVERAGE.runs, each: 1, ...row.samples });

const WORDS = {
  en: {
    open: "Costs", title: "What each operation costs", close: "Close",
    note: "Comparisons of keys (and copies of elements where they are plain), n being the keys in the heap before the " +
      "operation (where the operation is given its keys, how many it is given), and each figure's order of growth in n. " +
      "A best or worst cell opens a run on this page that shows it.",
    columns: { op: "Operation", best: "Best", average: "Average", worst: "Worst" },
    example: "Open the example",
  },
  ko: {
    open: "비용", title: "연산마다 드는 비용", close: "닫기",
    note: "키의 비교 횟수(복사가 단순한 곳은 원소의 복사 횟수도)와 n에 따른 증가 차수입니다. n은 연산 전 힙에 든 키의 개수" +
      "(키를 받아 만드는 연산에서는 받은 키의 개수)입니다. " +
      "최선과 최악 칸은 그 경우를 보여 주는 실행을 이 페이지에서 엽니다.",
    columns: { op: "연산", best: "최선", average: "평균", worst: "최악" },
    example: "예제 열기",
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
    source.textContent = SOURCE[lang](samplesOf(row), AVERAGE.n);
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
