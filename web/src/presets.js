// SPDX-License-Identifier: MIT
// Presets for any view that takes keys: random, ascending, descending, many
// duplicates, or one random key to insert, drawn from a seeded generator
// (mulberry32) so that the same seed always gives the same keys, and the
// link keeps the seed. A preset only fills the Keys field; the view's own
// button then runs them. A view says how many keys it takes (its `presets`),
// which action runs them, onto which keys one more is drawn, and any keys of
// its own that show something (`own`: [{ kind, keys }], named and said by its
// words' presetKinds and presetSaid).
import { replaceLink } from "./history.js";
import { brief, enPlural } from "./lang.js";
import { $, page, runShown, words } from "./state.js";
import { clearMessages, message } from "./show.js";

const DEFAULT_SEED = 1;
export const MAX_SEED = 4294967295;
export const KINDS = ["random", "ascending", "descending", "duplicates", "one"];
const TOP = 99;  // two-digit keys read easily in the tree
let seed = DEFAULT_SEED;

// mulberry32: a small generator of 32-bit state, uniform in [0, 1).
export function generator(start) {
  let a = start >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The keys of a preset: `n` of them (the one-key preset: `before` and one more).
export function draw(kind, n, from, before = []) {
  const next = generator(from);
  const pick = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  // Distinct keys, ascending, so that no tie hides the order's effect.
  const distinct = () => {
    const pool = Array.from({ length: Math.max(TOP, 2 * n) }, (_, i) => i + 1);
    for (let i = 0; i < n; i++) {
      const j = pick(i, pool.length - 1);
      [pool[i], pool[j]] = [pool[j], pool[i]];
    }
    return pool.slice(0, n).sort((a, b) => a - b);
  };
  switch (kind) {
    case "random": return Array.from({ length: n }, () => pick(1, TOP));
    case "ascending": return distinct();
    case "descending": return distinct().reverse();
    // About four keys to a value: ties at every level of the tree.
    case "duplicates": return Array.from({ length: n }, () => pick(1, Math.max(2, Math.ceil(n / 4))));
    default: return [...before, pick(1, TOP)];
  }
}

const WORDS = {
  en: {
    choose: "Preset…", label: "Preset keys",
    kinds: { random: "Random keys", ascending: "Ascending", descending: "Descending", duplicates: "Many duplicates", one: "One random key" },
    count: "n", seed: "Seed",
    help: "Preset: fills Keys with n keys (10 unless changed) of the kind chosen, drawn from the seed: the same " +
      "seed, kind and n always give the same keys, and the link keeps the seed. Nothing runs until you run the keys.",
    countBad: (t, most) => `n “${brief(t)}” is not a whole number from 1 to ${most}.`,
    seedBad: (t) => `Seed “${brief(t)}” is not a whole number from 0 to ${MAX_SEED}.`,
    full: (most) => `This view takes at most ${most} keys: there is no room for one more.`,
    drew: (kind, keys, s, press) => `${WORDS.en.kinds[kind]} from seed ${s}: ${enPlural(keys.length, "key", "keys")} in Keys. Press ${press} to run them.`,
  },
  ko: {
    choose: "예제 키…", label: "예제 키",
    kinds: { random: "무작위 키", ascending: "오름차순", descending: "내림차순", duplicates: "중복이 많은 키", one: "무작위 키 하나" },
    count: "개수", seed: "시드",
    help: "예제 키: 고른 종류의 키 n개(바꾸지 않으면 10개)를 시드로 뽑아 키 입력란에 넣습니다. 시드와 종류와 개수가 같으면 " +
      "언제나 같은 키가 나오며, 링크가 시드를 간직합니다. 단추를 누르기 전에는 아무것도 실행되지 않습니다.",
    countBad: (t, most) => `개수 “${brief(t)}”: 1부터 ${most}까지의 정수가 아닙니다.`,
    seedBad: (t) => `시드 “${brief(t)}”: 0부터 ${MAX_SEED}까지의 정수가 아닙니다.`,
    full: (most) => `이 보기는 키를 ${most}개까지 받습니다. 하나 더 넣을 자리가 없습니다.`,
    drew: (kind, keys, s, press) => `시드 ${s}의 ${WORDS.ko.kinds[kind]}: 키 ${keys.length}개를 키 입력란에 넣었습니다. ${press} 단추를 누르면 실행됩니다.`,
  },
};

// A whole number from lo to hi, or null.
const whole = (text, lo, hi) => /^\d{1,10}$/.test(text) && Number(text) >= lo && Number(text) <= hi ? Number(text) : null;

// The most keys a preset may give in the view shown.
const most = (view) => view.presets.most;

const ownOf = (view) => view?.presets?.own ?? [];

// The control's words in the page's language; called whenever the page's words are applied.
export function label(lang) {
  const w = WORDS[lang];
  const select = $("preset");
  select.setAttribute("aria-label", w.label);
  select.replaceChildren(...["", ...KINDS].map((kind) => new Option(kind === "" ? w.choose : w.kinds[kind], kind)),
                         ...ownOf(page.view).map((o) => new Option(words().presetKinds[o.kind], o.kind)));
  $("preset-count-label").textContent = w.count;
  $("seed-label").textContent = w.seed;
  $("preset-help").textContent = w.help;
}

// The preset chosen, drawn into the Keys field, and said.
export function fill() {
  const kind = $("preset").value;
  $("preset").value = "";
  if (kind === "") return;
  clearMessages();
  const w = WORDS[page.lang];
  const view = page.view;
  // The view's own keys: neither n nor the seed changes them.
  const own = ownOf(view).find((o) => o.kind === kind);
  if (own) {
    $("keys").value = own.keys.join(", ");
    message("status", words().presetSaid[kind](own.keys, words().actions[view.presets.press]));
    return;
  }
  const s = whole($("seed").value.trim(), 0, MAX_SEED);
  if (s === null) { message("alert", w.seedBad($("seed").value.trim())); return; }
  seed = s;
  replaceLink();
  const n = whole($("preset-count").value.trim(), 1, most(view));
  if (n === null && kind !== "one") { message("alert", w.countBad($("preset-count").value.trim(), most(view))); return; }
  const before = kind === "one" && view.presets.onto ? view.presets.onto(runShown()) : [];
  if (before.length >= most(view)) { message("alert", w.full(most(view))); return; }
  const keys = draw(kind, n ?? 1, s, before);
  $("keys").value = keys.join(", ");
  message("status", w.drew(kind, keys, s, words().actions[view.presets.press]));
}

// A seed from a link (none: the default), shown in its field.
export function restore(from) {
  seed = from ?? DEFAULT_SEED;
  $("seed").value = String(seed);
}

export function wire() {
  $("preset").addEventListener("change", fill);
  // A seed typed is the link's at once; a bad one is said when a preset is drawn.
  $("seed").addEventListener("change", () => {
    const s = whole($("seed").value.trim(), 0, MAX_SEED);
    if (s !== null) { seed = s; replaceLink(); }
  });
  $("seed").value = String(seed);
  $("preset-count").value = "10";
}

// The link carries the seed only where it is not the default, so that older links read the same.
export const linked = () => seed === DEFAULT_SEED ? undefined : seed;
