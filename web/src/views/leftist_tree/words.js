// SPDX-License-Identifier: MIT
// The leftist tree view's words in English and Korean: its notes, marks, bounds, and how
// the steps of its own rule are said (the common steps of a meld are
// meld_words.js's, and so are its controls').
import { MELD_CONTROLS, MELD_PRACTICE, cap } from "../../meld_words.js";
import { WORDS } from "../../words.js";

export default {
  en: {
    label: "Leftist tree",
    note: "Two leftist trees, A and B, min-first: each node's key is no larger than its children's. " +
      "Each node keeps its s-value, the number of nodes on its right path; a node's left child has an s-value at least as large as its right child's.",
    transcriptNote: "meld_walk writes each tree in preorder as (key s left right), “.” for an empty subtree.",
    codeNote: "heap::leftist_heap<int, std::greater<int>> with the page's tracing hook, which reports each step of a meld.",
    marks: { ...WORDS.en.marks, stayed: "the root that stays (light blue, a ring around its ring)",
             path: "the right path the meld goes down (blue)", traveller: "the node linked or written (orange, thick ring)" },
    ...MELD_CONTROLS.en,
    ...MELD_PRACTICE.en,
    rules: {
      push: { comparisonsRule: "one a level down A's right path, at most ⌊log₂(n + 1)⌋ nodes, and the new node's", copiesRule: "the key, into its node" },
      pop: { comparisonsRule: "one a level down both subtrees' right paths, each at most ⌊log₂ n⌋ nodes", copiesRule: "none: nodes are relinked" },
      merge: { comparisonsRule: "one a level down A's and B's right paths, ⌊log₂(n_A + 1)⌋ + ⌊log₂(n_B + 1)⌋", copiesRule: "none: nodes are relinked" },
    },
    pathsRule: (over) => over.length === 0
      ? "A leftist tree's right path never has more than ⌊log₂(n + 1)⌋ nodes: every tree here is within it."
      : `${cap(over.join(" and "))} ${over.length === 1 ? "is" : "are"} longer only for now, inside the meld: on its way back up, the s-tests swap children until every right path is within ⌊log₂(n + 1)⌋ again.`,
    say: {
      startProgram: "Two empty leftist trees, A and B. This is meld_walk's leftist half: 4, 8, 2, 8, 10, 6 pushed into A, 5, 3, 9, 3, 7 into B, B merged into A, then three pops.",
      start: "Two empty leftist trees, A and B: push keys into either, pop A, or merge B into A.",
      descend: (s) => `The meld goes down ${s.node}'s right path: ${s.sub === null ? "its empty right subtree" : `its right subtree, rooted at ${s.sub},`} is melded with ${s.other}'s tree.`,
      link: (s) => s.to === null ? `${s.node}'s right child is now empty.` : `The inner meld is back: ${s.node}'s right child is now ${s.to}.`,
      sCompared: (s) => s.swap
        ? `At ${s.node}, s(left) = ${s.left} < s(right) = ${s.right}: the left side's way down to an empty subtree is the shorter, so the children trade places, to keep the right path the shortest.`
        : `At ${s.node}, s(left) = ${s.left} ≥ s(right) = ${s.right}: the right side's way down to an empty subtree is no longer than the left's already, so the children stay.`,
      swap: (s) => `${s.node}'s children swapped: the subtree with the larger s-value is its left now.`,
      s: (s) => `s(${s.node}) = s(right) + 1 = ${s.value}.`,
    },
  },
  ko: {
    label: "레프티스트 트리",
    note: "최소 우선인 레프티스트 트리 A와 B입니다. 노드의 키는 자식의 키보다 크지 않습니다. " +
      "노드마다 s 값, 곧 오른쪽 경로의 노드 수를 두며, 왼쪽 자식의 s 값은 오른쪽 자식의 s 값보다 작지 않습니다.",
    transcriptNote: "meld_walk는 트리를 전위 순서로 (키 s 왼쪽 오른쪽)처럼 쓰고, 빈 서브트리는 “.”로 씁니다.",
    codeNote: "이 페이지의 추적 훅을 단 heap::leftist_heap<int, std::greater<int>>입니다. 병합의 단계마다 알려 줍니다.",
    marks: { ...WORDS.ko.marks, stayed: "루트로 남는 노드 (하늘색, 테두리 바깥에 테두리 하나 더)",
             path: "병합이 내려가는 오른쪽 경로 (파랑)", traveller: "연결하거나 값을 쓴 노드 (주황, 굵은 테두리)" },
    ...MELD_CONTROLS.ko,
    ...MELD_PRACTICE.ko,
    rules: {
      push: { comparisonsRule: "A의 오른쪽 경로(많아야 ⌊log₂(n + 1)⌋개 노드)와 새 노드에서 한 단계에 한 번", copiesRule: "키를 노드에 한 번" },
      pop: { comparisonsRule: "두 서브트리의 오른쪽 경로(각각 많아야 ⌊log₂ n⌋개 노드)에서 한 단계에 한 번", copiesRule: "없음: 노드만 다시 잇습니다" },
      merge: { comparisonsRule: "A와 B의 오른쪽 경로에서 한 단계에 한 번, ⌊log₂(n_A + 1)⌋ + ⌊log₂(n_B + 1)⌋", copiesRule: "없음: 노드만 다시 잇습니다" },
    },
    pathsRule: (over) => over.length === 0
      ? "레프티스트 트리의 오른쪽 경로는 노드가 ⌊log₂(n + 1)⌋개를 넘지 않습니다. 여기 트리도 모두 그 안에 있습니다."
      : `${over.join(", ")}: 병합 도중이라 잠시 더 길 뿐입니다. 병합이 되돌아오며 s 값 검사가 자식을 맞바꾸어 모든 오른쪽 경로가 다시 ⌊log₂(n + 1)⌋ 안에 듭니다.`,
    say: {
      startProgram: "빈 레프티스트 트리 A와 B입니다. meld_walk의 레프티스트 부분입니다. A에 4, 8, 2, 8, 10, 6을, B에 5, 3, 9, 3, 7을 push하고, B를 A에 병합한 뒤 세 번 pop합니다.",
      start: "빈 레프티스트 트리 A와 B입니다. 어느 쪽에든 키를 push하거나, A에서 pop하거나, B를 A에 병합하세요.",
      descend: (s) => `병합이 ${s.node}의 오른쪽 경로로 내려갑니다. ${s.sub === null ? "비어 있는 오른쪽 서브트리" : `루트가 ${s.sub}인 오른쪽 서브트리`}를 ${s.other}의 트리와 병합합니다.`,
      link: (s) => s.to === null ? `${s.node}의 오른쪽 자식이 이제 비어 있습니다.` : `안쪽 병합이 돌아왔습니다. ${s.node}의 오른쪽 자식은 이제 ${s.to}입니다.`,
      sCompared: (s) => s.swap
        ? `${s.node}에서 s(왼쪽) = ${s.left} < s(오른쪽) = ${s.right}: 빈 서브트리까지 내려가는 길이 왼쪽이 더 짧으므로 두 자식의 자리를 바꿉니다. 그래야 오른쪽 경로가 가장 짧습니다.`
        : `${s.node}에서 s(왼쪽) = ${s.left} ≥ s(오른쪽) = ${s.right}: 빈 서브트리까지 내려가는 길이 오른쪽이 이미 왼쪽보다 길지 않으므로 자식은 그대로입니다.`,
      swap: (s) => `${s.node}의 두 자식을 맞바꿨습니다. s 값이 더 큰 서브트리가 이제 왼쪽입니다.`,
      s: (s) => `s(${s.node}) = s(오른쪽) + 1 = ${s.value}.`,
    },
  },
};
