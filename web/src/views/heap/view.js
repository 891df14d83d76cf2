// SPDX-License-Identifier: MIT
// The heap view: maxheap_walk's MaxHeap, an array whose root is slot 1, and
// the learner's own keys: Insert, Remove largest, Change key, Remove slot and
// Reset, each an operation of the header, stepped from the engine's events.
import { handId, make, named } from "../../steps.js";
import { namer } from "../../readers.js";
import { log2 } from "../../lang.js";
import { ACTIONS, exerciseRun, linkFields, programRun } from "./actions.js";
import costs from "./costs.js";
import { heapSteps } from "./steps.js";
import words from "./words.js";

const CAPACITY = { min: 1, max: 63 };

// A step's sentence, from the fields it carries, each key named with its
// tag where another key of the run is equal to it.
function sentence(step, w) {
  const say = w.say;
  const { id, name, choice } = namer(step);
  const placed = ["rest", "restSink", "restEmpty"].includes(step.kind);
  const s = make(step, {
    key: name(step.key, placed ? id(step.rest) : handId(step)),
    value: name(step.value, ["leave", "atOut"].includes(step.kind) ? step.held?.out
      : ["aside", "atAside", "atLast"].includes(step.kind) ? step.held?.aside : id(step.to)),
    parentValue: name(step.parentValue, id(step.parent)),
    old: name(step.old, id(step.slot)),
    noClimb: step.noClimb && { ...step.noClimb, parentValue: name(step.noClimb.parentValue, id(step.noClimb.parent)) },
    choice: choice(step.choice),
  });
  const children = (c) => c.equal ? say.childrenEqual(c) : c.pair ? say.childrenTwo(c) : say.childrenOne(c);
  const summary = step.order ? say.summary(step.order.map((o) => named(step.tie, o.value, o.id)),
                                           step.order.every((o, i) => i === 0 || o.value <= step.order[i - 1].value)) : "";
  // The run's first move of a key one level: the hole set beside the swap textbooks draw.
  const swap = step.firstMove ? say.swapNote(s) : "";
  return said(step, s, say, children) + swap + summary;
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
    case "changeEnter": return step.made ? say.changeFirst(s) + say.made[step.made](s) : say.changeEnter(s);
    case "restSink": {
      const c = s.choice;
      const stayed = !step.stayed ? "" : step.placed ? say.stayedSlot(s) : say.stayedRoot;
      if (c.child === null) return why + say.restLeaf(s) + stayed;
      const text = step.choice.childValue === step.key ? say.restChildEqual(s, !c.pair) : say.restChildSmaller(s, !c.pair);
      return why + (c.pair ? `${children(c)} ` : "") + text + stayed;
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
  return { n, log, comparisons: climbs ? log : 2 * log, copies: log + extra, rule: `${op.kind}${climbs ? "Climb" : "Sink"}` };
}

// The most comparisons and copies an operation can make on n keys, with the rule.
function bound(op) {
  if (op.kind === "changeKey" || op.kind === "deleteAt") return slotBound(op);
  if (op.kind === "insert") {
    if (op.count === op.countBefore) return { n: op.count, log: log2(op.count), comparisons: 0, copies: 0, rule: "full" };
    const log = log2(op.count);
    return { n: op.count, log, comparisons: log, copies: log + 1, rule: "insert" };
  }
  if (op.removed === null) return { n: 0, log: 0, comparisons: 0, copies: 0, rule: "empty" };
  const log = log2(op.countBefore);
  return { n: op.countBefore, log, comparisons: 2 * log, copies: log + 3, rule: "remove" };
}

const slotOp = (op) => op && (op.kind === "changeKey" || op.kind === "deleteAt");

export default {
  order: 1,
  root: 1,            // slot 0 is never used
  keepsPast: false,   // a slot past the end holds no key the heap counts
  // ChangeKey's and DeleteAt's steps are lit on the code part that holds them.
  part: (op) => slotOp(op) ? "slots" : null,
  // The loops' tests that can end a loop with no key compared (i > 1, j <= n):
  // where a step compared none, the one it ran last decided it.
  // DeleteAt's test whether the slot was the last one decides that nothing moves.
  tests: ["InsertWhile", "SinkFor", "PlaceClimbs", "PlaceWhile", "DeleteAtWasLast"],
  legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "left", "past", "dropped", "zero"],
  words,
  controls: [
    { input: "keys", kind: "keys", enter: "insert" },
    { action: "insert", run: ACTIONS.insert },
    { action: "remove", run: ACTIONS.remove },
    { input: "slot", kind: "int" },
    { action: "changeKey", run: ACTIONS.changeKey },
    { action: "removeSlot", run: ACTIONS.removeSlot },
    { input: "capacity", kind: "count", ...CAPACITY, enter: "reset", shows: (run) => run.capacity },
    { action: "reset", run: ACTIONS.reset },
  ],
  // A preset's keys go into Keys, as many as a heap of the largest capacity holds, to insert.
  presets: { most: CAPACITY.max, press: "insert" },
  link: linkFields(CAPACITY),
  program: programRun,
  // The engine's actions that make the run again, as native_stepper takes them (the tests').
  native: (run) => ["reset," + run.capacity, ...run.ops.map((op) => op.kind === "insert" ? `insert,${op.key}`
    : op.kind === "changeKey" ? `changeKey,${op.slot},${op.key}` : op.kind === "deleteAt" ? `deleteAt,${op.slot}` : "remove")],
  steps: heapSteps,
  sentence,
  gloss,
  opName: (op, w) => op.kind === "insert" ? w.opInsert(op.key) : op.kind === "changeKey" ? w.opChangeKey(op.slot, op.key)
    : op.kind === "deleteAt" ? w.opDeleteAt(op.slot) : w.opRemove,
  bound,
  costs,
  // An exercise's tasks on a heap of n keys, and the concept questions this view asks.
  exercise: {
    tasks: ["drain", "slots"].map((id) => ({ id, max: CAPACITY.max, run: (keys, ctx) => exerciseRun(id, keys, ctx) })),
    concepts: [
      { id: "equalChild", choices: ["stops", "moves", "swaps"], answer: "stops" },
      { id: "empty", choices: ["nothing", "zero", "last"], answer: "nothing" },
      // Slot i from 2 to 31: its children and parent differ between the three rules.
      { id: "index", make: (next) => ({ params: { i: 2 + Math.floor(next() * 30) }, choices: ["half", "plusOne", "minusOne"], answer: "half" }) },
    ],
  },
};
