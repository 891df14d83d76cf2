// SPDX-License-Identifier: MIT
// The page's words in English and Korean: labels, messages, the tree as a
// screen reader hears it, practice questions and the sentence of each step.
// Sentences are built from the fields a step carries (steps.js), nothing else.
"use strict";

// Korean particles follow the sound of the word before them (3이, 2가; 1을, 2를):
// a number is read in Sino-Korean, so its last spoken syllable decides.
function hangulEnding(value) {
  let n = Math.abs(Number(value));
  if (!Number.isFinite(n)) return "other";
  if (n === 0) return "consonant";  // 영
  const lastDigit = ["", "l", "", "consonant", "", "", "consonant", "l", "l", ""];  // 일 이 삼 사 오 육 칠 팔 구
  if (n % 10 !== 0) return lastDigit[n % 10] || "vowel";
  // 십, 백, 천, 만, 억, 조 end in ㅂ, ㄱ, ㄴ, ㄴ, ㄱ and a vowel.
  for (const [unit, ending] of [[100, "consonant"], [1000, "consonant"], [10000, "consonant"], [1e8, "consonant"],
                                [1e12, "consonant"]]) {
    if (n % unit !== 0) return ending;
  }
  return "vowel";
}

// josa(3, "이", "가") gives "이"; "으로" and "로" take 로 after ㄹ as after a vowel.
function josa(value, withConsonant, withVowel) {
  const ending = hangulEnding(value);
  if (withConsonant === "으로") return ending === "consonant" ? "으로" : "로";
  return ending === "consonant" || ending === "l" ? withConsonant : withVowel;
}

const ko = (value, withConsonant, withVowel) => `${value}${josa(value, withConsonant, withVowel)}`;

const enList = (items) => items.length < 2 ? items.join("") : `${items.slice(0, -1).join(", ")} and ${items.at(-1)}`;
const enPlural = (n, one, many) => `${n.toLocaleString("en")} ${n === 1 ? one : many}`;
// At most about twenty characters of what was typed, so that a long item cannot flood the page.
const brief = (text) => [...text].length > 20 ? `${[...text].slice(0, 20).join("")}…` : text;

