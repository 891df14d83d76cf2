// SPDX-License-Identifier: MIT
// What the Build heap view's sentences say about a slot, and what the picture
// must show there (web/tests/marks.test.mjs holds every view to its own).

const K = String.raw`-?\d+[^\s\d:,.()']*`;
const key = String.raw`(-?\d+)[^\s\d:,.()']*`;

// [pattern, the slot's group, the key's group, the marks it may have]; a
// pattern of two alternatives names its second's groups two further on.
export const CLAIMS = [
  [/comes to rest in the hole, slot (\d+)/, 1, null, ["traveller", "stayed"]],
  [new RegExp(`${key} is strictly larger than ${K}: it moves up into the hole at slot (\\d+)`), 2, 1, ["moved"]],
];

// Every slot these name (each group that matched) was compared and is ringed.
export const COMPARED = [
  { pattern: new RegExp(`against slot (\\d+)'s|[Tt]he hole's parent, slot (\\d+), holds (?:an equal|${K}, which)|slots (\\d+) and (\\d+), both hold|^Slot (\\d+) holds (?:an equal )?${K}(?:, smaller| and a key)|only child, slot (\\d+), holds`, "g") },
];

export const HELD = /is held aside/;
