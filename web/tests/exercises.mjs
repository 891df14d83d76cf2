// SPDX-License-Identifier: MIT
// Exercises for the tests, made of the tasks the views declare (none named
// here): 8 random keys, seed 5, keys of each student's own, concept questions.
import { tasks } from "../src/exercise/exercise.js";

export const exerciseOf = ({ view, task }, more = {}) =>
  ({ view: view.id, task: task.id, n: 8, preset: "random", seed: 5, own: true, concepts: true, ...more });

// One exercise a declared task, once the views are registered.
export const exercises = () => tasks().map((declared) => exerciseOf(declared));
