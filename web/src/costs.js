// SPDX-License-Identifier: MIT
// The cost table: each operation's comparisons (and copies, where they are
// plain) at best, on average and at worst, each cell with one sentence why.
// A best or worst cell links to a run on this page that shows it; an average
// cell gives its figure and where it comes from. The figures are the traced
// key's, whose heap runs the plain loops the code pane shows; the tests hold
// every one of them to the engine.
"use strict";

const Costs = (() => {
  const down = (n) => Array.from({ length: n }, (_, i) => n - i);
  const up = (n) => Array.from({ length: n }, (_, i) => i + 1);

  // The averages' runs: for each seed 1 to `runs`, presets.js's generator draws n keys (⌊x · 10⁶⌋), then
  // a slot and a key for ChangeKey and a slot for DeleteAt (1 + ⌊x · (n − 1)⌋, ⌊x · 10⁶⌋). Insert's figure
  // is the mean of the n inserts filling a heap of n; DeleteMax, ChangeKey and DeleteAt follow on that
  // heap, one each; Build and HeapSort take the same n keys.
  const AVERAGE = { runs: 50, n: 127 };

  // Each example: the view, what its link carries, the step it opens at, and
  // what the run shows (the counts of operation `op`, or of the run's operations of the kinds named).
  const EXAMPLES = {
    insertBest: { view: "heap", capacity: 8, ops: down(8), step: 16, op: 8, comparisons: 1, copies: 1 },
    insertWorst: { view: "heap", capacity: 8, ops: up(8), step: 26, op: 8, comparisons: 3, copies: 4 },
    removeBest: { view: "heap", capacity: 15, ops: [...Array(15).fill(5), null], step: 32, op: 16, comparisons: 2, copies: 3 },
    removeWorst: { view: "heap", capacity: 15, ops: [...down(15), null], step: 32, op: 16, comparisons: 6, copies: 6 },
    changeKeyBest: { view: "heap", capacity: 15, ops: [...down(15), "c15:0"], step: 32, op: 16, comparisons: 1 },
    changeKeyWorst: { view: "heap", capacity: 15, ops: [...down(15), "c1:0"], step: 32, op: 16, comparisons: 6 },
    deleteAtBest: { view: "heap", capacity: 15, ops: [...down(15), "d15"], step: 32, op: 16, comparisons: 0 },
    deleteAtWorst: { view: "heap", capacity: 15, ops: [...down(15), "d1"], step: 32, op: 16, comparisons: 6 },
    buildBest: { view: "buildheap", keys: down(9), kinds: ["build"], step: 1, comparisons: 8, copies: 17 },
    buildWorst: { view: "buildheap", keys: up(15), kinds: ["build"], step: 1, comparisons: 22, copies: 40 },
    sortBest: { view: "heapsort", keys: Array(7).fill(4), kinds: ["build", "round"], step: 1, comparisons: 15 },
    sortWorst: { view: "heapsort", keys: [1, 4, 2, 5, 6, 3, 7], kinds: ["build", "round"], step: 1, comparisons: 22 },
  };

  // The averages, measured with this page's engine as costs.test.mjs measures them again.
  const AVERAGES = { insert: 2.1, remove: 11.9, changeKey: 2.8, deleteAt: 3.3, build: 1.79, heapsort: 10.9 };

  const OPS = ["insert", "remove", "changeKey", "deleteAt", "build", "heapsort"];

  function href(example, lang) {
    const fields = example.view === "heap"
      ? `capacity=${example.capacity}&ops=${example.ops.map((k) => k === null ? "r" : String(k)).join(",")}`
      : `keys=${example.keys.join(",")}`;
    return `#view=${example.view}&lang=${lang}&${fields}&step=${example.step}`;
  }

  const src = (a) => `measured here over ${a.runs} runs of ${a.n} random keys (the presets' seeds 1 to ${a.runs})`;
  const koSrc = (a) => `무작위 키 ${a.n}개로 ${a.runs}번 실행해 여기서 잰 평균 (예제 키의 시드 1부터 ${a.runs}까지)`;

  const WORDS = {
    en: {
      open: "Costs", title: "What each operation costs", close: "Close",
      note: "Comparisons of keys (and copies of elements where they are plain), n being the keys in the heap. " +
        "A best or worst cell opens a run on this page that shows it.",
      columns: { op: "Operation", best: "Best", average: "Average", worst: "Worst" },
      example: "Open the example", source: `Source: ${src(AVERAGE)}.`,
      ops: { insert: "Insert", remove: "DeleteMax", changeKey: "ChangeKey", deleteAt: "DeleteAt", build: "Build", heapsort: "HeapSort" },
      cells: {
        insert: {
          best: ["1 comparison, 1 copy", "The new key is no larger than its parent, so one comparison leaves it in the new last slot."],
          average: [`about ${AVERAGES.insert} comparisons an insert`, `Filling a heap with random keys, most new keys stop a level or two above the new slot.`],
          worst: ["⌊log₂ n⌋ comparisons, ⌊log₂ n⌋ + 1 copies", "A key larger than every other climbs from the new last slot to the root, one comparison and one copy of a parent a level."],
        },
        remove: {
          best: ["2 comparisons, 3 copies", "The last key is no smaller than the root's larger child, so after the two children and then the key are compared it goes into the root."],
          average: [`about ${AVERAGES.remove} comparisons from ${AVERAGE.n} keys`, `The last key is among the smallest, so it sinks nearly to a leaf.`],
          worst: ["2⌊log₂(n − 1)⌋ comparisons, ⌊log₂(n − 1)⌋ + 3 copies", "The last key is the smallest and sinks to a leaf on the longest path, two comparisons and one copy a level."],
        },
        changeKey: {
          best: ["1 comparison", "The new key in a leaf is no larger than its parent, so one comparison leaves it where it is."],
          average: [`about ${AVERAGES.changeKey} comparisons`, `A random new key at a random slot: most slots are near the leaves, where a key has little room to move.`],
          worst: ["2⌊log₂ n⌋ comparisons", "A new smallest key at the root sinks to a leaf on the longest path, two comparisons a level."],
        },
        deleteAt: {
          best: ["0 comparisons", "Removing the last slot leaves nothing to place, so nothing is compared."],
          average: [`about ${AVERAGES.deleteAt} comparisons`, `The last key put at a random slot mostly sinks a level or two there.`],
          worst: ["2⌊log₂(n − 1)⌋ comparisons", "Removing the root puts the last key there, and a smallest one sinks to a leaf on the longest path, two comparisons a level."],
        },
        build: {
          best: ["2 comparisons a sunk slot, n + 2⌊n/2⌋ copies", "Keys already a heap: each of slots ⌊n/2⌋ down to 1 is held against its larger child and stays, its key copied out and back."],
          average: [`about ${AVERAGES.build}n comparisons`, `Half the slots are leaves and need nothing, and most sunk keys stop near the bottom.`],
          worst: ["at most 2n comparisons and 3n copies (22 and 40 for 15 keys)", "Ascending keys put the smallest on top, so every sunk key goes down to a leaf, two comparisons and one copy a level."],
        },
        heapsort: {
          best: ["15 comparisons for 7 keys", "Equal keys stop every sink at its first level: the fewest, as trying every order of seven distinct keys here found none under 16."],
          average: [`about ${AVERAGES.heapsort}n comparisons for ${AVERAGE.n} keys`, `Each round's last key is small and sinks nearly to a leaf, about 2 log₂ n comparisons a round.`],
          worst: ["22 comparisons for 7 keys, within 2n + 2Σ⌊log₂ i⌋", "The keys 1, 4, 2, 5, 6, 3, 7 take the most of all 5,040 orders of seven distinct keys, tried here one by one."],
        },
      },
    },
    ko: {
      open: "비용", title: "연산마다 드는 비용", close: "닫기",
      note: "키의 비교 횟수(복사가 단순한 곳은 원소의 복사 횟수도)이며, n은 힙에 든 키의 개수입니다. " +
        "최선과 최악 칸은 그 경우를 보여 주는 실행을 이 페이지에서 엽니다.",
      columns: { op: "연산", best: "최선", average: "평균", worst: "최악" },
      example: "예제 열기", source: `출처: ${koSrc(AVERAGE)}.`,
      ops: { insert: "Insert", remove: "DeleteMax", changeKey: "ChangeKey", deleteAt: "DeleteAt", build: "Build", heapsort: "HeapSort" },
      cells: {
        insert: {
          best: ["비교 1번, 복사 1번", "새 키가 부모보다 크지 않으므로 비교 한 번 만에 새 마지막 칸에 머뭅니다."],
          average: [`삽입마다 비교 약 ${AVERAGES.insert}번`, `무작위 키로 힙을 채우면 새 키는 대개 새 칸에서 한두 단계 위에서 멈춥니다.`],
          worst: ["비교 ⌊log₂ n⌋번, 복사 ⌊log₂ n⌋ + 1번", "다른 모든 키보다 큰 키는 새 마지막 칸에서 루트까지 올라가며, 한 단계에 비교 하나와 부모의 복사 하나가 듭니다."],
        },
        remove: {
          best: ["비교 2번, 복사 3번", "마지막 키가 루트의 더 큰 자식보다 작지 않으므로, 두 자식과 그 키를 비교한 뒤 루트에 들어갑니다."],
          average: [`키 ${AVERAGE.n}개에서 비교 약 ${AVERAGES.remove}번`, `마지막 키는 가장 작은 키들 가운데 하나라서 거의 잎까지 내려갑니다.`],
          worst: ["비교 2⌊log₂(n − 1)⌋번, 복사 ⌊log₂(n − 1)⌋ + 3번", "마지막 키가 가장 작아서 가장 긴 경로로 잎까지 내려가며, 한 단계에 비교 둘과 복사 하나가 듭니다."],
        },
        changeKey: {
          best: ["비교 1번", "잎에 넣은 새 키가 부모보다 크지 않으므로 비교 한 번 만에 그 자리에 머뭅니다."],
          average: [`비교 약 ${AVERAGES.changeKey}번`, `무작위 칸에 무작위 새 키: 대부분의 칸은 잎 가까이에 있어 키가 움직일 여지가 적습니다.`],
          worst: ["비교 2⌊log₂ n⌋번", "루트에 넣은 가장 작은 새 키는 가장 긴 경로로 잎까지 내려가며, 한 단계에 비교 둘이 듭니다."],
        },
        deleteAt: {
          best: ["비교 0번", "마지막 칸을 지우면 놓을 것이 없으므로 아무것도 비교하지 않습니다."],
          average: [`비교 약 ${AVERAGES.deleteAt}번`, `무작위 칸에 놓인 마지막 키는 대개 그곳에서 한두 단계 내려갑니다.`],
          worst: ["비교 2⌊log₂(n − 1)⌋번", "루트를 지우면 마지막 키가 그 자리에 놓이고, 가장 작은 키라면 가장 긴 경로로 잎까지 내려가며 한 단계에 비교 둘이 듭니다."],
        },
        build: {
          best: ["내려 보내는 칸마다 비교 2번, 복사 n + 2⌊n/2⌋번", "이미 힙인 키: ⌊n/2⌋번부터 1번 칸까지 저마다 더 큰 자식과 비교되어 그대로 있고, 그 키는 꺼냈다가 다시 넣습니다."],
          average: [`비교 약 ${AVERAGES.build}n번`, `칸의 절반은 잎이라 할 일이 없고, 내려 보내는 키도 대개 바닥 가까이에서 멈춥니다.`],
          worst: ["비교 2n번, 복사 3n번 이하 (키 15개에 22번과 40번)", "오름차순 키는 가장 작은 키를 위에 두므로, 내려 보내는 키마다 잎까지 가며 한 단계에 비교 둘과 복사 하나가 듭니다."],
        },
        heapsort: {
          best: ["키 7개에 비교 15번", "같은 키는 모든 내려 보내기를 첫 단계에서 멈추게 하므로 가장 적으며, 서로 다른 키 일곱 개의 모든 순서를 여기서 시험해 보니 16번보다 적은 것은 없었습니다."],
          average: [`키 ${AVERAGE.n}개에 비교 약 ${AVERAGES.heapsort}n번`, `매 회차의 마지막 키는 작아서 거의 잎까지 내려가며, 회차마다 비교가 약 2 log₂ n번 듭니다.`],
          worst: ["키 7개에 비교 22번, 2n + 2Σ⌊log₂ i⌋ 이내", "키 1, 4, 2, 5, 6, 3, 7은 서로 다른 키 일곱 개의 순서 5,040가지를 여기서 하나씩 시험한 가운데 가장 많이 비교합니다."],
        },
      },
    },
  };

  // Which example each best and worst cell opens.
  const LINKED = { insert: ["insertBest", "insertWorst"], remove: ["removeBest", "removeWorst"],
                   changeKey: ["changeKeyBest", "changeKeyWorst"], deleteAt: ["deleteAtBest", "deleteAtWorst"],
                   build: ["buildBest", "buildWorst"], heapsort: ["sortBest", "sortWorst"] };

  function cell(op, which, w, lang) {
    const td = document.createElement("td");
    const [figure, why] = w.cells[op][which];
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
    }
    const linked = LINKED[op] && which !== "average" ? LINKED[op][which === "best" ? 0 : 1] : null;
    if (linked && Views.get(EXAMPLES[linked].view)) {
      const a = document.createElement("a");
      a.href = href(EXAMPLES[linked], lang);
      a.textContent = w.example;
      a.dataset.example = linked;
      // The dialog closes, and the link is followed as any other.
      a.addEventListener("click", () => $("costs").close());
      td.append(a);
    }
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
    const rows = OPS.map((op) => {
      const tr = document.createElement("tr");
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = w.ops[op];
      tr.append(th, ...["best", "average", "worst"].map((which) => cell(op, which, w, lang)));
      return tr;
    });
    $("costs-table").replaceChildren(Object.assign(document.createElement("thead"), {}), document.createElement("tbody"));
    $("costs-table").tHead.append(head);
    $("costs-table").tBodies[0].append(...rows);
  }

  function label(lang) {
    $("costs-open").textContent = WORDS[lang].open;
    if ($("costs").open) fill(lang);
  }

  function open() {
    fill(page.lang);
    $("costs").showModal();
  }

  function wire() {
    $("costs-close").addEventListener("click", () => $("costs").close());
  }

  return { EXAMPLES, AVERAGE, AVERAGES, OPS, LINKED, href, label, open, wire };
})();
