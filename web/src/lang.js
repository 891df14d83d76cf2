// SPDX-License-Identifier: MIT
// Writing numbers and lists into sentences: Korean particles after a number,
// lists of slots, plurals, and what was typed kept brief.

// Korean particles follow the sound of the word before them (3이, 2가; 1을, 2를):
// a number is read in Sino-Korean, so its last spoken syllable decides.
function hangulEnding(value) {
  // A key named with its tag (3ᵃ) is read by its number.
  const n = Math.abs(typeof value === "string" ? Number.parseInt(value, 10) : Number(value));
  if (!Number.isFinite(n)) return "other";
  if (n === 0) return "consonant";  // 영
  const lastDigit = ["", "l", "", "consonant", "", "", "consonant", "l", "l", ""];  // 일 이 삼 사 오 육 칠 팔 구
  if (n % 10 !== 0) return lastDigit[n % 10] || "vowel";
  // 십, 백, 천, 만, 억, 조 end in ㅂ, ㄱ, ㄴ, ㄴ, ㄱ and a vowel.
  for (const [unit, ending] of [[100, "consonant"], [1000, "consonant"], [10000, "consonant"], [1e8, "consonant"],
                                [1e12, "consonant"]]) {
    if (n % unit !== 0) return ending;
  }
  return "vowel";
}

// josa(3, "이", "가") gives "이"; "으로" and "로" take 로 after ㄹ as after a vowel.
export function josa(value, withConsonant, withVowel) {
  const ending = hangulEnding(value);
  if (withConsonant === "으로") return ending === "consonant" ? "으로" : "로";
  return ending === "consonant" || ending === "l" ? withConsonant : withVowel;
}

export const ko = (value, withConsonant, withVowel) => `${value}${josa(value, withConsonant, withVowel)}`;

// The slots a question offers, briefly: "slot 2 or slot 5", "one of slots 2 to 9" (Korean the same).
export function slotList(slots, lang) {
  const run = slots.length > 2 && slots.every((s, i) => i === 0 || s === slots[i - 1] + 1);
  if (lang === "ko") {
    if (run) return `${slots[0]}번부터 ${slots.at(-1)}번 칸`;
    return slots.length === 1 ? `${slots[0]}번 칸` : `${slots.slice(0, -1).map((s) => `${s}번`).join(", ")}이나 ${slots.at(-1)}번 칸`;
  }
  if (run) return `one of slots ${slots[0]} to ${slots.at(-1)}`;
  return slots.length === 1 ? `slot ${slots[0]}` : `${slots.slice(0, -1).map((s) => `slot ${s}`).join(", ")} or slot ${slots.at(-1)}`;
}

export const enList = (items) => items.length < 2 ? items.join("") : `${items.slice(0, -1).join(", ")} and ${items.at(-1)}`;
export const enPlural = (n, one, many) => `${n.toLocaleString("en")} ${n === 1 ? one : many}`;
// At most about twenty characters of what was typed, so that a long item cannot flood the page.
export const brief = (text) => [...text].length > 20 ? `${[...text].slice(0, 20).join("")}…` : text;

// The keys a run's end names, a long list by its first two and its last, so
// that the sentence fits its box (four lines) with 63 keys of any length.
export const keyList = (keys) => keys.join(", ").length <= 60 ? keys.join(", ") : `${keys.slice(0, 2).join(", ")}, …, ${keys.at(-1)}`;

export const log2 = (n) => n < 1 ? 0 : Math.floor(Math.log2(n));
