// SPDX-License-Identifier: MIT
// What a view of two meldable heaps, A and B, is driven by (its engine's run
// is web/meld_walk.h): a script of operations (push a key into A or B, pop A,
// merge B into A), the learner's controls that add to it after the step
// shown, the link that carries it as
//   ops=a4,a8,b5,m,p
// (a<key>: push into A, b<key>: into B, m: merge B into A, p: pop A), and each
// operation's name and bound. Nothing here melds: every run is the engine's.
import { rightPath, size } from "./forest.js";
import * as Input from "./input.js";
import { log2 } from "./lang.js";
import { meldSentence, pathsNote } from "./meld_words.js";

const MAX_KEYS = 63;
const MAX_OPS = 200;

// An operation's part of the script, as the engine takes it.
const scriptOf = (op) => op.kind === "push" ? [op.tree, op.key] : [op.kind === "pop" ? 2 : 3];

// How many keys A holds after `ops` (none before the first).
const sizeOfA = (ops) => ops.length === 0 ? 0 : ops.at(-1).sizes[0];

// New operations go after the operation of the step shown; any after it are dropped.
function add(ctx, more) {
  const kept = ctx.run.ops.slice(0, ctx.cut);
  const run = ctx.make([...kept.flatMap(scriptOf), ...more]);
  const dropped = ctx.run.ops.length - ctx.cut;
  // At the start of the last new operation: all before it done, its own steps still to watch, the next one going after it.
  return { run, kept: ctx.cut, at: { opFirst: run.ops.length }, status: dropped > 0 ? ctx.words.droppedOps(ctx.cut, dropped) : "" };
}

const push = (tree, input) => (ctx) => {
  const keys = ctx.read(input);
  if (!keys) return null;
  return { ...add(ctx, keys.flatMap((k) => [tree, k])), clear: [input] };
};

export function meldRun() {
  return {
    of: (reply) => ({ script: reply.script, ops: reply.operations }),
    controls: [
      { input: "keys", kind: "keys", max: MAX_KEYS, enter: "pushA" },
      { action: "pushA", run: push(0, "keys") },
      { input: "keysB", kind: "keys", max: MAX_KEYS, enter: "pushB" },
      { action: "pushB", run: push(1, "keysB") },
      {
        action: "pop",
        run: (ctx) => sizeOfA(ctx.run.ops.slice(0, ctx.cut)) === 0 ? ctx.alert(ctx.words.errors.popEmpty) : add(ctx, [2]),
      },
      { action: "merge", run: (ctx) => add(ctx, [3]) },
      {
        action: "reset",
        run: (ctx) => ({ run: ctx.make([]), status: ctx.words.resetDone }),
      },
    ],
  };
}

// The link's operations, read back: the script, or why not.
function readOps(text) {
  const items = text === "" ? [] : text.split(",");
  if (items.length > MAX_OPS) return { why: ["tooMany", items.length, MAX_OPS] };
  const script = [];
  let inA = 0;
  let inB = 0;
  for (const [i, item] of items.entries()) {
    const m = item.match(/^([ab])(.*)$/);
    if (m) {
      const k = Input.key(m[2]);
      if (k.error) return { why: ["key", i + 1, item] };
      script.push(m[1] === "a" ? 0 : 1, k.key);
      if (m[1] === "a") inA += 1; else inB += 1;
    } else if (item === "p") {
      if (inA === 0) return { why: ["popEmpty", i + 1] };
      inA -= 1;
      script.push(2);
    } else if (item === "m") {
      inA += inB;
      inB = 0;
      script.push(3);
    } else {
      return { why: ["value", "ops", item] };
    }
  }
  return { values: { script } };
}

export const meldLink = {
  fields: ["ops"],
  optional: ["ops"],
  write: (run) => run.run ? {} : { ops: run.ops.map((op) => op.kind === "push" ? `${"ab"[op.tree]}${op.key}` : op.kind === "pop" ? "p" : "m").join(",") },
  parse: (fields) => fields.has("ops") ? readOps(fields.get("ops")) : { values: {} },
  open({ script }, ctx) {
    if (script === undefined) return ctx.program();
    return { ...ctx.make(script), run: false };
  },
};

