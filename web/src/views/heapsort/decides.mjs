// SPDX-License-Identifier: MIT
// What decides each of the Heapsort view's steps, as the header reads, for
// web/tests/code.test.mjs: for each kind of step, the statement lit where it
// compared keys and where it compared none (null: it never may); and a run
// of ties the program's does not make.
import { exactly } from "../../../tests/helpers.mjs";

const STOP = exactly("if (!(key < heap[j].key)) {");
const FOR = exactly("for (std::size_t j = 2 * i; j <= n; j = 2 * i) {");

export const DECIDES = {
  buildAside: [null, exactly("const Element<Type> x = heap[i];")],
  sink: [STOP, null],
  buildRest: [STOP, FOR],
  top: [null, exactly("const Element<Type> x = heap[1];")],
  end: [null, exactly("const Element<Type> end = heap[m];")],
  place: [STOP, FOR],
  store: [null, exactly("heap[m] = x;")],
};

export const RUNS = ["keys=5,5,-1,3,5,0,-1,8,2,9,5"];
