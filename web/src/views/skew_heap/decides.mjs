// SPDX-License-Identifier: MIT
// What decides each of the skew heap view's steps, as the header's skew meld
// reads, for web/tests/code.test.mjs: the meld's common steps
// (web/tests/meld_claims.mjs), its loop's test, the swap, the way down and the link.
import { exactly } from "../../../tests/helpers.mjs";
import { meldDecides } from "../../../tests/meld_claims.mjs";

// Its counts name no logarithm: a skew heap's right path may hold every key.
export const LOG = null;

export const { DECIDES, DECIDED, RUNS } = meldDecides({
  empty: exactly("while (a != nullptr && b != nullptr) {"),
  DECIDES: {
    swap: [null, exactly("a->left_ = sub;")],
    descend: [null, exactly("a = sub;")],
    link: [null, /^parent->left_ = (?:a|rest);$/],
  },
  // The loop's test ends the meld where one tree is empty.
  DECIDED: ["while (a != nullptr && b != nullptr) {"],
});
