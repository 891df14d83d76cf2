// SPDX-License-Identifier: MIT
// What maxheap_walk, minqueue_drain and meld_walk run on, written once for what is built
// around them: the engine (which hands it to the page through program_data()),
// native_stepper and, through them, the page's tests and screenshots. The two
// programs keep their own plain copies, which read like the transcripts they
// write; web/tests/programs_test.py holds this file to their mains and to
// tests/expected/*.out.
#pragma once

namespace program {

// maxheap_walk: ten insertions into a heap of capacity 20, then eight removals.
inline constexpr int kCapacity = 20;
inline constexpr int kKeys[] = {5, 3, 11, 3, 15, 2, 8, 22, 20, 9};
inline constexpr int kRemovals = 8;

inline constexpr char kInitial[] = "\xC3\xCA\xB1\xE2 Heap, ";             // "초기 Heap, "
inline constexpr char kFirstRemoval[] = " \xC1\xA6\xB0\xC5 \xC8\xC4 \n";  // " 제거 후 \n"
inline constexpr char kLaterRemoval[] = " \xC1\xA6\xB0\xC5 \xC8\xC4\n";   // " 제거 후\n"

// minqueue_drain: twelve keys, drained smallest first.
inline constexpr int kQueueKeys[] = {45, 31, 6, 27, 71, 30, 62, 99, 3, 134, 90, 32};

inline constexpr char kDrain[] =
    " \xB3\xA1\xB1\xEE\xC1\xF6 \xBB\xCC\xBE\xC6\xB3\xBB\xB1\xE2 ";  // " 끝까지 뽑아내기 "
// "\n 모두 뽑아낸 뒤의 pq size =  "
inline constexpr char kDrained[] =
    "\n \xB8\xF0\xB5\xCE \xBB\xCC\xBE\xC6\xB3\xBD \xB5\xDA\xC0\xC7 pq size =  ";

// meld_walk: two meldable heaps, min-first, A and B pushed these keys; B
// merged into A, then three pops; for a leftist tree, then a skew heap.
inline constexpr int kMeldA[] = {4, 8, 2, 8, 10, 6};
inline constexpr int kMeldB[] = {5, 3, 9, 3, 7};
inline constexpr int kMeldPops = 3;

}  // namespace program
