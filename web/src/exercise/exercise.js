// SPDX-License-Identifier: MIT
// An exercise: what a teacher chose (a view's declared task, n keys of a
// preset kind, a seed, whether each student gets keys of their own, whether
// concept questions are asked), written whole into a link's fragment; and
// each student's questions, made by running it with the engine, so that
// grading needs no server and trusts nothing a student wrote but the answers.
import { draw, generator, MAX_SEED } from "../presets.js";
import { offered } from "../practice.js";
import { viewById, views } from "../registry.js";

// Changes whenever a change of the page may change any exercise's questions.
export const PAGE_VERSION = "1.0";
const FORMAT = 1;
// The presets of n keys (presets.js's kinds but the one that adds one key).
export const PRESETS = ["random", "ascending", "descending", "duplicates"];
// Presets whose keys follow from n alone, in order: every student's are alike.
export const ALIKE = ["ascending", "descending"];
const CONCEPTS_ASKED = 3;

// The tasks views declare, each with its view: { view, task }.
export const tasks = () => views().flatMap((view) => (view.exercise?.tasks ?? []).map((task) => ({ view, task })));
export const taskOf = (ex) => viewById(ex.view)?.exercise?.tasks?.find((t) => t.id === ex.task) ?? null;

// Trimmed, NFC and case-folded (upper then lower folds ß and the like too).
export const normaliseName = (name) => name.trim().normalize("NFC").toUpperCase().toLowerCase().normalize("NFC");

// FNV-1a over the seed and a text: a student's own seed from the exercise's.
function mix(seed, text) {
  let h = 0x811c9dc5 ^ seed;
  for (const byte of new TextEncoder().encode(`\u0000${text}`)) h = Math.imul(h ^ byte, 0x01000193);
  return h >>> 0;
}

// The seed a student's run is drawn from.
export const ownKeys = (ex) => ex.own && !ALIKE.includes(ex.preset);
const seedOf = (ex, name) => ownKeys(ex) ? mix(ex.seed, normaliseName(name)) : ex.seed;

// --- The fragment ----------------------------------------------------------------

const toBase64url = (text) => btoa(String.fromCharCode(...new TextEncoder().encode(text)))
  .replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
const fromBase64url = (text) => new TextDecoder("utf-8", { fatal: true })
  .decode(Uint8Array.from(atob(text.replace(/-/g, "+").replace(/_/g, "/")), (c) => c.charCodeAt(0)));

export function encodeExercise(ex) {
  const short = { f: FORMAT, w: ex.view, t: ex.task, n: ex.n, p: ex.preset, s: ex.seed, o: ex.own ? 1 : 0, c: ex.concepts ? 1 : 0 };
  return `exercise=${toBase64url(JSON.stringify(short))}`;
}

// The exercise of a fragment, a whole link or the text after "exercise=";
// or { error } naming the first thing wrong with it.
export function decodeExercise(text) {
  const raw = String(text).trim();
  const at = raw.indexOf("exercise=");
  const body = at < 0 ? raw : raw.slice(at + "exercise=".length);
  if (!/^[A-Za-z0-9_-]+$/.test(body)) return { error: "format" };
  let short;
  try { short = JSON.parse(fromBase64url(body)); } catch { return { error: "format" }; }
  if (short === null || typeof short !== "object") return { error: "format" };
  if (short.f !== FORMAT) return { error: "format" };
  const ex = { view: short.w, task: short.t, n: short.n, preset: short.p, seed: short.s, own: short.o === 1, concepts: short.c === 1 };
  const why = faultOf(ex, short);
  return why ? { error: why } : { exercise: ex };
}

// What is wrong with an exercise (its fields as given), or null.
export function faultOf(ex, given = { o: ex.own ? 1 : 0, c: ex.concepts ? 1 : 0 }) {
  if (typeof ex.view !== "string" || !viewById(ex.view)) return "view";
  const task = taskOf(ex);
  if (!task) return "task";
  if (!Number.isInteger(ex.n) || ex.n < 1 || ex.n > task.max) return "n";
  if (!PRESETS.includes(ex.preset)) return "preset";
  if (!Number.isInteger(ex.seed) || ex.seed < 0 || ex.seed > MAX_SEED) return "seed";
  if (![0, 1].includes(given.o) || ![0, 1].includes(given.c)) return "format";
  return null;
}

