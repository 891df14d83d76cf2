// SPDX-License-Identifier: MIT
// The heap view's words in English and Korean: its sentences, questions,
// bounds, controls and messages.
import { brief, enList, josa, keyList, ko } from "../../lang.js";
import SINK_WORDS from "../../sink_words.js";

// An exercise's removals, ⌊n/2⌋: a figure where n is one, the rule where the dialog names the task.
const half = (n) => typeof n === "number" ? Math.floor(n / 2) : "⌊n/2⌋";

const words = {
  en: {
    label: "maxheap_walk",
    exercise: {
      tasks: {
        drain: (n) => `${n} inserts, then ${half(n)} removals of the largest`,
        slots: (n) => `${n} inserts, then Change key and Remove slot at seeded slots`,
      },
      concepts: {
        equalChild: {
          question: () => "Sinking, the key held aside finds that the larger of the hole's children is equal to it. What happens?",
          choices: { stops: () => "The key comes to rest in the hole; the child stays", moves: () => "The equal child moves up, and the hole moves down",
                     swaps: () => "The key and the child trade places, then the key stops" },
          why: () => "A child moves up only if it is strictly larger than the key. An equal child is not, so the key stops: the heap is in order, and a move is saved.",
        },
        empty: {
          question: () => "What does DeleteMax do on an empty heap?",
          choices: { nothing: () => "It writes Heap Empty, returns null and leaves its argument alone", zero: () => "It returns 0 and removes nothing",
                     last: () => "It returns the last key the heap held" },
          why: () => "count is 0, so DeleteMax writes Heap Empty and returns null at once; its argument x keeps whatever it held.",
        },
        index: {
          question: (p) => `In an array whose root is slot 1, which are the children and the parent of slot ${p.i}?`,
          choices: { half: (p) => `Children ${2 * p.i} and ${2 * p.i + 1}, parent ${Math.floor(p.i / 2)}`,
                     plusOne: (p) => `Children ${2 * p.i + 1} and ${2 * p.i + 2}, parent ${Math.floor((p.i - 1) / 2)}`,
                     minusOne: (p) => `Children ${2 * p.i - 1} and ${2 * p.i}, parent ${p.i - 1}` },
          why: (p) => `With the root in slot 1, slot i's children are 2i and 2i+1 and its parent ⌊i/2⌋: here ${2 * p.i}, ${2 * p.i + 1} and ${Math.floor(p.i / 2)}. Children 2i+1 and 2i+2 belong to an array whose root is slot 0.`,
        },
      },
    },
    note: "A max-heap in an array whose root is slot 1: the children of slot i are slots 2i and 2i+1.",
    transcriptNote: "What maxheap_walk has written by this step: its Korean captions (EUC-KR bytes, decoded) and the heap's own messages.",
    codeNote: "The page's traced key is not cheap to copy, so the heap runs these plain loops for it. " +
      "MaxHeap<int> takes a faster loop, two levels a step, with the same moves.",
    treeKind: "Max-heap", handLabel: "held aside",
    opInsert: (k) => `Insert ${k}`, opRemove: "remove the largest",
    opChangeKey: (slot, k) => `ChangeKey(${slot}, ${k})`, opDeleteAt: (slot) => `DeleteAt(${slot})`,
    boundName: { insert: "Insert", remove: "DeleteMax", changeKey: "ChangeKey", deleteAt: "DeleteAt" },
    // What bounds an operation's counts, and why.
    rules: {
      insert: { comparisonsRule: "one a level, ⌊log₂ n⌋", copiesRule: "one a level and one to put it down, ⌊log₂ n⌋ + 1" },
      remove: { comparisonsRule: "two a level, 2⌊log₂ n⌋", copiesRule: "one a level and three more, ⌊log₂ n⌋ + 3" },
      full: { comparisonsRule: "a full heap compares nothing", copiesRule: "and copies nothing" },
      empty: { comparisonsRule: "an empty heap compares nothing", copiesRule: "and copies nothing" },
      changeKeyClimb: { comparisonsRule: "climbing, one a level, ⌊log₂ n⌋",
                        copiesRule: "one a level, the new key's element and the store, ⌊log₂ n⌋ + 2" },
      changeKeySink: { comparisonsRule: "sinking, two a level, 2⌊log₂ n⌋",
                       copiesRule: "one a level, the new key's element and the store, ⌊log₂ n⌋ + 2" },
      deleteAtClimb: { comparisonsRule: "climbing, one a level, ⌊log₂ n⌋",
                       copiesRule: "one a level, and x, last and the store, ⌊log₂ n⌋ + 3" },
      deleteAtSink: { comparisonsRule: "sinking, two a level, 2⌊log₂ n⌋",
                      copiesRule: "one a level, and x, last and the store, ⌊log₂ n⌋ + 3" },
      deleteAtLast: { comparisonsRule: "the last slot leaves, nothing is placed", copiesRule: "x and last alone" },
    },
    ask: {
      climb: (q) => `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Does ${q.key} climb past its parent, slot ${q.parent}, or come to rest in slot ${q.hole}? Click slot ${q.parent} or slot ${q.hole}.`,
      sink: (q, kids) => kids.length === 1
        ? `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Does its only child, slot ${kids[0]}, move up, or does ${q.key} come to rest in slot ${q.hole}? Click slot ${kids[0]} or slot ${q.hole}.`
        : `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. Which child moves up into the hole, slot ${kids[0]} or slot ${kids[1]}, or does ${q.key} come to rest in slot ${q.hole}? Click that slot.`,
      leave: () => "Your turn: DeleteMax takes out the largest key. Click the slot it leaves.",
      aside: () => "Your turn: the heap is about to lose its last slot. Which key must be placed again? Click its slot.",
      place: (q) => `Your turn: ${q.key} is held aside and the hole is slot ${q.hole}. ${q.parent === null ? "The root has no parent to climb past. D" : `Does ${q.key} climb past its parent, slot ${q.parent}, d`}oes a child move up${q.children.length ? ` (slot ${q.children.join(" or slot ")})` : " (it has none)"}, or does ${q.key} stay in slot ${q.hole}? Click that slot.`,
    },
    say: {
      ...SINK_WORDS.en,
      start: (s) => `An empty heap of capacity ${s.capacity}.${s.run ? " This is maxheap_walk's run: ten insertions, then eight removals of the largest key." : ""}`,
      enter: (s) => `Insert(${s.key}): count becomes ${s.count}, and the first free slot, ${s.hole}, is the hole. ${s.key} is held aside (the argument x) while the hole climbs to where ${s.key} belongs.`,
      shapeInsert: " Why that slot: the tree stays complete, each level filled left to right, so the next slot is always the old count + 1.",
      climb: (s) => `The hole's parent, slot ${s.from}, holds ${s.value}, strictly smaller than ${s.key}: ${s.value} moves down into slot ${s.to}, and the hole climbs to slot ${s.to}/2 = ${s.from}.`,
      restFirst: (s) => `The heap was empty: ${s.key} comes to rest in the root, slot 1.`,
      restRoot: (s) => `The hole has reached the root: ${s.key} comes to rest in slot 1.`,
      restEqual: (s) => `The hole's parent, slot ${s.parent}, holds an equal ${s.parentValue}, and a key climbs only past a strictly smaller parent: ${s.key} comes to rest in the hole, slot ${s.rest}, below it (${s.rest}/2 = ${s.parent}).`,
      restLarger: (s) => `The hole's parent, slot ${s.parent}, holds ${s.parentValue}, which is larger than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}, under slot ${s.rest}/2 = ${s.parent}.`,
      stayedNote: " It did not climb.",
      full: (s) => `Heap Full: count equals the capacity, ${s.capacity}, so Insert writes Heap Full and returns. ${s.key} is dropped, and the heap does not change.`,
      empty: () => "Heap Empty: count is 0, so DeleteMax writes Heap Empty, returns null and leaves its argument alone.",
      leave: (s) => `DeleteMax copies the largest key, ${s.value}, out of the root, slot 1, into its argument x: ${s.value} leaves the heap, and slot 1 is a hole.`,
      asideLast: (s) => `The last key, ${s.value}, was the only one: count drops to 0, and the heap is empty.`,
      aside: (s) => `The last key, ${s.value}, is copied out of slot ${s.from} into last, and count drops to ${s.count}: slot ${s.from} is now past the end. ${s.value} must be placed again, from the hole at the root down.`,
      shapeRemove: " Why the last key: only emptying the last slot keeps the tree complete.",
      restEmpty: (s) => `DeleteMax writes ${s.key} back into slot 1, now past the end of the empty heap; nothing reads it.`,
      summary: (keys, descending) => ` The keys left in this order: ${keyList(keys)}${descending ? ", largest first, as each DeleteMax takes the largest key left" : ""}.`,
      changeFirst: (s) => `ChangeKey(${s.slot}, ${s.key}): slot ${s.slot} holds ${s.old}, inside the heap (1 to ${s.count}). The new key ${s.key} is made an element, held aside, and slot ${s.slot} is the hole.`,
      changeEnter: (s) => `${words.en.say.changeFirst(s)} Place moves the hole up while its parent is strictly smaller than ${s.key}, and otherwise down below strictly larger children.`,
      // The run's first ChangeKey: why a key made larger only climbs, and one made smaller only sinks.
      made: {
        larger: (s) => ` ${s.key} is larger than ${s.old}: a key made larger can break the order only with its parent (its children were no larger than ${s.old}), so it can only climb, while its parent is strictly smaller.`,
        smaller: (s) => ` ${s.key} is smaller than ${s.old}: a key made smaller can break the order only with its children (its parent was no smaller than ${s.old}), so it can only sink, below strictly larger children.`,
        equal: (s) => ` ${s.key} equals ${s.old}: it can break the order with neither its parent nor its children, so it stays, though Place still tests them.`,
      },
      atOut: (s) => `DeleteAt(${s.slot}): slot ${s.slot} is inside the heap (1 to ${s.count}). Its key ${s.value} is copied out to x and leaves the heap; slot ${s.slot} is the hole.`,
      atAside: (s) => `The last key, ${s.value}, is copied from slot ${s.from} into last, and count becomes ${s.count}: slot ${s.from} is now past the end. ${s.value} is placed again from the hole, slot ${s.slot}: it climbs if its parent is strictly smaller, and otherwise sinks.`,
      atLast: (s) => `Slot ${s.slot} was the last one: count becomes ${s.count}, slot ${s.slot} is now past the end, and nothing moves.`,
      noClimb: (s) => `The hole's parent, slot ${s.noClimb.parent}, holds ${s.noClimb.parentValue}, not strictly smaller than ${s.key}, so ${s.key} does not climb: it sinks.`,
      noParent: (s) => `The hole is the root, with no parent, so ${s.key} sinks.`,
      stayedSlot: (s) => ` It stays in slot ${s.rest}, neither climbing nor sinking.`,
    },
    // The controls this view declares (view.js), and what they say.
    inputs: {
      keys: {
        help: "Keys: integers from −2147483648 to 2147483647 (- or −), separated by commas, spaces or line ends " +
          "(Shift and Enter). Each is inserted as one operation, after the current step's operation; Enter inserts them.",
      },
      slot: {
        label: "Slot",
        help: "Slot: one of the heap's slots, 1 to its count. Change key gives it the Keys field's one key, and Remove slot " +
          "removes its key; the key then climbs or sinks, after the current step's operation.",
        bad: (t) => t === "" ? "Type a slot, a whole number." : `Slot “${brief(t)}” is not a whole number.`,
      },
      capacity: {
        label: "Capacity",
        help: "Capacity: 1 to 63. Reset starts an empty heap of that capacity, and so does Insert where the " +
          "capacity typed differs from the heap's; Program's run brings back " +
          "maxheap_walk's own ten insertions and eight removals.",
        bad: (t, b) => t === "" ? `Type a capacity, a whole number from ${b.min} to ${b.max}.` : `Capacity “${brief(t)}” is not a whole number from ${b.min} to ${b.max}.`,
      },
    },
    actions: { insert: "Insert", remove: "Remove largest", changeKey: "Change key", removeSlot: "Remove slot", reset: "Reset" },
    errors: {
      slotOutside: (slot, count) => `Slot ${slot} is outside the heap, which ${count === 0 ? "is empty" : `holds slots 1 to ${count}`}: nothing changed.`,
      newKey: "Type the new key in Keys: Change key takes one.",
      oneKey: (n) => `Change key takes one new key; Keys holds ${n.toLocaleString("en")}.`,
    },
    dropped: (keys, total) => total === 1 ? `Heap Full: the heap was full, so ${keys[0]} was dropped.`
      : total <= 6 ? `Heap Full: the heap was full, so ${enList(keys.map(String))} were dropped.`
        : `Heap Full: the heap was full, so ${total.toLocaleString("en")} keys were dropped (${keys.slice(0, 3).join(", ")}, …, ${keys.at(-1)}).`,
    droppedOps: (after, n) => `${after === 0 ? "Starting before the first operation" : `Adding after operation ${after}`} dropped ${n === 1 ? "the operation" : `the ${n.toLocaleString("en")} operations`} that came after it. Undo brings ${n === 1 ? "it" : "them"} back.`,
    resetDone: (c) => `An empty heap of capacity ${c}.`,
    capacityApplied: (c) => `Capacity ${c}, as the field says: a new empty heap of capacity ${c}, then your keys.`,
    linkWhy: {
      op: (i, v) => `its operation ${i}, “${brief(v)}”, is neither a key, r, c<slot>:<key> nor d<slot>`,
      tooManyOps: (n, most) => `it has ${n.toLocaleString("en")} operations; at most ${most.toLocaleString("en")}`,
      slot: (i, v, count) => `its operation ${i}, “${brief(v)}”, names a slot outside the heap, which ${count === 0 ? "is empty" : `holds slots 1 to ${count}`} there`,
    },
  },
  ko: {
    label: "maxheap_walk",
    exercise: {
      tasks: {
        drain: (n) => `삽입 ${n}번, 이어서 최댓값 삭제 ${half(n)}번`,
        slots: (n) => `삽입 ${n}번, 이어서 시드로 고른 칸의 키 바꾸기와 칸 삭제`,
      },
      concepts: {
        equalChild: {
          question: () => "내려가는 중에, 따로 둔 키가 빈자리의 두 자식 중 큰 쪽이 자기와 같다는 것을 알게 됩니다. 어떻게 될까요?",
          choices: { stops: () => "키가 빈자리에 자리를 잡고, 자식은 그대로 있습니다", moves: () => "같은 자식이 올라오고 빈자리가 내려갑니다",
                     swaps: () => "키와 자식이 자리를 바꾼 뒤 키가 멈춥니다" },
          why: () => "자식은 키보다 엄격히 클 때만 올라옵니다. 같은 자식은 그렇지 않으므로 키가 멈춥니다. 힙의 순서는 맞고, 이동 하나를 아낍니다.",
        },
        empty: {
          question: () => "빈 힙에서 DeleteMax는 무엇을 할까요?",
          choices: { nothing: () => "Heap Empty를 쓰고 null을 돌려주며 인자는 건드리지 않습니다", zero: () => "0을 돌려주고 아무것도 지우지 않습니다",
                     last: () => "힙에 마지막으로 있던 키를 돌려줍니다" },
          why: () => "count가 0이므로 DeleteMax는 곧바로 Heap Empty를 쓰고 null을 돌려줍니다. 인자 x는 원래 값을 그대로 가집니다.",
        },
        index: {
          question: (p) => `루트가 1번 칸인 배열에서 ${p.i}번 칸의 자식과 부모는 어느 칸일까요?`,
          choices: { half: (p) => `자식 ${2 * p.i}번과 ${2 * p.i + 1}번, 부모 ${Math.floor(p.i / 2)}번`,
                     plusOne: (p) => `자식 ${2 * p.i + 1}번과 ${2 * p.i + 2}번, 부모 ${Math.floor((p.i - 1) / 2)}번`,
                     minusOne: (p) => `자식 ${2 * p.i - 1}번과 ${2 * p.i}번, 부모 ${p.i - 1}번` },
          why: (p) => `루트가 1번 칸이면 i번 칸의 자식은 2i번과 2i+1번, 부모는 ⌊i/2⌋번입니다. 여기서는 ${2 * p.i}번, ${2 * p.i + 1}번, ${Math.floor(p.i / 2)}번입니다. 자식 2i+1번과 2i+2번은 루트가 0번 칸인 배열의 것입니다.`,
        },
      },
    },
    note: "루트가 1번 칸인 배열에 담긴 최대 힙입니다. i번 칸의 자식은 2i번과 2i+1번 칸입니다.",
    transcriptNote: "이 단계까지 maxheap_walk가 쓴 내용입니다. 한국어 캡션(EUC-KR 바이트를 디코딩)과 힙이 직접 쓰는 메시지입니다.",
    codeNote: "이 페이지가 추적하는 키는 복사 비용이 싸지 않아서, 힙은 이 단순한 반복문을 씁니다. " +
      "MaxHeap<int>는 한 번에 두 단계씩 내려가는 더 빠른 반복문을 쓰지만 이동은 같습니다.",
    treeKind: "최대 힙", handLabel: "따로 둔 키",
    opInsert: (k) => `${k} 삽입`, opRemove: "최댓값 삭제",
    opChangeKey: (slot, k) => `ChangeKey(${slot}, ${k})`, opDeleteAt: (slot) => `DeleteAt(${slot})`,
    boundName: { insert: "Insert", remove: "DeleteMax", changeKey: "ChangeKey", deleteAt: "DeleteAt" },
    // What bounds an operation's counts, and why.
    rules: {
      insert: { comparisonsRule: "한 단계에 하나, ⌊log₂ n⌋", copiesRule: "한 단계에 하나와 내려놓기 하나, ⌊log₂ n⌋ + 1" },
      remove: { comparisonsRule: "한 단계에 둘, 2⌊log₂ n⌋", copiesRule: "한 단계에 하나와 셋 더, ⌊log₂ n⌋ + 3" },
      full: { comparisonsRule: "가득 찬 힙은 비교하지 않음", copiesRule: "복사도 하지 않음" },
      empty: { comparisonsRule: "빈 힙은 비교하지 않음", copiesRule: "복사도 하지 않음" },
      changeKeyClimb: { comparisonsRule: "올라갈 때 한 단계에 하나, ⌊log₂ n⌋",
                        copiesRule: "한 단계에 하나와 새 키의 원소, 저장, ⌊log₂ n⌋ + 2" },
      changeKeySink: { comparisonsRule: "내려갈 때 한 단계에 둘, 2⌊log₂ n⌋",
                       copiesRule: "한 단계에 하나와 새 키의 원소, 저장, ⌊log₂ n⌋ + 2" },
      deleteAtClimb: { comparisonsRule: "올라갈 때 한 단계에 하나, ⌊log₂ n⌋",
                       copiesRule: "한 단계에 하나와 x, last, 저장, ⌊log₂ n⌋ + 3" },
      deleteAtSink: { comparisonsRule: "내려갈 때 한 단계에 둘, 2⌊log₂ n⌋",
                      copiesRule: "한 단계에 하나와 x, last, 저장, ⌊log₂ n⌋ + 3" },
      deleteAtLast: { comparisonsRule: "마지막 칸이 빠지면 다시 놓을 키가 없음", copiesRule: "x와 last뿐" },
    },
    ask: {
      climb: (q) => `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. ${ko(q.key, "이", "가")} 부모인 ${q.parent}번 칸을 지나 올라갈까요, ${q.hole}번 칸에 자리를 잡을까요? ${q.parent}번이나 ${q.hole}번 칸을 누르세요.`,
      sink: (q, kids) => kids.length === 1
        ? `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. 하나뿐인 자식 ${kids[0]}번 칸이 올라올까요, ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? ${kids[0]}번이나 ${q.hole}번 칸을 누르세요.`
        : `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. ${kids[0]}번과 ${kids[1]}번 칸 중 어느 자식이 빈자리로 올라올까요, 아니면 ${ko(q.key, "이", "가")} ${q.hole}번 칸에 자리를 잡을까요? 그 칸을 누르세요.`,
      leave: () => "차례입니다. DeleteMax는 가장 큰 키를 꺼냅니다. 그 키가 떠나는 칸을 누르세요.",
      aside: () => "차례입니다. 힙의 마지막 칸이 곧 없어집니다. 어느 키를 다시 놓아야 할까요? 그 칸을 누르세요.",
      place: (q) => `차례입니다. ${ko(q.key, "을", "를")} 따로 두었고 빈자리는 ${q.hole}번 칸입니다. ${q.parent === null ? "루트에는 지나쳐 올라갈 부모가 없습니다. " : `${ko(q.key, "이", "가")} 부모인 ${q.parent}번 칸을 지나 올라갈까요, `}자식${q.children.length ? `(${q.children.join("번이나 ")}번 칸)` : "(없음)"}이 올라올까요, 아니면 ${q.hole}번 칸에 머물까요? 그 칸을 누르세요.`,
    },
    say: {
      ...SINK_WORDS.ko,
      start: (s) => `용량 ${s.capacity}의 빈 힙입니다.${s.run ? " maxheap_walk의 실행입니다. 열 번 삽입한 뒤 최댓값을 여덟 번 삭제합니다." : ""}`,
      enter: (s) => `Insert(${s.key})로 ${ko(s.key, "을", "를")} 삽입합니다. count가 ${ko(s.count, "이", "가")} 되고, 첫 빈칸인 ${s.hole}번 칸이 빈자리가 됩니다. ${ko(s.key, "은", "는")} 인자 x에 따로 놓인 채, 빈자리가 알맞은 곳까지 올라갑니다.`,
      shapeInsert: " 왜 그 칸일까요? 트리는 각 단계를 왼쪽부터 채운 완전 트리로 남아야 하므로, 다음 칸은 언제나 원래 count + 1번 칸입니다.",
      climb: (s) => `빈자리의 부모인 ${s.to}/2 = ${s.from}번 칸의 ${ko(s.value, "이", "가")} ${s.key}보다 작습니다. ${ko(s.value, "은", "는")} ${s.to}번 칸으로 내려가고, 빈자리는 ${s.from}번 칸으로 올라갑니다.`,
      restFirst: (s) => `힙이 비어 있었으므로 ${ko(s.key, "은", "는")} 루트인 1번 칸에 자리를 잡습니다.`,
      restRoot: (s) => `빈자리가 루트에 이르렀습니다. ${ko(s.key, "은", "는")} 1번 칸에 자리를 잡습니다.`,
      restEqual: (s) => `빈자리의 부모인 ${s.rest}/2 = ${s.parent}번 칸에 같은 ${ko(s.parentValue, "이", "가")} 있습니다. 키는 자기보다 작은 부모만 지나쳐 올라가므로 ${ko(s.key, "은", "는")} 그 아래 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      restLarger: (s) => `빈자리의 부모인 ${s.rest}/2 = ${s.parent}번 칸의 ${ko(s.parentValue, "이", "가")} ${s.key}보다 큽니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
      stayedNote: " 올라가지 않았습니다.",
      full: (s) => `Heap Full: count가 용량 ${s.capacity}${josa(s.capacity, "과", "와")} 같아서 Insert는 Heap Full을 쓰고 돌아갑니다. ${ko(s.key, "은", "는")} 버려지고 힙은 바뀌지 않습니다.`,
      empty: () => "Heap Empty: count가 0이라서 DeleteMax는 Heap Empty를 쓰고, null을 돌려주며 인자를 건드리지 않습니다.",
      leave: (s) => `DeleteMax가 가장 큰 키 ${ko(s.value, "을", "를")} 루트인 1번 칸에서 인자 x로 복사합니다. ${ko(s.value, "은", "는")} 힙을 떠나고, 1번 칸은 빈자리가 됩니다.`,
      asideLast: (s) => `마지막 키 ${ko(s.value, "이", "가")} 유일한 키였습니다. count가 0이 되어 힙은 비었습니다.`,
      aside: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 last로 복사되고, count는 ${ko(s.count, "이", "가")} 됩니다. ${s.from}번 칸은 이제 끝 너머입니다. ${ko(s.value, "은", "는")} 루트의 빈자리에서부터 다시 놓여야 합니다.`,
      shapeRemove: " 왜 마지막 키일까요? 마지막 칸을 비워야만 트리가 완전 트리로 남습니다.",
      restEmpty: (s) => `DeleteMax는 ${ko(s.key, "을", "를")} 1번 칸에 다시 씁니다. 빈 힙의 끝 너머이므로 아무도 읽지 않습니다.`,
      summary: (keys, descending) => ` 키가 떠난 순서: ${keyList(keys)}.${descending ? " DeleteMax가 매번 남은 가장 큰 키를 꺼내므로 큰 것부터입니다." : ""}`,
      changeFirst: (s) => `ChangeKey(${s.slot}, ${s.key}): ${s.slot}번 칸은 힙 안(1번부터 ${s.count}번 칸까지)에 있고 ${ko(s.old, "을", "를")} 담고 있습니다. 새 키 ${ko(s.key, "이", "가")} 원소로 만들어져 따로 놓이고, ${s.slot}번 칸이 빈자리가 됩니다.`,
      changeEnter: (s) => `${words.ko.say.changeFirst(s)} Place는 부모가 ${s.key}보다 작은 동안 빈자리를 올리고, 그렇지 않으면 ${s.key}보다 큰 자식 아래로 내립니다.`,
      made: {
        larger: (s) => ` ${ko(s.key, "은", "는")} ${s.old}보다 큽니다. 키가 커지면 부모와의 순서만 어긋날 수 있으므로(자식들은 ${s.old}보다도 크지 않았습니다) 올라갈 수만 있고, 부모가 더 작은 동안 올라갑니다.`,
        smaller: (s) => ` ${ko(s.key, "은", "는")} ${s.old}보다 작습니다. 키가 작아지면 자식과의 순서만 어긋날 수 있으므로(부모는 ${s.old}보다도 작지 않았습니다) 내려갈 수만 있고, 더 큰 자식 아래로 내려갑니다.`,
        equal: (s) => ` ${ko(s.key, "은", "는")} ${s.old}${josa(s.old, "과", "와")} 같아서 부모와도 자식과도 순서가 어긋나지 않으므로 그 칸에 머뭅니다. 그래도 Place는 부모와 자식을 확인합니다.`,
      },
      atOut: (s) => `DeleteAt(${s.slot}): ${s.slot}번 칸은 힙 안(1번부터 ${s.count}번 칸까지)에 있습니다. 그 키 ${ko(s.value, "이", "가")} x로 복사되어 힙을 떠나고, ${s.slot}번 칸은 빈자리가 됩니다.`,
      atAside: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 last로 복사되고, count는 ${ko(s.count, "이", "가")} 됩니다. ${s.from}번 칸은 이제 끝 너머입니다. ${ko(s.value, "은", "는")} 빈자리인 ${s.slot}번 칸에서 다시 놓입니다. 부모가 자기보다 작으면 올라가고, 그렇지 않으면 내려갑니다.`,
      atLast: (s) => `${s.slot}번 칸이 마지막 칸이었습니다. count가 ${ko(s.count, "이", "가")} 되고 ${s.slot}번 칸은 끝 너머가 되며, 아무것도 움직이지 않습니다.`,
      noClimb: (s) => `빈자리의 부모인 ${s.noClimb.parent}번 칸의 ${ko(s.noClimb.parentValue, "은", "는")} ${s.key}보다 작지 않으므로 ${ko(s.key, "은", "는")} 올라가지 않고 내려갑니다.`,
      noParent: (s) => `빈자리가 부모 없는 루트이므로 ${ko(s.key, "은", "는")} 내려갑니다.`,
      stayedSlot: (s) => ` 올라가지도 내려가지도 않고 ${s.rest}번 칸에 머뭅니다.`,
    },
    inputs: {
      keys: {
        help: "키: −2147483648부터 2147483647까지의 정수(- 또는 −)를 쉼표, 공백, 줄바꿈(Shift와 Enter)으로 구분합니다. " +
          "키마다 하나의 연산으로, 현재 단계의 연산 뒤에 삽입됩니다. Enter를 누르면 삽입합니다.",
      },
      slot: {
        label: "칸",
        help: "칸: 힙의 칸 하나, 1부터 count까지. 키 바꾸기는 키 입력란의 키 하나를 그 칸에 주고, 칸 삭제는 그 칸의 키를 뺍니다. " +
          "그다음 키가 올라가거나 내려가며, 현재 단계의 연산 뒤에 더해집니다.",
        bad: (t) => t === "" ? "칸 번호를 정수로 입력하세요." : `칸 “${brief(t)}”: 정수가 아닙니다.`,
      },
      capacity: {
        label: "용량",
        help: "용량: 1부터 63까지. 초기화하면 그 용량의 빈 힙으로 시작하고, 입력한 용량이 힙과 다르면 삽입도 그렇게 합니다. " +
          "‘프로그램의 실행’은 maxheap_walk의 " +
          "삽입 열 번과 삭제 여덟 번을 되살립니다.",
        bad: (t, b) => t === "" ? `용량으로 ${b.min}부터 ${b.max}까지의 정수를 입력하세요.` : `용량은 ${b.min}부터 ${b.max}까지의 정수여야 합니다: “${brief(t)}”`,
      },
    },
    actions: { insert: "삽입", remove: "최댓값 삭제", changeKey: "키 바꾸기", removeSlot: "칸 삭제", reset: "초기화" },
    errors: {
      slotOutside: (slot, count) => `${slot}번 칸은 힙 밖입니다(${count === 0 ? "힙이 비어 있음" : `힙은 1번부터 ${count}번 칸까지`}). 아무것도 바뀌지 않았습니다.`,
      newKey: "새 키를 키 입력란에 입력하세요. 키 바꾸기는 키 하나를 받습니다.",
      oneKey: (n) => `키 바꾸기는 새 키 하나만 받습니다. 키 입력란에 ${n.toLocaleString("ko")}개가 있습니다.`,
    },
    dropped: (keys, total) => total <= 6
      ? `Heap Full: 힙이 가득 차서 ${keys.join(", ")}${josa(keys.at(-1), "을", "를")} 버렸습니다.`
      : `Heap Full: 힙이 가득 차서 키 ${total.toLocaleString("ko")}개(${keys.slice(0, 3).join(", ")}, …, ${keys.at(-1)})를 버렸습니다.`,
    droppedOps: (after, n) => `${after === 0 ? "첫 연산 앞에서 시작했기" : `${after}번째 연산 뒤에 넣었기`} 때문에 그 뒤의 연산 ${n.toLocaleString("ko")}개가 없어졌습니다. 되돌리기로 되살릴 수 있습니다.`,
    resetDone: (c) => `용량 ${c}의 빈 힙입니다.`,
    capacityApplied: (c) => `입력란대로 용량 ${c}: 용량 ${c}의 새 빈 힙에 키를 넣었습니다.`,
    linkWhy: {
      op: (i, v) => `${i}번째 연산 “${brief(v)}”: 키도 r도 c<칸>:<키>도 d<칸>도 아님`,
      tooManyOps: (n, most) => `연산 ${n.toLocaleString("ko")}개: ${most.toLocaleString("ko")}개까지`,
      slot: (i, v, count) => `${i}번째 연산 “${brief(v)}”: 그때 힙 밖의 칸(${count === 0 ? "힙이 비어 있음" : `힙은 1번부터 ${count}번 칸까지`})`,
    },
  },
};

export default words;
