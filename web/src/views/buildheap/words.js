// SPDX-License-Identifier: MIT
// The Build heap view's words in English and Korean.
import { enPlural, josa, ko } from "../../lang.js";

export default {
  en: {
    label: "Build heap",
    exercise: {
      tasks: { build: (n) => `Build on ${n} keys` },
      concepts: {
        compare: {
          question: () => "Build on n keys, against the same n keys inserted one by one into an empty heap: at most how many comparisons does each make?",
          choices: { linear: () => "Build at most 2n; the inserts up to Σ⌊log₂ i⌋, about n log₂ n", same: () => "Both about n log₂ n",
                     reverse: () => "Build about n log₂ n; the inserts at most 2n" },
          why: () => "Most of Build's parents sit near the leaves and sink a level or two, two comparisons a level: 2n in all. The i-th insert's key may climb the whole height, ⌊log₂ i⌋ levels.",
        },
      },
    },
    note: "MaxHeap::Build: the keys laid into slots 1 to n in their order, then each parent sunk, from the last one up to the root.",
    transcriptNote: "Build writes nothing.",
    codeNote: "The page's traced key is not cheap to copy, so SinkFrom takes the plain loop for it; MaxHeap<int> takes a faster one with the same moves.",
    treeKind: "Max-heap", vectorKind: "Array", handLabel: "held aside",
    heapState: {
      building: { note: "Not yet built", line: " · not yet built", said: "Not yet built: until BuildSlots has sunk slot 1, the array need not be a heap." },
      built: { note: "Built: a heap", line: " · a heap now", said: "Built: the array is a heap." },
    },
    actions: { act: "Build" },
    opBuild: (n) => `build from ${enPlural(n, "key", "keys")}`,
    boundName: { build: "Build" },
    rules: {
      build: { comparisonsRule: "two a level a key sinks, and the parents' levels below them add up to less than n: 2n",
               copiesRule: "n laid in, two a parent, at most n moved up: 3n" },
    },
    phase: { lay: "the keys laid in", sink: "BuildSlots sinks the parents" },
    insertsRow: (n) => `The same keys, ${enPlural(n, "Insert", "Inserts")} one by one`,
    insertsBound: (i) => `Inserted one by one, key i climbs ⌊log₂ i⌋ levels at most: Σ⌊log₂ i⌋ = ${i.maxComparisons} comparisons, Σ(⌊log₂ i⌋ + 1) = ${i.maxCopies} copies. ` +
      "The gap shows from about a dozen keys, most with ascending ones: each insert climbs to the root, while half the build's slots are leaves that never sink.",
    openInserts: "Open these inserts in the heap view",
    ascending: "Build 63 ascending keys",
    ask: {
      next: () => "Your turn: which slot does BuildSlots sink next? Click it.",
      sink: (q, kids) => kids.length === 1
        ? `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Does its only child, slot ${kids[0]}, move up, or does ${q.key} stay in slot ${q.hole}? Click slot ${kids[0]} or slot ${q.hole}.`
        : `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Which child moves up into the hole, slot ${kids[0]} or slot ${kids[1]}, or does ${q.key} stay in slot ${q.hole}? Click that slot.`,
    },
    say: {
      startBuild: (s) => `MaxHeap::Build on ${s.run ? "maxheap_walk's ten keys" : `your ${enPlural(s.total, "key", "keys")}`}: it lays them into slots 1 to ${s.total} in their order, then sinks each parent, ${s.total < 2 ? "of which there is none" : `from slot ${Math.floor(s.total / 2)} back to slot 1`}.`,
      layFirst: (s) => `Build counts the keys, ${s.total}, which fit the capacity, and lays them into the slots in their order: ${s.value} goes into slot 1.`,
      lay: (s) => `${s.value} goes into slot ${s.to}.`,
      leaves: (s) => {
        const first = Math.floor(s.total / 2) + 1;
        const leaves = first === s.total ? `Slot ${first} is a leaf` : `Slots ${first} to ${s.total} are leaves`;
        return `All ${s.total} keys are in, and count is ${s.total}. ${leaves}: 2·${first} = ${2 * first} is past ${s.total}, so none has a child, and a key alone is a heap already; nothing is done for them. BuildSlots starts at the last parent, slot ${s.total}/2 = ${s.node}. `;
      },
      next: (s) => `Below slot ${s.node}, both subtrees are heaps now: BuildSlots sinks slot ${s.node}. `,
      aside: (s) => `Its key, ${s.value}, is held aside (x), and slot ${s.node} is a hole.`,
      sinking: (s) => `Sinking slot ${s.node}'s ${s.key}: `,
      childrenEqual: (c) => `The hole's children, slots 2·${c.hole} = ${c.child} and 2·${c.hole}+1 = ${c.other}, hold equal keys, ${c.childValue} and ${c.otherValue}: of two equal children the left one, slot ${c.child}, is taken.`,
      childrenOne: (c) => `The hole's only child is slot 2·${c.hole} = ${c.child}, holding ${c.childValue}.`,
      childrenTwo: (c) => `Of the hole's children, slots 2·${c.hole} = ${c.children[0]} and 2·${c.hole}+1 = ${c.children[1]}, slot ${c.child} holds the larger key, ${c.childValue}, against slot ${c.other}'s ${c.otherValue}.`,
      sink: (s) => `${s.value} is strictly larger than ${s.key}: it moves up into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
      restLeaf: (s) => `The hole, slot ${s.rest}, has no child (2·${s.rest} = ${2 * s.rest} is past ${s.total}): ${s.key} comes to rest there.`,
      restEqual: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds an equal ${s.choice.childValue}, and a key sinks only below a strictly larger child: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
      restSmaller: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds ${s.choice.childValue}, smaller than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
      stayed: (s) => ` It stays in slot ${s.node}.`,
      done: (s) => ` The subtree under slot ${s.node} is a heap.`,
      built: (s, top) => s.total === 1 ? " With one key there is no parent to sink: slot 1 is a leaf, and a heap already."
        : ` The array is a heap now: Build is done, and the largest key, ${top}, is in slot 1.`,
    },
  },
  ko: {
    label: "힙 만들기",
    exercise: {
      tasks: { build: (n) => `키 ${n}개로 Build` },
      concepts: {
        compare: {
          question: () => "키 n개로 하는 Build와, 같은 키 n개를 빈 힙에 하나씩 삽입하는 것: 각각 비교를 많아야 몇 번 할까요?",
          choices: { linear: () => "Build는 많아야 2n번, 삽입은 Σ⌊log₂ i⌋번, 약 n log₂ n번까지", same: () => "둘 다 약 n log₂ n번",
                     reverse: () => "Build는 약 n log₂ n번, 삽입은 많아야 2n번" },
          why: () => "Build의 부모는 대부분 잎 가까이 있어 한두 단계만 내려가고, 한 단계에 비교가 둘입니다. 모두 2n번입니다. i번째 삽입의 키는 높이 전체, ⌊log₂ i⌋단계를 올라갈 수 있습니다.",
        },
      },
    },
    note: "MaxHeap::Build: 키를 순서대로 1번부터 n번 칸에 놓은 뒤, 마지막 부모부터 루트까지 각 부모를 내려 보냅니다.",
    transcriptNote: "Build는 아무것도 쓰지 않습니다.",
    codeNote: "이 페이지가 추적하는 키는 복사 비용이 싸지 않아서 SinkFrom은 단순한 반복문을 씁니다. MaxHeap<int>는 이동이 같은 더 빠른 반복문을 씁니다.",
    treeKind: "최대 힙", vectorKind: "배열", handLabel: "따로 둔 키",
    heapState: {
      building: { note: "아직 만드는 중", line: " · 아직 만드는 중", said: "아직 만드는 중: BuildSlots가 1번 칸까지 내려 보내기 전에는 배열이 힙이 아닐 수 있습니다." },
      built: { note: "완성: 힙", line: " · 이제 힙", said: "완성: 배열은 힙입니다." },
    },
    actions: { act: "만들기" },
    opBuild: (n) => `키 ${n}개로 힙 만들기`,
    boundName: { build: "Build" },
    rules: {
      build: { comparisonsRule: "키가 내려가는 한 단계에 둘, 부모 아래 단계를 모두 더해도 n보다 적음: 2n",
               copiesRule: "놓기 n, 부모마다 둘, 올라오기 많아야 n: 3n" },
    },
    phase: { lay: "키를 칸에 놓기", sink: "BuildSlots가 부모를 내려 보냄" },
    insertsRow: (n) => `같은 키를 하나씩 Insert ${n}회`,
    insertsBound: (i) => `하나씩 넣으면 i번째 키는 많아야 ⌊log₂ i⌋단계 올라갑니다. 비교 Σ⌊log₂ i⌋ = ${i.maxComparisons}번, 복사 Σ(⌊log₂ i⌋ + 1) = ${i.maxCopies}번입니다. ` +
      "차이는 키가 열두 개쯤부터 보이고 오름차순 키에서 가장 큽니다. 오름차순 키는 삽입할 때마다 루트까지 올라가지만, 힙 만들기에서는 칸의 절반이 내려갈 일 없는 잎입니다.",
    openInserts: "이 삽입을 힙 보기에서 열기",
    ascending: "오름차순 키 63개로 만들기",
    ask: {
      next: () => "차례입니다. BuildSlots가 다음에 내려 보낼 칸은 어디일까요? 그 칸을 누르세요.",
      sink: (q, kids) => kids.length === 1
        ? `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. 하나뿐인 자식 ${kids[0]}번 칸이 올라올까요, ${ko(q.key, "이", "가")} ${q.hole}번 칸에 머물까요? ${kids[0]}번이나 ${q.hole}번 칸을 누르세요.`
        : `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. ${kids[0]}번과 ${kids[1]}번 칸 중 어느 자식이 빈자리로 올라올까요, 아니면 ${ko(q.key, "이", "가")} ${q.hole}번 칸에 머물까요? 그 칸을 누르세요.`,
    },
    say: {
      startBuild: (s) => `${s.run ? "maxheap_walk의 키 10개" : `입력한 키 ${s.total}개`}로 MaxHeap::Build를 실행합니다. 키를 순서대로 1번부터 ${s.total}번 칸에 놓은 뒤, ${s.total < 2 ? "내려 보낼 부모는 없습니다" : `${Math.floor(s.total / 2)}번 칸부터 1번 칸까지 각 부모를 내려 보냅니다`}.`,
      layFirst: (s) => `Build는 키 ${s.total}개를 세어 용량에 맞는지 보고, 순서대로 칸에 놓습니다. ${ko(s.value, "이", "가")} 1번 칸에 들어갑니다.`,
      lay: (s) => `${ko(s.value, "이", "가")} ${s.to}번 칸에 들어갑니다.`,
      leaves: (s) => {
        const first = Math.floor(s.total / 2) + 1;
        const leaves = first === s.total ? `${first}번 칸은 잎입니다` : `${first}번부터 ${s.total}번 칸은 잎입니다`;
        return `키 ${s.total}개가 모두 들어갔고 count는 ${s.total}입니다. ${leaves}. 2·${first} = ${2 * first}${josa(2 * first, "이", "가")} ${s.total}${josa(s.total, "을", "를")} 넘으므로 자식이 없고, 키 하나는 이미 힙이라 할 일이 없습니다. BuildSlots는 마지막 부모인 ${s.total}/2 = ${s.node}번 칸부터 시작합니다. `;
      },
      next: (s) => `${s.node}번 칸 아래의 두 서브트리는 이제 힙입니다. BuildSlots가 ${s.node}번 칸을 내려 보냅니다. `,
      aside: (s) => `그 키 ${ko(s.value, "을", "를")} 따로 두고(x), ${s.node}번 칸은 빈자리가 됩니다.`,
      sinking: (s) => `${s.node}번 칸의 ${ko(s.key, "을", "를")} 내려 보내는 중: `,
      childrenEqual: (c) => `빈자리의 자식인 2·${c.hole} = ${c.child}번과 2·${c.hole}+1 = ${c.other}번 칸에 같은 키 ${c.childValue}${josa(c.childValue, "과", "와")} ${ko(c.otherValue, "이", "가")} 있습니다. 같은 두 자식 중에서는 왼쪽인 ${c.child}번 칸을 고릅니다.`,
      childrenOne: (c) => `빈자리의 자식은 2·${c.hole} = ${c.child}번 칸 하나뿐이며, ${ko(c.childValue, "을", "를")} 담고 있습니다.`,
      childrenTwo: (c) => `빈자리의 자식은 2·${c.hole} = ${c.children[0]}번과 2·${c.hole}+1 = ${c.children[1]}번 칸이며, ${c.child}번 칸의 ${ko(c.childValue, "이", "가")} ${c.other}번 칸의 ${c.otherValue}보다 큽니다.`,
      sink: (s) => `${ko(s.value, "이", "가")} ${s.key}보다 큽니다. ${ko(s.value, "은", "는")} ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
      restLeaf: (s) => `빈자리인 ${s.rest}번 칸은 자식이 없으므로(2·${s.rest} = ${ko(2 * s.rest, "이", "가")} ${s.total}보다 큼) ${ko(s.key, "은", "는")} 그 칸에 자리를 잡습니다.`,
      restEqual: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸에` : `${s.choice.child}번 칸에`} 같은 ${ko(s.choice.childValue, "이", "가")} 있습니다. 키는 자기보다 큰 자식 아래로만 내려가므로 ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      restSmaller: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸의` : `${s.choice.child}번 칸의`} ${ko(s.choice.childValue, "이", "가")} ${s.key}보다 작습니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      stayed: (s) => ` ${s.node}번 칸에 그대로 머뭅니다.`,
      done: (s) => ` ${s.node}번 칸 아래는 이제 힙입니다.`,
      built: (s, top) => s.total === 1 ? " 키가 하나뿐이라 내려 보낼 부모가 없습니다. 1번 칸은 잎이고 이미 힙입니다."
        : ` 이제 배열은 힙입니다. Build가 끝났고, 가장 큰 키 ${ko(top, "이", "가")} 1번 칸에 있습니다.`,
    },
  },
};
