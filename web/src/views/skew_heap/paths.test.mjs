// SPDX-License-Identifier: MIT
// This view's right paths beside the counts (tests/meld_paths.mjs): a skew
// heap's may be longer than ⌊log₂(n + 1)⌋, as meld_walk's run and the long
// right path's keys show, and the words say its bound is amortised.
import { viewOf } from "../../../tests/engine_module.mjs";
import { meldPathsTests } from "../../../tests/meld_paths.mjs";

meldPathsTests(viewOf(import.meta.url), {
  hash: "&ops=a8,a9,a7,a10,a6,a11,a5,a12,a4,a13,a3,a14,a2,a15,a1,a16,p,p,p",
  within: "a skew heap keeps no such bound",
  longer: "A skew heap keeps no bound on its right path",
  longerIn: { program: true, other: true },
});