export const sameExercise = (a, b) => Boolean(a && b) &&
  ["view", "task", "n", "preset", "seed", "own", "concepts"].every((k) => a[k] === b[k]);

// A short text for tables: the view's task, its keys and seed.
export function describeExercise(ex, lang) {
  const view = viewById(ex.view);
  const own = view?.words[lang].exercise;
  if (!view || !own) return "?";
  const task = own.tasks[ex.task]?.(ex.n) ?? ex.task;
  return `${view.words[lang].label}: ${task} (${DESCRIBE[lang](ex)})`;
}

const DESCRIBE = {
  en: (ex) => `${{ random: "random", ascending: "ascending", descending: "descending", duplicates: "many duplicates" }[ex.preset]}, ` +
    `seed ${ex.seed}${ownKeys(ex) ? ", keys of their own" : ""}${ex.concepts ? ", concept questions" : ""}`,
  ko: (ex) => `${{ random: "무작위", ascending: "오름차순", descending: "내림차순", duplicates: "중복 많음" }[ex.preset]}, ` +
    `시드 ${ex.seed}${ownKeys(ex) ? ", 학생마다 다른 키" : ""}${ex.concepts ? ", 개념 문제" : ""}`,
};

// --- A student's run and questions ----------------------------------------------------

// A student's run of the exercise: the keys drawn, the run the view's task
// makes of them with the engine, its steps, and every question in order.
// `engine` is the page's engine module (its `session`).
export function runOf(ex, name, engine) {
  const view = viewById(ex.view);
  const seed = seedOf(ex, name);
  const keys = draw(ex.preset, ex.n, seed);
  // The task's own draws (slots, keys) and the concepts' come from streams of their own.
  const next = generator(mix(seed, "task"));
  const run = { ...taskOf(ex).run(keys, { engine: engine.session(view.id), next }), run: false };
  const steps = view.steps(run);
  const questions = [];
  for (let i = 1; i < steps.length; i++) {
    const ask = steps[i].ask;
    if (!ask) continue;
    questions.push({ id: `m${i}`, kind: "move", step: i, ask, choices: offered(steps[i], steps[i - 1], view), answer: ask.answer });
  }
  if (ex.concepts) questions.push(...conceptsOf(generator(mix(seed, "concepts"))));
  return { view, keys, run, steps, questions };
}

// A few of every view's concept questions, chosen and their choices ordered by the seed.
function conceptsOf(next) {
  const pool = views().flatMap((view) => (view.exercise?.concepts ?? []).map((concept) => ({ view, concept })));
  for (let i = pool.length - 1; i > 0; i--) {
    const j = Math.floor(next() * (i + 1));
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return pool.slice(0, CONCEPTS_ASKED).map(({ view, concept }) => {
    const made = concept.make ? concept.make(next) : { params: {}, choices: concept.choices, answer: concept.answer };
    const choices = [...made.choices];
    for (let i = choices.length - 1; i > 0; i--) {
      const j = Math.floor(next() * (i + 1));
      [choices[i], choices[j]] = [choices[j], choices[i]];
    }
    return { id: `c.${view.id}.${concept.id}`, kind: "concept", view: view.id, concept: concept.id, params: made.params,
             choices, answer: made.answer };
  });
}

export const questionsOf = (ex, name, engine) =>
  runOf(ex, name, engine).questions.map(({ id, kind, choices, answer, step, view, concept, params }) =>
    ({ id, kind, choices, answer, step, view, concept, params }));

// Each answer marked against the engine's run (null: not answered), and the score: right of asked.
export function grade(ex, name, answers, engine) {
  const marks = questionsOf(ex, name, engine).map((q, i) =>
    answers[i] === null || answers[i] === undefined ? null : String(answers[i]) === String(q.answer));
  return { marks, right: marks.filter((m) => m === true).length, asked: marks.filter((m) => m !== null).length };
}
