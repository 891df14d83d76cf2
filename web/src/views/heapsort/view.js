// SPDX-License-Identifier: MIT
// The heapsort view: the header's HeapSort on the learner's keys, in an array
// of their own whose slot 1 is the first key. The build sinks each parent;
// then each round takes the largest key out of the root, places the heap's
// last key again and stores the largest in the slot the heap gave up, so the
// sorted part grows leftwards from the array's end.
import { keysAction } from "../../controls.js";
import { log2 } from "../../lang.js";
import { keysLink } from "../../link.js";
import { namer } from "../../readers.js";
import SINK_WORDS from "../../sink_words.js";
import { handId, make, named } from "../../steps.js";
import costs from "./costs.js";
import { heapsortSteps } from "./steps.js";
import words from "./words.js";

const MAX_KEYS = 63;

// A step's sentence, each key named with its tag where another key of the run is equal to it.
function sentence(step, w) {
  const say = w.say;
  const heapSay = SINK_WORDS[w.locale];
  const { id, name, choice } = namer(step);
  const placed = step.kind === "place" || step.kind === "buildRest";
  const s = make(step, {
    key: name(step.key, placed ? id(step.rest) : handId(step)),
    value: name(step.value, step.kind === "top" || step.kind === "store" ? step.held?.out ?? id(step.to)
      : step.kind === "end" || step.kind === "buildAside" ? step.held?.aside : id(step.to)),
    choice: choice(step.choice),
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
    case "sink": text = `${children(s.choice)} ${heapSay.sink(s)}${step.firstMove ? heapSay.swapNote(s) : ""}`; break;
    case "buildAside": text = (step.first ? say.buildFirst(s) : "") + say.buildAside(s); break;
    case "buildRest": text = rested() + (step.stayed ? say.stayedParent(s) : "") + (step.built ? say.built(s) : ""); break;
    case "place": text = step.count === 1 ? say.placeAlone(s) : rested() + (step.stayed ? heapSay.stayedRoot : ""); break;
    // The last store ends the sort: said briefly, to leave the run's end its room.
    default: text = step.order && step.kind === "store" ? say.done(s) : say[step.kind](s);
  }
  return step.order ? ending(step, text, w) : text;
}

// A run whose equal keys change their order: 5ᵃ 5ᵇ end 5ᵇ 5ᵃ, at its last step.
const UNSTABLE = { keys: [5, 5], step: 7 };

// The run's end: the keys as they stand, and what here shows that HeapSort is
// not stable (two equal keys the wrong way round), or why it cannot, with a
// link to a run where it does.
function ending(step, text, w) {
  const say = w.say;
  const { values, first, changed } = step.ties;
  const pairNamed = (pair) => pair.map((o) => named(step.tie, o.value, o.id));
  const stable = changed.length ? say.unstable(pairNamed(changed[0]), changed.length - 1)
    : values ? say.keptByChance(pairNamed(first.slice(0, 2)), values > 1 || first.length > 2) : say.noTies;
  const summary = text + say.summary(step.order.map((o) => named(step.tie, o.value, o.id)), step.order.length) + stable;
  if (changed.length) return summary;
  return [summary, " ", { text: say.unstableLink, href: `#view=heapsort&lang=${w.locale}&keys=${UNSTABLE.keys.join(",")}&step=${UNSTABLE.step}` }];
}

const runOf = (keys, reply) => ({ keys, input: reply.input, ops: reply.operations });

export default {
  order: 4,
  root: 1,            // slot 0 is never used: the array's slot 1 is the first key
  keepsPast: false,
  // The sink's loop test can end it with no key compared (j <= n). The
  // build's and the rounds' loop tests decide no move: a step is lit by its copy.
  tests: ["SinkFor"],
  legend: ["traveller", "hand", "moved", "stayed", "hole", "path", "compared", "left", "past", "sorted", "zero"],
  words,
  controls: [{ input: "keys", kind: "keys", max: MAX_KEYS, enter: "act" }, keysAction("act")],
  presets: { most: MAX_KEYS, press: "act", onto: (run) => run.keys },
  link: keysLink(MAX_KEYS),
  program: ({ engine, data }) => runOf(data.maxheap_walk.keys, engine.call("run", data.maxheap_walk.keys)),
  make: (keys, { engine }) => runOf(keys, engine.call("run", keys)),
  // The engine's action that makes the run again, as native_stepper takes it (the tests').
  native: (run) => [["run", ...run.keys].join(",")],
  steps: heapsortSteps,
  sentence,
  gloss: (line) => line.trim(),
  // The handout's worksheet names the keys it asks to be built, in their order.
  opName: (op, w, how) => op.kind !== "build" ? w.opRound(op.boundary)
    : w.opBuild(op.count) + (how?.handout ? `: ${how.run.keys.join(", ")}` : ""),
  // The most comparisons and copies an operation can make: the build on n
  // keys, a round on the heap of m - 1 it sinks in. Summed over the run,
  // 2n + 2Σ⌊log₂ i⌋ comparisons, i from 1 to n - 1.
  bound(op) {
    if (op.kind === "build") return { n: op.count, log: log2(op.count), comparisons: 2 * op.count, copies: 2 * op.count, rule: "build" };
    const log = log2(op.count);
    return { n: op.count, log, comparisons: 2 * log, copies: log + 4, rule: "round" };
  },
  costs,
  // An exercise's task, HeapSort on the keys, and the concept question this view asks.
  exercise: {
    tasks: [{ id: "sort", max: MAX_KEYS, run: (keys, { engine }) => runOf(keys, engine.call("run", keys)) }],
    concepts: [{ id: "stable", choices: ["no", "yes", "pairs"], answer: "no" }],
  },
};
