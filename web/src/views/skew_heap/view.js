// SPDX-License-Identifier: MIT
// The skew heap view: meld_walk's two skew heaps A and B (min-first), or the
// learner's: Push into A or B, Pop from A, Merge B into A, Reset, each an
// operation of heap/meldable_heap.h's skew_heap, stepped from its tracing
// hook's events and drawn as nodes and links. A skew heap keeps no s-values:
// every root on the meld's path swaps its children. What it shares with any
// view of two meldable heaps is meld_run.js's.
import { meldView } from "../../meld_run.js";
import steps from "./steps.js";
import words from "./words.js";

export default meldView({
  order: 6,
  // The loop's test ends the meld where one tree is empty, with no key compared.
  tests: ["SkewWhile"],
  legend: ["stayed", "compared", "path", "swapped", "traveller"],
  // A skew heap keeps no s-values: its nodes are filled three ways, apart
  // from the compared ring and the path (the tests hold each to its own look).
  fills: ["stayed", "swapped", "traveller"],
  words,
  steps,
  // Practice asks whether the children swap before each swap: always, a skew heap's rule.
  swapAt: "swap",
  // A skew heap's right path may be as long as the heap: its O(log n) is amortised.
  path: (n) => n,
  // Pushed into A, each a new smallest key or a new largest in turn, these
  // leave A's right path half its keys long (8 of 16, ⌊log₂ 17⌋ = 4), at one
  // comparison a push; the first pop then walks it and leaves it short.
  presets: { own: [{ kind: "longPath", keys: [8, 9, 7, 10, 6, 11, 5, 12, 4, 13, 3, 14, 2, 15, 1, 16] }] },
});
