// SPDX-License-Identifier: MIT
// Exercises for the tests, made of the tasks the views declare (none named
// here): 8 random keys, seed 5, keys of each student's own, concept questions;
// and a reader of the CSV that Check results saves.
import assert from "node:assert/strict";
import { tasks } from "../src/exercise/exercise.js";

export const exerciseOf = ({ view, task }, more = {}) =>
  ({ view: view.id, task: task.id, n: 8, preset: "random", seed: 5, own: true, concepts: true, ...more });

// One exercise a declared task, once the views are registered.
export const exercises = () => tasks().map((declared) => exerciseOf(declared));

// A CSV's rows and fields, read by RFC 4180's rules, apart from the page's writer.
export function readCsv(text) {
  const rows = [[]];
  let field = "";
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; i++; } else if (c === '"') quoted = false; else field += c;
    } else if (c === '"' && field === "") quoted = true;
    else if (c === ",") { rows.at(-1).push(field); field = ""; }
    else if (c === "\r" && text[i + 1] === "\n") { rows.at(-1).push(field); field = ""; rows.push([]); i++; }
    else field += c;
  }
  assert.deepEqual([field, rows.at(-1)], ["", []], "the CSV does not end with a line end");
  return rows.slice(0, -1);
}
