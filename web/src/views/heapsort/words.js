// SPDX-License-Identifier: MIT
// The heapsort view's words in English and Korean.
import { enPlural, keyList, ko } from "../../lang.js";
import { WORDS } from "../../words.js";

// The sorted part is no part of the heap's tree: a screen reader hears it after the tree, apart.
const treeNameOf = (lang) => (t) => {
  const sorted = t.slots.filter((s) => s.state === "sorted");
  const heap = WORDS[lang].treeName({ ...t, slots: t.slots.filter((s) => s.state !== "sorted") });
  return sorted.length ? `${heap} ${words[lang].sortedPart(sorted)}` : heap;
};

const words = {
  en: {
    label: "Heapsort",
    exercise: {
      tasks: { sort: (n) => `HeapSort of ${n} keys` },
      concepts: {
        stable: {
          question: () => "Is HeapSort stable: do equal keys always keep the order they came in?",
          choices: { no: () => "No: equal keys can end in the other order", yes: () => "Yes: equal keys keep their order",
                     pairs: () => "Yes, unless three or more keys are equal" },
          why: () => "No. Each round moves the root's key to the end, past keys equal to it: sorting 5 5 ends with the second 5 first.",
        },
      },
    },
    note: "HeapSort sorts an array in place: slot 1 is its first key, and the children of slot i are slots 2i and 2i+1. " +
      "It builds a max-heap of all the keys, then each round moves the largest key of the heap to the slot just before the sorted part.",
    transcriptNote: "HeapSort writes nothing: the array is its whole result.",
    codeNote: "The page's traced key is not cheap to copy, so the heap runs these plain loops for it. " +
      "HeapSort on int keys takes faster loops with the same moves.",
    treeKind: "Max-heap", handLabel: "end", leftHeap: "x, the largest",
    marks: { ...WORDS.en.marks, sorted: "the sorted part, past the heap: square, no edge (array: thick top bar, a bar at its left end)",
             left: "x, the largest key, beside the root (two dashed rings)", hand: "end, the key to place again, beside the root (orange)" },
    cellState: { ...WORDS.en.cellState, sorted: "sorted" },
    treeName: treeNameOf("en"),
    sortedPart: (slots) => `Sorted, ${slots.length === 1 ? `slot ${slots[0].slot}` : `slots ${slots[0].slot} to ${slots.at(-1).slot}`}: ${slots.map((s) => s.key).join(", ")}.`,
    actions: { act: "Sort" }, opBuild: (n) => `build a heap of ${enPlural(n, "key", "keys")}`, opRound: (m) => `round m = ${m}`,
    boundName: { build: "BuildSlots", round: "A round" },
    rules: {
      build: { comparisonsRule: "two for each level each parent sinks, 2n in all", copiesRule: "two for each parent and one for each level it sinks, 2n" },
      round: { comparisonsRule: "two a level of the heap of n = m − 1, 2⌊log₂ n⌋", copiesRule: "one a level and four more (x, end, and storing both), ⌊log₂ n⌋ + 4" },
    },
    phase: { build: "the build", round: "a round" },
    ask: {
      top: () => "Your turn: the round takes the largest key of the heap, x. Click the slot it is in.",
      end: () => "Your turn: the heap is about to give up its last slot, m. Which key must be placed again? Click its slot.",
    },
    say: {
      sortStart: (s) => s.count === 1 ? "Your one key lies in slot 1: a single key is sorted already, and HeapSort moves nothing."
        : `${s.run ? "maxheap_walk's ten keys" : `Your ${s.count} keys`} lie in slots 1 to ${s.count} in the order given. HeapSort first makes them a max-heap, then takes the largest out ${s.count - 1 === 1 ? "once" : `${s.count - 1} times`}.`,
      buildFirst: (s) => `The build starts at the last parent, slot ⌊${s.count}/2⌋ = ${s.parents}: slots ${s.parents + 1} to ${s.count} have no child (2i > ${s.count}), and a leaf alone is already a heap, so they need nothing. Each parent, down to slot 1, sinks into the heaps below it. `,
      buildAside: (s) => `BuildSlots copies slot ${s.node}'s key, ${s.value}, aside as x: slot ${s.node} is the hole it sinks from.`,
      stayedParent: () => " It stays in its own slot.",
      built: (s) => ` Every parent is sunk: the array is a max-heap, its largest key, ${s.slots[1]}, in slot 1.`,
      top: (s) => `Round m = ${s.boundary}: x copies the root's key, ${s.value}, the largest in the heap of slots 1 to ${s.boundary}. Slot 1 is the hole.`,
      end: (s) => `end copies slot m = ${s.from}'s key, ${s.value}, and the heap shrinks to ${s.count === 1 ? "slot 1 alone" : `slots 1 to ${s.count}`}: slot ${s.from} is past it now. ${s.value} must be placed again, from the hole at the root down.`,
      placeAlone: (s) => `The heap is slot 1 alone (2·1 = 2 is past m − 1 = 1): end, ${s.key}, comes to rest in slot 1.`,
      store: (s) => s.to === s.n
        ? `x, ${s.value}, is stored in slot m = ${s.to}, the array's last. Why there: no key is larger than the heap's largest, and the heap has just given up slot ${s.to}. The sorted part starts: slot ${s.to} alone.`
        : `x, ${s.value}, is stored in slot m = ${s.to}. Why there: ${s.value} is the largest key of the heap, no larger than any key already sorted, and the heap has just given up slot ${s.to}, the one right before the sorted part. The sorted part is now slots ${s.to} to ${s.n}.`,
      done: (s) => `x, ${s.value}, is stored in slot m = ${s.to}, and the sort is done.`,
      summary: (keys, n) => ` The keys are ascending in slots 1 to ${n}: ${keyList(keys)}.`,
      unstable: ([a, b], more) => ` HeapSort is not stable: ${a} came in after ${b} but now stands before it${more ? `, and equal keys of ${enPlural(more, "more value", "more values")} changed their order too` : ""}.`,
      keptByChance: ([a, b], others) => ` HeapSort is not stable: here the equal keys ${a} and ${b}${others ? ", and the others," : ""} kept the order they came in only by chance.`,
      noTies: " HeapSort is not stable, but no two keys here are equal to show it.",
      unstableLink: "Sort 5 5 to see 5ᵇ end before 5ᵃ.",
    },
  },
  ko: {
    label: "힙 정렬",
    exercise: {
      tasks: { sort: (n) => `키 ${n}개의 HeapSort` },
      concepts: {
        stable: {
          question: () => "HeapSort는 안정 정렬일까요? 같은 키가 언제나 들어온 순서를 지킬까요?",
          choices: { no: () => "아닙니다. 같은 키의 순서가 바뀔 수 있습니다", yes: () => "그렇습니다. 같은 키는 순서를 지킵니다",
                     pairs: () => "같은 키가 셋 이상이 아니면 그렇습니다" },
          why: () => "아닙니다. 매 회차 루트의 키를 끝으로 옮기면서 같은 키를 건너뜁니다. 5 5를 정렬하면 두 번째 5가 앞에 섭니다.",
        },
      },
    },
    note: "HeapSort는 배열을 제자리에서 정렬합니다. 1번 칸이 첫 키이고, i번 칸의 자식은 2i번과 2i+1번 칸입니다. " +
      "모든 키로 최대 힙을 만든 뒤, 매 회차 힙의 가장 큰 키를 정렬된 부분 바로 앞 칸으로 옮깁니다.",
    transcriptNote: "HeapSort는 아무것도 쓰지 않습니다. 배열이 결과의 전부입니다.",
    codeNote: "이 페이지가 추적하는 키는 복사 비용이 싸지 않아서, 힙은 이 단순한 반복문을 씁니다. " +
      "int 키의 HeapSort는 이동이 같은 더 빠른 반복문을 씁니다.",
    treeKind: "최대 힙", handLabel: "end", leftHeap: "x, 최댓값",
    marks: { ...WORDS.ko.marks, sorted: "힙 밖의 정렬된 부분: 네모, 간선 없음 (배열: 위쪽 굵은 막대, 왼쪽 끝에 막대)",
             left: "루트 옆: 가장 큰 키 x (이중 점선 테두리)", hand: "루트 옆: 다시 놓을 키 end (주황)" },
    cellState: { ...WORDS.ko.cellState, sorted: "정렬됨" },
    treeName: treeNameOf("ko"),
    sortedPart: (slots) => `정렬됨, ${slots.length === 1 ? `${slots[0].slot}번 칸` : `${slots[0].slot}번부터 ${slots.at(-1).slot}번 칸`}: ${slots.map((s) => s.key).join(", ")}.`,
    actions: { act: "정렬" }, opBuild: (n) => `키 ${n}개로 힙 만들기`, opRound: (m) => `회차 m = ${m}`,
    boundName: { build: "BuildSlots", round: "한 회차" },
    rules: {
      build: { comparisonsRule: "부모마다 내려가는 단계당 둘, 모두 2n", copiesRule: "부모마다 둘과 내려가는 단계당 하나, 2n" },
      round: { comparisonsRule: "n = m − 1인 힙의 한 단계에 둘, 2⌊log₂ n⌋", copiesRule: "한 단계에 하나와 넷 더(x, end, 둘을 저장), ⌊log₂ n⌋ + 4" },
    },
    phase: { build: "힙 만들기", round: "한 회차" },
    ask: {
      top: () => "차례입니다. 이 회차는 힙의 가장 큰 키 x를 꺼냅니다. 그 키가 있는 칸을 누르세요.",
      end: () => "차례입니다. 힙이 곧 마지막 칸 m을 내줍니다. 어느 키를 다시 놓아야 할까요? 그 칸을 누르세요.",
    },
    say: {
      sortStart: (s) => s.count === 1 ? "입력한 키 하나가 1번 칸에 있습니다. 키 하나는 이미 정렬되어 있으므로 HeapSort는 아무것도 옮기지 않습니다."
        : `${s.run ? "maxheap_walk의 키 열 개가" : `입력한 키 ${s.count}개가`} 주어진 순서대로 1번부터 ${s.count}번 칸에 있습니다. HeapSort는 먼저 이 키들로 최대 힙을 만든 뒤, 가장 큰 키를 ${s.count - 1}회 꺼냅니다.`,
      buildFirst: (s) => `힙 만들기는 마지막 부모인 ⌊${s.count}/2⌋ = ${s.parents}번 칸에서 시작합니다. ${s.parents + 1}번부터 ${s.count}번 칸은 자식이 없고(2i > ${s.count}), 잎 하나는 그대로 힙이므로 할 일이 없습니다. 부모를 하나씩 1번 칸까지 거슬러 가며 아래의 힙 속으로 내려 보냅니다. `,
      buildAside: (s) => `BuildSlots가 ${s.node}번 칸의 키 ${ko(s.value, "을", "를")} x로 따로 복사합니다. ${s.node}번 칸은 내려가기 시작하는 빈자리입니다.`,
      stayedParent: () => " 제 칸에 그대로 있습니다.",
      built: (s) => ` 모든 부모가 내려갔습니다. 배열은 최대 힙이며, 가장 큰 키 ${ko(s.slots[1], "이", "가")} 1번 칸에 있습니다.`,
      top: (s) => `회차 m = ${s.boundary}: x가 루트의 키 ${ko(s.value, "을", "를")} 복사합니다. 1번부터 ${s.boundary}번 칸의 힙에서 가장 큰 키입니다. 1번 칸은 빈자리입니다.`,
      end: (s) => `end가 m = ${s.from}번 칸의 키 ${ko(s.value, "을", "를")} 복사하고, 힙은 ${s.count === 1 ? "1번 칸 하나로" : `1번부터 ${s.count}번 칸으로`} 줄어듭니다. ${s.from}번 칸은 이제 힙 밖입니다. ${ko(s.value, "은", "는")} 루트의 빈자리에서부터 다시 놓여야 합니다.`,
      placeAlone: (s) => `힙은 1번 칸 하나뿐입니다(2·1 = 2가 m − 1 = 1보다 큼). end인 ${ko(s.key, "이", "가")} 1번 칸에 자리를 잡습니다.`,
      store: (s) => s.to === s.n
        ? `x인 ${ko(s.value, "이", "가")} 배열의 마지막인 m = ${s.to}번 칸에 저장됩니다. 왜 그 칸일까요? 힙의 가장 큰 키보다 큰 키는 없고, 힙이 방금 ${s.to}번 칸을 내주었기 때문입니다. 정렬된 부분이 ${s.to}번 칸 하나로 시작됩니다.`
        : `x인 ${ko(s.value, "이", "가")} m = ${s.to}번 칸에 저장됩니다. 왜 그 칸일까요? ${ko(s.value, "은", "는")} 힙에서 가장 크고 이미 정렬된 어느 키보다도 크지 않으며, 힙이 방금 정렬된 부분 바로 앞인 ${s.to}번 칸을 내주었기 때문입니다. 정렬된 부분은 이제 ${s.to}번부터 ${s.n}번 칸입니다.`,
      done: (s) => `x인 ${ko(s.value, "이", "가")} ${s.to}번 칸에 저장되어 정렬이 끝났습니다.`,
      summary: (keys, n) => ` 키가 1번부터 ${n}번 칸까지 오름차순입니다: ${keyList(keys)}.`,
      unstable: ([a, b], more) => ` HeapSort는 안정 정렬이 아닙니다. ${ko(a, "은", "는")} ${b}보다 늦게 들어왔지만 이제 그 앞에 있습니다${more ? `. 다른 값 ${more}개에서도 마찬가지입니다` : ""}.`,
      keptByChance: ([a, b], others) => ` HeapSort는 안정 정렬이 아닙니다. 같은 키 ${a}, ${b}${others ? " 등" : ""}의 순서가 들어온 그대로인 것은 우연일 뿐입니다.`,
      noTies: " HeapSort는 안정 정렬이 아니지만, 여기에는 같은 키가 없어서 드러나지 않습니다.",
      unstableLink: "5 5를 정렬하면 5ᵇ가 5ᵃ 앞에 옵니다.",
    },
  },
};

export default words;
