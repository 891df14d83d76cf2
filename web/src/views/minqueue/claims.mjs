// SPDX-License-Identifier: MIT
// What the min-queue view's sentences say about a slot, and what the picture
// must show there (web/tests/marks.test.mjs holds every view to its own).

const K = String.raw`-?\d+[^\s\d:,.()']*`;
const key = String.raw`(-?\d+)[^\s\d:,.()']*`;

// [pattern, the slot's group, the key's group, the marks it may have]; a
// pattern of two alternatives names its second's groups two further on.
export const CLAIMS = [
  [new RegExp(`${key} moves up from slot \\d+ into the hole at slot (\\d+)`), 2, 1, ["moved"]],
  [new RegExp(`${key} is copied into slot (\\d+)|${key} goes into slot (\\d+)`), 2, 1, ["traveller"]],
];

// Every slot these name (each group that matched) was compared and is ringed;
// `kinds`: only at steps of these kinds.
export const COMPARED = [
  { pattern: new RegExp(`against slot (\\d+)'s|[Tt]he hole's parent, slot (\\d+), holds (?:an equal|${K}, which)|slots (\\d+) and (\\d+), both hold|^Slot (\\d+) holds (?:an equal )?${K}(?:, smaller| and a key)|only child, slot (\\d+), holds`, "g") },
  // The sift-down's node and its children, which greater() compared.
  { pattern: /slot (\d+) holds -?\d+, slot (\d+) holds|only child, slot (\d+), holds/g, kinds: ["stays", "siftAside"] },
];

export const HELD = /stays in hand|is held aside/;

// The vector keeps a key past its heap: the tree draws it "past", the legend names it so.
export const LEGEND_AS = { past: "pastKept" };
