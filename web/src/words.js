// SPDX-License-Identifier: MIT
// The page's words in English and Korean: labels, messages, the tree as a
// screen reader hears it and the questions every view asks. Each view's own
// words (its sentences, its questions, its notes, its controls) are in its
// folder, views/<id>/; sentences are built from the fields a step carries, nothing else.
import { brief, enPlural, ko, slotList } from "./lang.js";

export const WORDS = {
  en: {
    locale: "en",
    title: "Heap stepper",
    intro: "Every move on this page is made by the real code: the heap of maxheap_walk (heap/max_heap.h) and the " +
      "standard priority_queue of minqueue_drain, compiled to WebAssembly, report each key they copy and each " +
      "comparison they make, and the page draws what they report.",
    views: "Program",
    practice: "Practice", copyLink: "Copy link",
    first: "First step", prevOp: "Previous operation", prev: "Previous step", play: "Play", pause: "Pause",
    next: "Next step", nextOp: "Next operation", last: "Last step", speed: "Speed",
    speedText: (n) => `${n} steps a second`, speedShort: (n) => `${n}/s`,
    // Where the screen is short (a projector), this button (or M) shows what the tree has no room beside.
    panels: "Panels",
    // There, this button (or C) shows the counts beside the tree.
    beside: "Beside",
    keysHint: "Space plays or pauses (not in a text field) · ← → step · P practice",
    keysHintFull: "Keyboard: ← and → step, Shift with an arrow moves by operation, Home and End go to the first and " +
      "last step. Space plays and pauses wherever the focus is, except in a text field (Enter presses a focused " +
      "button). P turns practice on and off, Ctrl+Z undoes your last change of the operations. In a pane that " +
      "scrolls (the code, the transcript, a tree too big for its box) the arrows scroll it instead. While practice " +
      "asks, type a slot's number and press Enter, or go between the slots it asks about with ← and → and press " +
      "Enter or Space; Space plays nothing then. On a short screen, such as a projector, M shows the panels the " +
      "tree leaves no room for, and M again brings the tree back; C shows the counts beside the tree, and C again hides them.",
    pictureTitle: "The heap, step by step", controlsTitle: "Steps",
    tree: "Tree", array: "Array", transcriptRegion: "Transcript", glossRegion: "English gloss",
    code: "Code", counts: "Counts", legend: "Legend",
    inputTitle: "Your own keys",
    // The Keys field of any view; a view's own words may say more of what it does with them.
    inputs: {
      keys: {
        label: "Keys",
        help: "Keys: integers from −2147483648 to 2147483647 (- or −), separated by commas, spaces or line ends " +
          "(Shift and Enter). Enter runs them, as the view's own button does.",
      },
    },
    undo: "Undo", programRun: "Program's run",
    transcriptTitle: "What the program writes",
    codeTitle: (file) => `The code that ran: ${file}`,
    codeMissing: "This page's engine gives no source text.",
    codeCaptions: "The captions, EUC-KR bytes written as hexadecimal escapes in the file, are shown as the Korean they spell.",
    countsWhat: "Counted", countsComparisons: "comparisons", countsCopies: "copies",
    countsOp: (name) => `This operation (${name})`, countsRun: (k) => `The run so far (${enPlural(k, "operation", "operations")})`,
    countsNone: "Before the first operation nothing is counted.",
    bound: (b) => `n = ${b.n}${b.log === undefined ? "" : `, ${b.logName ?? "⌊log₂ n⌋"} = ${b.log}`}. ${b.what}: at most ${enPlural(b.comparisons, "comparison", "comparisons")} (${b.comparisonsRule}) and ${enPlural(b.copies, "copy", "copies")} (${b.copiesRule}).`,
    atMost: (n) => `≤ ${n}`,
    stepLine: (s, n, o, m, what) => o === 0 ? `Step ${s} of ${n} · before the first of ${m} operations`
      : `Step ${s} of ${n} · operation ${o} of ${m}: ${what}`,
    marks: {
      traveller: "the key in motion, or come to rest (orange, thick ring)",
      moved: "a key it passed, moved one level (light yellow, a ring inside its ring)",
      stayed: "a key that stays where it was (light blue, a ring around its ring)",
      hole: "the hole: a slot waiting for a key (dashed ring)",
      path: "the path the hole took (blue)",
      compared: "compared in this step (purple dotted ring)",
      hand: "the key held aside, beside the root (orange)",
      left: "the key that left, beside the root (two dashed rings)",
      dropped: "a key the full heap dropped (crossed out)",
      past: "a slot now past the end of the heap (grey, dashed; the old key it still holds in grey italics)",
      pastKept: "in the vector but past the heap (grey, dashed, key kept)",
      zero: "slot 0, never used (array, hatched)",
      swapped: "the two children just swapped (light yellow, a dashed ring inside its ring)",
      sValue: "a node's s-value, on its shoulder (small circle)",
    },
    leftHeap: "left", droppedKey: "dropped",
    // A drawing of nodes and links (draw/links.js), as a screen reader hears it.
    linksKind: (n) => n === 1 ? "One binary tree, each node with its key." : `${n} binary trees side by side, each node with its key.`,
    linksTree: (t) => t.nodes.length === 0 ? `Tree ${t.caption}: empty.`
      : `Tree ${t.caption}, ${enPlural(t.nodes.length, "key", "keys")}, root ${t.nodes[0].key}: ` + t.nodes.map((n) =>
        `${n.key}${n.s === null ? "" : ` (s ${n.s})`}${n.left === null && n.right === null ? ", a leaf"
          : `${n.left === null ? "" : `, left child ${n.left}`}${n.right === null ? "" : `, right child ${n.right}`}`}`).join("; ") + ".",
    linksMarks: (m) => [
      m.compared.length ? `Compared: ${m.compared.join(" and ")}.` : "",
      m.stays === null ? "" : `The root that stays: ${m.stays}.`,
      m.spine.length ? `Right path descended: ${m.spine.join(", ")}.` : "",
      m.swapped === null ? "" : `The children of ${m.swapped} swapped.`,
    ].filter((s) => s !== "").join(" "),
    linksEmpty: "empty",
    // The parts of a meld, beside the trees A and B.
    linksCaption: { new: "new", left: "left", right: "right", rest: "to meld" },
    // What a screen reader hears of the tree; the names of the array's cells.
    slot: (k) => `slot ${k}`,
    cellState: { hole: "hole", past: "past the heap", empty: "empty", zero: "never used" },
    // How a screen reader hears a tagged key: "3, tagged a".
    tagHeard: (tag) => `, tagged ${tag.spoken}`,
    pastHolds: (k) => `past the end, still holds ${k}`,
    // A practice answer's button: the slot and what it holds.
    pick: (slot, key, state) => `slot ${slot}, ${key !== null ? `key ${key}` : state === "hole" ? "the hole" : "no key"}`,
    treeName: (t) => {
      const parts = [`${t.kind} tree, ${t.count === 0 ? "no keys in the heap"
        : t.count === 1 ? `1 key, in slot ${t.first}` : `${enPlural(t.count, "key", "keys")} in slots ${t.first} to ${t.last}`}`];
      const slots = t.slots.map((s) => s.state === "hole" ? `slot ${s.slot}: hole`
        : s.state === "past" ? (s.key !== null ? `slot ${s.slot} (past the heap): ${s.key}`
          : s.old !== null && s.old !== undefined ? `slot ${s.slot} (past the end, still holds ${s.old})` : `slot ${s.slot} (past the end)`)
        : `slot ${s.slot}: ${s.key}`);
      if (slots.length) parts.push(slots.join("; "));
      if (t.hand !== null) parts.push(`held aside: ${t.hand}`);
      if (t.left !== null) parts.push(`left the heap: ${t.left}`);
      if (t.dropped !== null) parts.push(`dropped: ${t.dropped}`);
      return `${parts.join(". ")}.`;
    },
    errors: {
      empty: "Type at least one key.",
      notInteger: (i, t) => `Item ${i}, “${brief(t)}”, is not an integer.`,
      range: (i, t) => `Item ${i}, ${brief(t)}, lies outside −2147483648 to 2147483647.`,
      tooMany: (n, most) => `${n.toLocaleString("en")} keys: this view takes at most ${most}.`,
      invisible: (i, t, c) => `Item ${i}, “${brief(t)}”, is not an integer: it holds ${c}, a character that shows nothing.`,
    },
    keysRun: (n) => `The run on your ${enPlural(n, "key", "keys")}.`,
    undone: "Undone: the operations are as they were.",
    nothingToUndo: "Nothing to undo.",
    programBack: "The program's run is back.",
    linkCopied: "The link to this step is copied.",
    linkNotCopied: "The link could not be copied; it is in the address bar.",
    linkRefused: (why) => `This link could not be opened (${why}), so the program's run is shown instead.`,
    linkWhy: {
      unknown: (k) => `it has an unknown part “${brief(k)}”`,
      missing: (k) => `it has no ${k}`,
      twice: (k) => `it gives ${k} twice`,
      value: (k, v) => `its ${k} “${brief(v)}” is not allowed`,
      key: (i, v) => `its key ${i}, “${brief(v)}”, is not an int`,
      noKeys: () => "its keys= names no keys",
      tooMany: (n, most) => `it has ${n.toLocaleString("en")} keys; at most ${most}`,
      step: (s, n) => `its step ${s} is not one of the ${n} steps`,
      practice: (t) => `its practice answer “${brief(t)}” names no question of the run`,
    },
    practiceOn: "Practice is on: before each move, choose the slot where the key goes: click it in the tree or the array, " +
      "or type its number and press Enter, or go to it with ← and → and press Enter.",
    typed: (t) => `Slot ${t}? Enter answers.`,
    notOffered: (slot, offered) => `Slot ${slot} is not one the question asks about; choose ${slotList(offered, "en")}.`,
    score: (right, asked) => `Practice: ${right} of ${asked} right`,
    right: "Right.", wrong: (slot) => `Not this time: you chose slot ${slot}.`,
    missed: (n) => `Missed: ${n}`,
    missedItem: (step, slot, answer) => `Step ${step}: you chose slot ${slot}; it was slot ${answer}.`,
    ask: {
      sink: (q, kids) => kids.length === 1
        ? `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Does its only child, slot ${kids[0]}, move up, or does ${q.key} come to rest in slot ${q.hole}? Click slot ${kids[0]} or slot ${q.hole}.`
        : `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Which child moves up into the hole, slot ${kids[0]} or slot ${kids[1]}, or does ${q.key} come to rest in slot ${q.hole}? Click that slot.`,
    },
  },
  ko: {
    locale: "ko",
    title: "힙 단계별 보기",
    intro: "이 페이지의 모든 이동은 실제 코드가 합니다. maxheap_walk의 힙(heap/max_heap.h)과 minqueue_drain의 " +
      "표준 priority_queue를 WebAssembly로 컴파일한 코드가 키를 복사하거나 비교할 때마다 알려 주고, 페이지는 그것을 그립니다.",
    views: "프로그램",
    practice: "연습", copyLink: "링크 복사",
    first: "첫 단계", prevOp: "이전 연산", prev: "이전 단계", play: "재생", pause: "일시정지",
    next: "다음 단계", nextOp: "다음 연산", last: "마지막 단계", speed: "속도",
    speedText: (n) => `1초에 ${n}단계`, speedShort: (n) => `초당 ${n}`,
    panels: "패널",
    beside: "옆에",
    keysHint: "스페이스: 재생·일시정지(입력란 밖) · ← → 한 단계 · P 연습",
    keysHintFull: "키보드: ←와 →는 한 단계씩, Shift와 화살표는 연산 단위로, Home과 End는 첫 단계와 마지막 단계로 " +
      "갑니다. 스페이스는 입력란이 아닌 곳이면 어디서나 재생하거나 일시정지합니다(초점이 있는 버튼은 Enter로 누릅니다). " +
      "P는 연습을 켜고 끄며, Ctrl+Z는 마지막으로 바꾼 연산을 되돌립니다. 스크롤되는 창(코드, 출력, 상자보다 큰 트리)에서는 " +
      "화살표가 그 창을 스크롤합니다. 연습 문제가 나오면 칸 번호를 입력하고 Enter를 누르거나, ←와 →로 묻는 칸 사이를 " +
      "오가다 Enter나 스페이스를 누르세요. 그동안 스페이스는 재생하지 않습니다. 프로젝터처럼 낮은 화면에서는 M이 트리 옆에 자리가 없는 패널을 보여 주고, " +
      "M을 다시 누르면 트리로 돌아갑니다. C는 트리 옆에 횟수를 보여 주고, C를 다시 누르면 감춥니다.",
    pictureTitle: "단계별 힙", controlsTitle: "단계",
    tree: "트리", array: "배열", transcriptRegion: "출력", glossRegion: "영어 풀이",
    code: "코드", counts: "횟수", legend: "범례",
    inputTitle: "직접 넣어 보기",
    inputs: {
      keys: {
        label: "키",
        help: "키: −2147483648부터 2147483647까지의 정수(- 또는 −)를 쉼표, 공백, 줄바꿈(Shift와 Enter)으로 구분합니다. " +
          "Enter를 누르면 이 화면의 단추처럼 실행합니다.",
      },
    },
    undo: "되돌리기", programRun: "프로그램의 실행",
    transcriptTitle: "프로그램의 출력",
    codeTitle: (file) => `실행된 코드: ${file}`,
    codeMissing: "이 페이지의 엔진은 소스 코드를 주지 않습니다.",
    codeCaptions: "파일에 16진 이스케이프로 적힌 캡션의 EUC-KR 바이트는 그것이 나타내는 한국어로 보여 줍니다.",
    countsWhat: "집계 범위", countsComparisons: "비교", countsCopies: "복사",
    countsOp: (name) => `이 연산 (${name})`, countsRun: (k) => `지금까지의 실행 (연산 ${k}개)`,
    countsNone: "첫 연산 전에는 집계할 것이 없습니다.",
    bound: (b) => `n = ${b.n}${b.log === undefined ? "" : `, ${b.logName ?? "⌊log₂ n⌋"} = ${b.log}`}. ${b.what}: 비교는 많아야 ${b.comparisons}번(${b.comparisonsRule}), 복사는 많아야 ${b.copies}번(${b.copiesRule})입니다.`,
    atMost: (n) => `≤ ${n}`,
    stepLine: (s, n, o, m, what) => o === 0 ? `${n}단계 중 ${s}단계 · 연산 ${m}개를 시작하기 전`
      : `${n}단계 중 ${s}단계 · 연산 ${m}개 중 ${o}번째: ${what}`,
    marks: {
      traveller: "움직이는 키, 또는 자리 잡은 키 (주황, 굵은 테두리)",
      moved: "그 키가 지나친, 한 단계 옮겨진 키 (연노랑, 테두리 안쪽에 테두리 하나 더)",
      stayed: "제자리에 머무는 키 (하늘색, 테두리 바깥에 테두리 하나 더)",
      hole: "빈자리: 키를 기다리는 칸 (점선 테두리)",
      path: "빈자리가 지나온 경로 (파랑)",
      compared: "이 단계에서 비교한 키 (보라 점 테두리)",
      hand: "루트 옆: 따로 둔 키 (주황)",
      left: "루트 옆: 힙을 떠난 키 (이중 점선 테두리)",
      dropped: "가득 찬 힙이 버린 키 (가로줄)",
      past: "이제 힙의 끝 너머인 칸 (회색, 점선; 아직 남아 있는 옛 키는 회색 기울임꼴)",
      pastKept: "vector에는 있지만 힙 밖인 칸 (회색, 점선, 키는 그대로)",
      zero: "쓰지 않는 0번 칸 (배열, 빗금)",
      swapped: "방금 맞바꾼 두 자식 (연노랑, 테두리 안쪽에 점선 테두리 하나 더)",
      sValue: "노드의 s 값, 어깨 위 (작은 원)",
    },
    leftHeap: "떠난 키", droppedKey: "버린 키",
    linksKind: (n) => n === 1 ? "이진 트리 하나, 노드마다 키가 있습니다." : `이진 트리 ${n}개가 나란히 있고, 노드마다 키가 있습니다.`,
    linksTree: (t) => t.nodes.length === 0 ? `트리 ${t.caption}: 비어 있음.`
      : `트리 ${t.caption}, 키 ${t.nodes.length}개, 루트 ${t.nodes[0].key}: ` + t.nodes.map((n) =>
        `${n.key}${n.s === null ? "" : ` (s ${n.s})`}${n.left === null && n.right === null ? ", 잎"
          : `${n.left === null ? "" : `, 왼쪽 자식 ${n.left}`}${n.right === null ? "" : `, 오른쪽 자식 ${n.right}`}`}`).join("; ") + ".",
    linksMarks: (m) => [
      m.compared.length ? `비교: ${m.compared.join(", ")}.` : "",
      m.stays === null ? "" : `남는 루트: ${m.stays}.`,
      m.spine.length ? `내려간 오른쪽 경로: ${m.spine.join(", ")}.` : "",
      m.swapped === null ? "" : `${m.swapped}의 두 자식을 맞바꿈.`,
    ].filter((s) => s !== "").join(" "),
    linksEmpty: "비어 있음",
    linksCaption: { new: "새 노드", left: "왼쪽", right: "오른쪽", rest: "병합할 트리" },
    slot: (k) => `${k}번 칸`,
    cellState: { hole: "빈자리", past: "힙 밖", empty: "비어 있음", zero: "쓰지 않음" },
    tagHeard: (tag) => ` (꼬리표 ${tag.spoken})`,
    pastHolds: (k) => `끝 너머, 아직 ${ko(k, "이", "가")} 남아 있음`,
    pick: (slot, key, state) => `${slot}번 칸, ${key !== null ? `키 ${key}` : state === "hole" ? "빈자리" : "키 없음"}`,
    treeName: (t) => {
      const parts = [`${t.kind} 트리, ${t.count === 0 ? "힙에 키 없음"
        : t.count === 1 ? `${t.first}번 칸에 키 1개` : `${t.first}번부터 ${t.last}번 칸까지 키 ${t.count}개`}`];
      const slots = t.slots.map((s) => s.state === "hole" ? `${s.slot}번 칸: 빈자리`
        : s.state === "past" ? (s.key !== null ? `${s.slot}번 칸 (힙 밖): ${s.key}`
          : s.old !== null && s.old !== undefined ? `${s.slot}번 칸 (끝 너머, 아직 ${ko(s.old, "이", "가")} 남아 있음)` : `${s.slot}번 칸 (끝 너머)`)
        : `${s.slot}번 칸: ${s.key}`);
      if (slots.length) parts.push(slots.join("; "));
      if (t.hand !== null) parts.push(`따로 둔 키: ${t.hand}`);
      if (t.left !== null) parts.push(`힙을 떠난 키: ${t.left}`);
      if (t.dropped !== null) parts.push(`버린 키: ${t.dropped}`);
      return `${parts.join(". ")}.`;
    },
    errors: {
      empty: "키를 하나 이상 입력하세요.",
      notInteger: (i, t) => `${i}번째 항목은 정수가 아닙니다: “${brief(t)}”`,
      range: (i, t) => `${i}번째 항목은 −2147483648부터 2147483647까지의 범위를 벗어납니다: ${brief(t)}`,
      tooMany: (n, most) => `키 ${n.toLocaleString("ko")}개: 이 화면은 ${most}개까지 받습니다.`,
      invisible: (i, t, c) => `${i}번째 항목은 정수가 아닙니다. 보이지 않는 문자(${c})가 들어 있습니다: “${brief(t)}”`,
    },
    keysRun: (n) => `입력한 키 ${n.toLocaleString("ko")}개로 실행합니다.`,
    undone: "되돌렸습니다. 연산이 전과 같습니다.",
    nothingToUndo: "되돌릴 것이 없습니다.",
    programBack: "프로그램의 실행으로 돌아왔습니다.",
    linkCopied: "이 단계의 링크를 복사했습니다.",
    linkNotCopied: "링크를 복사하지 못했습니다. 주소 창에 있습니다.",
    linkRefused: (why) => `이 링크는 열 수 없어(${why}) 프로그램의 실행을 대신 보여 줍니다.`,
    linkWhy: {
      unknown: (k) => `알 수 없는 부분 “${brief(k)}”`,
      missing: (k) => `${k} 없음`,
      twice: (k) => `${k}: 두 번 나옴`,
      value: (k, v) => `${k} 값 “${brief(v)}”: 쓸 수 없음`,
      key: (i, v) => `${i}번째 키 “${brief(v)}”: int가 아님`,
      noKeys: () => "keys=에 키가 없음",
      tooMany: (n, most) => `키 ${n.toLocaleString("ko")}개: ${most}개까지`,
      step: (s, n) => `단계 ${s}: ${n}단계 안에 없음`,
      practice: (t) => `연습 답 “${brief(t)}”: 이 실행의 문제가 아님`,
    },
    practiceOn: "연습 중입니다. 키가 움직이기 전마다 키가 갈 칸을 고르세요. 트리나 배열에서 누르거나, 칸 번호를 입력하고 " +
      "Enter를 누르거나, ←와 →로 칸을 고르고 Enter를 누르면 됩니다.",
    typed: (t) => `${t}번 칸? Enter로 답합니다.`,
    notOffered: (slot, offered) => `${slot}번 칸은 묻는 칸이 아닙니다. ${slotList(offered, "ko")} 중에서 고르세요.`,
    score: (right, asked) => `연습: ${asked}문제 중 ${right}개 맞음`,
    right: "맞았습니다.", wrong: (slot) => `아쉽습니다. ${slot}번 칸을 골랐습니다.`,
    missed: (n) => `틀린 문제 ${n}개`,
    missedItem: (step, slot, answer) => `${step}단계: ${slot}번 칸을 골랐고, 답은 ${answer}번 칸입니다.`,
    ask: {
      sink: (q, kids) => kids.length === 1
        ? `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. 하나뿐인 자식 ${kids[0]}번 칸이 올라올까요, ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? ${kids[0]}번이나 ${q.hole}번 칸을 누르세요.`
        : `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. ${kids[0]}번과 ${kids[1]}번 칸 중 어느 자식이 빈자리로 올라올까요, 아니면 ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? 그 칸을 누르세요.`,
    },
  },
};

// --- The words a view is shown in ----------------------------------------------------

// Where a view's words add to the page's rather than replace them.
const MERGED = ["ask", "inputs", "actions", "errors", "linkWhy"];

// The page's words in one language with a view's own over them.
const made = new Map();
export function wordsOf(lang, view) {
  const key = `${lang} ${view.id}`;
  if (!made.has(key)) {
    const own = view.words[lang];
    const merged = { ...WORDS[lang], ...own };
    for (const k of MERGED) merged[k] = { ...WORDS[lang][k], ...own[k] };
    // A view's words for one of the page's inputs add to the page's: its own help keeps the page's label.
    for (const name of Object.keys(own.inputs ?? {})) merged.inputs[name] = { ...WORDS[lang].inputs[name], ...own.inputs[name] };
    made.set(key, merged);
  }
  return made.get(key);
}

export function questionOf(ask, w) {
  const kids = ask.choices.slice(1);
  return w.ask[ask.type](ask, kids);
}
