// SPDX-License-Identifier: MIT
// What decides each of the heap view's steps, as the code reads, for
// web/tests/code.test.mjs: for each kind of step, the statement lit where it
// compared keys and where it compared none (null: it never may), then those
// it must mark as run too; the tests that must decide some step; and a run
// the program's does not make (a full heap, an empty one), by its link's fields.
import { exactly } from "../../../tests/helpers.mjs";

const WHILE = exactly("while (i > 1 && slots[i / 2].key < x.key) {");
const STOP = exactly("if (!(key < heap[j].key)) {");
const PLACE = exactly("slots[Sink(last.key)] = last;");
const FOR = exactly("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {");

export const DECIDES = {
  enter: [null, exactly("auto i = static_cast<std::size_t>(++count);")],
  climb: [WHILE, null, exactly("slots[i] = slots[i / 2];"), exactly("i /= 2;")],
  rest: [WHILE, WHILE, exactly("slots[i] = x;")],
  full: [null, exactly("HeapFull();")],
  empty: [null, exactly("HeapEmpty();")],
  leave: [null, exactly("x = slots[1];")],
  aside: [null, exactly("const Element<Type> last = slots[static_cast<std::size_t>(count)];"), exactly("--count;")],
  sink: [STOP, null, exactly("heap[i] = heap[j];"), exactly("i = j;")],
  restSink: [STOP, FOR, PLACE],
  restEmpty: [null, FOR, PLACE],
};

// The climb's test, the stop test and the sink's loop test each decide some step.
export const DECIDED = ["while (i > 1 && slots[i / 2].key < x.key) {", "if (!(key < heap[j].key)) {",
                        "for (std::size_t j = 2 * i; j <= n; j = 2 * i) {"];

// Own keys with ties into a heap of 15, the last dropped, then one removal more than it holds.
export const RUNS = [`capacity=15&ops=7,7,7,3,9,9,1,7,12,7,7,3,3,8,20,4,${Array(16).fill("r").join(",")}`];
