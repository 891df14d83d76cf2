// SPDX-License-Identifier: MIT
// How a sink's step is said where the root is slot 1 and the key held aside
// sinks below strictly larger children (readers.js reads it): the hole's
// children and which one the code took, the child that moved up, and why the
// key comes to rest. The views whose heap is MaxHeap's say it so.
import { josa, ko } from "./lang.js";

export default {
  en: {
    childrenEqual: (c) => `The hole's children, slots ${c.child} and ${c.other}, both hold ${c.childValue === c.otherValue ? c.childValue : `equal keys, ${c.childValue} and ${c.otherValue}`} (2·${c.hole} = ${c.child} and 2·${c.hole}+1 = ${c.other}): of two equal children the left one, slot ${c.child}, is taken.`,
    childrenOne: (c) => `The hole's only child is slot 2·${c.hole} = ${c.child}, holding ${c.childValue}.`,
    childrenTwo: (c) => `Of the hole's children, slots 2·${c.hole} = ${c.children[0]} and 2·${c.hole}+1 = ${c.children[1]}, slot ${c.child} holds the larger key, ${c.childValue}, against slot ${c.other}'s ${c.otherValue}.`,
    sink: (s) => `${s.value} is strictly larger than ${s.key}: it moves up into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
    restLeaf: (s) => `The hole, slot ${s.rest}, has no child in the heap (2·${s.rest} = ${2 * s.rest} is past count, ${s.count}): ${s.key} comes to rest there.`,
    restChildEqual: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds an equal ${s.choice.childValue}, and a key sinks only below a strictly larger child: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
    restChildSmaller: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds ${s.choice.childValue}, smaller than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
    stayedRoot: " It stays at the root without sinking.",
    // The run's first move of a key one level.
    swapNote: (s) => ` A textbook would swap ${s.key} and ${s.value} here, three copies; with ${s.key} held aside, this code copies only ${s.value}: one copy a level.`,
  },
  ko: {
    childrenEqual: (c) => `빈자리의 자식인 2·${c.hole} = ${c.child}번과 2·${c.hole}+1 = ${c.other}번 칸에 ${c.childValue === c.otherValue ? `같은 ${ko(c.childValue, "이", "가")}` : `같은 키 ${c.childValue}${josa(c.childValue, "과", "와")} ${ko(c.otherValue, "이", "가")}`} 있습니다. 같은 두 자식 중에서는 왼쪽인 ${c.child}번 칸을 고릅니다.`,
    childrenOne: (c) => `빈자리의 자식은 2·${c.hole} = ${c.child}번 칸 하나뿐이며, ${ko(c.childValue, "을", "를")} 담고 있습니다.`,
    childrenTwo: (c) => `빈자리의 자식은 2·${c.hole} = ${c.children[0]}번과 2·${c.hole}+1 = ${c.children[1]}번 칸이며, ${c.child}번 칸의 ${ko(c.childValue, "이", "가")} ${c.other}번 칸의 ${c.otherValue}보다 큽니다.`,
    sink: (s) => `${ko(s.value, "이", "가")} ${s.key}보다 큽니다. ${ko(s.value, "은", "는")} ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
    restLeaf: (s) => `빈자리인 ${s.rest}번 칸은 힙 안에 자식이 없으므로(2·${s.rest} = ${ko(2 * s.rest, "이", "가")} count ${s.count}보다 큼) ${ko(s.key, "은", "는")} 그 칸에 자리를 잡습니다.`,
    restChildEqual: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸에` : `${s.choice.child}번 칸에`} 같은 ${ko(s.choice.childValue, "이", "가")} 있습니다. 키는 자기보다 큰 자식 아래로만 내려가므로 ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
    restChildSmaller: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸의` : `${s.choice.child}번 칸의`} ${ko(s.choice.childValue, "이", "가")} ${s.key}보다 작습니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
    stayedRoot: " 내려가지 않고 루트에 머뭅니다.",
    swapNote: (s) => ` 교과서는 흔히 이것을 ${s.key}${josa(s.key, "과", "와")} ${s.value}의 맞바꾸기(복사 세 번)로 그립니다. 이 코드는 ${ko(s.key, "을", "를")} 따로 두고 ${s.value}만 복사합니다. 한 단계에 복사 한 번입니다.`,
  },
};
