// SPDX-License-Identifier: MIT
// What the page takes as a key or a count, one rule for what is typed and
// for what a link holds: a key is an int, written as an optional sign (+, -,
// or in typed text the page's own minus, U+2212) and decimal digits; a
// count (a capacity) is decimal digits alone, within the view's bounds.
// Full-width digits and signs (０–９, ＋, －, as a Korean keyboard in
// full-width mode types them) are those digits and signs.
const INT_MIN = -2147483648n;
const INT_MAX = 2147483647n;

const halfWidth = (text) => text.replace(/[\uFF10-\uFF19\uFF0B\uFF0D]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xFEE0));

// A character that shows nothing where it stands (a zero-width space, a joiner,
// a control, a combining mark, a Hangul filler): what a message must name by its code point.
const INVISIBLE = /[\p{Cf}\p{Cc}\p{Mn}\p{Me}\u115F\u1160\u3164\uFFA0\u2800]/u;
const code = (c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")}`;

// The first invisible character of `text` as "U+200B", or null.
export function invisible(text) {
  const c = [...text].find((ch) => INVISIBLE.test(ch));
  return c === undefined ? null : code(c);
}

// The text as a message quotes it, each invisible character written as its code point: "5⟨U+200B⟩".
export const shown = (text) => [...text].map((c) => INVISIBLE.test(c) ? `⟨${code(c)}⟩` : c).join("");

// { key } or { error: "notInteger" | "range" }.
export function key(text) {
  const token = halfWidth(text);
  if (!/^[+-]?\d+$/.test(token)) return { error: "notInteger" };
  // Short items are ints at once; only long ones need BigInt to be told apart from the range's ends.
  const value = token.length < 10 ? Number(token) : BigInt(token);
  if (typeof value === "bigint" && (value < INT_MIN || value > INT_MAX)) return { error: "range" };
  // As an int: "-0" is 0.
  return { key: Number(value) | 0 };
}

// A slot: an int, read as a key is; a whole number past an int's ends is no
// slot of any heap, given as a BigInt so that the view can say so, naming it.
export function slot(text) {
  const k = key(text);
  return k.error === "range" ? { key: BigInt(halfWidth(text)) } : k;
}

// The keys typed (commas, spaces or line ends between them, the full-width
// comma and space too), or the first bad item's message.
export function keys(text, errors) {
  const items = text.replace(/\u2212/g, "-").split(/[\s,\uFF0C]+/).filter((t) => t !== "");
  if (items.length === 0) return { error: errors.empty };
  const found = new Array(items.length);
  for (let i = 0; i < items.length; i++) {
    const k = key(items[i]);
    const hidden = k.error && invisible(items[i]);
    if (hidden) return { error: errors.invisible(i + 1, shown(items[i]), hidden) };
    if (k.error) return { error: errors[k.error](i + 1, items[i]) };
    found[i] = k.key;
  }
  return { keys: found };
}

// The count `text` names within `bounds` ({ min, max }), or null.
export function count(typed, bounds) {
  const text = halfWidth(typed);
  if (!/^\d+$/.test(text)) return null;
  const value = Number(text);
  return value < bounds.min || value > bounds.max ? null : value;
}
