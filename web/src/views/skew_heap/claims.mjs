// SPDX-License-Identifier: MIT
// What the skew heap view's sentences say about a node, and what the picture
// must show there (web/tests/marks.test.mjs holds every view to its own):
// the meld's common claims (web/tests/meld_claims.mjs) and its own rule's.
import { meldClaims, named } from "../../../tests/meld_claims.mjs";

export const { CLAIMS, COMPARED, CHILDREN, PATH, RUNS } = meldClaims({
  // The root this level keeps, linked into the slot its parent's swap left.
  CLAIMS: [[named`^${0}'s left child is now ${0}, the root this level keeps\.$`, 2, null, ["traveller"]]],
  CHILDREN: [[named`^A skew heap always swaps: ${0}'s children trade places`, 1, ["swapped"]]],
  PATH: [[named`^The meld goes on with ${0}'s old right subtree, now its left \(rooted at ${0}\)`, 1, 2]],
});
