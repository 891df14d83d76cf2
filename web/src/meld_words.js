// SPDX-License-Identifier: MIT
// How the steps of a meld of two trees of linked nodes are said (forest.js
// reads them), where the trees are min-first under std::greater: the roots
// compared, the root that stays and why (the tie rule named when the keys are
// equal), the way down, the empty tree met, each link written, the meld done.
// The views whose heaps are meldable_heap.h's say them so; what their own
// rule does after the descent (s-values, the swap) their words say.
import { ko } from "./lang.js";

const part = { A: "A", B: "B", new: "the new node", left: "the left subtree", right: "the right subtree", rest: "the tree still to meld" };
const partKo = { A: "A", B: "B", new: "새 노드", left: "왼쪽 서브트리", right: "오른쪽 서브트리", rest: "아직 병합할 트리" };

// The controls' words of a view of two meldable heaps, A and B (meld_run.js's
// controls and link), and its handout's, which each such view's words take as they are.
export const MELD_CONTROLS = {
  en: {
      inputs: {
        keys: { label: "Keys for A", help: "Keys for A: integers separated by commas or spaces; Enter pushes them into A one by one." },
        keysB: { label: "Keys for B", help: "Keys for B: integers separated by commas or spaces; Enter pushes them into B one by one." },
      },
      actions: { pushA: "Push into A", pushB: "Push into B", pop: "Pop (from A)", merge: "Merge B into A", reset: "Reset" },
      errors: { popEmpty: "A is empty: there is nothing to pop." },
      linkWhy: { popEmpty: (i) => `its operation ${i} pops an empty A` },
      droppedOps: (after, n) => `${after === 0 ? "Starting before the first operation" : `Adding after operation ${after}`} dropped ${n === 1 ? "the operation" : `the ${n} operations`} that came after it. Undo brings ${n === 1 ? "it" : "them"} back.`,
      resetDone: "Two empty trees, A and B.",
      opPush: (tree, key) => `push(${key}) into ${tree}`, opPop: (key) => `pop() → ${key}`, opMerge: "A.merge(B)",
      boundName: { push: "push", pop: "pop", merge: "merge" },
      handout: {
        task: (s) => `After each operation, write each node's key into its tree's shape${s ? " and its s-value into the small circle beside it" : ""}; ` +
          `then each tree in preorder, ${s ? "(key s left right)" : "(key left right)"}, “.” for an empty subtree; then the comparisons and copies it made.`,
        answersTask: (program) => `The trees after each operation, as the header leaves them, in preorder, and the counts${program ? "; and what meld_walk writes" : ""}.`,
        tree: (caption, n) => `The shape of tree ${caption}, ${n === 1 ? "1 node" : `${n} nodes`}`,
        treeKeys: (caption, line) => `Tree ${caption} in preorder: ${line}`,
        empty: "empty",
        line: (caption) => `${caption}:`,
        written: "meld_walk writes:",
        comparisons: "Comparisons", copies: "copies",
      },
  },
  ko: {
      inputs: {
        keys: { label: "A에 넣을 키", help: "A에 넣을 키: 쉼표나 공백으로 나눈 정수. Enter를 누르면 하나씩 A에 push합니다." },
        keysB: { label: "B에 넣을 키", help: "B에 넣을 키: 쉼표나 공백으로 나눈 정수. Enter를 누르면 하나씩 B에 push합니다." },
      },
      actions: { pushA: "A에 push", pushB: "B에 push", pop: "pop (A에서)", merge: "B를 A에 병합", reset: "초기화" },
      errors: { popEmpty: "A가 비어 있어 pop할 것이 없습니다." },
      linkWhy: { popEmpty: (i) => `${i}번째 연산이 빈 A에서 pop함` },
      droppedOps: (after, n) => `${after === 0 ? "첫 연산 앞에서 시작했기" : `${after}번째 연산 뒤에 넣었기`} 때문에 그 뒤의 연산 ${n}개가 없어졌습니다. 되돌리기로 되살릴 수 있습니다.`,
      resetDone: "빈 트리 A와 B입니다.",
      opPush: (tree, key) => `${tree}에 push(${key})`, opPop: (key) => `pop() → ${key}`, opMerge: "A.merge(B)",
      boundName: { push: "push", pop: "pop", merge: "merge" },
      handout: {
        task: (s) => `연산이 끝날 때마다 트리의 모양에 노드마다 키를 쓰세요${s ? ". 옆의 작은 원에는 s 값을 씁니다" : ""}. ` +
          `이어서 트리마다 전위 순서로 ${s ? "(키 s 왼쪽 오른쪽)" : "(키 왼쪽 오른쪽)"}처럼 쓰고(빈 서브트리는 “.”), 연산의 비교와 복사 횟수를 쓰세요.`,
        answersTask: (program) => `연산마다 헤더가 남긴 트리와 그 전위 순서, 횟수입니다${program ? ". meld_walk가 쓰는 줄도 함께 싣습니다" : ""}.`,
        tree: (caption, n) => `트리 ${caption}의 모양, 노드 ${n}개`,
        treeKeys: (caption, line) => `전위 순서로 본 트리 ${caption}: ${line}`,
        empty: "비어 있음",
        line: (caption) => `${caption}:`,
        written: "meld_walk의 출력:",
        comparisons: "비교 횟수", copies: "복사 횟수",
      },
  },
};

