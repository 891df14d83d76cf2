// SPDX-License-Identifier: MIT
// Practice in this view, as in any view of two meldable heaps (tests/meld_practice.mjs):
// which root stays, and whether the children are swapped (the s-test decides).
import { viewOf } from "../../../tests/engine_module.mjs";
import { meldPracticeTests } from "../../../tests/meld_practice.mjs";

meldPracticeTests(viewOf(import.meta.url), { swapAt: "sCompared" });
