// SPDX-License-Identifier: MIT
// This view's right paths beside the counts (tests/meld_paths.mjs): a leftist
// tree's never longer than ⌊log₂(n + 1)⌋ at an operation's end, even on the
// keys that make a skew heap's long.
import { viewOf } from "../../../tests/engine_module.mjs";
import { meldPathsTests } from "../../../tests/meld_paths.mjs";

meldPathsTests(viewOf(import.meta.url), {
  hash: "&ops=a8,a9,a7,a10,a6,a11,a5,a12,a4,a13,a3,a14,a2,a15,a1,a16,p,p,p",
  within: "A leftist tree's right path never has more than ⌊log₂(n + 1)⌋ nodes",
  longer: "longer only for now, inside the meld",
  longerIn: { program: false, other: false },
});
