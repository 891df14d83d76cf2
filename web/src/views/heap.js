// SPDX-License-Identifier: MIT
// The heap view: maxheap_walk's MaxHeap, an array whose root is slot 1, and
// the learner's own keys. Its steps come from the engine's events for
// heap/max_heap.h's Insert and DeleteMax (with Sink and SinkOneLevel), and
// ChangeKey and DeleteAt (with Place, SinkFrom and SinkOneLevel).
"use strict";

Views.add((() => {
  const { isCompare, isLine, at, make, ran, fillBefore, cover, keyTable, clearTable, enter, identify, named, handId,
          sinkChoice } = Steps;

  const heapChildren = (slot, count) => [2 * slot, 2 * slot + 1].filter((c) => c <= count);

  // The statements that finish a move and belong to its step: the hole's
  // index that follows the key, and the count that the last key leaves.
  const FOLLOWS = ["InsertUp", "SinkDown", "DeleteMaxCount"];

  // The steps of one operation; `first` says whether it is the run's first
  // insertion or removal, where the sentences give the shape rule.
  function heap(op, number, capacity, first) {
    const events = op.events;
    const base = { op: number, capacity };
    if (op.kind === "changeKey" || op.kind === "deleteAt") return slotSteps(op, base);
    if (op.kind === "insert" && op.count === op.countBefore) {
      return cover([make(base, { kind: "full", key: op.key, slots: op.before, count: op.countBefore,
                     dropped: op.key, line: ran(events, "InsertHeapFull") })], events);
    }
    if (op.kind === "remove" && op.removed === null) {
      return cover([make(base, { kind: "empty", slots: op.before, count: 0, line: ran(events, "DeleteMaxHeapEmpty") })], events);
    }
    const steps = [];
    let compares = [];
    if (op.kind === "insert") {
      const n = op.countBefore + 1;
      const path = [n];
      const passed = [];
      let hole = n;
      steps.push(make(base, { kind: "enter", key: op.key, slots: op.before, count: n, hole: n, hand: op.key,
                   path: [n], line: ran(events, "InsertCount"), shapeRule: first.insert }));
      for (const [index, e] of events.entries()) {
        if (isLine(e)) continue;
        if (isCompare(e)) { compares.push(e); continue; }
        const parent = hole > 1 ? Math.floor(hole / 2) : null;
        const ask = parent === null ? null : { type: "climb", key: op.key, hole, parent, choices: [parent, hole] };
        if (at(e.from, "slot")) {
          // The parent's key moves down into the hole, and the hole climbs.
          passed.push(e.to.index);
          path.push(e.from.index);
          hole = e.from.index;
          steps.push(make(base, { kind: "climb", key: op.key, value: e.value, from: e.from.index, to: e.to.index,
                       slots: e.slots, count: n, hole, hand: op.key, path: [...path], passed: [...passed],
                       moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                       line: e.line ?? null, event: index, ask: { ...ask, answer: e.from.index } }));
        } else {
          const last = compares[compares.length - 1];
          const rest = e.to.index;
          steps.push(make(base, { kind: "rest", key: op.key, rest, slots: e.slots, count: n,
                       path: [...path], passed: [...passed], stayed: rest === n && n > 1 ? rest : null,
                       parent: last ? last.a.index : null, parentValue: last ? last.aValue : null,
                       compared: last ? [last.a.index] : [], first: n === 1,
                       moves: [{ value: op.key, from: { side: "hand" }, to: { slot: rest } }],
                       line: e.line ?? null, event: index, ask: ask && { ...ask, answer: rest } }));
        }
        compares = [];
      }
      return cover(steps, events, FOLLOWS);
    }
    // A removal: the largest leaves, the last key is set aside, the hole sinks.
    const n = op.countBefore;
    const count = n - 1;
    const path = [1];
    const passed = [];
    let removed = null;
    let aside = null;
    let hole = 1;
    for (const [index, e] of events.entries()) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, event: index, left: removed };
      if (at(e.to, "out")) {
        removed = e.value;
        steps.push(make(common, { kind: "leave", value: e.value, count: n, hole: 1, left: e.value, path: [1],
                     moves: [{ value: e.value, from: { slot: 1 }, to: { side: "left" } }],
                     ask: n > 1 ? { type: "leave", answer: 1, choices: [] } : null }));
      } else if (at(e.to, "aside")) {
        aside = e.value;
        steps.push(make(common, { kind: "aside", value: e.value, from: e.from.index, count, hole: count === 0 ? null : 1,
                     hand: e.value, past: n, path: count === 0 ? [] : [1],
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { side: "hand" } }], shapeRule: first.remove,
                     ask: n > 1 ? { type: "aside", answer: e.from.index, choices: [] } : null }));
      } else if (at(e.from, "slot")) {
        const choice = sinkChoice(compares, hole, count);
        passed.push(e.to.index);
        path.push(e.from.index);
        const from = hole;
        hole = e.from.index;
        steps.push(make(common, { kind: "sink", key: aside, value: e.value, from: e.from.index, to: e.to.index, count, hole,
                     hand: aside, past: n, path: [...path], passed: [...passed], choice,
                     compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }],
                     ask: { type: "sink", key: aside, hole: from, choices: [from, ...heapChildren(from, count)],
                            answer: e.from.index } }));
      } else {
        const rest = e.to.index;
        const choice = sinkChoice(compares, hole, count);
        const kind = count === 0 ? "restEmpty" : "restSink";
        steps.push(make(common, { kind, key: aside, rest, count, past: n, path: [...path], passed: [...passed], choice,
                     stayed: rest === 1 && count > 0 ? 1 : null,
                     compared: [choice.child, choice.other].filter((s) => s !== null),
                     moves: [{ value: aside, from: { side: "hand" }, to: { slot: rest } }],
                     ask: kind === "restSink" && choice.children.length
                       ? { type: "sink", key: aside, hole: rest, choices: [rest, ...choice.children], answer: rest } : null }));
      }
      compares = [];
    }
    return cover(steps, events, FOLLOWS);
  }

  // Place's moves, which finish ChangeKey and DeleteAt: the hole climbs while
  // its parent is strictly smaller, else sinks below strictly larger children.
  const PLACE_FOLLOWS = ["PlaceUp", "SinkDown", "DeleteAtCount"];

  // The steps of a ChangeKey or DeleteAt that the engine carried out: the key
  // set aside (or the slot's key out, then the last key aside), then Place.
  function slotSteps(op, base) {
    const events = op.events;
    const slot = op.slot;
    const n = op.countBefore;
    const steps = [];
    let compares = [];
    let aside = null;
    let hole = slot;
    let count = n;
    let left = null;
    const path = [slot];
    const passed = [];
    let sinking = false;
    // The first decision of Place: climb, stay or sink, asked once.
    let first = true;
    const placeAsk = (answer) => {
      const parent = hole > 1 ? Math.floor(hole / 2) : null;
      const children = heapChildren(hole, count);
      return { type: "place", key: aside, hole, parent, children,
               choices: [hole, ...(parent === null ? [] : [parent]), ...children], answer };
    };
    // Why the key does not climb, said at the step the climb's test decided.
    const noClimb = () => {
      const test = compares.find((c) => c.line === "PlaceClimbs");
      return test ? { parent: test.a.index, parentValue: test.aValue } : { parent: null, parentValue: null };
    };
    for (const [index, e] of events.entries()) {
      if (isLine(e)) continue;
      if (isCompare(e)) { compares.push(e); continue; }
      const common = { ...base, slots: e.slots, line: e.line ?? null, event: index, placed: true, slot, left };
      if (at(e.to, "out")) {
        left = e.value;
        steps.push(make(common, { kind: "atOut", value: e.value, count: n, hole: slot, left, path: [slot],
                     moves: [{ value: e.value, from: { slot }, to: { side: "left" } }] }));
      } else if (at(e.to, "aside")) {
        aside = e.value;
        if (op.kind === "changeKey") {
          steps.push(make(common, { kind: "changeEnter", key: e.value, old: op.before[slot], count: n, hole: slot,
                       hand: e.value, path: [slot] }));
        } else {
          count = n - 1;
          const last = slot === n;
          steps.push(make(common, { kind: last ? "atLast" : "atAside", value: e.value, from: e.from.index, count,
                       hole: last ? null : slot, hand: last ? null : e.value, past: n, path: last ? [] : [slot],
                       moves: last ? [] : [{ value: e.value, from: { slot: e.from.index }, to: { side: "hand" } }],
                       ask: last ? null : { type: "aside", answer: e.from.index, choices: [] } }));
        }
      } else if (e.line === "PlaceParentDown") {
        const ask = first ? placeAsk(e.from.index) : { type: "climb", key: aside, hole, parent: e.from.index,
                                                      choices: [e.from.index, hole], answer: e.from.index };
        passed.push(e.to.index);
        path.push(e.from.index);
        hole = e.from.index;
        steps.push(make(common, { kind: "climb", key: aside, value: e.value, from: e.from.index, to: e.to.index, count,
                     hole, hand: aside, past: op.kind === "deleteAt" ? n : null, path: [...path], passed: [...passed],
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }], ask }));
        first = false;
      } else if (e.line === "SinkChildUp") {
        const choice = sinkChoice(compares, hole, count);
        const ask = first ? placeAsk(e.from.index)
          : { type: "sink", key: aside, hole, choices: [hole, ...heapChildren(hole, count)], answer: e.from.index };
        const why = first ? noClimb() : null;
        passed.push(e.to.index);
        path.push(e.from.index);
        hole = e.from.index;
        steps.push(make(common, { kind: "sink", key: aside, value: e.value, from: e.from.index, to: e.to.index, count,
                     hole, hand: aside, past: op.kind === "deleteAt" ? n : null, path: [...path], passed: [...passed],
                     choice, noClimb: why,
                     compared: [choice.other, choice.equal ? choice.child : null].filter((s) => s !== null),
                     moves: [{ value: e.value, from: { slot: e.from.index }, to: { slot: e.to.index } }], ask }));
        sinking = true;
        first = false;
      } else {
        // The key stored in the hole: after a climb, as Insert's rests; else as a sink's.
        const rest = e.to.index;
        const climbed = passed.length > 0 && !sinking;
        const last = compares[compares.length - 1];
        const choice = climbed ? null : sinkChoice(compares, hole, count);
        const ask = first ? placeAsk(rest) : climbed
          ? (rest > 1 ? { type: "climb", key: aside, hole: rest, parent: Math.floor(rest / 2),
                          choices: [Math.floor(rest / 2), rest], answer: rest } : null)
          : (choice.children.length ? { type: "sink", key: aside, hole: rest, choices: [rest, ...choice.children],
                                        answer: rest } : null);
        const fields = climbed
          ? { kind: "rest", parent: last ? last.a.index : null, parentValue: last ? last.aValue : null,
              compared: last ? [last.a.index] : [] }
          : { kind: "restSink", choice, noClimb: first ? noClimb() : null, stayed: rest === slot ? rest : null,
              compared: [choice.child, choice.other].filter((s) => s !== null) };
        steps.push(make(common, { ...fields, key: aside, rest, count, past: op.kind === "deleteAt" ? n : null,
                     path: [...path], passed: [...passed],
                     moves: [{ value: aside, from: { side: "hand" }, to: { slot: rest } }], ask }));
        first = false;
      }
      compares = [];
    }
    return cover(steps, events, PLACE_FOLLOWS);
  }

  // The steps of a heap's run: its first step and every operation's, or, given
  // the steps of its first `kept` operations (a paste adds to what it keeps),
  // those steps and the new operations'.
  function steps(heapState, kept = 0, keptSteps = null) {
    const ops = heapState.ops;
    let steps;
    if (kept > 0 && keptSteps) {
      // The first step says whether this is still the program's run.
      steps = keptSteps;
      steps[0] = make(steps[0], { run: heapState.run });
    } else {
      kept = 0;
      steps = [make({ op: 0, kind: "start", capacity: heapState.capacity, run: heapState.run,
                      slots: new Array(heapState.capacity + 1).fill(0), count: 0 })];
    }
    const rest = kept === 0 ? ops : ops.slice(kept);
    fillBefore(rest, steps[steps.length - 1].slots);
    // The run's first insertion and removal that move a key.
    const firstInsert = ops.findIndex((op) => op.kind === "insert" && op.count > op.countBefore);
    const firstRemove = ops.findIndex((op) => op.kind === "remove" && op.countBefore > 1);
    // Every entry followed from the start: a key added later can make an earlier one's value a tie.
    const table = kept > 0 && steps[0].tie ? clearTable(steps[0].tie) : keyTable();
    steps[0] = make(steps[0], { tie: table });
    const state = Steps.places();
    const order = [];
    // Only the run's last step sums up: a kept step that did is one no more.
    if (steps.at(-1).order) steps[steps.length - 1] = make(steps.at(-1), { order: null });
    // The last slot the run has written: past the heap's end, memory still holds the keys it left there.
    let written = 0;
    ops.forEach((op, i) => {
      written = Math.max(written, op.countBefore);
      const mine = i < kept ? [] : heap(op, i + 1, heapState.capacity, { insert: i === firstInsert, remove: i === firstRemove });
      for (const s of mine) s.written = written;
      // A key given (an insertion's, or ChangeKey's new one) is an entry of its own.
      const given = (op.kind === "insert" && op.count > op.countBefore) || op.kind === "changeKey";
      state.held = given ? { argument: enter(table, op.key) } : {};
      identify(mine, op.events, state, table);
      if (op.kind === "remove" && op.removed !== null) order.push({ value: op.removed, id: state.held.out ?? null });
      for (const s of mine) steps.push(s);
    });
    // The run's end: the keys in the order they left.
    if (order.length && steps.length > 1) steps[steps.length - 1] = make(steps.at(-1), { order });
    return steps;
  }

  // A step's sentence, from the fields it carries, each key named with its
  // tag where another key of the run is equal to it.
  function sentence(step, w) {
    const say = w.say;
    const t = step.tie;
    const id = (slot) => step.ids[slot] ?? null;
    const name = (value, which) => value === undefined || value === null ? value : named(t, value, which);
    const placed = ["rest", "restSink", "restEmpty"].includes(step.kind);
    const c0 = step.choice;
    const s = make(step, {
      key: name(step.key, placed ? id(step.rest) : handId(step)),
      value: name(step.value, ["leave", "atOut"].includes(step.kind) ? step.held?.out
        : ["aside", "atAside", "atLast"].includes(step.kind) ? step.held?.aside : id(step.to)),
      parentValue: name(step.parentValue, id(step.parent)),
      old: name(step.old, id(step.slot)),
      noClimb: step.noClimb && { ...step.noClimb, parentValue: name(step.noClimb.parentValue, id(step.noClimb.parent)) },
      choice: c0 && { ...c0, childValue: name(c0.childValue, id(c0.child)), otherValue: name(c0.otherValue, id(c0.other)) },
    });
    const children = (c) => c.equal ? say.childrenEqual(c) : c.pair ? say.childrenTwo(c) : say.childrenOne(c);
    const summary = step.order ? say.summary(step.order.map((o) => named(t, o.value, o.id)),
                                             step.order.every((o, i) => i === 0 || o.value <= step.order[i - 1].value)) : "";
    return said(step, s, say, children) + summary;
  }

  function said(step, s, say, children) {
    // Place's first test, where the key did not climb: why it sinks instead.
    const why = !s.noClimb ? "" : `${s.noClimb.parent === null ? say.noParent(s) : say.noClimb(s)} `;
    switch (step.kind) {
      case "rest":
        if (step.first) return say.restFirst(s);
        if (step.parent === null) return say.restRoot(s);
        return (step.parentValue === step.key ? say.restEqual(s) : say.restLarger(s)) + (step.stayed ? say.stayedNote : "");
      case "enter": return say.enter(s) + (step.shapeRule ? say.shapeInsert : "");
      case "aside": return step.count === 0 ? say.asideLast(s) : say.aside(s) + (step.shapeRule ? say.shapeRemove : "");
      case "sink": return `${why}${children(s.choice)} ${say.sink(s)}`;
      case "restSink": {
        const c = s.choice;
        const stayed = !step.stayed ? "" : step.placed ? say.stayedSlot(s) : say.stayedRoot;
        if (c.child === null) return why + say.restLeaf(s) + stayed;
        const words = step.choice.childValue === step.key ? say.restChildEqual(s, !c.pair) : say.restChildSmaller(s, !c.pair);
        return why + (c.pair ? `${children(c)} ` : "") + words + stayed;
      }
      default:
        return say[step.kind](s);
    }
  }

  // The English gloss of each line the program writes, shown in both languages.
  function gloss(line, captions) {
    const parts = [];
    let rest = line;
    const full = (rest.match(/Heap Full/g) || []).length;
    rest = rest.replace(/Heap Full/g, "");
    for (let i = 0; i < Math.min(full, 3); i++) parts.push("(the heap: full)");
    if (full > 3) parts.push(`… ×${full}`);
    if (/^Heap Empty$/.test(rest)) return [...parts, "(the heap: empty)"].join(" ");
    const removal = [captions.firstRemoval, captions.laterRemoval].map((c) => c.replace(/\n$/, ""));
    let m;
    if (rest.startsWith(captions.initial)) return [...parts, `initial heap, ${rest.slice(captions.initial.length)}`].join(" ");
    if ((m = rest.match(/^(-?\d+)(.*)$/)) && removal.includes(m[2])) return [...parts, `after removing ${m[1]}`].join(" ");
    if (/^ \[.*\] $/.test(rest)) return [...parts, "the array, slots 1 onwards"].join(" ");
    return [...parts, rest].join(" ").trim();
  }

  const log2 = (n) => n < 1 ? 0 : Math.floor(Math.log2(n));

  // ChangeKey and DeleteAt on n keys, by the way Place went (its first move
  // tells): climbing, one test a level; sinking, two a level. Each level
  // copies one key; ChangeKey adds its new key's element and the store,
  // DeleteAt the key out, the last key and the store.
  function slotBound(op) {
    const n = op.countBefore;
    const log = log2(n);
    const extra = op.kind === "changeKey" ? 2 : 3;
    if (op.kind === "deleteAt" && op.slot === n) return { n, log, comparisons: 0, copies: 2, rule: "deleteAtLast" };
    const climbs = op.events.some((e) => e.line === "PlaceParentDown");
    return { n, log, comparisons: climbs ? log : 2 * log, copies: log + extra,
             rule: `${op.kind}${climbs ? "Climb" : "Sink"}` };
  }

  return {
    name: "heap",
    order: 1,
    root: 1,            // slot 0 is never used
    keepsPast: false,   // a slot past the end holds no key the heap counts
    source: "heap",     // source_code()'s part the code pane shows
    // ChangeKey's and DeleteAt's steps are lit on the part that holds them.
    sourceOf: (op) => op && (op.kind === "changeKey" || op.kind === "deleteAt") ? "slots" : "heap",
    // The loops' tests that can end a loop with no key compared (i > 1, j <= n):
    // where a step compared none, the one it ran last decided it.
    // DeleteAt's test whether the slot was the last one decides that nothing moves.
    tests: ["InsertWhile", "SinkFor", "PlaceClimbs", "PlaceWhile", "DeleteAtWasLast"],
    entry: "heap",      // the engine's heap_* entry points, and program_data()'s "heap"
    // The learner's own keys go into a heap of this capacity.
    edit: { capacity: { min: 1, max: 63 } },
    link: ["capacity", "ops"],
    legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "left", "past", "dropped", "zero"],
    steps,
    sentence,
    gloss,
    opName: (op, w) => op.kind === "insert" ? w.opInsert(op.key) : op.kind === "changeKey" ? w.opChangeKey(op.slot, op.key)
      : op.kind === "deleteAt" ? w.opDeleteAt(op.slot) : w.opRemove,
    // The most comparisons and copies an operation can make on n keys, with the rule.
    bound(op) {
      if (op.kind === "changeKey" || op.kind === "deleteAt") return slotBound(op);
      if (op.kind === "insert") {
        if (op.count === op.countBefore) return { n: op.count, log: log2(op.count), comparisons: 0, copies: 0, rule: "full" };
        const log = log2(op.count);
        return { n: op.count, log, comparisons: log, copies: log + 1, rule: "insert" };
      }
      if (op.removed === null) return { n: 0, log: 0, comparisons: 0, copies: 0, rule: "empty" };
      const log = log2(op.countBefore);
      return { n: op.countBefore, log, comparisons: 2 * log, copies: log + 3, rule: "remove" };
    },
    words: {
      en: {
      label: "maxheap_walk",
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
        childrenEqual: (c) => `The hole's children, slots ${c.child} and ${c.other}, both hold ${c.childValue === c.otherValue ? c.childValue : `equal keys, ${c.childValue} and ${c.otherValue}`} (2·${c.hole} = ${c.child} and 2·${c.hole}+1 = ${c.other}): of two equal children the left one, slot ${c.child}, is taken.`,
        childrenOne: (c) => `The hole's only child is slot 2·${c.hole} = ${c.child}, holding ${c.childValue}.`,
        childrenTwo: (c) => `Of the hole's children, slots 2·${c.hole} = ${c.children[0]} and 2·${c.hole}+1 = ${c.children[1]}, slot ${c.child} holds the larger key, ${c.childValue}, against slot ${c.other}'s ${c.otherValue}.`,
        sink: (s) => `${s.value} is strictly larger than ${s.key}: it moves up into the hole at slot ${s.to}, and the hole moves down to slot ${s.from}.`,
        restLeaf: (s) => `The hole, slot ${s.rest}, has no child in the heap (2·${s.rest} = ${2 * s.rest} is past count, ${s.count}): ${s.key} comes to rest there.`,
        restChildEqual: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds an equal ${s.choice.childValue}, and a key sinks only below a strictly larger child: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
        restChildSmaller: (s, only) => `${only ? `The hole's only child, slot ${s.choice.child},` : `Slot ${s.choice.child}`} holds ${s.choice.childValue}, smaller than ${s.key}: ${s.key} comes to rest in the hole, slot ${s.rest}.`,
        stayedRoot: " It stays at the root without sinking.",
        restEmpty: (s) => `DeleteMax writes ${s.key} back into slot 1, now past the end of the empty heap; nothing reads it.`,
        summary: (keys, descending) => ` The keys left in this order: ${keys.join(", ")}${descending ? ", largest first, as each DeleteMax takes the largest key left" : ""}.`,
        changeEnter: (s) => `ChangeKey(${s.slot}, ${s.key}): slot ${s.slot} holds ${s.old}, inside the heap (1 to ${s.count}). The new key ${s.key} is made an element, held aside, and slot ${s.slot} is the hole. Place moves the hole up while its parent is strictly smaller than ${s.key}, and otherwise down below strictly larger children.`,
        atOut: (s) => `DeleteAt(${s.slot}): slot ${s.slot} is inside the heap (1 to ${s.count}). Its key ${s.value} is copied out to x and leaves the heap; slot ${s.slot} is the hole.`,
        atAside: (s) => `The last key, ${s.value}, is copied from slot ${s.from} into last, and count becomes ${s.count}: slot ${s.from} is now past the end. ${s.value} is placed again from the hole, slot ${s.slot}: it climbs if its parent is strictly smaller, and otherwise sinks.`,
        atLast: (s) => `Slot ${s.slot} was the last one: count becomes ${s.count}, slot ${s.slot} is now past the end, and nothing moves.`,
        noClimb: (s) => `The hole's parent, slot ${s.noClimb.parent}, holds ${s.noClimb.parentValue}, not strictly smaller than ${s.key}, so ${s.key} does not climb: it sinks.`,
        noParent: (s) => `The hole is the root, with no parent, so ${s.key} sinks.`,
        stayedSlot: (s) => ` It stays in slot ${s.rest}, neither climbing nor sinking.`,
      },
      },
      ko: {
      label: "maxheap_walk",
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
        start: (s) => `용량 ${s.capacity}의 빈 힙입니다.${s.run ? " maxheap_walk의 실행입니다. 열 번 삽입한 뒤 최댓값을 여덟 번 삭제합니다." : ""}`,
        enter: (s) => `Insert(${s.key})로 ${ko(s.key, "을", "를")} 삽입합니다. count가 ${ko(s.count, "이", "가")} 되고, 첫 빈칸인 ${s.hole}번 칸이 빈자리가 됩니다. ${ko(s.key, "은", "는")} 빈자리가 알맞은 곳까지 올라가는 동안 따로 둡니다(인자 x).`,
        shapeInsert: " 왜 그 칸일까요? 트리는 각 단계를 왼쪽부터 채운 완전 트리로 남아야 하므로, 다음 칸은 언제나 원래 count + 1번입니다.",
        climb: (s) => `빈자리의 부모인 ${s.to}/2 = ${s.from}번 칸의 ${ko(s.value, "이", "가")} ${s.key}보다 엄격히 작습니다. ${ko(s.value, "은", "는")} ${s.to}번 칸으로 내려가고, 빈자리는 ${s.from}번 칸으로 올라갑니다.`,
        restFirst: (s) => `힙이 비어 있었으므로 ${ko(s.key, "은", "는")} 루트인 1번 칸에 자리를 잡습니다.`,
        restRoot: (s) => `빈자리가 루트에 이르렀습니다. ${ko(s.key, "은", "는")} 1번 칸에 자리를 잡습니다.`,
        restEqual: (s) => `빈자리의 부모인 ${s.rest}/2 = ${s.parent}번 칸에 같은 ${ko(s.parentValue, "이", "가")} 있고, 키는 엄격히 작은 부모만 지나쳐 올라갑니다. ${ko(s.key, "은", "는")} 그 아래 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
        restLarger: (s) => `빈자리의 부모인 ${s.rest}/2 = ${s.parent}번 칸의 ${ko(s.parentValue, "이", "가")} ${s.key}보다 큽니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
        stayedNote: " 올라가지 않았습니다.",
        full: (s) => `Heap Full: count가 용량 ${s.capacity}${josa(s.capacity, "과", "와")} 같아서 Insert는 Heap Full을 쓰고 돌아갑니다. ${ko(s.key, "은", "는")} 버려지고 힙은 바뀌지 않습니다.`,
        empty: () => "Heap Empty: count가 0이라서 DeleteMax는 Heap Empty를 쓰고, null을 돌려주며 인자를 건드리지 않습니다.",
        leave: (s) => `DeleteMax가 가장 큰 키 ${ko(s.value, "을", "를")} 루트인 1번 칸에서 인자 x로 복사합니다. ${ko(s.value, "은", "는")} 힙을 떠나고, 1번 칸은 빈자리가 됩니다.`,
        asideLast: (s) => `마지막 키 ${ko(s.value, "이", "가")} 유일한 키였습니다. count가 0이 되어 힙은 비었습니다.`,
        aside: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 last로 복사되고, count는 ${ko(s.count, "이", "가")} 됩니다. ${s.from}번 칸은 이제 끝 너머입니다. ${ko(s.value, "은", "는")} 루트의 빈자리에서부터 다시 놓여야 합니다.`,
        shapeRemove: " 왜 마지막 키일까요? 마지막 칸을 비워야만 트리가 완전 트리로 남습니다.",
        childrenEqual: (c) => `빈자리의 자식인 2·${c.hole} = ${c.child}번과 2·${c.hole}+1 = ${c.other}번 칸에 ${c.childValue === c.otherValue ? `같은 ${ko(c.childValue, "이", "가")}` : `같은 키 ${c.childValue}${josa(c.childValue, "과", "와")} ${ko(c.otherValue, "이", "가")}`} 있습니다. 같은 두 자식 중에서는 왼쪽인 ${c.child}번 칸을 고릅니다.`,
        childrenOne: (c) => `빈자리의 자식은 2·${c.hole} = ${c.child}번 칸 하나뿐이며, ${ko(c.childValue, "을", "를")} 담고 있습니다.`,
        childrenTwo: (c) => `빈자리의 자식은 2·${c.hole} = ${c.children[0]}번과 2·${c.hole}+1 = ${c.children[1]}번 칸이며, ${c.child}번 칸의 ${ko(c.childValue, "이", "가")} ${c.other}번 칸의 ${c.otherValue}보다 큽니다.`,
        sink: (s) => `${ko(s.value, "이", "가")} ${s.key}보다 엄격히 큽니다. ${ko(s.value, "은", "는")} ${s.to}번 칸의 빈자리로 올라가고, 빈자리는 ${s.from}번 칸으로 내려갑니다.`,
        restLeaf: (s) => `빈자리인 ${s.rest}번 칸에는 힙 안의 자식이 없습니다(2·${s.rest} = ${2 * s.rest}, count ${s.count} 너머). ${ko(s.key, "은", "는")} 그 칸에 자리를 잡습니다.`,
        restChildEqual: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸에` : `${s.choice.child}번 칸에`} 같은 ${ko(s.choice.childValue, "이", "가")} 있고, 키는 엄격히 큰 자식 아래로만 내려갑니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
        restChildSmaller: (s, only) => `${only ? `빈자리의 하나뿐인 자식 ${s.choice.child}번 칸의` : `${s.choice.child}번 칸의`} ${ko(s.choice.childValue, "이", "가")} ${s.key}보다 작습니다. ${ko(s.key, "은", "는")} 빈자리인 ${s.rest}번 칸에 자리를 잡습니다.`,
        stayedRoot: " 내려가지 않고 루트에 머뭅니다.",
        restEmpty: (s) => `DeleteMax는 ${ko(s.key, "을", "를")} 1번 칸에 다시 씁니다. 빈 힙의 끝 너머이므로 아무도 읽지 않습니다.`,
        summary: (keys, descending) => ` 키가 떠난 순서: ${keys.join(", ")}.${descending ? " DeleteMax가 매번 남은 가장 큰 키를 꺼내므로 큰 것부터입니다." : ""}`,
        changeEnter: (s) => `ChangeKey(${s.slot}, ${s.key}): ${s.slot}번 칸은 힙 안(1부터 ${s.count}까지)에 있고 ${ko(s.old, "을", "를")} 담고 있습니다. 새 키 ${ko(s.key, "이", "가")} 원소로 만들어져 따로 놓이고, ${s.slot}번 칸이 빈자리가 됩니다. Place는 부모가 ${s.key}보다 엄격히 작은 동안 빈자리를 올리고, 그렇지 않으면 엄격히 큰 자식 아래로 내립니다.`,
        atOut: (s) => `DeleteAt(${s.slot}): ${s.slot}번 칸은 힙 안(1부터 ${s.count}까지)에 있습니다. 그 키 ${ko(s.value, "이", "가")} x로 복사되어 힙을 떠나고, ${s.slot}번 칸은 빈자리가 됩니다.`,
        atAside: (s) => `마지막 키 ${ko(s.value, "이", "가")} ${s.from}번 칸에서 last로 복사되고, count는 ${ko(s.count, "이", "가")} 됩니다. ${s.from}번 칸은 이제 끝 너머입니다. ${ko(s.value, "은", "는")} 빈자리인 ${s.slot}번 칸에서 다시 놓입니다. 부모가 엄격히 작으면 올라가고, 그렇지 않으면 내려갑니다.`,
        atLast: (s) => `${s.slot}번 칸이 마지막 칸이었습니다. count가 ${ko(s.count, "이", "가")} 되고 ${s.slot}번 칸은 끝 너머가 되며, 아무것도 움직이지 않습니다.`,
        noClimb: (s) => `빈자리의 부모인 ${s.noClimb.parent}번 칸의 ${ko(s.noClimb.parentValue, "은", "는")} ${s.key}보다 엄격히 작지 않으므로 ${ko(s.key, "은", "는")} 올라가지 않고 내려갑니다.`,
        noParent: (s) => `빈자리가 부모 없는 루트이므로 ${ko(s.key, "은", "는")} 내려갑니다.`,
        stayedSlot: (s) => ` 올라가지도 내려가지도 않고 ${s.rest}번 칸에 머뭅니다.`,
      },
      },
    },
  };
})());
