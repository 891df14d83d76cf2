// SPDX-License-Identifier: MIT
// This view on meld_walk's run and on the learner's, as any view of two
// meldable heaps is held (tests/meld_runs.mjs): meld_walk's lines for leftist trees, s-values and all.
import { viewOf } from "../../../tests/engine_module.mjs";
import { meldRunTests } from "../../../tests/meld_runs.mjs";

meldRunTests(viewOf(import.meta.url), { family: "leftist", withS: true });
