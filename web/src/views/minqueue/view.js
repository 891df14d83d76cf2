// SPDX-License-Identifier: MIT
// The min-queue view: minqueue_drain's std::priority_queue, whose vector is a
// heap from slot 0, in the order this page's standard library does it. Its
// steps are steps.js's; here are its settings and how its steps are said.
import { keysAction } from "../../controls.js";
import { log2 } from "../../lang.js";
import { keysLink } from "../../link.js";
import { named } from "../../steps.js";
import { minqueueSteps, popForm } from "./steps.js";
import words from "./words.js";

const MAX_KEYS = 63;

// A step's sentence, from the fields it carries.
function sentence(step, w) {
  const say = w.say;
  // libc++'s sift-down: the node or the hole, its children, and what greater() said.
  const sift = (c, hole) => c.pair ? say.siftTwo(c, hole === undefined ? say.itsChildren : say.holeChildren(hole))
    : say.siftOne(c, hole);
  const start = (s) => s.firstSift ? (s.pop ? say.popSiftStart(s) : say.makeHeapStart(s)) : "";
  const built = (s) => s.built ? say.built(s) : "";
  switch (step.kind) {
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
    case "holeDown": return sift(step.choice, step.to) + say.siftMove(step);
    case "upMove": case "upBack": return say[step.kind](step, step.decisive);
    // The first pop says where this library swaps, and where it moves a hole instead.
    case "swapOut": return say.swapOut(step) + (step.firstPop ? say.swapOnce : "");
    case "topAside": return say.topAside(step) + (step.firstPop ? say.swapNone : "");
    default:
      return say[step.kind](step);
  }
}

// The English gloss of each line the program writes, shown in both languages.
function gloss(line, captions) {
  const drained = captions.drained.replace(/^\n/, "");
  const key = line.startsWith(captions.drain) ? line.slice(captions.drain.length).match(/^ *(-?\d+)$/) : null;
  if (key) return `drain to the end: ${key[1]}`;
  const size = line.startsWith(drained) ? line.slice(drained.length).match(/^ *(\d+)$/) : null;
  if (size) return `pq size after draining everything = ${size[1]}`;
  return line.trim();
}


// What the vector is at a step that says it (steps.js's `heapState`), from the
// engine's broken edges: the tree's kind, the short note on the picture, what
// a screen reader hears before the tree (each broken edge named), and the
// step line's words.
function heapState(step, w) {
  const state = step.heapState;
  if (!state) return null;
  const o = w.heapState;
  const n = step.broken.length;
  const edges = step.broken.map(([p, c]) => o.edge(p, step.slots[p], c, step.slots[c]));
  const heap = state === "built" || state === "again";
  return { kind: heap ? w.treeKind : w.vectorKind, note: o.note[state](n), broken: !heap, line: o.line[state],
           said: `${o.said[state](n)}${edges.length ? `: ${edges.join("; ")}` : ""}.` };
}

const runOf = (keys, reply) => ({ keys, input: reply.input, ops: reply.operations });

export default {
  order: 2,
  root: 0,
  keepsPast: true,    // a slot past the heap is still the vector's, its key kept until pop_back
  tests: [],          // the library's tests are not main's lines
  legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "pastKept", "left", "broken"],
  words,
  // The learner's keys go into the constructor in place of the twelve, and the whole run is made from them.
  controls: [{ input: "keys", kind: "keys", max: MAX_KEYS, enter: "act" }, keysAction("act")],
  presets: { most: MAX_KEYS, press: "act", onto: (run) => run.keys },
  link: keysLink(MAX_KEYS),
  program: ({ engine, data }) => runOf(data.minqueue_drain.keys, engine.call("program")),
  make: (keys, { engine }) => runOf(keys, engine.call("run", keys)),
  // The engine's actions that make the run again, as native_stepper takes them (the tests').
  native: (run) => [run.run ? "program" : ["run", ...run.keys].join(",")],
  steps: minqueueSteps,
  // The run's last step sums it up: the keys in the order they left.
  sentence: (step, w) => sentence(step, w) + (step.order ? w.say.summary(step.order.map((o) => named(step.tie, o.value, o.id))) : ""),
  heapState,
  gloss,
  // The handout's worksheet names the keys it asks to be built from, in their order.
  opName: (op, w, how) => op.kind !== "build" ? w.opPop(op.removed)
    : w.opBuild(op.count) + (how?.handout ? `: ${how.run.keys.join(", ")}` : ""),
  // The most comparisons and copies an operation can make on n keys, with the rule.
  bound(op) {
    if (op.kind === "build") return { n: op.count, log: log2(op.count), comparisons: 2 * op.count, copies: 3 * op.count, rule: "build" };
    const log = log2(op.countBefore);
    // Floyd's pop may move a key on every level twice: the hole down, the last key up.
    if (popForm(op) === "floyd") return { n: op.countBefore, log, comparisons: 2 * log, copies: 2 * log + 5, rule: "popFloyd" };
    return { n: op.countBefore, log, comparisons: 2 * log, copies: log + 5, rule: "pop" };
  },
  // An exercise's task, the keys made a queue and drained, and the concept question this view asks.
  exercise: {
    tasks: [{ id: "drain", max: MAX_KEYS, run: (keys, { engine }) => runOf(keys, engine.call("run", keys)) }],
    concepts: [{ id: "order", choices: ["smallest", "largest", "pushed"], answer: "smallest" }],
  },
};
