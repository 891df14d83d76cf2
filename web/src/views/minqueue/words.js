// SPDX-License-Identifier: MIT
// The min-queue view's words in English and Korean.
import { enPlural, josa, keyList, ko } from "../../lang.js";
import { WORDS } from "../../words.js";

// Slots first to last, a heap of one slot said as one.
const span = (first, last) => first === last ? `slot ${first} alone` : `slots ${first} to ${last}`;
const koSpan = (first, last) => first === last ? `${first}번 칸 하나` : `${first}번부터 ${last}번 칸`;

export default {
  en: {
    label: "minqueue_drain",
    exercise: {
      tasks: { drain: (n) => `${n} keys made a min-queue, then popped` },
      concepts: {
        order: {
          question: () => "In what order does std::priority_queue<int, std::vector<int>, std::greater<int>> give its keys?",
          choices: { smallest: () => "Smallest first", largest: () => "Largest first, as every priority_queue does",
                     pushed: () => "In the order they were pushed" },
          why: () => "The adaptor keeps on top the key that comes last by its comparison: with std::less the largest, with std::greater the smallest. So it gives the smallest first.",
        },
      },
    },
    note: "std::priority_queue<int, std::vector<int>, std::greater<int>> as this page's standard library " +
      "(Emscripten's libc++) implements it: its vector is a heap whose root is slot 0, the children of slot i " +
      "being slots 2i+1 and 2i+2. greater turns it smallest-first. Its order of moves and its tie rules are that " +
      "library's, not the heap's.",
    transcriptNote: "What minqueue_drain has written by this step.",
    codeNote: "minqueue_drain's own main: the lit line is the library call that made the step.",
    treeKind: "Min-heap", vectorKind: "Vector", handLabel: "held aside",
    marks: { ...WORDS.en.marks, broken: "an edge that breaks the heap's order: the child is smaller (red zigzag)" },
    heapState: {
      note: {
        notYet: (n) => n === 0 ? "Not yet a heap" : `Not yet a heap: ${enPlural(n, "broken edge", "broken edges")}`,
        broken: (n) => `Not a heap for a moment: ${enPlural(n, "broken edge", "broken edges")}`,
        again: () => "A heap again", built: () => "A heap now",
      },
      said: {
        notYet: (n) => `Not yet a heap: ${n === 0 ? "the build has not finished" : `${enPlural(n, "edge breaks", "edges break")} the order`}`,
        broken: (n) => `Not a heap for a moment: ${enPlural(n, "edge breaks", "edges break")} the order`,
        again: () => "A heap again: no edge breaks the order",
        built: () => "A heap now: no edge breaks the order",
      },
      edge: (p, pv, c, cv) => `${pv} in slot ${p} above ${cv} in slot ${c}`,
      line: { notYet: " · not yet a heap", broken: " · not a heap for a moment", again: " · a heap again", built: " · a heap now" },
    },
    actions: { act: "Build and drain" }, opBuild: (n) => n === 12 ? "build from the twelve keys" : `build from ${enPlural(n, "key", "keys")}`, opPop: (k) => `pop the smallest, ${k}`,
    boundName: { build: "Building", pop: "pop" },
    // What bounds an operation's counts, and why.
    rules: {
      build: { comparisonsRule: "2n for make_heap", copiesRule: "n into the vector and 2n within make_heap, 3n" },
      pop: { comparisonsRule: "two a level, 2⌊log₂ n⌋", copiesRule: "three for the swap, ⌊log₂ n⌋ + 2 for the sift, ⌊log₂ n⌋ + 5" },
      popFloyd: { comparisonsRule: "one a level down and one a level up, 2⌊log₂ n⌋", copiesRule: "one a level down, one a level up and five more, 2⌊log₂ n⌋ + 5" },
    },
    phase: {
      construct: "the constructor copies the keys", makeHeap: "make_heap", swap: "pop_heap swaps",
      popSift: "pop_heap sifts down", popBack: "pop_back",
      popHole: "pop_heap sinks the hole", popFill: "pop_heap fills the hole", popUp: "pop_heap sifts up",
    },
    ask: {
      sift: (q, kids) => `Your turn: does ${q.key}, in slot ${q.node}, stay, or does one of its children, ${kids.map((k) => `slot ${k}`).join(" or ")}, move up in its place? Click slot ${q.node} to keep it, or the child that moves up.`,
      swap: () => "Your turn: pop_heap swaps the root with one other slot. Click it.",
      holeDown: (q, kids) => `Your turn: the hole at slot ${q.hole} sinks to its smaller child. Click the child that moves up, ${kids.map((k) => `slot ${k}`).join(" or ")}.`,
      up: (q) => `Your turn: does ${q.key}, in slot ${q.node}, climb past its parent, slot ${q.parent}, or stay? Click slot ${q.parent} if it climbs, or slot ${q.node} if it stays.`,
    },
    say: {
      startMinqueue: (s) => s.run ? "minqueue_drain builds its queue from twelve keys at once, then writes and pops the smallest until none is left."
        : `minqueue_drain's code on your ${enPlural(s.total, "key", "keys")}: it builds its queue from them at once, then writes and pops the smallest until none is left.`,
      copyFirst: (s) => `The constructor copies the ${s.total} keys into its vector in their order, then makes the vector a heap. ${s.value} goes into slot ${s.to}.`,
      copy: (s) => `${s.value} is copied into slot ${s.to}.`,
      makeHeapStart: (s) => `The keys are in; make_heap starts at slot ${s.node}, the parent of the last slot, ${s.count - 1}, and sifts each parent down, back to slot 0. `,
      popSiftStart: (s) => `Now pop_heap sifts slot 0 down, within ${span(0, s.count - 1)}. `,
      node: (s) => `Slot ${s.node} holds ${s.value}. `,
      siftOne: (c, hole) => hole === undefined ? `Its only child, slot ${c.child}, holds ${c.childValue}. `
        : `The hole at slot ${hole} has one child in the heap, slot ${c.child}, holding ${c.childValue}. `,
      siftTwo: (c, who) => `${who}: slot ${c.between.a.index} holds ${c.between.aValue}, slot ${c.between.b.index} holds ${c.between.bValue}; greater(${c.between.aValue}, ${c.between.bValue}) is ${c.between.result}, so ${c.equal ? `of two equal keys the left, slot ${c.child}, is taken` : `slot ${c.child}'s ${c.childValue} is the smaller`}. `,
      itsChildren: "Its children", holeChildren: (h) => `The children of the hole at slot ${h}`,
      staysBecause: (s, d) => `greater(${d.aValue}, ${d.bValue}) is true: ${d.bValue} is smaller than ${d.aValue}, so ${d.bValue} stays in slot ${s.node}.`,
      goesDown: (d) => `greater(${d.aValue}, ${d.bValue}) is false: ${d.aValue} is ${d.aValue === d.bValue ? `not larger than ${d.bValue} (an equal key does not stop it)` : `smaller than ${d.bValue}`}, so ${d.bValue} must go down. `,
      siftAside: (s) => `${s.value} is held aside, and slot ${s.node} is a hole.`,
      moveUpAgain: (d) => `greater(${d.aValue}, ${d.bValue}) is false: ${d.aValue} is ${d.aValue === d.bValue ? `not larger than ${d.bValue}, the key held aside (an equal key does not stop it)` : `smaller than ${d.bValue}, the key held aside`}, so ${d.aValue} moves up. `,
      siftMove: (s) => `${s.value} moves up from slot ${s.from} into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
      siftLeaf: (s) => `Slot ${s.rest} has no child in the heap: the key held aside, ${s.key}, is moved into the hole there.`,
      siftStops: (s, d) => `greater(${d.aValue}, ${d.bValue}) is true: ${d.aValue} is larger than ${d.bValue}, the key held aside, so ${d.bValue} stops: it is moved into the hole at slot ${s.rest}.`,
      built: (s) => ` The vector is now a heap: no key is larger than its children, and the smallest, ${s.slots[0]}, is in slot 0.`,
      write: (s) => `The queue is not empty, so the loop goes on: minqueue_drain writes the smallest key, pq.top(), which is ${s.value} in slot 0, and then calls pq.pop().`,
      sizeLine: () => "The queue is empty now, so the loop ends, and minqueue_drain writes its size, 0.",
      summary: (keys) => ` The keys left in this order: ${keyList(keys)}, smallest first, as each pop takes the smallest key left.`,
      swapOut: (s) => `pop calls pop_heap, which swaps the root with the last slot, ${s.past}, and leaves slot ${s.past} outside the heap, which is now ${span(0, s.count - 1)}. The swap first moves ${s.value} out of slot 0 and holds it aside.`,
      swapOnce: " This is the one swap a pop makes, three moves through a key held aside; the sift down after it moves a hole, one move a level, as make_heap's sift does.",
      swapNone: " This pop swaps nothing: it moves keys one at a time into the hole.",
      swapIn: (s) => `The last key, ${s.value}, moves from slot ${s.from} into the root, slot 0.`,
      swapBack: (s) => `${s.value} is moved into slot ${s.to}, past the heap, where pop_back will remove it.`,
      popBack: (s) => s.alone
        ? `With one key, pop_heap has nothing to swap or sift. pop_back removes slot 0, with ${s.value} in it: the queue is empty.`
        : `pop_back removes slot ${s.slot}, with ${s.value} in it: the vector holds ${s.count === 1 ? "1 key, which is the heap again" : `${enPlural(s.count, "key", "keys")}, all of them the heap again`}.`,
      // The newer libc++'s pop_heap (Floyd's): the hole sinks first, then the last key climbs.
      topAside: (s) => `pop calls pop_heap, which holds the root's key, ${s.value}, aside: slot 0 is a hole. This library first sinks the hole to the bottom, each time to the smaller child, comparing no key with ${s.value}; then the last key fills it.`,
      lastIn: (s) => `Slot ${s.to} has no child: the hole is at the bottom. The last key, ${s.value}, moves from slot ${s.from} into it, and slot ${s.from} is past the heap, which is now ${span(0, s.count - 1)}.`,
      upStays: (s) => `greater(${s.parentValue}, ${s.key}) is false: ${s.key}, in slot ${s.at}, is not smaller than its parent's ${s.parentValue}, so it stays where it is.`,
      upAside: (s) => `greater(${s.parentValue}, ${s.value}) is true: ${s.value}, in slot ${s.node}, is smaller than its parent's ${s.parentValue}, so it must climb. ${s.value} is held aside, and slot ${s.node} is a hole.`,
      upMove: (s, d) => `${d ? `greater(${d.aValue}, ${d.bValue}) is true: ${d.aValue} is larger than ${d.bValue}, the key held aside, so ${d.aValue} moves down. ` : ""}${s.value} moves down from slot ${s.from} into the hole at slot ${s.to}, and the hole climbs to slot ${s.from}.`,
      upBack: (s, d) => d ? `greater(${d.aValue}, ${d.bValue}) is false: ${d.aValue} is not larger than ${d.bValue}, the key held aside, so ${d.bValue} stops: it is moved into the hole at slot ${s.rest}.`
        : `The hole has reached the root: the key held aside, ${s.key}, is moved into slot 0.`,
    },
  },
  ko: {
    label: "minqueue_drain",
    exercise: {
      tasks: { drain: (n) => `키 ${n}개로 최소 큐를 만들고 모두 꺼내기` },
      concepts: {
        order: {
          question: () => "std::priority_queue<int, std::vector<int>, std::greater<int>>는 키를 어떤 순서로 내줄까요?",
          choices: { smallest: () => "작은 것부터", largest: () => "큰 것부터, 모든 priority_queue처럼",
                     pushed: () => "넣은 순서대로" },
          why: () => "이 어댑터는 비교로 보아 맨 뒤에 오는 키를 맨 위에 둡니다. std::less면 가장 큰 키, std::greater면 가장 작은 키입니다. 그래서 작은 것부터 내줍니다.",
        },
      },
    },
    note: "이 페이지의 표준 라이브러리(Emscripten의 libc++)가 구현한 " +
      "std::priority_queue<int, std::vector<int>, std::greater<int>>입니다. 그 vector는 루트가 0번 칸인 힙이며, " +
      "i번 칸의 자식은 2i+1번과 2i+2번 칸입니다. greater 때문에 가장 작은 키가 먼저 나옵니다. 이동 순서와 같은 " +
      "키를 다루는 규칙은 힙의 것이 아니라 그 라이브러리의 것입니다.",
    transcriptNote: "이 단계까지 minqueue_drain이 쓴 내용입니다.",
    codeNote: "minqueue_drain의 main입니다. 불이 켜진 줄은 이 단계를 만든 라이브러리 호출입니다.",
    treeKind: "최소 힙", vectorKind: "vector", handLabel: "따로 둔 키",
    marks: { ...WORDS.ko.marks, broken: "힙의 순서를 어기는 간선: 자식이 부모보다 작음 (빨간 지그재그)" },
    heapState: {
      note: {
        notYet: (n) => n === 0 ? "아직 힙이 아님" : `아직 힙이 아님: 어긋난 간선 ${n}개`,
        broken: (n) => `잠시 힙이 아님: 어긋난 간선 ${n}개`,
        again: () => "다시 힙", built: () => "이제 힙",
      },
      said: {
        notYet: (n) => `아직 힙이 아닙니다: ${n === 0 ? "만들기가 끝나지 않았습니다" : `순서를 어기는 간선 ${n}개`}`,
        broken: (n) => `잠시 힙이 아닙니다: 순서를 어기는 간선 ${n}개`,
        again: () => "다시 힙입니다: 순서를 어기는 간선이 없습니다",
        built: () => "이제 힙입니다: 순서를 어기는 간선이 없습니다",
      },
      edge: (p, pv, c, cv) => `${p}번 칸의 ${pv} 아래 ${c}번 칸에 더 작은 ${cv}`,
      line: { notYet: " · 아직 힙이 아님", broken: " · 잠시 힙이 아님", again: " · 다시 힙", built: " · 이제 힙" },
    },
    actions: { act: "만들고 비우기" }, opBuild: (n) => n === 12 ? "키 열두 개로 만들기" : `키 ${n}개로 만들기`, opPop: (k) => `최솟값 ${k} 꺼내기`,
    boundName: { build: "만들기", pop: "pop" },
    // What bounds an operation's counts, and why.
    rules: {
      build: { comparisonsRule: "make_heap에서 2n", copiesRule: "vector에 n, make_heap에서 2n, 모두 3n" },
      pop: { comparisonsRule: "한 단계에 둘, 2⌊log₂ n⌋", copiesRule: "맞바꾸기에 셋, 내려 보내기에 ⌊log₂ n⌋ + 2, 모두 ⌊log₂ n⌋ + 5" },
      popFloyd: { comparisonsRule: "내려갈 때 한 단계에 하나, 올라갈 때 한 단계에 하나, 2⌊log₂ n⌋", copiesRule: "내려갈 때 한 단계에 하나, 올라갈 때 한 단계에 하나와 다섯 더, 2⌊log₂ n⌋ + 5" },
    },
    phase: {
      construct: "생성자가 키를 복사", makeHeap: "make_heap", swap: "pop_heap의 맞바꾸기",
      popSift: "pop_heap의 내려 보내기", popBack: "pop_back",
      popHole: "pop_heap의 빈자리 내리기", popFill: "pop_heap의 빈자리 채우기", popUp: "pop_heap의 올려 보내기",
    },
    ask: {
      sift: (q, kids) => `차례입니다. ${q.node}번 칸의 ${ko(q.key, "이", "가")} 그대로 있을까요, 아니면 자식 ${kids.map((k) => `${k}번`).join("이나 ")} 칸 중 하나가 그 자리로 올라올까요? 그대로면 ${q.node}번 칸을, 아니면 올라오는 자식을 누르세요.`,
      swap: () => "차례입니다. pop_heap은 루트를 다른 한 칸과 맞바꿉니다. 그 칸을 누르세요.",
      holeDown: (q, kids) => `차례입니다. ${q.hole}번 칸의 빈자리가 더 작은 자식 쪽으로 내려갑니다. 올라오는 자식, ${kids.map((k) => `${k}번`).join("이나 ")} 칸을 누르세요.`,
      up: (q) => `차례입니다. ${q.node}번 칸의 ${ko(q.key, "이", "가")} 부모인 ${q.parent}번 칸을 지나 올라갈까요, 그대로 있을까요? 올라가면 ${q.parent}번 칸을, 그대로면 ${q.node}번 칸을 누르세요.`,
    },
    say: {
      startMinqueue: (s) => s.run ? "minqueue_drain은 키 열두 개로 큐를 한 번에 만든 뒤, 남은 키가 없을 때까지 가장 작은 키를 쓰고 꺼냅니다."
        : `입력한 키 ${s.total}개로 minqueue_drain의 코드를 실행합니다. 키로 큐를 한 번에 만든 뒤, 남은 키가 없을 때까지 가장 작은 키를 쓰고 꺼냅니다.`,
      copyFirst: (s) => `생성자는 키 ${s.total}개를 순서대로 vector에 복사한 다음 vector를 힙으로 만듭니다. ${ko(s.value, "이", "가")} ${s.to}번 칸에 들어갑니다.`,
      copy: (s) => `${ko(s.value, "이", "가")} ${s.to}번 칸에 복사됩니다.`,
      makeHeapStart: (s) => `키가 다 들어왔습니다. make_heap은 마지막 칸 ${s.count - 1}번의 부모인 ${s.node}번 칸에서 시작해, 0번 칸까지 거슬러 가며 부모마다 아래로 내려 보냅니다. `,
      popSiftStart: (s) => `이제 pop_heap이 ${koSpan(0, s.count - 1)} 안에서 0번 칸을 내려 보냅니다. `,
      node: (s) => `${s.node}번 칸에 ${ko(s.value, "이", "가")} 있습니다. `,
      siftOne: (c, hole) => hole === undefined ? `하나뿐인 자식 ${c.child}번 칸에는 ${ko(c.childValue, "이", "가")} 있습니다. `
        : `빈자리 ${hole}번 칸의 힙 안 자식은 ${c.child}번 칸 하나뿐이며, ${ko(c.childValue, "이", "가")} 있습니다. `,
      siftTwo: (c, who) => `${who} ${c.between.a.index}번 칸에는 ${c.between.aValue}, ${c.between.b.index}번 칸에는 ${ko(c.between.bValue, "이", "가")} 있고, greater(${c.between.aValue}, ${c.between.bValue})는 ${c.between.result ? "참" : "거짓"}이므로 ${c.equal ? `같은 두 키 중 왼쪽인 ${c.child}번 칸을 고릅니다` : `더 작은 것은 ${c.child}번 칸의 ${c.childValue}입니다`}. `,
      itsChildren: "자식 중", holeChildren: (h) => `빈자리 ${h}번 칸의 자식 중`,
      staysBecause: (s, d) => `greater(${d.aValue}, ${d.bValue})는 참입니다. ${ko(d.bValue, "이", "가")} ${d.aValue}보다 작으므로 ${ko(d.bValue, "은", "는")} ${s.node}번 칸에 그대로 있습니다.`,
      goesDown: (d) => `greater(${d.aValue}, ${d.bValue})는 거짓입니다. ${ko(d.aValue, "이", "가")} ${d.aValue === d.bValue ? `${d.bValue}보다 크지 않으므로(같은 키는 멈추게 하지 못합니다)` : `${d.bValue}보다 작으므로`} ${ko(d.bValue, "은", "는")} 내려가야 합니다. `,
      siftAside: (s) => `${ko(s.value, "을", "를")} 따로 두고, ${s.node}번 칸은 빈자리가 됩니다.`,
      moveUpAgain: (d) => `greater(${d.aValue}, ${d.bValue})는 거짓입니다. ${ko(d.aValue, "이", "가")} 따로 둔 키 ${d.bValue}보다 ${d.aValue === d.bValue ? "크지 않으므로(같은 키는 멈추게 하지 못합니다)" : "작으므로"} ${ko(d.aValue, "이", "가")} 올라갑니다. `,
      siftMove: (s) => `${ko(s.value, "이", "가")} ${s.from}번 칸에서 ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
      siftLeaf: (s) => `${s.rest}번 칸에는 힙 안의 자식이 없습니다. 따로 둔 키 ${ko(s.key, "이", "가")} 그 빈자리로 옮겨집니다.`,
      siftStops: (s, d) => `greater(${d.aValue}, ${d.bValue})는 참입니다. ${ko(d.aValue, "이", "가")} 따로 둔 키 ${d.bValue}보다 크므로 ${ko(d.bValue, "은", "는")} 멈추고, ${s.rest}번 칸의 빈자리로 옮겨집니다.`,
      built: (s) => ` 이제 vector는 힙입니다. 어느 키도 자식보다 크지 않으며, 가장 작은 ${ko(s.slots[0], "이", "가")} 0번 칸에 있습니다.`,
      write: (s) => `큐가 비어 있지 않으므로 반복이 계속됩니다. minqueue_drain은 가장 작은 키 pq.top(), 곧 0번 칸의 ${ko(s.value, "을", "를")} 쓰고 pq.pop()을 호출합니다.`,
      sizeLine: () => "이제 큐가 비었으므로 반복이 끝나고, minqueue_drain은 크기 0을 씁니다.",
      summary: (keys) => ` 키가 떠난 순서: ${keyList(keys)}. pop이 매번 남은 가장 작은 키를 꺼내므로 작은 것부터입니다.`,
      swapOut: (s) => `pop은 pop_heap을 호출하고, pop_heap은 루트를 마지막 칸인 ${s.past}번 칸과 맞바꾼 뒤 ${s.past}번 칸을 힙 밖에 둡니다. 힙은 이제 ${koSpan(0, s.count - 1)}입니다. 맞바꾸기는 먼저 ${ko(s.value, "을", "를")} 0번 칸에서 옮겨 따로 둡니다.`,
      swapOnce: " pop이 맞바꾸는 곳은 여기 한 곳뿐이며, 따로 둔 키를 거쳐 세 번 옮깁니다. 이어지는 내려 보내기는 make_heap에서처럼 빈자리를 한 단계에 한 번씩 옮깁니다.",
      swapNone: " 이 pop은 아무것도 맞바꾸지 않고, 키를 하나씩 빈자리로 옮깁니다.",
      swapIn: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 루트인 0번 칸으로 옮겨집니다.`,
      swapBack: (s) => `${ko(s.value, "이", "가")} 힙 밖인 ${s.to}번 칸으로 옮겨집니다. pop_back이 그것을 없앨 것입니다.`,
      popBack: (s) => s.alone
        ? `키가 하나뿐이면 pop_heap은 맞바꾸거나 내려 보낼 것이 없습니다. pop_back이 ${ko(s.value, "이", "가")} 든 0번 칸을 없애고, 큐는 비었습니다.`
        : `pop_back이 ${ko(s.value, "이", "가")} 든 ${s.slot}번 칸을 없앱니다. vector에는 ${s.count === 1 ? "키 1개가 남고, 그 하나가 다시 힙입니다" : `키 ${s.count}개가 남고, 모두 다시 힙입니다`}.`,
      // 새 libc++의 pop_heap(Floyd의 방법): 빈자리를 먼저 내리고, 마지막 키를 올려 보냅니다.
      topAside: (s) => `pop은 pop_heap을 호출하고, pop_heap은 루트의 키 ${ko(s.value, "을", "를")} 따로 둡니다. 0번 칸은 빈자리가 됩니다. 이 라이브러리는 먼저 빈자리를 맨 아래까지, 매번 더 작은 자식 쪽으로 내리며, 어느 키도 ${s.value}${josa(s.value, "과", "와")} 비교하지 않습니다. 그런 다음 마지막 키가 그 빈자리를 채웁니다.`,
      lastIn: (s) => `${s.to}번 칸에는 자식이 없으므로 빈자리가 맨 아래에 이르렀습니다. 마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 그 빈자리로 옮겨지고, ${s.from}번 칸은 힙 밖이 됩니다. 힙은 이제 ${koSpan(0, s.count - 1)}입니다.`,
      upStays: (s) => `greater(${s.parentValue}, ${s.key})는 거짓입니다. ${s.at}번 칸의 ${ko(s.key, "은", "는")} 부모의 ${s.parentValue}보다 작지 않으므로 그대로 있습니다.`,
      upAside: (s) => `greater(${s.parentValue}, ${s.value})는 참입니다. ${s.node}번 칸의 ${ko(s.value, "이", "가")} 부모의 ${s.parentValue}보다 작으므로 올라가야 합니다. ${ko(s.value, "을", "를")} 따로 두고, ${s.node}번 칸은 빈자리가 됩니다.`,
      upMove: (s, d) => `${d ? `greater(${d.aValue}, ${d.bValue})는 참입니다. ${ko(d.aValue, "이", "가")} 따로 둔 키 ${d.bValue}보다 크므로 ${ko(d.aValue, "이", "가")} 내려갑니다. ` : ""}${ko(s.value, "이", "가")} ${s.from}번 칸에서 ${s.to}번 칸의 빈자리로 내려가고, 빈자리는 ${s.from}번 칸으로 올라갑니다.`,
      upBack: (s, d) => d ? `greater(${d.aValue}, ${d.bValue})는 거짓입니다. ${ko(d.aValue, "이", "가")} 따로 둔 키 ${d.bValue}보다 크지 않으므로 ${ko(d.bValue, "은", "는")} 멈추고, ${s.rest}번 칸의 빈자리로 옮겨집니다.`
        : `빈자리가 루트에 이르렀습니다. 따로 둔 키 ${ko(s.key, "이", "가")} 0번 칸으로 옮겨집니다.`,
    },
  },
};