// Practice's words in a view of two meldable heaps (meld_run.js's withAsks):
// a question's two answers are its choices, in order; each view's words take them as they are.
const said = (q, slot, [first, second]) => slot === q.choices[0] ? first : second;
const en = {
  stays: (q) => [`${q.first}, the first tree's root`, `${q.second}, the second tree's`],
  swap: () => ["yes, they are swapped", "no, they stay"],
};
const koChoice = {
  stays: (q) => [`첫 트리의 루트 ${q.first}`, `둘째 트리의 루트 ${q.second}`],
  swap: () => ["예, 맞바꿉니다", "아니요, 그대로입니다"],
};
export const MELD_PRACTICE = {
  en: {
    practiceOn: "Practice is on: before two roots are compared, say which one stays the root (click it in the drawing, or " +
      "choose it after the question), and before the children of a node may be swapped, say whether they are. ← and → go " +
      "between the answers, Enter gives the one chosen.",
    typed: (t) => `“${t}”? The answers here are the nodes and the choices after the question.`,
    ask: {
      stays: (q) => `Your turn: the meld compares the roots of the two trees it meets here, ${q.first} (the first tree's) and ${q.second}. Which one stays the root?`,
      swap: (q) => q.always ? `Your turn: ${q.node} stays the root here. Are its two children swapped before the meld goes on?`
        : `Your turn: the inner meld is back at ${q.node}, and its children's s-values are drawn on them. Are its two children swapped?`,
    },
    askChoices: (q) => en[q.type](q).map((text, i) => [q.choices[i], text]),
    notOffered: (slot, offered, q) => `That is not an answer to this question; choose ${en[q.type](q).join(" or ")}.`,
    wrong: (slot, q) => `Not this time: you chose ${said(q, slot, en[q.type](q))}.`,
    missedItem: (step, slot, answer, q) => `Step ${step}: you chose ${said(q, slot, en[q.type](q))}; it was ${said(q, answer, en[q.type](q))}.`,
  },
  ko: {
    practiceOn: "연습 중입니다. 두 루트를 비교하기 전에 어느 쪽이 루트로 남을지(그림에서 누르거나 질문 뒤의 답에서 고르세요), " +
      "노드의 두 자식을 맞바꿀 수 있는 곳에서는 맞바꿀지를 답하세요. ←와 →로 답 사이를 옮기고, Enter로 고른 답을 냅니다.",
    typed: (t) => `“${t}”? 여기서는 노드나 질문 뒤의 답을 고르세요.`,
    ask: {
      stays: (q) => `차례입니다. 병합이 여기서 만나는 두 트리의 루트 ${q.first}(첫 트리의 루트)와 ${ko(q.second, "을", "를")} 비교합니다. 어느 쪽이 루트로 남을까요?`,
      swap: (q) => q.always ? `차례입니다. 여기서 ${ko(q.node, "이", "가")} 루트로 남습니다. 병합을 이어 가기 전에 두 자식을 맞바꿀까요?`
        : `차례입니다. 안쪽 병합이 ${q.node}(으)로 돌아왔고, 자식들의 s 값이 그려져 있습니다. 두 자식을 맞바꿀까요?`,
    },
    askChoices: (q) => koChoice[q.type](q).map((text, i) => [q.choices[i], text]),
    notOffered: (slot, offered, q) => `이 질문의 답이 아닙니다. ${koChoice[q.type](q).join(" 또는 ")} 중에서 고르세요.`,
    wrong: (slot, q) => `아쉽습니다. 고른 답: ${said(q, slot, koChoice[q.type](q))}.`,
    missedItem: (step, slot, answer, q) => `${step}단계: 고른 답 “${said(q, slot, koChoice[q.type](q))}”, 정답 “${said(q, answer, koChoice[q.type](q))}”.`,
  },
};

