// SPDX-License-Identifier: MIT
// The Growth figure's words in English and Korean. `d` is what the figure
// says of its largest n: the counts there and both bounds.
const n = (x) => x.toLocaleString("en");
const per = (d) => (d.insertsRandom / d.n).toFixed(1);

export default {
  en: {
    title: "Growth",
    hint: "Build's O(n) against n inserts' O(n log n), up to 4,096 keys",
    axisN: "n, keys",
    axisComparisons: "comparisons",
    series: {
      buildAscending: "Build, ascending keys", buildRandom: "Build, random keys", buildBound: "Build's bound, 2n",
      insertsAscending: "n inserts, ascending keys", insertsRandom: "n inserts, random keys",
      insertsBound: "n inserts' bound, Σ⌊log₂ i⌋",
    },
    orders: (d) => `Build makes at most 2n comparisons: O(n), a straight line. Inserted one by one, n keys make at most ` +
      `Σ⌊log₂ i⌋, about n·log₂ n: O(n log n), a line whose slope, about log₂ n, keeps growing. At n = ${n(d.n)} the build made ` +
      `${n(d.buildAscending)} comparisons on ascending keys and ${n(d.buildRandom)} on random ones (2n = ${n(d.buildBound)}); ` +
      `the inserts made ${n(d.insertsAscending)} and ${n(d.insertsRandom)} (Σ⌊log₂ i⌋ = ${n(d.insertsBound)}).`,
    random: (d) => `On random keys an insert makes about ${per(d)} comparisons on average, so n inserts stay near the ` +
      "build: O(n log n) is what they can cost, and ascending keys, each climbing to the root, cost exactly that.",
    key: "Counted by the engine with no steps recorded, on the page's own traced key, the one the steps show: it is not " +
      "cheap to copy, so the header's Build sinks with its plain loop, SinkOneLevel. MaxHeap<int> would sink two levels " +
      "a step instead, which is not what is counted here. Random keys: 1 to n, shuffled from seed 1.",
    table: "Growth: the comparisons counted at each n",
  },
  ko: {
    title: "증가 추이",
    hint: "Build의 O(n)과 하나씩 n번 삽입의 O(n log n), 키 4,096개까지",
    axisN: "n (키 개수)",
    axisComparisons: "비교 횟수",
    series: {
      buildAscending: "Build, 오름차순 키", buildRandom: "Build, 무작위 키", buildBound: "Build의 상한 2n",
      insertsAscending: "n번 삽입, 오름차순 키", insertsRandom: "n번 삽입, 무작위 키",
      insertsBound: "n번 삽입의 상한 Σ⌊log₂ i⌋",
    },
    orders: (d) => `Build는 비교를 많아야 2n번 합니다. O(n)이라 직선으로 늘어납니다. 키 n개를 하나씩 넣으면 많아야 ` +
      `Σ⌊log₂ i⌋번, 대략 n·log₂ n번 비교합니다. O(n log n)이라 기울기(대략 log₂ n)가 계속 커집니다. n = ${n(d.n)}일 때 Build는 ` +
      `오름차순 키에서 ${n(d.buildAscending)}번, 무작위 키에서 ${n(d.buildRandom)}번 비교했고(2n = ${n(d.buildBound)}), ` +
      `삽입은 ${n(d.insertsAscending)}번과 ${n(d.insertsRandom)}번 비교했습니다(Σ⌊log₂ i⌋ = ${n(d.insertsBound)}).`,
    random: (d) => `무작위 키에서는 삽입 한 번에 평균 ${per(d)}번쯤 비교하므로 n번 삽입해도 Build와 비슷합니다. ` +
      "O(n log n)은 n번 삽입에 들 수 있는 최대 비용이며, 키마다 루트까지 오르는 오름차순 키에서 정확히 그만큼 듭니다.",
    key: "단계를 기록하지 않고 엔진이 센 값이며, 이 페이지가 단계로 보여 주는 추적용 키를 썼습니다. 이 키는 복사 비용이 " +
      "싸지 않아서 헤더의 Build가 기본 루프인 SinkOneLevel로 내립니다. MaxHeap<int>라면 한 번에 두 단계씩 내리며, " +
      "여기서 센 것은 그 경우가 아닙니다. 무작위 키는 1부터 n까지를 시드 1로 섞은 것입니다.",
    table: "증가 추이: n마다 센 비교 횟수",
  },
};
