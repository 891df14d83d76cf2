// SPDX-License-Identifier: MIT
// The steps of this view's runs, one an event of the header's tracing hook
// that does something: a skew heap's meld: the roots compared, the way down the right spines, and the children swapped at every root on the way. The forest each step draws is followed
// event by event by forest.js, which decides nothing.
import { linkSteps } from "../../forest.js";
import { keyTable } from "../../steps.js";

const table = keyTable();

export default (run) => linkSteps(run, { captions: ["A", "B"], table })
  .map((s) => Object.assign(s, { run, program: Boolean(run.run) }));
