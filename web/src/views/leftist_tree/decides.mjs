// SPDX-License-Identifier: MIT
// What decides each of the leftist tree view's steps, as the header's
// leftist meld reads, for web/tests/code.test.mjs: the meld's common steps
// (web/tests/meld_claims.mjs), its test of an empty tree, the way down, the
// link, the s-values' test, the swap and the s written.
import { exactly } from "../../../tests/helpers.mjs";
import { meldDecides } from "../../../tests/meld_claims.mjs";

// Its counts name the bound of a right path of n keys.
export const LOG = ["⌊log₂(n + 1)⌋", (n) => Math.floor(Math.log2(n + 1))];

export const { DECIDES, DECIDED, RUNS } = meldDecides({
  empty: exactly("if (a == nullptr || b == nullptr) {"),
  DECIDES: {
    descend: [null, exactly("Node* const right_tree = Meld(a->right_, b, std::false_type());")],
    link: [null, exactly("a->right_ = right_tree;")],
    sCompared: [null, exactly("if (left < right) {")],
    swap: [null, exactly("a->right_ = a->left_;")],
    s: [null, exactly("a->s_ = static_cast<unsigned char>(s + 1);")],
  },
  DECIDED: ["if (a == nullptr || b == nullptr) {", "if (left < right) {"],
});
