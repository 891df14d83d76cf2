// SPDX-License-Identifier: MIT
// What decides each of the min-queue view's steps, as main reads, for
// web/tests/code.test.mjs: for a step the drain writes, its kind's
// statement; for the library's steps, the statement of main that called it
// (by the kind of operation: the build, a pop). Each: the statement lit where
// the step compared keys and where it compared none, then those it must mark as run too.
import { exactly } from "../../../tests/helpers.mjs";

const BUILD = exactly("std::priority_queue<int, std::vector<int>, std::greater<int>> pq(std::begin(keys), std::end(keys));");
const POP = exactly("pq.pop();");

export const DECIDES = {
  build: [BUILD, BUILD],
  write: [null, /^std::cout << .* << pq\.top\(\)$/, exactly("while (!pq.empty()) {")],
  pop: [POP, POP],
  sizeLine: [null, /^std::cout << .* << pq\.size\(\)$/],
};
