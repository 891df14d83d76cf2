// SPDX-License-Identifier: MIT
// The heap view's rows of the cost table: Insert, DeleteMax, ChangeKey and
// DeleteAt at best, on average and at worst, each cell with one sentence why.
// A best or worst cell opens an example run on this page; an average cell
// gives the figure this page's engine measures on the presets' seeds (the
// view's tests measure it again).
import { AVERAGE } from "../../costs.js";

const down = (n) => Array.from({ length: n }, (_, i) => n - i);
const up = (n) => Array.from({ length: n }, (_, i) => i + 1);
// A link's fields for a heap of `capacity` and these operations (a key, or null for r).
const run = (capacity, ops) => ({ capacity: String(capacity), ops: ops.map((k) => k === null ? "r" : String(k)).join(",") });

// Each example: what its link carries, the step it opens at, and what the run
// shows there (the counts of operation `op`).
const EXAMPLES = {
  insertBest: { fields: run(8, down(8)), step: 16, op: 8, comparisons: 1, copies: 1 },
  insertWorst: { fields: run(8, up(8)), step: 26, op: 8, comparisons: 3, copies: 4 },
  removeBest: { fields: run(15, [...Array(15).fill(5), null]), step: 32, op: 16, comparisons: 2, copies: 3 },
  removeWorst: { fields: run(15, [...down(15), null]), step: 32, op: 16, comparisons: 6, copies: 6 },
  changeKeyBest: { fields: run(15, [...down(15), "c15:0"]), step: 32, op: 16, comparisons: 1 },
  changeKeyWorst: { fields: run(15, [...down(15), "c1:0"]), step: 32, op: 16, comparisons: 6 },
  deleteAtBest: { fields: run(15, [...down(15), "d15"]), step: 32, op: 16, comparisons: 0 },
  deleteAtWorst: { fields: run(15, [...down(15), "d1"]), step: 32, op: 16, comparisons: 6 },
};

// The averages, measured with this page's engine, and what each is of (costs.js's samplesOf):
// DeleteMax one a set of keys, ChangeKey and DeleteAt many on each set's heap, each undone before the next.
const AVERAGES = { insert: 2.11, remove: 11.81, changeKey: 3.10, deleteAt: 2.91 };
const SAMPLES = { insert: { each: AVERAGE.n }, remove: { seeds: 800 }, changeKey: { each: 300 }, deleteAt: { each: 300 } };