const MELD = {
  en: {
    made: (s) => `push(${s.key}) into ${s.tree}: a node is made for ${s.key}${s.sValue === null ? "" : `, with s = ${s.sValue}`}, a tree of its own, to be melded with ${s.tree}.`,
    took: (s) => `pop(): A's root, ${s.key}, the smallest key, is taken out; its two subtrees are melded next, and then it is freed.`,
    begins: (s) => `meld(${s.parts.map((p) => p.node === null ? `${part[p.role]} (empty)` : `${part[p.role]}, root ${p.node}`).join(", ")}) begins.`,
    compare: (s) => `comp(${s.a}, ${s.b}), which is ${s.a} > ${s.b} under std::greater: ${s.result}. ${s.a} is the root of the first tree at this level.${s.tie ? " The keys are equal: on equal keys the first tree's root stays." : ""}`,
    staysSmaller: (s) => `${s.node} is the smaller key: it stays the root here, and ${s.other}'s tree is melded below it.`,
    staysSwapped: (s) => `${s.node} is strictly smaller: the two trees trade places, ${s.node} stays the root here, and ${s.other}'s tree is melded below it.`,
    staysTie: (s) => `${s.node} and ${s.other} are equal, so comp is false: on equal keys the first tree's root stays, ${s.node}, and ${s.other}'s tree is melded below it.`,
    rest: (s) => s.node === null ? "Both trees at this level are empty: the meld here is empty." : `One of the two trees at this level is empty: the meld here is the other one, rooted at ${s.node}.`,
    root: (s) => s.node === null ? `The meld is done: ${s.tree} is empty.` : `The meld is done: ${s.tree}'s root is ${s.node}.`,
    nothing: "Nothing here moves a node.",
  },
  ko: {
    made: (s) => `${s.tree}에 push(${s.key}): ${s.key}의 노드를 만듭니다${s.sValue === null ? "" : `(s = ${s.sValue})`}. 노드 하나짜리 트리이며, 이제 ${s.tree}와 병합됩니다.`,
    took: (s) => `pop(): A의 루트 ${ko(s.key, "을", "를")} 꺼냅니다. 가장 작은 키입니다. 두 서브트리를 병합한 다음 이 노드를 해제합니다.`,
    begins: (s) => `meld(${s.parts.map((p) => p.node === null ? `${partKo[p.role]} (비어 있음)` : `${partKo[p.role]}, 루트 ${p.node}`).join(", ")})를 시작합니다.`,
    compare: (s) => `comp(${s.a}, ${s.b}), 곧 std::greater의 ${s.a} > ${s.b}: ${s.result ? "참" : "거짓"}. 이 단계에서 ${ko(s.a, "이", "가")} 첫 트리의 루트입니다.${s.tie ? " 두 키가 같습니다. 같은 키에서는 첫 트리의 루트가 남습니다." : ""}`,
    staysSmaller: (s) => `${ko(s.node, "이", "가")} 더 작은 키이므로 여기서 루트로 남고, ${s.other}의 트리를 그 아래로 병합합니다.`,
    staysSwapped: (s) => `${ko(s.node, "이", "가")} 더 작으므로 두 트리의 자리를 바꿉니다. ${ko(s.node, "이", "가")} 여기서 루트로 남고, ${s.other}의 트리를 그 아래로 병합합니다.`,
    staysTie: (s) => `${ko(s.node, "과", "와")} ${ko(s.other, "이", "가")} 같아 comp는 거짓입니다. 같은 키에서는 첫 트리의 루트 ${ko(s.node, "이", "가")} 남고, ${s.other}의 트리를 그 아래로 병합합니다.`,
    rest: (s) => s.node === null ? "이 단계의 두 트리가 모두 비어 있어 병합 결과도 비어 있습니다." : `이 단계의 두 트리 중 하나가 비어 있어, 병합 결과는 다른 쪽, 루트 ${s.node}인 트리입니다.`,
    root: (s) => s.node === null ? `병합이 끝났습니다. ${ko(s.tree, "은", "는")} 비어 있습니다.` : `병합이 끝났습니다. ${s.tree}의 루트는 ${s.node}입니다.`,
    nothing: "여기서는 노드가 움직이지 않습니다.",
  },
};

