// SPDX-License-Identifier: MIT
// The leftist tree view: meld_walk's two leftist trees A and B (min-first),
// or the learner's: Push into A or B, Pop from A, Merge B into A, Reset, each
// an operation of heap/meldable_heap.h's leftist_heap, stepped from its
// tracing hook's events and drawn as nodes and links with their s-values.
// What it shares with any view of two meldable heaps is meld_run.js's.
import { log2 } from "../../lang.js";
import { meldView } from "../../meld_run.js";
import steps from "./steps.js";
import words from "./words.js";

export default meldView({
  order: 5,
  // The test that finds a tree empty, and the s-values' test, decide with no key compared.
  tests: ["LeftistEmpty", "LeftistSTest"],
  legend: ["stayed", "compared", "path", "swapped", "traveller", "sValue"],
  words,
  steps,
  // Practice asks whether the children swap before the s-test that decides it.
  swapAt: "sCompared",
  // A right path of a leftist tree of n keys has at most ⌊log₂(n + 1)⌋ nodes.
  path: (n) => log2(n + 1),
  pathName: "⌊log₂(n + 1)⌋",
});
