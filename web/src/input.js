// SPDX-License-Identifier: MIT
// What the page takes as a key or a count, one rule for what is typed and
// for what a link holds: a key is an int, written as an optional sign (+, -,
// or in typed text the page's own minus, U+2212) and decimal digits; a
// count (a capacity) is decimal digits alone, within the view's bounds.
const INT_MIN = -2147483648n;
const INT_MAX = 2147483647n;

// { key } or { error: "notInteger" | "range" }.
export function key(token) {
  if (!/^[+-]?\d+$/.test(token)) return { error: "notInteger" };
  // Short items are ints at once; only long ones need BigInt to be told apart from the range's ends.
  const value = token.length < 10 ? Number(token) : BigInt(token);
  if (typeof value === "bigint" && (value < INT_MIN || value > INT_MAX)) return { error: "range" };
  // As an int: "-0" is 0.
  return { key: Number(value) | 0 };
}

// The keys typed (commas, spaces or line ends between them), or the first bad item's message.
export function keys(text, errors) {
  const items = text.replace(/\u2212/g, "-").split(/[\s,]+/).filter((t) => t !== "");
  if (items.length === 0) return { error: errors.empty };
  const found = new Array(items.length);
  for (let i = 0; i < items.length; i++) {
    const k = key(items[i]);
    if (k.error) return { error: errors[k.error](i + 1, items[i]) };
    found[i] = k.key;
  }
  return { keys: found };
}

// The count `text` names within `bounds` ({ min, max }), or null.
export function count(text, bounds) {
  if (!/^\d+$/.test(text)) return null;
  const value = Number(text);
  return value < bounds.min || value > bounds.max ? null : value;
}
