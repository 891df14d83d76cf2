// SPDX-License-Identifier: MIT
// What decides each of the Build heap view's steps, as the header reads, for
// web/tests/code.test.mjs: for each kind of step, the statement lit where it
// compared keys and where it compared none (null: it never may), then those
// it must mark as run too; and a run of ties the program's does not make.
import { exactly } from "../../../tests/helpers.mjs";

const STOP = exactly("if (!(key < heap[j].key)) {");

export const DECIDES = {
  lay: [null, exactly("slots[slot++] = *first;")],
  aside: [null, exactly("const Element<Type> x = heap[i];"), exactly("for (std::size_t i = n / 2; i >= 1; --i) {")],
  sink: [STOP, null, exactly("heap[i] = heap[j];")],
  rest: [STOP, exactly("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {"), exactly("heap[SinkFrom(heap, n, x.key, i)] = x;")],
};

export const RUNS = ["keys=4,7,4,4,7,7,4,1,7,4,4,7,1"];
