// SPDX-License-Identifier: MIT
// The heapsort view's row of the cost table: HeapSort at best, on average and at worst.
import { AVERAGE } from "../../costs.js";

// Each example: the keys its link carries, the step it opens at, and what
// its run shows (the counts of its operations of the kinds named).
const EXAMPLES = {
  best: { fields: { keys: Array(7).fill(4).join(",") }, step: 1, kinds: ["build", "round"], comparisons: 15 },
  worst: { fields: { keys: [1, 4, 2, 5, 6, 3, 7].join(",") }, step: 1, kinds: ["build", "round"], comparisons: 22 },
};

// The average, measured with this page's engine (the view's tests measure it
// again): comparisons over n log₂ n, which grows as the sort does.
const AVERAGE_FIGURE = 1.56;
const total = Math.round(AVERAGE_FIGURE * AVERAGE.n * Math.log2(AVERAGE.n));

export default [{
  op: "heapsort", average: AVERAGE_FIGURE,
  best: { name: "sortBest", ...EXAMPLES.best },
  worst: { name: "sortWorst", ...EXAMPLES.worst },
  words: {
    en: {
      name: "HeapSort (not stable)",
      best: ["15 comparisons for 7 keys: O(n) for equal keys", "Equal keys stop every sink at its first level: the fewest, as trying every order of seven distinct keys here found none under 16 (distinct keys take O(n log n) at best)."],
      average: [`about ${AVERAGE_FIGURE.toFixed(2)} n log₂ n comparisons (about ${total.toLocaleString("en")} for ${AVERAGE.n} keys): O(n log n)`, `Each round's last key is small and sinks nearly to a leaf, about 2 log₂ n comparisons a round, and equal keys may leave in another order than they came (not stable).`],
      worst: ["22 comparisons for 7 keys, within 2n + 2Σ⌊log₂ i⌋: O(n log n)", "The keys 1, 4, 2, 5, 6, 3, 7 take the most of all 5,040 orders of seven distinct keys, tried here one by one."],
    },
    ko: {
      name: "HeapSort (안정 정렬 아님)",
      best: ["키 7개에 비교 15번: 같은 키면 O(n)", "같은 키는 모든 내려 보내기를 첫 단계에서 멈추게 하므로 가장 적으며, 서로 다른 키 일곱 개의 모든 순서를 여기서 시험해 보니 16번보다 적은 것은 없었습니다(서로 다른 키는 최선도 O(n log n))."],
      average: [`비교 약 ${AVERAGE_FIGURE.toFixed(2)} n log₂ n번 (키 ${AVERAGE.n}개에 약 ${total.toLocaleString("ko")}번): O(n log n)`, `매 회차의 마지막 키는 작아서 거의 잎까지 내려가며 회차마다 비교가 약 2 log₂ n번 들고, 같은 키끼리는 들어온 순서와 다르게 나올 수 있습니다(안정 정렬이 아님).`],
      worst: ["키 7개에 비교 22번, 2n + 2Σ⌊log₂ i⌋ 이내: O(n log n)", "키 1, 4, 2, 5, 6, 3, 7은 서로 다른 키 일곱 개의 순서 5,040가지를 여기서 하나씩 시험한 가운데 가장 많이 비교합니다."],
    },
  },
}];
