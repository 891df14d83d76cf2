// SPDX-License-Identifier: MIT
// The skew heap view's words in English and Korean: its notes, marks, bounds, and how
// the steps of its own rule are said (the common steps of a meld are
// meld_words.js's, and so are its controls').
import { MELD_CONTROLS, MELD_PRACTICE } from "../../meld_words.js";
import { WORDS } from "../../words.js";

export default {
  en: {
    label: "Skew heap",
    note: "Two skew heaps, A and B, min-first: each node's key is no larger than its children's. " +
      "A skew heap keeps no s-values: every root on a meld's path swaps its children, so a right path may grow long (the preset “Long right path” makes one), and the cost is O(log n) only amortised.",
    transcriptNote: "meld_walk writes each tree in preorder as (key left right), “.” for an empty subtree.",
    codeNote: "heap::skew_heap<int, std::greater<int>> with the page's tracing hook, which reports each step of a meld.",
    marks: { ...WORDS.en.marks, stayed: "the root that stays (light blue, a ring around its ring)",
             path: "the path the meld goes down (blue)", traveller: "the node linked (orange, thick ring)" },
    ...MELD_CONTROLS.en,
    ...MELD_PRACTICE.en,
    rules: {
      push: { comparisonsRule: "one a level down A's right path, which may hold all n keys (O(log n) amortised), and the new node's", copiesRule: "the key, into its node" },
      pop: { comparisonsRule: "one a level down both subtrees' right paths, which may hold all n − 1 keys each (O(log n) amortised)", copiesRule: "none: nodes are relinked" },
      merge: { comparisonsRule: "one a level down A's and B's right paths, at most n_A + n_B (O(log n) amortised)", copiesRule: "none: nodes are relinked" },
    },
    presetKinds: { longPath: "Long right path" },
    presetSaid: {
      longPath: (keys, press) => `Long right path: ${keys.length} keys in Keys for A, each a new smallest key or a new largest in turn. ` +
        `Press ${press}: each push costs about one comparison, yet A's right path grows to half its keys, far past ⌊log₂(n + 1)⌋. ` +
        "Then Pop a few times: the first pop walks the whole path and pays for the cheap pushes, and its swaps leave the path short. " +
        "Beside the counts, each tree's right path.",
    },
    pathsRule: (over) => over.length === 0
      ? "Every tree here is within it, but a skew heap keeps no such bound: its right path may grow longer, and its O(log n) holds only amortised."
      : "A skew heap keeps no bound on its right path: a long one makes one meld dear, and the swaps on its way down shorten it, so its O(log n) holds only amortised.",
    say: {
      startProgram: "Two empty skew heaps, A and B. This is meld_walk's skew half: 4, 8, 2, 8, 10, 6 pushed into A, 5, 3, 9, 3, 7 into B, B merged into A, then three pops.",
      start: "Two empty skew heaps, A and B: push keys into either, pop A, or merge B into A.",
      descend: (s) => `The meld goes on with ${s.node}'s old right subtree, now its left (${s.sub === null ? "empty" : `rooted at ${s.sub}`}), melded with ${s.other}'s tree.`,
      link: (s) => s.to === null ? `${s.node}'s left child is now empty.` : `${s.node}'s left child is now ${s.to}, the root this level keeps.`,
      sCompared: () => "",
      swap: (s) => `A skew heap always swaps: ${s.node}'s children trade places, and its old right subtree, melded next, is its left now.`,
      s: () => "",
    },
  },
  ko: {
    label: "스큐 힙",
    note: "최소 우선인 스큐 힙 A와 B입니다. 노드의 키는 자식의 키보다 크지 않습니다. " +
      "스큐 힙은 s 값을 두지 않고, 병합 경로의 루트마다 자식을 언제나 맞바꿉니다. 그래서 오른쪽 경로가 길어질 수 있고(예제 키 “긴 오른쪽 경로”가 그런 경로를 만듭니다), 비용은 분할 상환으로만 O(log n)입니다.",
    transcriptNote: "meld_walk는 트리를 전위 순서로 (키 왼쪽 오른쪽)처럼 쓰고, 빈 서브트리는 “.”로 씁니다.",
    codeNote: "이 페이지의 추적 훅을 단 heap::skew_heap<int, std::greater<int>>입니다. 병합의 단계마다 알려 줍니다.",
    marks: { ...WORDS.ko.marks, stayed: "루트로 남는 노드 (하늘색, 테두리 바깥에 테두리 하나 더)",
             path: "병합이 내려가는 경로 (파랑)", traveller: "연결한 노드 (주황, 굵은 테두리)" },
    ...MELD_CONTROLS.ko,
    ...MELD_PRACTICE.ko,
    rules: {
      push: { comparisonsRule: "A의 오른쪽 경로(키 n개 전부일 수도 있음, 분할 상환 O(log n))와 새 노드에서 한 단계에 한 번", copiesRule: "키를 노드에 한 번" },
      pop: { comparisonsRule: "두 서브트리의 오른쪽 경로(각각 키 n − 1개 전부일 수도 있음, 분할 상환 O(log n))에서 한 단계에 한 번", copiesRule: "없음: 노드만 다시 잇습니다" },
      merge: { comparisonsRule: "A와 B의 오른쪽 경로에서 한 단계에 한 번, 많아야 n_A + n_B (분할 상환 O(log n))", copiesRule: "없음: 노드만 다시 잇습니다" },
    },
    presetKinds: { longPath: "긴 오른쪽 경로" },
    presetSaid: {
      longPath: (keys, press) => `긴 오른쪽 경로: A에 넣을 키 ${keys.length}개를 넣었습니다. 새 최솟값과 새 최댓값이 번갈아 옵니다. ` +
        `${press} 단추를 누르면 push마다 비교는 한 번 남짓이지만, A의 오른쪽 경로가 키의 절반으로 자라 ⌊log₂(n + 1)⌋를 훌쩍 넘습니다. ` +
        "그다음 pop을 몇 번 누르세요. 첫 pop이 그 경로를 끝까지 걸으며 값싼 push들의 몫을 치르고, 맞바꿈으로 경로를 짧게 만듭니다. " +
        "횟수 옆에 트리마다 오른쪽 경로가 나옵니다.",
    },
    pathsRule: (over) => over.length === 0
      ? "여기 트리는 모두 그 안에 있지만, 스큐 힙은 그런 한계를 두지 않습니다. 오른쪽 경로가 더 길어질 수 있고, O(log n)은 분할 상환으로만 성립합니다."
      : `스큐 힙은 오른쪽 경로의 길이에 한계를 두지 않습니다. 긴 경로는 병합 한 번을 비싸게 하지만, 내려가며 하는 맞바꿈이 경로를 줄이므로 O(log n)은 분할 상환으로만 성립합니다.`,
    say: {
      startProgram: "빈 스큐 힙 A와 B입니다. meld_walk의 스큐 힙 부분입니다. A에 4, 8, 2, 8, 10, 6을, B에 5, 3, 9, 3, 7을 push하고, B를 A에 병합한 뒤 세 번 pop합니다.",
      start: "빈 스큐 힙 A와 B입니다. 어느 쪽에든 키를 push하거나, A에서 pop하거나, B를 A에 병합하세요.",
      descend: (s) => `${s.node}의 옛 오른쪽 서브트리, 이제 왼쪽인 서브트리${s.sub === null ? "는 비어 있고" : `(루트 ${s.sub})를`} ${s.other}의 트리와 이어서 병합합니다.`,
      link: (s) => s.to === null ? `${s.node}의 왼쪽 자식이 이제 비어 있습니다.` : `${s.node}의 왼쪽 자식은 이제 ${s.to}, 이 단계에서 남은 루트입니다.`,
      sCompared: () => "",
      swap: (s) => `스큐 힙은 언제나 맞바꿉니다. ${s.node}의 두 자식이 자리를 바꾸어, 다음에 병합할 옛 오른쪽 서브트리가 이제 왼쪽입니다.`,
      s: () => "",
    },
  },
};