// Each tree's right path against ⌊log₂(n + 1)⌋ (meld_run.js's rightPaths),
// beside the counts, and what the view's rule says of it (its `pathsRule`,
// given the captions of the trees whose path is longer).
const PATHS = {
  en: {
    tree: (t, name) => `${name}: ${t.path} of ${t.n} on its right path, ⌊log₂(${t.n} + 1)⌋ = ${t.most}${t.path > t.most ? ", longer" : ""}`,
    all: (items) => items.length === 0 ? "Right paths: no tree holds a key." : `Right paths (nodes of keys): ${items.join("; ")}.`,
  },
  ko: {
    tree: (t, name) => `${name}: 키 ${t.n}개 중 ${t.path}개가 오른쪽 경로에 있음, ⌊log₂(${t.n} + 1)⌋ = ${t.most}${t.path > t.most ? ", 더 김" : ""}`,
    all: (items) => items.length === 0 ? "오른쪽 경로: 키가 든 트리가 없습니다." : `오른쪽 경로: ${items.join("; ")}.`,
  },
};

// A sentence's first word, capitalised ("the right subtree" begins one).
export const cap = (text) => text.charAt(0).toUpperCase() + text.slice(1);

export function pathsNote(paths, w) {
  const p = PATHS[w.locale];
  const name = (c) => (w.locale === "ko" ? partKo : part)[c] ?? c;
  const over = paths.filter((t) => t.path > t.most).map((t) => name(t.caption));
  return `${p.all(paths.map((t) => p.tree(t, name(t.caption))))}${paths.length === 0 ? "" : ` ${w.pathsRule(over)}`}`;
}

// A step's sentence: the meld's common steps as said here, the view's own
// rule (the descent, the links it writes, s-values, the swap) and the run's
// start in the view's words (`w.say`). The tree a push went into or the
// meld's result goes to is named by its caption.
export function meldSentence(step, w) {
  const common = MELD[w.locale];
  const say = w.say;
  const e = step.e;
  const n = step.name;
  const op = step.op === 0 ? null : step.run?.ops[step.op - 1] ?? null;
  const tree = ["A", "B"][e?.root?.tree ?? op?.tree ?? 0];
  switch (step.kind) {
    case "start": return step.program ? say.startProgram : say.start;
    case "made": return common.made({ key: n(e.made.node), sValue: e.made.s, tree });
    case "took": return common.took({ key: n(e.took.node) });
    case "begins": return common.begins({ parts: e.begins.parts.map(([node, role]) => ({ node: n(node), role })) });
    case "compare": return common.compare({ a: n(e.a.index), b: n(e.b.index), result: e.result, tie: step.ask?.tie ?? false });
    case "stays": {
      const s = { node: n(e.stays.node), other: n(e.stays.other) };
      return e.stays.tie ? common.staysTie(s) : e.stays.swapped ? common.staysSwapped(s) : common.staysSmaller(s);
    }
    case "rest": return common.rest({ node: n(e.rest.node) });
    case "root": return common.root({ node: n(e.root.to), tree });
    case "descend": return say.descend({ node: n(e.descend.node), sub: n(e.descend.sub), other: n(e.descend.other) });
    case "link": return say.link({ node: n(e.link.node), to: n(e.link.to) });
    case "sCompared": return say.sCompared({ node: n(e.sCompared.node), left: e.sCompared.left, right: e.sCompared.right, swap: e.sCompared.swap });
    case "swap": return say.swap({ node: n(e.swap) });
    case "s": return say.s({ node: n(e.s.node), value: e.s.value });
    default: return common.nothing;
  }
}
