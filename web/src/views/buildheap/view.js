// SPDX-License-Identifier: MIT
// The build view: MaxHeap::Build on the learner's keys, beside the same keys
// inserted one by one into a heap of their own, so that the bottom-up
// build's O(n) is set against the inserts' O(n log n) on the same keys. Its
// steps are steps.js's; here are its settings and how its steps are said.
import { keysAction } from "../../controls.js";
import { log2 } from "../../lang.js";
import { keysLink } from "../../link.js";
import { namer } from "../../readers.js";
import SINK_WORDS from "../../sink_words.js";
import { make } from "../../steps.js";
import costs from "./costs.js";
import growth from "./growth.js";
import { buildSteps } from "./steps.js";
import words from "./words.js";

const MAX_KEYS = 63;
// The preset whose gap is widest: every insert of an ascending key climbs to the root.
const ASCENDING = Array.from({ length: 63 }, (_, i) => i + 1);

// Build on a fresh heap just big enough, and the same keys inserted one by one into another.
function makeRun(keys, { engine }) {
  const reply = engine.call("run", keys);
  return { keys, ops: reply.operations, inserts: reply.inserts };
}

// The inserts' counts, and the most that n inserts into an empty heap can make:
// key i climbs ⌊log₂ i⌋ levels at most, one comparison and one copy a level, and is put down.
function inserted(run) {
  const sum = (f) => run.inserts.reduce((s, op) => s + f(op), 0);
  const climbs = run.inserts.reduce((s, _, i) => s + log2(i + 1), 0);
  return { n: run.inserts.length, comparisons: sum((op) => op.counts.comparisons), copies: sum((op) => op.counts.copies),
           maxComparisons: climbs, maxCopies: climbs + run.inserts.length };
}

// A step's sentence, each key named with its tag where another key of the run is equal to it.
function sentence(step, w) {
  const say = w.say;
  const { id, name, choice } = namer(step);
  const s = make(step, {
    key: name(step.key, step.kind === "rest" ? id(step.rest) : step.held?.aside ?? null),
    value: name(step.value, step.kind === "aside" ? step.held?.aside : id(step.to)),
    choice: choice(step.choice),
  });
  const children = (c) => c.equal ? say.childrenEqual(c) : c.pair ? say.childrenTwo(c) : say.childrenOne(c);
  const built = step.built ? say.built(step, name(step.slots[1], id(1))) : "";
  switch (step.kind) {
    case "lay": return (step.to === 1 ? say.layFirst(s) : say.lay(s)) + built;
    case "aside": return (step.first ? say.leaves(s) : say.next(s)) + say.aside(s);
    case "sink": return `${say.sinking(s)}${children(s.choice)} ${say.sink(s)}${step.firstMove ? SINK_WORDS[w.locale].swapNote(s) : ""}`;
    case "rest": {
      const c = s.choice;
      const why = say.sinking(s) + (c.child === null ? say.restLeaf(s)
        : (c.pair ? `${children(c)} ` : "") + (step.choice.childValue === step.key ? say.restEqual(s, !c.pair) : say.restSmaller(s, !c.pair)));
      return why + (step.stayed ? say.stayed(s) : "") + say.done(s) + built;
    }
    default: return say[step.kind](s);
  }
}
export default {
  order: 3,
  root: 1,
  keepsPast: false,
  // The loop's test that can end a sink with no key compared (j <= n): where a step compared none, it decided.
  tests: ["SinkFor"],
  legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "zero"],
  words,
  controls: [{ input: "keys", kind: "keys", max: MAX_KEYS, enter: "act" }, keysAction("act")],
  presets: { most: MAX_KEYS, press: "act", onto: (run) => run.keys },
  link: keysLink(MAX_KEYS),
  program: ({ engine, data }) => makeRun(data.maxheap_walk.keys, { engine }),
  make: makeRun,
  // The engine's action that makes the run again, as native_stepper takes it (the tests').
  native: (run) => [["run", ...run.keys].join(",")],
  steps: buildSteps,
  sentence,
  // Until Build returns, the tree is an array being built (a heap only if its keys came in as one); its last step, a heap.
  heapState(step, w) {
    if (step.op === 0) return null;
    const o = w.heapState[step.built ? "built" : "building"];
    return { kind: step.built ? w.treeKind : w.vectorKind, note: o.note, broken: false, line: o.line, said: o.said };
  },
  gloss: (line) => line.trim(),
  // The handout names the keys too, which its worksheet asks to be built.
  opName: (op, w, how) => w.opBuild(op.keys.length) + (how?.handout ? `: ${op.keys.join(", ")}` : ""),
  bound: (op) => ({ n: op.keys.length, log: log2(op.keys.length), comparisons: 2 * op.keys.length,
                    copies: 3 * op.keys.length, rule: "build" }),
  // Beside the build's counts: the same keys inserted one by one, with a link
  // to that run in the heap view, and the preset that shows the gap best.
  beside(run, w) {
    const i = inserted(run);
    const keys = run.keys.join(",");
    return {
      rows: [[w.insertsRow(i.n), i.comparisons, i.copies, i.maxComparisons, i.maxCopies]],
      note: w.insertsBound(i),
      links: [
        { text: w.openInserts, href: `#view=heap&lang=${w.locale}&capacity=${i.n}&ops=${keys}&step=1` },
        { text: w.ascending, href: `#view=buildheap&lang=${w.locale}&keys=${ASCENDING.join(",")}&step=1` },
      ],
    };
  },
  costs,
  // The Growth figure, in a block of its own beside the counts.
  extras: [growth],
  // An exercise's task, Build on the keys, and the concept question this view asks.
  exercise: {
    tasks: [{ id: "build", max: MAX_KEYS, run: (keys, ctx) => makeRun(keys, ctx) }],
    concepts: [{ id: "compare", choices: ["linear", "same", "reverse"], answer: "linear" }],
  },
};