// n is the keys in the heap before the operation, in every row.
const WORDS = {
  en: {
    insert: {
      best: ["1 comparison, 1 copy: O(1)", "The new key is no larger than its parent, so one comparison leaves it in the new last slot."],
      average: [`about ${AVERAGES.insert.toFixed(2)} comparisons an insert: O(1)`, `Filling a heap with random keys, most new keys stop a level or two above the new slot, however large the heap.`],
      worst: ["⌊log₂(n + 1)⌋ comparisons, ⌊log₂(n + 1)⌋ + 1 copies: O(log n)", "A key larger than every other climbs from the new last slot, n + 1, to the root, one comparison and one copy of a parent a level."],
    },
    remove: {
      best: ["2 comparisons, 3 copies: O(1)", "The last key is no smaller than the root's larger child, so after the two children and then the key are compared it goes into the root."],
      average: [`about ${AVERAGES.remove.toFixed(2)} comparisons from ${AVERAGE.n} keys: O(log n)`, `The last key is among the smallest, so it sinks nearly to a leaf.`],
      worst: ["2⌊log₂(n − 1)⌋ comparisons, ⌊log₂(n − 1)⌋ + 3 copies: O(log n)", "The last key is the smallest and sinks to a leaf on the longest path, two comparisons and one copy a level."],
    },
    changeKey: {
      best: ["1 comparison: O(1)", "The new key in a leaf is no larger than its parent, so one comparison leaves it where it is."],
      average: [`about ${AVERAGES.changeKey.toFixed(2)} comparisons on ${AVERAGE.n} keys: O(1)`, `A random new key at a random slot: most slots are near the leaves, where a key has little room to move.`],
      worst: ["2⌊log₂ n⌋ comparisons: O(log n)", "A new smallest key at the root sinks to a leaf on the longest path, two comparisons a level."],
    },
    deleteAt: {
      best: ["0 comparisons: O(1)", "Removing the last slot leaves nothing to place, so nothing is compared."],
      average: [`about ${AVERAGES.deleteAt.toFixed(2)} comparisons on ${AVERAGE.n} keys: O(1)`, `The last key put at a random slot mostly sinks a level or two there.`],
      worst: ["2⌊log₂(n − 1)⌋ comparisons: O(log n)", "Removing the root puts the last key there, and a smallest one sinks to a leaf on the longest path, two comparisons a level."],
    },
  },
  ko: {
    insert: {
      best: ["비교 1번, 복사 1번: O(1)", "새 키가 부모보다 크지 않으므로 비교 한 번 만에 새 마지막 칸에 머뭅니다."],
      average: [`삽입마다 비교 약 ${AVERAGES.insert.toFixed(2)}번: O(1)`, `무작위 키로 힙을 채우면 힙이 아무리 커도 새 키는 대개 새 칸에서 한두 단계 위에서 멈춥니다.`],
      worst: ["비교 ⌊log₂(n + 1)⌋번, 복사 ⌊log₂(n + 1)⌋ + 1번: O(log n)", "다른 모든 키보다 큰 키는 새 마지막 칸인 n + 1번 칸에서 루트까지 올라가며, 한 단계에 비교 하나와 부모의 복사 하나가 듭니다."],
    },
    remove: {
      best: ["비교 2번, 복사 3번: O(1)", "마지막 키가 루트의 더 큰 자식보다 작지 않으므로, 두 자식과 그 키를 비교한 뒤 루트에 들어갑니다."],
      average: [`키 ${AVERAGE.n}개에서 비교 약 ${AVERAGES.remove.toFixed(2)}번: O(log n)`, `마지막 키는 가장 작은 키들 가운데 하나라서 거의 잎까지 내려갑니다.`],
      worst: ["비교 2⌊log₂(n − 1)⌋번, 복사 ⌊log₂(n − 1)⌋ + 3번: O(log n)", "마지막 키가 가장 작아서 가장 긴 경로로 잎까지 내려가며, 한 단계에 비교 둘과 복사 하나가 듭니다."],
    },
    changeKey: {
      best: ["비교 1번: O(1)", "잎에 넣은 새 키가 부모보다 크지 않으므로 비교 한 번 만에 그 자리에 머뭅니다."],
      average: [`키 ${AVERAGE.n}개에서 비교 약 ${AVERAGES.changeKey.toFixed(2)}번: O(1)`, `무작위 칸에 무작위 새 키: 대부분의 칸은 잎 가까이에 있어 키가 움직일 여지가 적습니다.`],
      worst: ["비교 2⌊log₂ n⌋번: O(log n)", "루트에 넣은 가장 작은 새 키는 가장 긴 경로로 잎까지 내려가며, 한 단계에 비교 둘이 듭니다."],
    },
    deleteAt: {
      best: ["비교 0번: O(1)", "마지막 칸을 지우면 놓을 것이 없으므로 아무것도 비교하지 않습니다."],
      average: [`키 ${AVERAGE.n}개에서 비교 약 ${AVERAGES.deleteAt.toFixed(2)}번: O(1)`, `무작위 칸에 놓인 마지막 키는 대개 그곳에서 한두 단계 내려갑니다.`],
      worst: ["비교 2⌊log₂(n − 1)⌋번: O(log n)", "루트를 지우면 마지막 키가 그 자리에 놓이고, 가장 작은 키라면 가장 긴 경로로 잎까지 내려가며 한 단계에 비교 둘이 듭니다."],
    },
  },
};

const NAMES = { insert: "Insert", remove: "DeleteMax", changeKey: "ChangeKey", deleteAt: "DeleteAt" };

export default Object.keys(NAMES).map((op) => ({
  op, average: AVERAGES[op], samples: SAMPLES[op],
  best: { name: `${op}Best`, ...EXAMPLES[`${op}Best`] },
  worst: { name: `${op}Worst`, ...EXAMPLES[`${op}Worst`] },
  words: { en: { name: NAMES[op], ...WORDS.en[op] }, ko: { name: NAMES[op], ...WORDS.ko[op] } },
}));
