// SPDX-License-Identifier: MIT
// The Heapsort view's run: the free HeapSort of the learner's keys, statement
// by statement. Its action:
//   run [keys...]  HeapSort over the keys, in an array of their own whose slot
//                  1 is the first key (its slot 0 unused, as the heap's):
//                  {"input": [the keys], "operations": [the build, then one
//                  round for each m from n down to 2]}
// Its operations, besides the fields every operation has (stepper.h):
//   kind      "build", then "round"
//   boundary  round: m, the slot the round's largest key goes to; after it
//             slots m..n hold the sorted part, 1..m-1 the heap
//   countBefore, count: the heap's part of the array, 0 before the build
//   texts     none: HeapSort writes nothing
#include <cstddef>
#include <vector>

#include "heap/max_heap.h"
#include "max_heap_lines.h"
#include "stepper.h"

namespace {

using stepper::Anchor;
using stepper::Did;
using stepper::Json;
using stepper::Lines;

// HeapSort of n keys; `rounds` gets where each round's statements start.
void HeapSortLines(Lines& lines, std::size_t n, std::vector<std::size_t>& rounds)
{
    lines.Ran(Anchor::HeapSortSize);
    lines.Ran(Anchor::HeapSortSlots);
    lines.Ran(Anchor::HeapSortBuild);
    stepper::BuildSlotsLines(lines, n);
    lines.Ran(Anchor::HeapSortRemovals);
    for (std::size_t m = n; m > 1; --m) {
        rounds.push_back(lines.Size());
        lines.Ran(Anchor::HeapSortFor);
        lines.Made(Anchor::HeapSortTop, Did::CopyNew);
        lines.Made(Anchor::HeapSortEnd, Did::CopyNew);
        lines.Ran(Anchor::HeapSortUndo);
        lines.Ran(Anchor::HeapSortPlace);  // calls the removals' Sink; the key is stored once it returns
        // As in Sink, the test of kCheapToCopy runs no code.
        lines.Ran(Anchor::RemovalsSinkPlain);
        stepper::SinkOneLevelLines(lines);
        lines.Made(Anchor::HeapSortPlace, Did::Copy);
        lines.Ran(Anchor::HeapSortDismiss);
        lines.Made(Anchor::HeapSortStore, Did::Copy);
    }
    lines.Ran(Anchor::HeapSortFor);
}

// The free HeapSort over the keys, in an array of their own whose slot 0, as
// the heap's, is not used: the build, then one operation a round.
void Sort(Json& json, const std::vector<int>& keys)
{
    using stepper::Traced;
    const std::size_t n = keys.size();
    std::vector<Element<Traced>> array(n + 1);
    std::vector<int> slots(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        array[k + 1].key.value = keys[k];
        slots[k + 1] = keys[k];
    }
    {
        const stepper::Recording recording_it;
        HeapSort(array.data() + 1, array.data() + 1 + n);
    }
    const stepper::Places places{
        {{"slot", reinterpret_cast<const char*>(array.data()), sizeof(Element<Traced>), n + 1}}, {}};
    Lines lines(stepper::Made(), places);
    std::vector<std::size_t> rounds;
    HeapSortLines(lines, n, rounds);
    const std::vector<stepper::Step> steps = lines.Done();
    json.Open().Name("input").Numbers(keys).Name("operations").OpenList();
    // The loop's last test, which ends it, goes with the last round.
    for (std::size_t r = 0; r <= rounds.size(); ++r) {
        const std::size_t from = r == 0 ? 0 : rounds[r - 1];
        const std::size_t to = r < rounds.size() ? rounds[r] : steps.size();
        json.Open().Name("kind");
        if (r == 0) {
            json.Text("build").Name("countBefore").Number(0).Name("count").Number(static_cast<long long>(n));
        } else {
            const auto m = static_cast<long long>(n + 1 - r);
            json.Text("round")
                .Name("boundary")
                .Number(m)
                .Name("countBefore")
                .Number(m)
                .Name("count")
                .Number(m - 1);
        }
        const auto first = steps.begin() + static_cast<std::ptrdiff_t>(from);
        stepper::Finish(json,
                        std::vector<stepper::Step>(first, steps.begin() + static_cast<std::ptrdiff_t>(to)),
                        places, slots, stepper::Texts{});
    }
    json.CloseList().Close();
}

const stepper::View view(VIEW_ID, {
                                      {"run", stepper::kAny,
                                       [](Json& json, stepper::Args args) {
                                           Sort(json, {args.begin(), args.end()});
                                       }},
                                  });

}  // namespace
