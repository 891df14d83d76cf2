// SPDX-License-Identifier: MIT
// The Build heap view's row of the cost table: Build at best, on average and at worst.

const down = (n) => Array.from({ length: n }, (_, i) => n - i);
const up = (n) => Array.from({ length: n }, (_, i) => i + 1);

// Each example: the keys its link carries, the step it opens at, and what
// its run shows (the counts of its operations of the kinds named).
const EXAMPLES = {
  best: { fields: { keys: down(9).join(",") }, step: 1, kinds: ["build"], comparisons: 8, copies: 17 },
  worst: { fields: { keys: up(15).join(",") }, step: 1, kinds: ["build"], comparisons: 22, copies: 40 },
};

// The average, measured with this page's engine (the view's tests measure it again), comparisons a key.
const AVERAGE_FIGURE = 1.79;

export default [{
  op: "build", average: AVERAGE_FIGURE,
  best: { name: "buildBest", ...EXAMPLES.best },
  worst: { name: "buildWorst", ...EXAMPLES.worst },
  words: {
    en: {
      name: "Build",
      best: ["n − 1 comparisons, n + 2⌊n/2⌋ copies: O(n)", "Keys already a heap: each of slots ⌊n/2⌋ down to 1 is held against its larger child and stays, two comparisons each but one where its only child is slot n (n even), its key copied out and back."],
      average: [`about ${AVERAGE_FIGURE.toFixed(2)}n comparisons: O(n)`, `Half the slots are leaves and need nothing, and most sunk keys stop near the bottom.`],
      worst: ["at most 2n comparisons and 3n copies (22 and 40 for 15 keys): O(n)", "Ascending keys put the smallest on top, so every sunk key goes down to a leaf, two comparisons and one copy a level."],
    },
    ko: {
      name: "Build",
      best: ["비교 n − 1번, 복사 n + 2⌊n/2⌋번: O(n)", "이미 힙인 키: ⌊n/2⌋번부터 1번 칸까지 저마다 더 큰 자식과 비교되어 그대로 있으며(칸마다 비교 2번, 자식이 n번 칸 하나뿐인 칸은 1번), 그 키는 꺼냈다가 다시 넣습니다."],
      average: [`비교 약 ${AVERAGE_FIGURE.toFixed(2)}n번: O(n)`, `칸의 절반은 잎이라 할 일이 없고, 내려 보내는 키도 대개 바닥 가까이에서 멈춥니다.`],
      worst: ["비교 2n번, 복사 3n번 이하 (키 15개에 22번과 40번): O(n)", "오름차순 키는 가장 작은 키를 위에 두므로, 내려 보내는 키마다 잎까지 가며 한 단계에 비교 둘과 복사 하나가 듭니다."],
    },
  },
}];
