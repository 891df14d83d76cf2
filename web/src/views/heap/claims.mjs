// SPDX-License-Identifier: MIT
// What the heap view's sentences say about a slot, and what the picture must
// show there (web/tests/marks.test.mjs holds every view to its own), and the
// runs that draw what the program's never does.

// A key as a sentence names it, with its tag where an equal key shares the run.
const K = String.raw`-?\d+[^\s\d:,.()']*`;
const key = String.raw`(-?\d+)[^\s\d:,.()']*`;

// [pattern, the slot's group, the key's group, the marks it may have]; a
// pattern of two alternatives names its second's groups two further on.
export const CLAIMS = [
  [/comes to rest in the hole, slot (\d+)/, 1, null, ["traveller", "stayed"]],
  [/comes to rest in (?:the root, )?slot (\d+)/, 1, null, ["traveller", "stayed"]],
  [new RegExp(`${key} moves down into slot (\\d+)`), 2, 1, ["moved"]],
  [new RegExp(`${key} is strictly larger than ${K}: it moves up into the hole at slot (\\d+)`), 2, 1, ["moved"]],
  [/the first free slot, (\d+), is the hole/, 1, null, ["hole"]],
  [new RegExp(`DeleteMax copies the largest key, ${K}, out of the root, slot 1, into its argument x: ${K} leaves the heap, and slot (1) is a hole`), 1, null, ["hole"]],
  [/slot (\d+) is now past the end/, 1, null, ["past"]],
];

// Every slot these name (each group that matched) was compared and is ringed.
export const COMPARED = [
  { pattern: new RegExp(`against slot (\\d+)'s|[Tt]he hole's parent, slot (\\d+), holds (?:an equal|${K}, which)|slots (\\d+) and (\\d+), both hold|^Slot (\\d+) holds (?:an equal )?${K}(?:, smaller| and a key)|only child, slot (\\d+), holds`, "g") },
];

// A sentence that puts a key in hand, beside the root.
export const HELD = /stays in hand|is held aside/;

// Runs that draw what the program's never does (a full heap, an empty one, a
// removal that empties it), as their links' own fields.
export const RUNS = ["capacity=1&ops=4,8,r,r", "capacity=2&ops=4,8,6,r,r,r"];

