// SPDX-License-Identifier: MIT
// The skew heap view's run: meld_walk's two skew heaps, A and B, or the
// learner's, each operation's events from the header's tracing hook
// (meld_walk.h says what a run and its reply are). Its actions:
//   program []       meld_walk's skew half: A and B pushed, B merged into
//                    A, three pops, with meld_walk's lines as its texts
//   run [script...]  the operations of a script, from two empty trees
#include <functional>
#include <iterator>
#include <vector>

#include "heap/meldable_heap.h"
#include "meld_walk.h"
#include "programs.h"
#include "stepper.h"

namespace {

using stepper::Json;
using stepper::meld::Run;
using Heap = heap::skew_heap<int, std::greater<int>, stepper::meld::Trace>;

const stepper::meld::MeldLines kLines{
    .empty = stepper::Anchor::SkewWhile,
    .rest = stepper::Anchor::SkewRest,
    .higher = stepper::Anchor::SkewHigher,
    .swap_roots = stepper::Anchor::SkewSwapRoots,
    .descend = stepper::Anchor::SkewDescend,
    .relink = stepper::Anchor::SkewRelink,
    .relink_last = stepper::Anchor::SkewRelinkRest,
    .swap = stepper::Anchor::SkewSwap,
    // A skew heap keeps no s-values: never reported.
    .s_test = stepper::Anchor::SkewSwap,
    .s_write = stepper::Anchor::SkewSwap,
    .done = stepper::Anchor::SkewReturn,
    .start = {stepper::Anchor::SkewFirst, stepper::Anchor::SkewParent, stepper::Anchor::SkewASecond,
              stepper::Anchor::SkewUndo},
    .after_swap_roots = {stepper::Anchor::SkewFlip},
    .first_root = {stepper::Anchor::SkewFirstTest, stepper::Anchor::SkewFirstIs},
    .before_link = {stepper::Anchor::SkewFirstTest},
    // (Not `if (MayThrow())`: for int keys the compiler settles it, and Clang keeps no line for it.)
    .before_swap = {stepper::Anchor::SkewSub, stepper::Anchor::SkewRightLeft},
    .after_swap = {},
    .before_s_test = {},
    .before_descend = {stepper::Anchor::SkewParentIs},
    .before_rest = {stepper::Anchor::SkewDismiss, stepper::Anchor::SkewRestIs, stepper::Anchor::SkewLastTest},
};

const stepper::View view(VIEW_ID,
                         {
                             {"program", 0,
                              [](Json& json, stepper::Args) {
                                  Run<Heap>(kLines, true).Reply(json, stepper::meld::ProgramScript(), true);
                              }},
                             {"run", stepper::kAny,
                              [](Json& json, stepper::Args args) {
                                  Run<Heap>(kLines, true).Reply(json, {args.begin(), args.end()}, false);
                              }},
                         });

}  // namespace
