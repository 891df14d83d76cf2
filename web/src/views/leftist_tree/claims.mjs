// SPDX-License-Identifier: MIT
// What the leftist tree view's sentences say about a node, and what the
// picture must show there (web/tests/marks.test.mjs holds every view to its
// own): the meld's common claims (web/tests/meld_claims.mjs) and its own rule's.
import { meldClaims, named } from "../../../tests/meld_claims.mjs";

export const { CLAIMS, COMPARED, CHILDREN, PATH, RUNS } = meldClaims({
  // The inner meld's root linked, the node whose s-values are compared, the node whose s is written.
  CLAIMS: [
    [named`^The inner meld is back: ${0}'s right child is now ${0}\.$`, 2, null, ["traveller"]],
    [named`^At ${0}, s\(left\)`, 1, null, ["traveller"]],
    [named`^s\(${0}\) = s\(right\) \+ 1`, 1, null, ["traveller"]],
  ],
  CHILDREN: [[named`^${0}'s children swapped:`, 1, ["swapped"]]],
  PATH: [[named`^The meld goes down ${0}'s right path: its right subtree, rooted at ${0},`, 1, 2]],
});