export function opName(op, w) {
  if (op.kind === "push") return w.opPush(["A", "B"][op.tree], op.key);
  return op.kind === "pop" ? w.opPop(op.removed) : w.opMerge;
}

// The most comparisons and copies an operation makes: one comparison a level
// down both right paths, each at most `path(n)` nodes long in a tree of n
// keys; push copies its key once, into its node. Pop melds the root's two
// subtrees, of n − 1 keys together, each at most n − 1. `pathName`: how the
// note names path(n) at the operation's n (none where the path may be as
// long as the tree).
export function meldBound(op, path, pathName) {
  const [a, b] = op.sizesBefore;
  const shown = (n) => pathName ? { n, log: path(n), logName: pathName } : { n };
  if (op.kind === "push") {
    const n = op.sizesBefore[op.tree];
    return { ...shown(n), comparisons: path(n) + 1, copies: 1, rule: "push" };
  }
  if (op.kind === "pop") return { ...shown(a), comparisons: 2 * path(a - 1), copies: 0, rule: "pop" };
  return { ...shown(a + b), comparisons: path(a) + path(b), copies: 0, rule: "merge" };
}

// Each tree a step draws (A, B, a part being melded): its caption, its keys,
// the nodes on its right path, and ⌊log₂(n + 1)⌋, the most a leftist tree's may have.
export const rightPaths = (forest) => forest.trees.filter((t) => t.root !== null).map((t) => {
  const n = size(forest, t.root);
  return { caption: t.caption, n, path: rightPath(forest, t.root).length, most: log2(n + 1) };
});

// Practice's answers to "are the children swapped?".
export const YES = 1;
export const NO = 0;

// Practice's questions, each on the step that decides it, its answer the
// engine's event's: before two roots are compared, which one stays (the
// "stays" event after the comparison names it; the first tree's root on equal
// keys); before the view's step `swapAt` (the leftist s-test, the skew heap's
// swap), whether the node's children are swapped.
export function withAsks(steps, swapAt) {
  steps.forEach((st, i) => {
    const next = steps[i + 1];
    if (st.kind === "compare" && next?.kind === "stays" && next.op === st.op) {
      const { node, tie } = next.e.stays;
      const choices = [st.e.a.index, st.e.b.index];
      st.ask = { type: "stays", answer: node, choices, tie, first: st.name(choices[0]), second: st.name(choices[1]) };
    } else if (st.kind === swapAt) {
      const always = st.kind === "swap";
      const node = always ? st.e.swap : st.e.sCompared.node;
      st.ask = { type: "swap", answer: always || st.e.sCompared.swap ? YES : NO, choices: [YES, NO], always, node: st.name(node) };
    }
  });
  return steps;
}

// A view of two meldable heaps: all it shares with another such view, and its
// own fields over them (its order, words, steps, lit tests, legend, and
// `path`, the longest right path a tree of n keys may have, for its bound).
export function meldView(own) {
  const run = meldRun();
  return {
    drawing: "links",
    root: 1,
    keepsPast: false,
    controls: run.controls,
    link: meldLink,
    program: ({ engine }) => run.of(engine.call("program")),
    make: (script, { engine }) => run.of(engine.call("run", script)),
    // The engine's action that makes the run again, as native_stepper takes it (the tests').
    native: (r) => [r.run ? "program" : ["run", ...r.script].join(",")],
    sentence: meldSentence,
    // The handout's item an operation: the trees drawn, their preorder lines, meld_walk's, the counts (handout_links.js).
    handout: { parts: ["trees", "lines", "written", "counts"] },
    // 63 keys in one tree take 63 columns: a laptop's tree box holds them at
    // 12 px; a smaller one scrolls, keeping the nodes a step marks in view.
    fit: { whole: { width: 1280, height: 768 } },
    opName,
    bound: (op) => meldBound(op, own.path, own.pathName),
    // Beside the counts, no rows of its own: each tree's right path against the leftist bound.
    beside: (run, w, step) => ({ rows: [], note: pathsNote(rightPaths(step.forest), w), links: [] }),
    ...own,
    // Its own presets' keys (`own.presets`) are pushed into A, as any preset's.
    presets: { most: MAX_KEYS, press: "pushA", ...own.presets },
    steps: (run) => withAsks(own.steps(run), own.swapAt),
  };
}
