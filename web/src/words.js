// SPDX-License-Identifier: MIT
// The page's words in both languages: labels, and the sentence of each step.
"use strict";

// --- Words ---------------------------------------------------------------------

const WORDS = {
  en: {
    title: "Heap stepper",
    intro: "Every move below is made by the real code: the heap of maxheap_walk (heap/max_heap.h) and the " +
      "standard priority_queue of minqueue_drain, compiled to WebAssembly, report each key they copy and each " +
      "comparison they make.",
    viewHeap: "maxheap_walk", viewMinqueue: "minqueue_drain",
    noteHeap: "A max-heap in an array whose root is slot 1: the children of slot i are slots 2i and 2i+1.",
    noteMinqueue: "std::priority_queue<int, std::vector<int>, std::greater<int>> as this page's standard " +
      "library (Emscripten's libc++) implements it: its vector is a heap whose root is slot 0, the children of " +
      "slot i being slots 2i+1 and 2i+2, where maxheap_walk's are 2i and 2i+1 below a root in slot 1. Its " +
      "order of moves and its tie rules are that library's, not the heap's.",
    first: "First step", prevOp: "Previous operation", prev: "Previous step", play: "Play", pause: "Pause",
    next: "Next step", nextOp: "Next operation", last: "Last step", speed: "Speed",
    keysHint: "Keys: ← and → step, Shift with an arrow moves by operation, Home and End go to the first and " +
      "last step, Space plays and pauses.",
    tree: "Tree", array: "Array", transcriptRegion: "Transcript", glossRegion: "English gloss",
    inputTitle: "Your own keys",
    keys: "Keys", insert: "Insert", remove: "Remove largest", capacity: "Capacity", reset: "Reset",
    keysHelp: "Integers from −2147483648 to 2147483647, separated by commas, spaces or line ends (Shift and " +
      "Enter); each is inserted as one operation, after the current step's. Enter inserts them.",
    capacityHelp: "1 to 63, so that the tree fits. Reset starts an empty heap of this capacity.",
    transcriptTitle: "What the program writes",
    transcriptNoteHeap: "What maxheap_walk would have written for the operations so far: its Korean captions " +
      "(EUC-KR bytes, shown decoded) and the heap's own messages, with the same spaces and line ends.",
    transcriptNoteMinqueue: "What minqueue_drain writes for the removals so far.",
    transcriptHeading: "Transcript", glossHeading: "English gloss",
    stepLine: (s, n, o, m, what) => o === 0 ? `Step ${s} of ${n} · before the first of ${m} operations`
      : `Step ${s} of ${n} · operation ${o} of ${m}: ${what}`,
    opInsert: (k) => `Insert ${k}`, opRemove: "remove the largest", opBuild: "build from the twelve keys",
    opPop: "pop the smallest",
    legend: {
      traveller: "the key in motion (orange, thick ring)",
      moved: "a key it passed, moved one level (light yellow)",
      stayed: "put in place without climbing or sinking (light blue, double ring)",
      hole: "the hole: a slot waiting for a key (dashed)",
      path: "the path taken (blue)",
      left: "the key that left, beside the root (dashed ring)",
      vacated: "a slot now past the end (grey, dashed)",
      zero: "slot 0, never used",
    },
    inHand: "in hand", leftHeap: "left",
    errors: {
      empty: "Type at least one key.",
      notInteger: (t) => `“${t}” is not an integer.`,
      range: (t) => `${t} lies outside −2147483648 to 2147483647.`,
      capacity: (t) => `Capacity “${t}” is not a whole number from 1 to 63.`,
    },
    dropped: (keys) => `Heap Full: the heap was full, and ${keys.join(", ")} ${keys.length === 1 ? "was" : "were"} dropped.`,
  },
  ko: {
    title: "힙 단계별 보기",
    intro: "아래의 모든 이동은 실제 코드가 합니다. maxheap_walk의 힙(heap/max_heap.h)과 minqueue_drain의 " +
      "표준 priority_queue를 WebAssembly로 컴파일하여, 키를 복사하거나 비교할 때마다 알려 줍니다.",
    viewHeap: "maxheap_walk", viewMinqueue: "minqueue_drain",
    noteHeap: "루트가 1번 칸인 배열에 담긴 최대 힙입니다. i번 칸의 자식은 2i번과 2i+1번 칸입니다.",
    noteMinqueue: "이 페이지의 표준 라이브러리(Emscripten의 libc++)가 구현한 " +
      "std::priority_queue<int, std::vector<int>, std::greater<int>>입니다. 그 vector는 루트가 0번 칸인 " +
      "힙이며, i번 칸의 자식은 2i+1번과 2i+2번 칸입니다(루트가 1번 칸인 maxheap_walk에서는 2i번과 2i+1번). " +
      "이동 순서와 같은 키를 다루는 규칙은 힙의 것이 아니라 그 라이브러리의 것입니다.",
    first: "첫 단계", prevOp: "이전 연산", prev: "이전 단계", play: "재생", pause: "일시정지",
    next: "다음 단계", nextOp: "다음 연산", last: "마지막 단계", speed: "속도",
    keysHint: "키보드: ←와 →는 한 단계씩, Shift와 화살표는 연산 단위로, Home과 End는 첫 단계와 마지막 " +
      "단계로, 스페이스는 재생과 일시정지입니다.",
    tree: "트리", array: "배열", transcriptRegion: "출력", glossRegion: "영어 풀이",
    inputTitle: "직접 넣어 보기",
    keys: "키", insert: "삽입", remove: "최댓값 삭제", capacity: "용량", reset: "초기화",
    keysHelp: "−2147483648부터 2147483647까지의 정수를 쉼표, 공백, 줄바꿈(Shift와 Enter)으로 구분합니다. " +
      "키마다 하나의 연산으로, 현재 단계의 연산 뒤에 삽입됩니다. Enter를 누르면 삽입합니다.",
    capacityHelp: "트리가 화면에 들어가도록 1부터 63까지입니다. 초기화하면 이 용량의 빈 힙으로 시작합니다.",
    transcriptTitle: "프로그램의 출력",
    transcriptNoteHeap: "지금까지의 연산에 대해 maxheap_walk가 썼을 내용입니다. 한국어 캡션(EUC-KR 바이트를 " +
      "디코딩하여 표시)과 힙이 직접 쓰는 메시지를, 공백과 줄바꿈까지 그대로 보여 줍니다.",
    transcriptNoteMinqueue: "지금까지 꺼낸 키에 대해 minqueue_drain이 쓰는 내용입니다.",
    transcriptHeading: "출력", glossHeading: "영어 풀이 (English gloss)",
    stepLine: (s, n, o, m, what) => o === 0 ? `${n}단계 중 ${s}단계 · 연산 ${m}개를 시작하기 전`
      : `${n}단계 중 ${s}단계 · 연산 ${m}개 중 ${o}번째: ${what}`,
    opInsert: (k) => `${k} 삽입`, opRemove: "최댓값 삭제", opBuild: "열두 키로 만들기", opPop: "최솟값 꺼내기",
    legend: {
      traveller: "움직이는 키 (주황, 굵은 테두리)",
      moved: "그 키가 지나친, 한 칸 옮겨진 키 (연노랑)",
      stayed: "올라가지도 내려가지도 않고 자리 잡은 키 (하늘색, 이중 테두리)",
      hole: "빈자리: 키를 기다리는 칸 (점선)",
      path: "지나온 경로 (파랑)",
      left: "루트 옆: 힙을 떠난 키 (점선 테두리)",
      vacated: "이제 끝 너머인 칸 (회색, 점선)",
      zero: "쓰지 않는 0번 칸",
    },
    inHand: "들고 있는 키", leftHeap: "떠난 키",
    errors: {
      empty: "키를 하나 이상 입력하세요.",
      notInteger: (t) => `“${t}”은(는) 정수가 아닙니다.`,
      range: (t) => `${t}은(는) −2147483648부터 2147483647까지의 범위를 벗어납니다.`,
      capacity: (t) => `용량 “${t}”은(는) 1부터 63까지의 정수가 아닙니다.`,
    },
    dropped: (keys) => `Heap Full: 힙이 가득 차서 ${keys.join(", ")}은(는) 버려졌습니다.`,
  },
};