const WORDS = {
  en: {
    locale: "en",
    // What bounds an operation's counts, and why.
    rules: {
      insert: { comparisonsRule: "one a level, ⌊log₂ n⌋", copiesRule: "one a level and one to put it down, ⌊log₂ n⌋ + 1" },
      remove: { comparisonsRule: "two a level, 2⌊log₂ n⌋", copiesRule: "one a level and three more, ⌊log₂ n⌋ + 3" },
      build: { comparisonsRule: "2n for make_heap", copiesRule: "n into the vector and 2n within make_heap, 3n" },
      pop: { comparisonsRule: "two a level, 2⌊log₂ n⌋", copiesRule: "three for the swap, ⌊log₂ n⌋ + 2 for the sift, ⌊log₂ n⌋ + 5" },
      full: { comparisonsRule: "a full heap compares nothing", copiesRule: "and copies nothing" },
      empty: { comparisonsRule: "an empty heap compares nothing", copiesRule: "and copies nothing" },
    },
    title: "Heap stepper",
    intro: "Every move on this page is made by the real code: the heap of maxheap_walk (heap/max_heap.h) and the " +
      "standard priority_queue of minqueue_drain, compiled to WebAssembly, report each key they copy and each " +
      "comparison they make, and the page draws what they report.",
    viewHeap: "maxheap_walk", viewMinqueue: "minqueue_drain", views: "Program",
    noteHeap: "A max-heap in an array whose root is slot 1: the children of slot i are slots 2i and 2i+1.",
    noteMinqueue: "std::priority_queue<int, std::vector<int>, std::greater<int>> as this page's standard library " +
      "(Emscripten's libc++) implements it: its vector is a heap whose root is slot 0, the children of slot i " +
      "being slots 2i+1 and 2i+2. greater turns it smallest-first. Its order of moves and its tie rules are that " +
      "library's, not the heap's.",
    practice: "Practice", copyLink: "Copy link",
    first: "First step", prevOp: "Previous operation", prev: "Previous step", play: "Play", pause: "Pause",
    next: "Next step", nextOp: "Next operation", last: "Last step", speed: "Speed",
    speedText: (n) => `${n} steps a second`,
    keysHint: "Space plays or pauses (not in a text field) · ← → step · P practice",
    keysHintFull: "Keyboard: ← and → step, Shift with an arrow moves by operation, Home and End go to the first and " +
      "last step. Space plays and pauses wherever the focus is, except in a text field (Enter presses a focused " +
      "button). P turns practice on and off, Ctrl+Z undoes your last change of the operations. In a pane that " +
      "scrolls (the code, the transcript, a tree too big for its box) the arrows scroll it instead.",
    pictureTitle: "The heap, step by step", controlsTitle: "Steps",
    tree: "Tree", array: "Array", transcriptRegion: "Transcript", glossRegion: "English gloss",
    code: "Code", counts: "Counts", legend: "Legend",
    inputTitle: "Your own keys",
    keys: "Keys", insert: "Insert", remove: "Remove largest", capacity: "Capacity", reset: "Reset",
    undo: "Undo", programRun: "Program's run",
    keysHelp: "Keys: integers from −2147483648 to 2147483647 (- or −), separated by commas, spaces or line ends " +
      "(Shift and Enter). Each is inserted as one operation, after the current step's operation; Enter inserts them.",
    capacityHelp: "Capacity: 1 to 63. Reset starts an empty heap of that capacity; Program's run brings back " +
      "maxheap_walk's own ten insertions and eight removals.",
    transcriptTitle: "What the program writes",
    transcriptNoteHeap: "What maxheap_walk has written by this step: its Korean captions (EUC-KR bytes, decoded) and the heap's own messages.",
    transcriptNoteMinqueue: "What minqueue_drain has written by this step.",
    codeTitle: (file) => `The code that ran: ${file}`,
    codeNoteHeap: "The page's traced key is not cheap to copy, so the heap runs these plain loops for it. " +
      "MaxHeap<int> takes a faster loop, two levels a step, with the same moves.",
    codeNoteMinqueue: "minqueue_drain's own main: the lit line is the library call that made the step.",
    codeMissing: "This page's engine gives no source text.",
    countsWhat: "", countsComparisons: "comparisons", countsCopies: "copies",
    countsOp: (name) => `This operation (${name})`, countsRun: (k) => `The run so far (${enPlural(k, "operation", "operations")})`,
    countsNone: "Before the first operation nothing is counted.",
    bound: (b) => `n = ${b.n}, ⌊log₂ n⌋ = ${b.log}. ${b.what}: at most ${b.comparisons} comparisons (${b.comparisonsRule}) and ${b.copies} copies (${b.copiesRule}).`,
    boundName: { insert: "Insert", remove: "DeleteMax", build: "Building", pop: "pop" },
    atMost: (n) => `≤ ${n}`,
    stepLine: (s, n, o, m, what) => o === 0 ? `Step ${s} of ${n} · before the first of ${m} operations`
      : `Step ${s} of ${n} · operation ${o} of ${m}: ${what}`,
    opInsert: (k) => `Insert ${k}`, opRemove: "remove the largest", opBuild: "build from the twelve keys",
    opPop: (k) => `pop the smallest, ${k}`,
    phase: {
      construct: "the constructor copies the keys", makeHeap: "make_heap", swap: "pop_heap swaps",
      popSift: "pop_heap sifts down", popBack: "pop_back",
    },
    marks: {
      traveller: "the key in motion, or come to rest (orange, thick ring)",
      moved: "a key it passed, moved one level (light yellow)",
      stayed: "a key that stays where it was (light blue, double ring)",
      hole: "the hole: a slot waiting for a key (dashed ring)",
      path: "the path the hole took (blue)",
      compared: "compared in this step (purple dotted ring)",
      hand: "the key in hand, beside the root (orange)",
      left: "the key that left, beside the root (two dashed rings)",
      dropped: "a key the full heap dropped (crossed out)",
      past: "a slot now past the end of the heap (grey, dashed)",
      pastKept: "in the vector but past the heap (grey, dashed, key kept)",
      zero: "slot 0, never used (array)",
    },
    inHand: "in hand", leftHeap: "left", droppedKey: "dropped", heldAside: "held aside",
    // What a screen reader hears of the tree; the names of the array's cells.
    slot: (k) => `slot ${k}`,
    cellState: { hole: "hole", past: "past the heap", empty: "empty", zero: "never used" },
    treeName: (t) => {
      const parts = [`${t.kind === "heap" ? "Max-heap" : "Min-heap"} tree, ${t.count === 0 ? "no keys in the heap"
        : `${enPlural(t.count, "key", "keys")} in slots ${t.first} to ${t.last}`}`];
      const slots = t.slots.map((s) => s.state === "hole" ? `slot ${s.slot}: hole`
        : s.state === "past" ? (s.key === null ? `slot ${s.slot} (past the end)` : `slot ${s.slot} (past the heap): ${s.key}`)
        : `slot ${s.slot}: ${s.key}`);
      if (slots.length) parts.push(slots.join("; "));
      if (t.hand !== null) parts.push(`in hand: ${t.hand}`);
      if (t.left !== null) parts.push(`left the heap: ${t.left}`);
      if (t.dropped !== null) parts.push(`dropped: ${t.dropped}`);
      return `${parts.join(". ")}.`;
    },
    errors: {
      empty: "Type at least one key.",
      notInteger: (i, t) => `Item ${i}, “${brief(t)}”, is not an integer.`,
      range: (i, t) => `Item ${i}, ${brief(t)}, lies outside −2147483648 to 2147483647.`,
      capacity: (t) => t === "" ? "Type a capacity, a whole number from 1 to 63." : `Capacity “${brief(t)}” is not a whole number from 1 to 63.`,
    },
    dropped: (keys, total) => total === 1 ? `Heap Full: the heap was full, so ${keys[0]} was dropped.`
      : total <= 6 ? `Heap Full: the heap was full, so ${enList(keys.map(String))} were dropped.`
        : `Heap Full: the heap was full, so ${total.toLocaleString("en")} keys were dropped (${keys.slice(0, 3).join(", ")}, …, ${keys.at(-1)}).`,
    droppedOps: (after, n) => `${after === 0 ? "Starting before the first operation" : `Adding after operation ${after}`} dropped ${n === 1 ? "the operation" : `the ${n.toLocaleString("en")} operations`} that came after it. Undo brings ${n === 1 ? "it" : "them"} back.`,
    undone: "Undone: the operations are as they were.",
    nothingToUndo: "Nothing to undo.",
    programBack: "The program's run is back.",
    resetDone: (c) => `An empty heap of capacity ${c}.`,
    linkCopied: "The link to this step is copied.",
    linkNotCopied: "The link could not be copied; it is in the address bar.",
    linkRefused: (why) => `This link could not be opened (${why}), so the program's run is shown instead.`,
    linkWhy: {
      unknown: (k) => `it has an unknown part “${brief(k)}”`,
      missing: (k) => `it has no ${k}`,
      twice: (k) => `it gives ${k} twice`,
      value: (k, v) => `its ${k} “${brief(v)}” is not allowed`,
      op: (i, v) => `its operation ${i}, “${brief(v)}”, is neither a key nor r`,
      step: (s, n) => `its step ${s} is not one of the ${n} steps`,
    },
    practiceOn: "Practice is on: before each move, click the slot where the key goes, in the tree or the array.",
    score: (right, asked) => `Practice: ${right} of ${asked} right`,
    right: "Right.", wrong: (slot) => `Not this time: you chose slot ${slot}.`,
    ask: {
      climb: (q) => `Your turn: ${q.key} is in hand and the hole is slot ${q.hole}. Does ${q.key} climb past its parent, slot ${q.parent}, or come to rest in slot ${q.hole}? Click slot ${q.parent} or slot ${q.hole}.`,
      sink: (q, kids) => kids.length === 1
        ? `Your turn: ${q.key} is in hand and the hole is slot ${q.hole}. Does its only child, slot ${kids[0]}, move up, or does ${q.key} come to rest in slot ${q.hole}? Click slot ${kids[0]} or slot ${q.hole}.`
        : `Your turn: ${q.key} is in hand and the hole is slot ${q.hole}. Which child moves up into the hole, slot ${kids[0]} or slot ${kids[1]}, or does ${q.key} come to rest in slot ${q.hole}? Click that slot.`,
      leave: () => "Your turn: DeleteMax takes out the largest key. Click the slot it leaves.",
      aside: () => "Your turn: the heap is about to lose its last slot. Which key must be placed again? Click its slot.",
      sift: (q, kids) => `Your turn: does ${q.key}, in slot ${q.node}, stay, or does one of its children, ${kids.map((k) => `slot ${k}`).join(" or ")}, move up in its place? Click slot ${q.node} to keep it, or the child that moves up.`,
      swap: () => "Your turn: pop_heap swaps the root with one other slot. Click it.",
    },
    say: {
      start: (s) => `An empty heap of capacity ${s.capacity}.${s.run ? " This is maxheap_walk's run: ten insertions, then eight removals of the largest key." : ""}`,
      enter: (s) => `Insert(${s.key}): count becomes ${s.count}, and the first free slot, ${s.hole}, is the hole. ${s.key} stays in hand (the argument x) while the hole climbs to where ${s.key} belongs.`,
      climb: (s) => `The hole's parent, slot ${s.from}, holds ${s.value}, strictly smaller than ${s.key}: ${s.value} moves down into slot ${s.to}, and the hole climbs to slot ${s.from}.`,
      restFirst: (s) => `The heap was empty: ${s.key} comes to rest in the root, slot 1.`,
      restRoot: (s) => `The hole has reached the root: ${s.key} comes to rest in slot 1.`,
      restEqual: (s) => `The hole's parent, slot ${s.parent}, holds an equal ${s.parentValue}, and a key climbs only past a strictly smaller parent: ${s.key} comes to rest in the hole, slot ${s.rest}, below it.`,
      restLarger: (s) => `The hole's parent, slot ${s.parent}, holds ${s.parentValue}, which is larger than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
      stayedNote: " It did not climb.",
      full: (s) => `Heap Full: count equals the capacity, ${s.capacity}, so Insert writes Heap Full and returns. ${s.key} is dropped, and the heap does not change.`,
      empty: () => "Heap Empty: count is 0, so DeleteMax writes Heap Empty, returns null and leaves its argument alone.",
      leave: (s) => `DeleteMax copies the largest key, ${s.value}, out of the root, slot 1, into its argument x: ${s.value} leaves the heap, and slot 1 is a hole.`,
      asideLast: (s) => `The last key, ${s.value}, was the only one: count drops to 0, and the heap is empty.`,
      aside: (s) => `The last key, ${s.value}, is copied out of slot ${s.from} into last, and count drops to ${s.count}: slot ${s.from} is now past the end. ${s.value} must be placed again, from the hole at the root down.`,
      childrenEqual: (c) => `The hole's children, slots ${c.child} and ${c.other}, both hold ${c.childValue}: of two equal children the left one, slot ${c.child}, is taken.`,
      childrenOne: (c) => `The hole's only child is slot ${c.child}, holding ${c.childValue}.`,
      childrenTwo: (c) => `Of the hole's children, slot ${c.child} holds the larger key, ${c.childValue}, against slot ${c.other}'s ${c.otherValue}.`,
      sink: (s) => `${s.value} is strictly larger than ${s.key}: it moves up into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
      restLeaf: (s) => `The hole, slot ${s.rest}, has no child in the heap: ${s.key} comes to rest there.`,
      restChildEqual: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds an equal ${s.choice.childValue}, and a key sinks only below a strictly larger child: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
      restChildSmaller: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds ${s.choice.childValue}, smaller than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
      stayedRoot: " It stays at the root without sinking.",
      restEmpty: (s) => `DeleteMax writes ${s.key} back into slot 1, now past the end of the empty heap; nothing reads it.`,
      // minqueue_drain
      startMinqueue: () => "minqueue_drain builds its queue from twelve keys at once, then writes and pops the smallest until none is left.",
      copyFirst: (s) => `The constructor copies the ${s.total} keys into its vector in their order, then makes the vector a heap. ${s.value} goes into slot ${s.to}.`,
      copy: (s) => `${s.value} is copied into slot ${s.to}.`,
      makeHeapStart: (s) => `The keys are in; make_heap starts at slot ${s.node}, the parent of the last slot, ${s.count - 1}, and sifts each parent down, back to slot 0. `,
      popSiftStart: (s) => `Now pop_heap sifts slot 0 down, within slots 0 to ${s.count - 1}. `,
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
      swapOut: (s) => `pop calls pop_heap, which swaps the root with the last slot, ${s.past}, and leaves slot ${s.past} outside the heap, which is now slots 0 to ${s.count - 1}. The swap first moves ${s.value} out of slot 0 and holds it aside.`,
      swapIn: (s) => `The last key, ${s.value}, moves from slot ${s.from} into the root, slot 0.`,
      swapBack: (s) => `${s.value} is moved into slot ${s.to}, past the heap, where pop_back will remove it.`,
      popBack: (s) => s.alone
        ? `With one key, pop_heap has nothing to swap or sift. pop_back removes slot 0, with ${s.value} in it: the queue is empty.`
        : `pop_back removes slot ${s.slot}, with ${s.value} in it: the vector holds ${enPlural(s.count, "key", "keys")}, all of them the heap again.`,
    },
  },
  ko: {
    locale: "ko",
    // What bounds an operation's counts, and why.
    rules: {
      insert: { comparisonsRule: "한 단계에 하나, ⌊log₂ n⌋", copiesRule: "한 단계에 하나와 내려놓기 하나, ⌊log₂ n⌋ + 1" },
      remove: { comparisonsRule: "한 단계에 둘, 2⌊log₂ n⌋", copiesRule: "한 단계에 하나와 셋 더, ⌊log₂ n⌋ + 3" },
      build: { comparisonsRule: "make_heap에서 2n", copiesRule: "vector에 n, make_heap에서 2n, 모두 3n" },
      pop: { comparisonsRule: "한 단계에 둘, 2⌊log₂ n⌋", copiesRule: "맞바꾸기에 셋, 내려 보내기에 ⌊log₂ n⌋ + 2, 모두 ⌊log₂ n⌋ + 5" },
      full: { comparisonsRule: "가득 찬 힙은 비교하지 않음", copiesRule: "복사도 하지 않음" },
      empty: { comparisonsRule: "빈 힙은 비교하지 않음", copiesRule: "복사도 하지 않음" },
    },
    title: "힙 단계별 보기",
    intro: "이 페이지의 모든 이동은 실제 코드가 합니다. maxheap_walk의 힙(heap/max_heap.h)과 minqueue_drain의 " +
      "표준 priority_queue를 WebAssembly로 컴파일하여, 키를 복사하거나 비교할 때마다 알려 주고, 페이지는 그것을 그립니다.",
    viewHeap: "maxheap_walk", viewMinqueue: "minqueue_drain", views: "프로그램",
    noteHeap: "루트가 1번 칸인 배열에 담긴 최대 힙입니다. i번 칸의 자식은 2i번과 2i+1번 칸입니다.",
    noteMinqueue: "이 페이지의 표준 라이브러리(Emscripten의 libc++)가 구현한 " +
      "std::priority_queue<int, std::vector<int>, std::greater<int>>입니다. 그 vector는 루트가 0번 칸인 힙이며, " +
      "i번 칸의 자식은 2i+1번과 2i+2번 칸입니다. greater 때문에 가장 작은 키가 먼저 나옵니다. 이동 순서와 같은 " +
      "키를 다루는 규칙은 힙의 것이 아니라 그 라이브러리의 것입니다.",
    practice: "연습", copyLink: "링크 복사",
    first: "첫 단계", prevOp: "이전 연산", prev: "이전 단계", play: "재생", pause: "일시정지",
    next: "다음 단계", nextOp: "다음 연산", last: "마지막 단계", speed: "속도",
    speedText: (n) => `1초에 ${n}단계`,
    keysHint: "스페이스: 재생·일시정지(입력란 밖) · ← → 한 단계 · P 연습",
    keysHintFull: "키보드: ←와 →는 한 단계씩, Shift와 화살표는 연산 단위로, Home과 End는 첫 단계와 마지막 단계로 " +
      "갑니다. 스페이스는 입력란이 아닌 곳이면 어디서나 재생과 일시정지입니다(초점이 있는 버튼은 Enter로 누릅니다). " +
      "P는 연습을 켜고 끄며, Ctrl+Z는 마지막으로 바꾼 연산을 되돌립니다. 스크롤되는 창(코드, 출력, 상자보다 큰 트리)에서는 " +
      "화살표가 그 창을 스크롤합니다.",
    pictureTitle: "단계별 힙", controlsTitle: "단계",
    tree: "트리", array: "배열", transcriptRegion: "출력", glossRegion: "영어 풀이",
    code: "코드", counts: "횟수", legend: "범례",
    inputTitle: "직접 넣어 보기",
    keys: "키", insert: "삽입", remove: "최댓값 삭제", capacity: "용량", reset: "초기화",
    undo: "되돌리기", programRun: "프로그램의 실행",
    keysHelp: "키: −2147483648부터 2147483647까지의 정수(- 또는 −)를 쉼표, 공백, 줄바꿈(Shift와 Enter)으로 구분합니다. " +
      "키마다 하나의 연산으로, 현재 단계의 연산 뒤에 삽입됩니다. Enter를 누르면 삽입합니다.",
    capacityHelp: "용량: 1부터 63까지. 초기화하면 그 용량의 빈 힙으로 시작하고, ‘프로그램의 실행’은 maxheap_walk의 " +
      "삽입 열 번과 삭제 여덟 번을 되살립니다.",
    transcriptTitle: "프로그램의 출력",
    transcriptNoteHeap: "이 단계까지 maxheap_walk가 쓴 내용입니다. 한국어 캡션(EUC-KR 바이트를 디코딩)과 힙이 직접 쓰는 메시지입니다.",
    transcriptNoteMinqueue: "이 단계까지 minqueue_drain이 쓴 내용입니다.",
    codeTitle: (file) => `실행된 코드: ${file}`,
    codeNoteHeap: "이 페이지가 추적하는 키는 복사 비용이 싸지 않아서, 힙은 이 단순한 반복문을 씁니다. " +
      "MaxHeap<int>는 한 번에 두 단계씩 내려가는 더 빠른 반복문을 쓰지만 이동은 같습니다.",
    codeNoteMinqueue: "minqueue_drain의 main입니다. 불이 켜진 줄은 이 단계를 만든 라이브러리 호출입니다.",
    codeMissing: "이 페이지의 엔진은 소스 코드를 주지 않습니다.",
    countsWhat: "", countsComparisons: "비교", countsCopies: "복사",
    countsOp: (name) => `이 연산 (${name})`, countsRun: (k) => `지금까지의 실행 (연산 ${k}개)`,
    countsNone: "첫 연산 전에는 센 것이 없습니다.",
    bound: (b) => `n = ${b.n}, ⌊log₂ n⌋ = ${b.log}. ${b.what}: 비교는 많아야 ${b.comparisons}번(${b.comparisonsRule}), 복사는 많아야 ${b.copies}번(${b.copiesRule})입니다.`,
    boundName: { insert: "Insert", remove: "DeleteMax", build: "만들기", pop: "pop" },
    atMost: (n) => `≤ ${n}`,
    stepLine: (s, n, o, m, what) => o === 0 ? `${n}단계 중 ${s}단계 · 연산 ${m}개를 시작하기 전`
      : `${n}단계 중 ${s}단계 · 연산 ${m}개 중 ${o}번째: ${what}`,
    opInsert: (k) => `${k} 삽입`, opRemove: "최댓값 삭제", opBuild: "열두 키로 만들기",
    opPop: (k) => `최솟값 ${k} 꺼내기`,
    phase: {
      construct: "생성자가 키를 복사", makeHeap: "make_heap", swap: "pop_heap의 맞바꾸기",
      popSift: "pop_heap의 내려 보내기", popBack: "pop_back",
    },
    marks: {
      traveller: "움직이는 키, 또는 자리 잡은 키 (주황, 굵은 테두리)",
      moved: "그 키가 지나친, 한 칸 옮겨진 키 (연노랑)",
      stayed: "제자리에 머무는 키 (하늘색, 이중 테두리)",
      hole: "빈자리: 키를 기다리는 칸 (점선 테두리)",
      path: "빈자리가 지나온 경로 (파랑)",
      compared: "이 단계에서 비교한 키 (보라 점 테두리)",
      hand: "루트 옆: 들고 있는 키 (주황)",
      left: "루트 옆: 힙을 떠난 키 (이중 점선 테두리)",
      dropped: "가득 찬 힙이 버린 키 (가로줄)",
      past: "이제 힙의 끝 너머인 칸 (회색, 점선)",
      pastKept: "vector에는 있지만 힙 밖인 칸 (회색, 점선, 키는 그대로)",
      zero: "쓰지 않는 0번 칸 (배열)",
    },
    inHand: "들고 있는 키", leftHeap: "떠난 키", droppedKey: "버린 키", heldAside: "따로 둔 키",
    slot: (k) => `${k}번 칸`,
    cellState: { hole: "빈자리", past: "힙 밖", empty: "비어 있음", zero: "쓰지 않음" },
    treeName: (t) => {
      const parts = [`${t.kind === "heap" ? "최대 힙" : "최소 힙"} 트리, ${t.count === 0 ? "힙에 키 없음"
        : `${t.first}번부터 ${t.last}번 칸까지 키 ${t.count}개`}`];
      const slots = t.slots.map((s) => s.state === "hole" ? `${s.slot}번 칸: 빈자리`
        : s.state === "past" ? (s.key === null ? `${s.slot}번 칸 (끝 너머)` : `${s.slot}번 칸 (힙 밖): ${s.key}`)
        : `${s.slot}번 칸: ${s.key}`);
      if (slots.length) parts.push(slots.join("; "));
      if (t.hand !== null) parts.push(`들고 있는 키: ${t.hand}`);
      if (t.left !== null) parts.push(`힙을 떠난 키: ${t.left}`);
      if (t.dropped !== null) parts.push(`버린 키: ${t.dropped}`);
      return `${parts.join(". ")}.`;
    },
    errors: {
      empty: "키를 하나 이상 입력하세요.",
      notInteger: (i, t) => `${i}번째 항목은 정수가 아닙니다: “${brief(t)}”`,
      range: (i, t) => `${i}번째 항목은 −2147483648부터 2147483647까지의 범위를 벗어납니다: ${brief(t)}`,
      capacity: (t) => t === "" ? "용량으로 1부터 63까지의 정수를 입력하세요." : `용량은 1부터 63까지의 정수여야 합니다: “${brief(t)}”`,
    },
    dropped: (keys, total) => total <= 6
      ? `Heap Full: 힙이 가득 차서 ${keys.join(", ")}${josa(keys.at(-1), "을", "를")} 버렸습니다.`
      : `Heap Full: 힙이 가득 차서 키 ${total.toLocaleString("ko")}개(${keys.slice(0, 3).join(", ")}, …, ${keys.at(-1)})를 버렸습니다.`,
    droppedOps: (after, n) => `${after === 0 ? "첫 연산 앞에서 시작했기" : `${after}번째 연산 뒤에 넣었기`} 때문에 그 뒤의 연산 ${n.toLocaleString("ko")}개가 없어졌습니다. 되돌리기로 되살릴 수 있습니다.`,
    undone: "되돌렸습니다. 연산이 전과 같습니다.",
    nothingToUndo: "되돌릴 것이 없습니다.",
    programBack: "프로그램의 실행으로 돌아왔습니다.",
    resetDone: (c) => `용량 ${c}의 빈 힙입니다.`,
    linkCopied: "이 단계의 링크를 복사했습니다.",
    linkNotCopied: "링크를 복사하지 못했습니다. 주소 창에 있습니다.",
    linkRefused: (why) => `이 링크는 열 수 없어(${why}) 프로그램의 실행을 대신 보여 줍니다.`,
    linkWhy: {
      unknown: (k) => `알 수 없는 부분 “${brief(k)}”`,
      missing: (k) => `${k} 없음`,
      twice: (k) => `${k}: 두 번 나옴`,
      value: (k, v) => `${k} 값 “${brief(v)}”: 쓸 수 없음`,
      op: (i, v) => `${i}번째 연산 “${brief(v)}”: 키도 r도 아님`,
      step: (s, n) => `단계 ${s}: ${n}단계 안에 없음`,
    },
    practiceOn: "연습 중입니다. 키가 움직이기 전마다, 키가 갈 칸을 트리나 배열에서 누르세요.",
    score: (right, asked) => `연습: ${asked}문제 중 ${right}개 맞음`,
    right: "맞았습니다.", wrong: (slot) => `아쉽습니다. ${slot}번 칸을 골랐습니다.`,
    ask: {
      climb: (q) => `차례입니다. ${ko(q.key, "을", "를")} 들고 있고 빈자리는 ${q.hole}번 칸입니다. ${ko(q.key, "이", "가")} 부모인 ${q.parent}번 칸을 지나 올라갈까요, ${q.hole}번 칸에 자리를 잡을까요? ${q.parent}번이나 ${q.hole}번 칸을 누르세요.`,
      sink: (q, kids) => kids.length === 1
        ? `차례입니다. ${ko(q.key, "을", "를")} 들고 있고 빈자리는 ${q.hole}번 칸입니다. 하나뿐인 자식 ${kids[0]}번 칸이 올라올까요, ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? ${kids[0]}번이나 ${q.hole}번 칸을 누르세요.`
        : `차례입니다. ${ko(q.key, "을", "를")} 들고 있고 빈자리는 ${q.hole}번 칸입니다. ${kids[0]}번과 ${kids[1]}번 칸 중 어느 자식이 빈자리로 올라올까요, 아니면 ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? 그 칸을 누르세요.`,
      leave: () => "차례입니다. DeleteMax는 가장 큰 키를 꺼냅니다. 그 키가 떠나는 칸을 누르세요.",
      aside: () => "차례입니다. 힙의 마지막 칸이 곧 없어집니다. 어느 키를 다시 놓아야 할까요? 그 칸을 누르세요.",
      sift: (q, kids) => `차례입니다. ${q.node}번 칸의 ${ko(q.key, "이", "가")} 그대로 있을까요, 아니면 자식 ${kids.map((k) => `${k}번`).join("이나 ")} 칸 중 하나가 그 자리로 올라올까요? 그대로면 ${q.node}번 칸을, 아니면 올라오는 자식을 누르세요.`,
      swap: () => "차례입니다. pop_heap은 루트를 다른 한 칸과 맞바꿉니다. 그 칸을 누르세요.",
    },
    say: {
      start: (s) => `용량 ${s.capacity}의 빈 힙입니다.${s.run ? " maxheap_walk의 실행입니다. 열 번 삽입한 뒤 최댓값을 여덟 번 삭제합니다." : ""}`,
      enter: (s) => `Insert(${s.key})로 ${ko(s.key, "을", "를")} 삽입합니다. count가 ${ko(s.count, "이", "가")} 되고, 첫 빈칸인 ${s.hole}번 칸이 빈자리가 됩니다. ${ko(s.key, "은", "는")} 빈자리가 알맞은 곳까지 올라가는 동안 손에 들고 있습니다(인자 x).`,
      climb: (s) => `빈자리의 부모인 ${s.from}번 칸의 ${ko(s.value, "이", "가")} ${s.key}보다 엄격히 작습니다. ${ko(s.value, "은", "는")} ${s.to}번 칸으로 내려가고, 빈자리는 ${s.from}번 칸으로 올라갑니다.`,
      restFirst: (s) => `힙이 비어 있었으므로 ${ko(s.key, "은", "는")} 루트인 1번 칸에 자리를 잡습니다.`,
      restRoot: (s) => `빈자리가 루트에 이르렀습니다. ${ko(s.key, "은", "는")} 1번 칸에 자리를 잡습니다.`,
      restEqual: (s) => `빈자리의 부모인 ${s.parent}번 칸에 같은 ${ko(s.parentValue, "이", "가")} 있고, 키는 엄격히 작은 부모만 지나쳐 올라갑니다. ${ko(s.key, "은", "는")} 그 아래 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      restLarger: (s) => `빈자리의 부모인 ${s.parent}번 칸의 ${ko(s.parentValue, "이", "가")} ${s.key}보다 큽니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      stayedNote: " 올라가지 않았습니다.",
      full: (s) => `Heap Full: count가 용량 ${s.capacity}${josa(s.capacity, "과", "와")} 같아서 Insert는 Heap Full을 쓰고 돌아갑니다. ${ko(s.key, "은", "는")} 버려지고 힙은 바뀌지 않습니다.`,
      empty: () => "Heap Empty: count가 0이라서 DeleteMax는 Heap Empty를 쓰고, null을 돌려주며 인자를 건드리지 않습니다.",
      leave: (s) => `DeleteMax가 가장 큰 키 ${ko(s.value, "을", "를")} 루트인 1번 칸에서 인자 x로 복사합니다. ${ko(s.value, "은", "는")} 힙을 떠나고, 1번 칸은 빈자리가 됩니다.`,
      asideLast: (s) => `마지막 키 ${ko(s.value, "이", "가")} 유일한 키였습니다. count가 0이 되어 힙은 비었습니다.`,
      aside: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 last로 복사되고, count는 ${ko(s.count, "이", "가")} 됩니다. ${s.from}번 칸은 이제 끝 너머입니다. ${ko(s.value, "은", "는")} 루트의 빈자리에서부터 다시 놓여야 합니다.`,
      childrenEqual: (c) => `빈자리의 자식인 ${c.child}번과 ${c.other}번 칸에 같은 ${ko(c.childValue, "이", "가")} 있습니다. 같은 두 자식 중에서는 왼쪽인 ${c.child}번 칸을 고릅니다.`,
      childrenOne: (c) => `빈자리의 자식은 ${c.child}번 칸 하나뿐이며, ${ko(c.childValue, "을", "를")} 담고 있습니다.`,
      childrenTwo: (c) => `빈자리의 자식 중 ${c.child}번 칸의 ${ko(c.childValue, "이", "가")} ${c.other}번 칸의 ${c.otherValue}보다 큽니다.`,
      sink: (s) => `${ko(s.value, "이", "가")} ${s.key}보다 엄격히 큽니다. ${ko(s.value, "은", "는")} ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
      restLeaf: (s) => `빈자리인 ${s.rest}번 칸에는 힙 안의 자식이 없습니다. ${ko(s.key, "은", "는")} 그 칸에 자리를 잡습니다.`,
      restChildEqual: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸에` : `${s.choice.child}번 칸에`} 같은 ${ko(s.choice.childValue, "이", "가")} 있고, 키는 엄격히 큰 자식 아래로만 내려갑니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      restChildSmaller: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸의` : `${s.choice.child}번 칸의`} ${ko(s.choice.childValue, "이", "가")} ${s.key}보다 작습니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      stayedRoot: " 내려가지 않고 루트에 머뭅니다.",
      restEmpty: (s) => `DeleteMax는 ${ko(s.key, "을", "를")} 1번 칸에 다시 씁니다. 빈 힙의 끝 너머이므로 아무도 읽지 않습니다.`,
      startMinqueue: () => "minqueue_drain은 열두 키로 큐를 한 번에 만든 뒤, 남은 키가 없을 때까지 가장 작은 키를 쓰고 꺼냅니다.",
      copyFirst: (s) => `생성자는 키 ${s.total}개를 순서대로 vector에 복사한 다음 vector를 힙으로 만듭니다. ${ko(s.value, "이", "가")} ${s.to}번 칸에 들어갑니다.`,
      copy: (s) => `${ko(s.value, "이", "가")} ${s.to}번 칸에 복사됩니다.`,
      makeHeapStart: (s) => `키가 다 들어왔습니다. make_heap은 마지막 칸 ${s.count - 1}번의 부모인 ${s.node}번 칸에서 시작해, 0번 칸까지 거슬러 가며 부모마다 아래로 내려 보냅니다. `,
      popSiftStart: (s) => `이제 pop_heap이 0번부터 ${s.count - 1}번 칸 안에서 0번 칸을 내려 보냅니다. `,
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
      write: (s) => `큐가 비어 있지 않으므로 반복이 계속됩니다. minqueue_drain은 가장 작은 키 pq.top(), 곧 0번 칸의 ${ko(s.value, "을", "를")} 쓰고 pq.pop()을 부릅니다.`,
      sizeLine: () => "이제 큐가 비었으므로 반복이 끝나고, minqueue_drain은 크기 0을 씁니다.",
      swapOut: (s) => `pop은 pop_heap을 부르고, pop_heap은 루트를 마지막 칸인 ${s.past}번 칸과 맞바꾼 뒤 ${s.past}번 칸을 힙 밖에 둡니다. 힙은 이제 0번부터 ${s.count - 1}번 칸입니다. 맞바꾸기는 먼저 ${ko(s.value, "을", "를")} 0번 칸에서 옮겨 따로 둡니다.`,
      swapIn: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 루트인 0번 칸으로 옮겨집니다.`,
      swapBack: (s) => `${ko(s.value, "이", "가")} 힙 밖인 ${s.to}번 칸으로 옮겨집니다. pop_back이 그것을 없앨 것입니다.`,
      popBack: (s) => s.alone
        ? `키가 하나뿐이면 pop_heap은 맞바꾸거나 내려 보낼 것이 없습니다. pop_back이 ${ko(s.value, "이", "가")} 든 0번 칸을 없애고, 큐는 비었습니다.`
        : `pop_back이 ${ko(s.value, "이", "가")} 든 ${s.slot}번 칸을 없앱니다. vector에는 키 ${s.count}개가 남고, 모두 다시 힙입니다.`,
    },
  },
};

