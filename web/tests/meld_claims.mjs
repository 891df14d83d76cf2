// SPDX-License-Identifier: MIT
// What a view of two meldable heaps says of its nodes and what its picture
// must show there (marks.test.mjs), and what decides each of its steps
// (code.test.mjs): the meld's common steps, as meld_words.js says them, with
// the view's own rule's sentences and lines.
import { exactly } from "./helpers.mjs";

// A node as a sentence names it: its key and, where an equal key shares the run, its tag.
const node = String.raw`(-?\d+[^\s\d:,.()']*)`;
export const named = (parts, ...nodes) => new RegExp(String.raw(parts, ...nodes.map(() => node)));
const every = (pattern) => new RegExp(pattern.source, "g");

// The node made, the root that stays, the tree taken whole where the other
// is empty, the meld's root: [pattern, the node's group, the key's group
// (none: a node's name holds its key), its marks].
const CLAIMS = [
  [named`^push\(-?\d+\) into [AB]: a node is made for ${0}`, 1, null, ["traveller"]],
  [named`^${0} is the smaller key: it stays the root here`, 1, null, ["stayed"]],
  [named`^${0} is strictly smaller: the two trees trade places`, 1, null, ["stayed"]],
  [named`^${0} and ${0} are equal, so comp is false: on equal keys the first tree's root stays, ${0},`, 3, null, ["stayed"]],
  [named`the meld here is the other one, rooted at ${0}\.$`, 1, null, ["traveller"]],
  [named`^The meld is done: [AB]'s root is ${0}\.$`, 1, null, ["stayed"]],
];

// Both roots compared, at the comparison and where one of them stays.
const COMPARED = [
  named`^comp\(${0}, ${0}\)`,
  named`^${0} is (?:the smaller key|strictly smaller)[^.:]*: .*, and ${0}'s tree is melded below it`,
  named`^${0} and ${0} are equal, so comp is false`,
].map((pattern) => ({ pattern: every(pattern) }));

// The claims of a view of two meldable heaps: the common ones, then its own
// sentences' (`own`: CLAIMS, of the node linked or written; CHILDREN, whose
// children were swapped; PATH, the way down), and the runs that draw what
// its program's does not.
export const meldClaims = (own) => ({
  CLAIMS: [...CLAIMS, ...own.CLAIMS],
  COMPARED,
  CHILDREN: own.CHILDREN,
  PATH: own.PATH,
  // Ties at every level, a meld into an empty A, pops down to an empty A, and a long right path.
  RUNS: ["ops=a5,a5,b5,b5,m,b5,m,p,p,p,p,p", "ops=b3,m,a1,a2,a3,a4,a5,a6,b9,b8,b7,m,p,p", "ops=a4,a3,a2,a1,p,p"],
});

// What decides each step of such a view, for code.test.mjs: for each kind,
// the statement lit where it compared keys and where it compared none, then
// those it must mark as run too. `lines`: the view's own statements, each
// kind's as the header reads.
const MELD_CALL = /^parts\.root = MeldRoots\(.*\);$/;
const HIGHER = exactly("if (Higher(*a, *b)) {");
export const meldDecides = (lines) => ({
  DECIDES: {
    made: [null, exactly("Node* const made = new Node(typename Node::Made(), static_cast<unsigned char>(Skew ? 0 : 1),")],
    took: [null, exactly("Node* const old = parts.root;")],
    begins: [null, MELD_CALL],
    // The comparison, once the test of the empty trees has found neither empty.
    compare: [HIGHER, null, lines.empty],
    // Where the first tree's root stays, the comparison decided; where the two trade places, the swap did.
    stays: [null, [HIGHER, exactly("std::swap(a, b);")]],
    rest: [null, lines.empty],
    root: [null, exactly("return root;")],
    ...lines.DECIDES,
  },
  DECIDED: ["if (Higher(*a, *b)) {", ...lines.DECIDED],
  RUNS: meldClaims({ CLAIMS: [], CHILDREN: [], PATH: [] }).RUNS,
});
