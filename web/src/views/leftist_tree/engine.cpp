// SPDX-License-Identifier: MIT
// The leftist tree view's run: meld_walk's two leftist trees, A and B, or the
// learner's, each operation's events from the header's tracing hook
// (meld_walk.h says what a run and its reply are). Its actions:
//   program []       meld_walk's leftist half: A and B pushed, B merged into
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
using Heap = heap::leftist_heap<int, std::greater<int>, stepper::meld::Trace>;

const stepper::meld::MeldLines kLines{
    .empty = stepper::Anchor::LeftistEmpty,
    .rest = stepper::Anchor::LeftistRest,
    .higher = stepper::Anchor::LeftistHigher,
    .swap_roots = stepper::Anchor::LeftistSwapRoots,
    .descend = stepper::Anchor::LeftistDescend,
    .relink = stepper::Anchor::LeftistRelink,
    .relink_last = stepper::Anchor::LeftistRelink,
    .swap = stepper::Anchor::LeftistSwap,
    .s_test = stepper::Anchor::LeftistSTest,
    .s_write = stepper::Anchor::LeftistS,
    .done = stepper::Anchor::LeftistReturn,
    .start = {},
    .after_swap_roots = {},
    .first_root = {},
    .before_link = {},
    .before_swap = {},
    .after_swap = {stepper::Anchor::LeftistSwapLeft, stepper::Anchor::LeftistSwapLeftS,
                   stepper::Anchor::LeftistSLeft},
    .before_s_test = {stepper::Anchor::LeftistLeftS, stepper::Anchor::LeftistRightS,
                      stepper::Anchor::LeftistSRight},
    .before_descend = {},
    .before_rest = {stepper::Anchor::LeftistRestIs},
};

const stepper::View view(VIEW_ID,
                         {
                             {"program", 0,
                              [](Json& json, stepper::Args) {
                                  Run<Heap>(kLines, false).Reply(json, stepper::meld::ProgramScript(), true);
                              }},
                             {"run", stepper::kAny,
                              [](Json& json, stepper::Args args) {
                                  Run<Heap>(kLines, false).Reply(json, {args.begin(), args.end()}, false);
                              }},
                         });

}  // namespace