// --- A step's sentence, and a practice question, in one language ------------------

function sentenceOf(step, w) {
  const say = w.say;
  const children = (c) => c.equal ? say.childrenEqual(c) : c.pair ? say.childrenTwo(c) : say.childrenOne(c);
  // libc++'s sift-down: the node or the hole, its children, and what greater() said.
  const sift = (c, hole) => c.pair ? say.siftTwo(c, hole === undefined ? say.itsChildren : say.holeChildren(hole))
    : say.siftOne(c, hole);
  const start = (s) => s.firstSift ? (s.pop ? say.popSiftStart(s) : say.makeHeapStart(s)) : "";
  const built = (s) => s.built ? say.built(s) : "";
  switch (step.kind) {
    case "rest":
      if (step.first) return say.restFirst(step);
      if (step.parent === null) return say.restRoot(step);
      return (step.parentValue === step.key ? say.restEqual(step) : say.restLarger(step)) + (step.stayed ? say.stayedNote : "");
    case "aside": return step.count === 0 ? say.asideLast(step) : say.aside(step);
    case "sink": return `${children(step.choice)} ${say.sink(step)}`;
    case "restSink": {
      const c = step.choice;
      const stayed = step.stayed ? say.stayedRoot : "";
      if (c.child === null) return say.restLeaf(step) + stayed;
      const words = step.choice.childValue === step.key ? say.restChildEqual(step, !c.pair) : say.restChildSmaller(step, !c.pair);
      return (c.pair ? `${children(c)} ` : "") + words + stayed;
    }
    case "copy": return step.to === 0 ? say.copyFirst(step) : say.copy(step);
    case "stays":
      return start(step) + say.node(step) + sift(step.choice) + say.staysBecause(step, step.choice.decisive) + built(step);
    case "siftAside":
      return start(step) + say.node(step) + sift(step.choice) + say.goesDown(step.choice.decisive) + say.siftAside(step);
    case "siftMove":
      return step.choice ? sift(step.choice, step.to) + say.moveUpAgain(step.choice.decisive) + say.siftMove(step) + built(step)
        : say.siftMove(step) + built(step);
    case "siftBack":
      return (step.choice ? sift(step.choice, step.rest) + say.siftStops(step, step.choice.decisive) : say.siftLeaf(step)) + built(step);
    default:
      return say[step.kind](step);
  }
}

function questionOf(ask, w) {
  const kids = ask.choices.slice(1);
  return w.ask[ask.type](ask, kids);
}