// --- The sentence of each step, from what the code did -----------------------

// A step's sentence is built from the moves and comparisons the engine
// reported: `s` is the step, `w` the words of the language.
const SAY = {
  en: {
    start: (s) => `An empty heap of capacity ${s.capacity}. ${s.run ? "This is maxheap_walk's run: ten insertions, then eight removals of the largest key." : ""}`,
    enter: (s) => `Insert ${s.key}: it starts in the first free slot, ${s.hole}, which is a hole until it comes to rest.`,
    climb: (s) => `The parent of the hole, slot ${s.from}, holds ${s.value}, strictly smaller than ${s.key}: ${s.value} moves down into slot ${s.to}, and the hole climbs to slot ${s.from}.`,
    restRoot: (s) => `${s.key} has reached the root and comes to rest in slot 1.`,
    restFirst: (s) => `The heap was empty: ${s.key} comes to rest in the root, slot 1.`,
    restEqual: (s) => `The parent, slot ${s.parent}, holds an equal ${s.parentValue}: a key climbs only past a strictly smaller parent, so ${s.key} comes to rest below it, in slot ${s.rest}.`,
    restLarger: (s) => `The parent, slot ${s.parent}, holds ${s.parentValue}, which is larger: ${s.key} comes to rest in slot ${s.rest}.`,
    stayedNote: " It did not climb.",
    full: (s) => `Heap Full: the heap already holds ${s.capacity} keys, so ${s.key} is dropped and nothing changes.`,
    empty: () => "Heap Empty: there is no key to remove; DeleteMax returns null and leaves its argument alone.",
    leave: (s) => `The largest key, ${s.value}, leaves slot 1: DeleteMax copies it out. Slot 1 is now a hole.`,
    aside: (s) => s.count === 0
      ? `The last key, ${s.value}, is the only one: the heap is empty now.`
      : `The last key, ${s.value}, leaves slot ${s.from}: the heap is one shorter and has no slot ${s.from} any more, so ${s.value} must be placed again, starting from the hole at the root.`,
    children: (c) => c.equal
      ? `The hole's children, slots ${c.left} and ${c.right}, both hold ${c.leftValue}: of two equal children the left one, slot ${c.left}, is taken.`
      : c.right === null
        ? `The hole's only child is slot ${c.left}, holding ${c.leftValue}.`
        : `Of the hole's children, slot ${c.chosen} holds the larger key, ${c.chosenValue} (against ${c.otherValue}).`,
    sink: (s) => `${s.value} is strictly larger than ${s.key}: it moves up into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
    restLeaf: (s) => `Slot ${s.rest} has no child: ${s.key} comes to rest there.`,
    restChildEqual: (s) => `${s.only ? `The hole's only child, slot ${s.child},` : `Slot ${s.child}`} holds an equal ${s.childValue}: a key sinks only below a strictly larger child, so ${s.key} comes to rest in slot ${s.rest}.`,
    restChildSmaller: (s) => `${s.only ? `The hole's only child, slot ${s.child},` : `Slot ${s.child}`} holds ${s.childValue}, which is smaller: ${s.key} comes to rest in slot ${s.rest}.`,
    restEmpty: (s) => `DeleteMax writes ${s.key} back into slot 1, now past the end of the empty heap; nothing reads it.`,
    stayedRoot: " It stays at the root without sinking.",
    // minqueue_drain
    build: (s) => `${s.value} is copied from the array of keys into slot ${s.to} of the vector.`,
    mqAside: (s) => `${s.value} is moved out of slot ${s.from} and held aside.`,
    mqMove: (s) => `${s.value} moves from slot ${s.from} to slot ${s.to}.`,
    mqBack: (s) => `The key held aside, ${s.value}, is moved into slot ${s.to}.`,
    compare: (c) => `greater(${c.aValue}, ${c.bValue}) is ${c.result}`,
    compared: (list) => ` It compared: ${list}.`,
    popBack: (s) => `pop_back: slot ${s.slot}, holding ${s.value}, leaves the vector; minqueue_drain wrote ${s.value}.`,
    startMinqueue: () => "minqueue_drain builds its queue from twelve keys at once, then removes the smallest until none is left.",
  },
  ko: {
    start: (s) => `용량 ${s.capacity}의 빈 힙입니다. ${s.run ? "maxheap_walk의 실행입니다: 열 번 삽입한 뒤 최댓값을 여덟 번 삭제합니다." : ""}`,
    enter: (s) => `${s.key} 삽입: 첫 빈칸인 ${s.hole}번 칸에서 시작합니다. 자리를 잡을 때까지 이 칸은 빈자리입니다.`,
    climb: (s) => `빈자리의 부모인 ${s.from}번 칸의 ${s.value}이(가) ${s.key}보다 엄격히 작습니다. ${s.value}은(는) ${s.to}번 칸으로 내려가고, 빈자리는 ${s.from}번 칸으로 올라갑니다.`,
    restRoot: (s) => `${s.key}이(가) 루트에 이르러 1번 칸에 자리를 잡습니다.`,
    restFirst: (s) => `힙이 비어 있었으므로 ${s.key}은(는) 루트인 1번 칸에 자리를 잡습니다.`,
    restEqual: (s) => `부모인 ${s.parent}번 칸에 같은 ${s.parentValue}이(가) 있습니다. 키는 엄격히 작은 부모만 지나쳐 올라가므로 ${s.key}은(는) 그 아래 ${s.rest}번 칸에 자리를 잡습니다.`,
    restLarger: (s) => `부모인 ${s.parent}번 칸의 ${s.parentValue}이(가) 더 큽니다. ${s.key}은(는) ${s.rest}번 칸에 자리를 잡습니다.`,
    stayedNote: " 올라가지 않았습니다.",
    full: (s) => `Heap Full: 힙에 이미 키가 ${s.capacity}개 있어 ${s.key}은(는) 버려지고 아무것도 바뀌지 않습니다.`,
    empty: () => "Heap Empty: 삭제할 키가 없습니다. DeleteMax는 null을 돌려주고 인자를 건드리지 않습니다.",
    leave: (s) => `최댓값 ${s.value}이(가) 1번 칸을 떠납니다. DeleteMax가 그것을 복사해 내보냅니다. 1번 칸은 이제 빈자리입니다.`,
    aside: (s) => s.count === 0
      ? `마지막 키 ${s.value}이(가) 유일한 키였습니다. 이제 힙은 비었습니다.`
      : `마지막 키 ${s.value}이(가) ${s.from}번 칸을 떠납니다. 힙이 하나 줄어 ${s.from}번 칸이 없어졌으므로, ${s.value}은(는) 루트의 빈자리에서부터 다시 자리를 찾아야 합니다.`,
    children: (c) => c.equal
      ? `빈자리의 자식인 ${c.left}번과 ${c.right}번 칸에 같은 ${c.leftValue}이(가) 있습니다. 같은 두 자식 중에서는 왼쪽인 ${c.left}번 칸을 고릅니다.`
      : c.right === null
        ? `빈자리의 자식은 ${c.left}번 칸 하나뿐이며, ${c.leftValue}을(를) 담고 있습니다.`
        : `빈자리의 자식 중 ${c.chosen}번 칸의 ${c.chosenValue}이(가) 더 큽니다(${c.otherValue}와(과) 비교).`,
    sink: (s) => `${s.value}이(가) ${s.key}보다 엄격히 큽니다. ${s.value}은(는) ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
    restLeaf: (s) => `${s.rest}번 칸에는 자식이 없습니다. ${s.key}은(는) 그 칸에 자리를 잡습니다.`,
    restChildEqual: (s) => `${s.only ? `빈자리의 유일한 자식인 ${s.child}번 칸에` : `${s.child}번 칸에`} 같은 ${s.childValue}이(가) 있습니다. 키는 엄격히 큰 자식 아래로만 내려가므로 ${s.key}은(는) ${s.rest}번 칸에 자리를 잡습니다.`,
    restChildSmaller: (s) => `${s.only ? `빈자리의 유일한 자식인 ${s.child}번 칸의` : `${s.child}번 칸의`} ${s.childValue}이(가) 더 작습니다. ${s.key}은(는) ${s.rest}번 칸에 자리를 잡습니다.`,
    restEmpty: (s) => `DeleteMax는 ${s.key}을(를) 1번 칸에 다시 씁니다. 빈 힙의 끝 너머이므로 아무도 읽지 않습니다.`,
    stayedRoot: " 내려가지 않고 루트에 머뭅니다.",
    build: (s) => `${s.value}이(가) 키 배열에서 vector의 ${s.to}번 칸으로 복사됩니다.`,
    mqAside: (s) => `${s.value}이(가) ${s.from}번 칸에서 옮겨져 따로 보관됩니다.`,
    mqMove: (s) => `${s.value}이(가) ${s.from}번 칸에서 ${s.to}번 칸으로 옮겨집니다.`,
    mqBack: (s) => `따로 보관한 ${s.value}이(가) ${s.to}번 칸으로 옮겨집니다.`,
    compare: (c) => `greater(${c.aValue}, ${c.bValue})는 ${c.result}`,
    compared: (list) => ` 비교: ${list}.`,
    popBack: (s) => `pop_back: ${s.value}을(를) 담은 ${s.slot}번 칸이 vector를 떠납니다. minqueue_drain은 ${s.value}을(를) 썼습니다.`,
    startMinqueue: () => "minqueue_drain은 열두 키로 큐를 한 번에 만든 뒤, 남은 키가 없을 때까지 최솟값을 꺼냅니다.",
  },
};
