// SPDX-License-Identifier: MIT
// The heapsort view: the header's HeapSort on the learner's keys, in an array
// of their own whose slot 1 is the first key. The build sinks each parent;
// then each round takes the largest key out of the root, places the heap's
// last key again and stores the largest in the slot the heap gave up, so the
// sorted part grows leftwards from the array's end.
"use strict";

Views.add((() => {
  const { isCompare, isLine, at, make, ran, fillBefore, cover, keyTable, enter, identify, named, handId, sinkChoice, heapChildren } = Steps;

  // A round holds two keys aside, x (the largest) and end: both are the
  // code's temporaries, "aside" to the engine. x is told apart as "out", so
  // that each key's tag follows it to the slot it is stored in.
  function nameTheLargest(op) {
    for (const e of op.events) {
      if (e.line === "HeapSortTop" && at(e.to, "aside")) e.to = { at: "out" };
      if (e.line === "HeapSortStore" && at(e.from, "aside")) e.from = { at: "out" };
    }
  }

  // The hole's index that follows a move belongs to its step.
  const FOLLOWS = ["SinkDown"];

  // The build's steps: each parent from n/2 down to 1 held aside and sunk.
  function build(op, number, n) {
    const steps = [];
    const base = { op: number, count: n, sorted: n + 1, written: n, phase: "build" };
    let compares = [];
    let sink = null;
    for (const [index, e] of op.events.entries()) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, event: index };
      if (at(e.to, "aside")) {
        const node = e.from.index;
        sink = { node, key: e.value, hole: node, path: [node], passed: [] };
        steps.push(make(common, { kind: "buildAside", node, value: e.value, hole: node, hand: e.value, path: [node],
                     first: steps.length === 0, parents: Math.floor(n / 2),
                     moves: [{ value: e.value, from: { slot: node }, to: { side: "hand" } }] }));
      } else if (at(e.from, "slot")) {
        const from = sink.hole;
        const choice = sinkChoice(compares, from, n);
        sink.passed.push(e.to.index);
        sink.path.push(e.from.index);
        sink.hole = e.from.index;
        steps.push(make(common, { kind: "sink", key: sink.key, value: e.value, from: e.from.index, to: e.to.index,
                     hole: sink.hole, hand: sink.key, path: [...sink.path], passed: [...sink.passed], choice,
                     compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                     ask: { type: "sink", key: sink.key, hole: from, choices: [from, ...heapChildren(from, n)], answer: e.from.index } }));
      } else {
        const rest = e.to.index;
        const choice = sinkChoice(compares, rest, n);
        steps.push(make(common, { kind: "buildRest", node: sink.node, key: sink.key, rest, path: [...sink.path],
                     passed: [...sink.passed], choice, stayed: rest === sink.node ? rest : null,
                     compared: [choice.child, choice.other].filter((s) => s !== null),
                     moves: [{ value: sink.key, from: { side: "hand" }, to: { slot: rest } }],
                     ask: choice.children.length ? { type: "sink", key: sink.key, hole: rest, choices: [rest, ...choice.children], answer: rest } : null }));
        sink = null;
      }
      compares = [];
    }
    // The array is a heap once the last parent, the root, is placed.
    if (steps.length) steps[steps.length - 1].built = true;
    return cover(steps, op.events, FOLLOWS);
  }

  // One round: m is the boundary, the heap 1..m-1 once end is taken out of slot m.
  function round(op, number, n) {
    const m = op.boundary;
    const count = m - 1;
    const base = { op: number, boundary: m, sorted: m + 1, written: n, phase: "round" };
    const steps = [];
    const path = [1];
    const passed = [];
    let compares = [];
    let largest = null;
    let end = null;
    let hole = 1;
    for (const [index, e] of op.events.entries()) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, event: index, left: largest };
      if (at(e.to, "out")) {
        largest = e.value;
        steps.push(make(common, { kind: "top", value: e.value, count: m, hole: 1, left: e.value, path: [1],
                     moves: [{ value: e.value, from: { slot: 1 }, to: { side: "left" } }],
                     ask: { type: "top", answer: 1, choices: [] } }));
      } else if (at(e.to, "aside")) {
        end = e.value;
        steps.push(make(common, { kind: "end", value: e.value, from: m, count, hole: 1, hand: e.value, past: m, path: [1],
                     moves: [{ value: e.value, from: { slot: m }, to: { side: "hand" } }],
                     ask: { type: "end", answer: m, choices: [] } }));
      } else if (at(e.from, "out")) {
        steps.push(make(common, { kind: "store", value: e.value, to: m, count, left: null, sorted: m, n,
                     moves: [{ value: e.value, from: { side: "left" }, to: { slot: m } }] }));
      } else if (at(e.from, "slot")) {
        const from = hole;
        const choice = sinkChoice(compares, from, count);
        passed.push(e.to.index);
        path.push(e.from.index);
        hole = e.from.index;
        steps.push(make(common, { kind: "sink", key: end, value: e.value, from: e.from.index, to: e.to.index, count, hole,
                     hand: end, past: m, path: [...path], passed: [...passed], choice,
                     compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                     ask: { type: "sink", key: end, hole: from, choices: [from, ...heapChildren(from, count)], answer: e.from.index } }));
      } else {
        const rest = e.to.index;
        const choice = sinkChoice(compares, rest, count);
        steps.push(make(common, { kind: "place", key: end, rest, count, past: m, path: [...path], passed: [...passed], choice,
                     stayed: rest === 1 && count > 1 ? 1 : null, compared: [choice.child, choice.other].filter((s) => s !== null),
                     moves: [{ value: end, from: { side: "hand" }, to: { slot: rest } }],
                     ask: choice.children.length ? { type: "sink", key: end, hole: rest, choices: [rest, ...choice.children], answer: rest } : null }));
      }
      compares = [];
    }
    return cover(steps, op.events, FOLLOWS);
  }

  function steps(run) {
    const n = run.input.length;
    const start = [0, ...run.input];
    const table = keyTable();
    const all = [make({ op: 0, kind: "sortStart", slots: start, count: n, sorted: n + 1, written: n, total: n, run: run.run !== false,
                        line: null, tie: table })];
    fillBefore(run.ops, start);
    // Each key is an entry in the slot it starts in, followed through the copies.
    const state = Steps.places();
    state.slots = [null, ...run.input.map((key) => enter(table, key))];
    all[0].ids = state.slots.slice();
    run.ops.forEach((op, i) => {
      nameTheLargest(op);
      const mine = op.kind === "build" ? build(op, i + 1, n) : round(op, i + 1, n);
      identify(mine, op.events, state, table);
      for (const s of mine) all.push(s);
    });
    // The last round's store leaves the keys ascending: said there, with the keys as they stand.
    const last = all.at(-1);
    if (n > 0) all[all.length - 1] = make(last, { order: last.slots.slice(1, n + 1).map((value, k) => ({ value, id: last.ids[k + 1] ?? null })) });
    return all;
  }

  // A step's sentence, each key named with its tag where another key of the run is equal to it.
  function sentence(step, w) {
    const say = w.say;
    const heapSay = Views.get("heap").words[w.locale].say;
    const t = step.tie;
    const id = (slot) => step.ids[slot] ?? null;
    const name = (value, which) => value === undefined || value === null ? value : named(t, value, which);
    const placed = step.kind === "place" || step.kind === "buildRest";
    const c0 = step.choice;
    const s = make(step, {
      key: name(step.key, placed ? id(step.rest) : handId(step)),
      value: name(step.value, step.kind === "top" || step.kind === "store" ? step.held?.out ?? id(step.to)
        : step.kind === "end" || step.kind === "buildAside" ? step.held?.aside : id(step.to)),
      choice: c0 && { ...c0, childValue: name(c0.childValue, id(c0.child)), otherValue: name(c0.otherValue, id(c0.other)) },
    });
    const children = (c) => c.equal ? heapSay.childrenEqual(c) : c.pair ? heapSay.childrenTwo(c) : heapSay.childrenOne(c);
    // The hole's children and what they said, then where the key comes to rest.
    const rested = () => {
      const c = s.choice;
      if (c.child === null) return heapSay.restLeaf(s);
      const words = step.choice.childValue === step.key ? heapSay.restChildEqual(s, !c.pair) : heapSay.restChildSmaller(s, !c.pair);
      return (c.pair ? `${children(c)} ` : "") + words;
    };
    let text;
    switch (step.kind) {
      case "sink": text = `${children(s.choice)} ${heapSay.sink(s)}`; break;
      case "buildAside": text = (step.first ? say.buildFirst(s) : "") + say.buildAside(s); break;
      case "buildRest": text = rested() + (step.stayed ? say.stayedParent(s) : "") + (step.built ? say.built(s) : ""); break;
      case "place": text = step.count === 1 ? say.placeAlone(s) : rested() + (step.stayed ? heapSay.stayedRoot : ""); break;
      default: text = say[step.kind](s);
    }
    return text + (step.order ? say.summary(step.order.map((o) => named(t, o.value, o.id)), step.total ?? step.order.length) : "");
  }

  // The sorted part is no part of the heap's tree: a screen reader hears it after the tree, apart.
  const treeNameOf = (lang) => (t) => {
    const sorted = t.slots.filter((s) => s.state === "sorted");
    const heap = WORDS[lang].treeName({ ...t, slots: t.slots.filter((s) => s.state !== "sorted") });
    return sorted.length ? `${heap} ${wordsOf(lang, view).sortedPart(sorted)}` : heap;
  };

  const log2 = (n) => n < 1 ? 0 : Math.floor(Math.log2(n));

  const view = {
    name: "heapsort",
    order: 4,
    root: 1,            // slot 0 is never used: the array's slot 1 is the first key
    keepsPast: false,
    source: "heapsort", // source_code()'s part the code pane shows
    // The sink's loop test can end it with no key compared (j <= n). The
    // build's and the rounds' loop tests decide no move: a step is lit by its copy.
    tests: ["SinkFor"],
    entry: "heapsort",
    edit: { keys: { max: 63 } },
    link: ["keys"],
    program: (data) => ({ keys: data.heap.keys, ...runOf(Engine.withKeys("heapsort", data.heap.keys)) }),
    make: (keys) => ({ keys, ...runOf(Engine.withKeys("heapsort", keys)) }),
    legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "left", "past", "sorted", "zero"],
    steps,
    sentence,
    gloss: (line) => line.trim(),
    opName: (op, w) => op.kind === "build" ? w.opBuild(op.count) : w.opRound(op.boundary),
    // The most comparisons and copies an operation can make: the build on n
    // keys, a round on the heap of m - 1 it sinks in. Summed over the run,
    // 2n + 2Σ⌊log₂ i⌋ comparisons, i from 1 to n - 1.
    bound(op) {
      if (op.kind === "build") return { n: op.count, log: log2(op.count), comparisons: 2 * op.count, copies: 2 * op.count, rule: "build" };
      const log = log2(op.count);
      return { n: op.count, log, comparisons: 2 * log, copies: log + 4, rule: "round" };
    },
    words: {
      en: {
      label: "Heapsort",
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
      act: "Sort", opBuild: (n) => `build a heap of ${enPlural(n, "key", "keys")}`, opRound: (m) => `round m = ${m}`,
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
        summary: (keys, n) => ` The keys are ascending in slots 1 to ${n}: ${keys.join(", ")}.`,
      },
      },
      ko: {
      label: "힙 정렬",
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
      act: "정렬", opBuild: (n) => `키 ${n}개로 힙 만들기`, opRound: (m) => `m = ${m} 회차`,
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
          : `${s.run ? "maxheap_walk의 키 열 개가" : `입력한 키 ${s.count}개가`} 주어진 순서대로 1번부터 ${s.count}번 칸에 있습니다. HeapSort는 먼저 이 키들로 최대 힙을 만든 뒤, 가장 큰 키를 ${s.count - 1}번 꺼냅니다.`,
        buildFirst: (s) => `만들기는 마지막 부모인 ⌊${s.count}/2⌋ = ${s.parents}번 칸에서 시작합니다. ${s.parents + 1}번부터 ${s.count}번 칸은 자식이 없고(2i > ${s.count}), 잎 하나는 그대로 힙이므로 할 일이 없습니다. 부모마다 1번 칸까지 아래의 힙들 속으로 내려갑니다. `,
        buildAside: (s) => `BuildSlots가 ${s.node}번 칸의 키 ${ko(s.value, "을", "를")} x로 따로 복사합니다. ${s.node}번 칸은 내려가기 시작하는 빈자리입니다.`,
        stayedParent: () => " 제 칸에 그대로 있습니다.",
        built: (s) => ` 모든 부모가 내려갔습니다. 배열은 최대 힙이며, 가장 큰 키 ${ko(s.slots[1], "이", "가")} 1번 칸에 있습니다.`,
        top: (s) => `m = ${s.boundary} 회차: x가 루트의 키 ${ko(s.value, "을", "를")} 복사합니다. 1번부터 ${s.boundary}번 칸의 힙에서 가장 큰 키입니다. 1번 칸은 빈자리입니다.`,
        end: (s) => `end가 m = ${s.from}번 칸의 키 ${ko(s.value, "을", "를")} 복사하고, 힙은 ${s.count === 1 ? "1번 칸 하나로" : `1번부터 ${s.count}번 칸으로`} 줄어듭니다. ${s.from}번 칸은 이제 힙 밖입니다. ${ko(s.value, "은", "는")} 루트의 빈자리에서부터 다시 놓여야 합니다.`,
        placeAlone: (s) => `힙은 1번 칸 하나뿐입니다(2·1 = 2는 m − 1 = 1 너머). end인 ${ko(s.key, "이", "가")} 1번 칸에 자리를 잡습니다.`,
        store: (s) => s.to === s.n
          ? `x인 ${ko(s.value, "이", "가")} 배열의 마지막인 m = ${s.to}번 칸에 저장됩니다. 왜 그 칸일까요? 힙의 가장 큰 키보다 큰 키는 없고, 힙이 방금 ${s.to}번 칸을 내주었기 때문입니다. 정렬된 부분이 ${s.to}번 칸 하나로 시작됩니다.`
          : `x인 ${ko(s.value, "이", "가")} m = ${s.to}번 칸에 저장됩니다. 왜 그 칸일까요? ${ko(s.value, "은", "는")} 힙에서 가장 크고 이미 정렬된 어느 키보다도 크지 않으며, 힙이 방금 정렬된 부분 바로 앞인 ${s.to}번 칸을 내주었기 때문입니다. 정렬된 부분은 이제 ${s.to}번부터 ${s.n}번 칸입니다.`,
        summary: (keys, n) => ` 키가 1번부터 ${n}번 칸까지 오름차순입니다: ${keys.join(", ")}.`,
      },
      },
    },
  };
  const runOf = (reply) => ({ input: reply.input, ops: reply.operations });
  return view;
})());
