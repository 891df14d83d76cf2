// SPDX-License-Identifier: MIT
// The Build heap view's run: MaxHeap::Build of the learner's keys, and, for the
// comparison the view makes, what inserting them one by one costs. Its actions
// and their arguments (max_heap_walk.h says what an operation reports):
//   run [keys...]     {"operations": [Build of the keys on a new heap of
//                     capacity n], "inserts": [for each key, inserted one by one
//                     into another new heap of capacity n: {"kind": "insert",
//                     "key", "countBefore", "count", "counts"}]}: no events
//   reset [capacity]  {"capacity": c}: a new, empty heap, for build
//   build [keys...]   one operation: Build on the heap as it is, which may hold
//                     keys already or have too little room for these ("Heap Full")
//   count [keys...]   {"build": counts, "inserts": counts}, counts being
//                     {"comparisons", "copies"}: Build of the keys on a new heap
//                     of capacity n, and the keys inserted one by one into
//                     another, on the same traced key (so the same loops),
//                     counted with no events kept; the session is not touched
// run leaves its build's heap as the one build works on.
#include <vector>

#include "heap/max_heap.h"
#include "max_heap_walk.h"
#include "stepper.h"

namespace {

using stepper::Args;
using stepper::Json;

// The view's session, made at its first call.
stepper::Walk& Heap()
{
    static stepper::Walk walk;
    return walk;
}

// The keys inserted one by one into a heap of their number: each insert's counts.
void Inserts(Json& json, const std::vector<int>& keys)
{
    MaxHeap<stepper::Traced> heap(static_cast<int>(keys.size()));
    json.OpenList();
    for (const int key : keys) {
        const Element<stepper::Traced> x{stepper::Traced(key)};
        const int count_before = heap.size();
        {
            const stepper::Recording recording_it;
            heap.Insert(x);
        }
        long long comparisons = 0;
        for (const stepper::Event& e : stepper::Made()) {
            comparisons += stepper::IsComparison(e.did) ? 1 : 0;
        }
        const auto copies = static_cast<long long>(stepper::Made().size()) - comparisons;
        json.Open().Name("kind").Text("insert").Name("key").Number(key);
        json.Name("countBefore").Number(count_before).Name("count").Number(heap.size());
        json.Name("counts").Open().Name("comparisons").Number(comparisons).Name("copies").Number(copies);
        json.Close().Close();
    }
    json.CloseList();
}

void Counts(Json& json, const stepper::Tally& tally)
{
    json.Open().Name("comparisons").Number(tally.Comparisons()).Name("copies").Number(tally.Copies()).Close();
}

// What the Growth figure plots: thousands of keys, so no events, only their counts.
void Count(Json& json, const std::vector<int>& keys)
{
    const int n = static_cast<int>(keys.size());
    std::vector<Element<stepper::Traced>> input(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        input[k].key.value = keys[k];
    }
    json.Open().Name("build");
    {
        MaxHeap<stepper::Traced> heap(n);
        const stepper::Tally tally;
        heap.Build(input.data(), input.data() + input.size());
        Counts(json, tally);
    }
    json.Name("inserts");
    {
        MaxHeap<stepper::Traced> heap(n);
        const stepper::Tally tally;
        for (const Element<stepper::Traced>& x : input) {
            heap.Insert(x);
        }
        Counts(json, tally);
    }
    json.Close();
}

const stepper::View view(VIEW_ID,
                         {
                             {"run", stepper::kAny,
                              [](Json& json, Args args) {
                                  const std::vector<int> keys(args.begin(), args.end());
                                  Heap().Reset(static_cast<int>(keys.size()));
                                  json.Open().Name("operations").OpenList();
                                  Heap().Build(json, keys);
                                  json.CloseList().Name("inserts");
                                  Inserts(json, keys);
                                  json.Close();
                              }},
                             {"count", stepper::kAny,
                              [](Json& json, Args args) {
                                  Count(json, {args.begin(), args.end()});
                              }},
                             {"reset", 1, [](Json& json, Args args) { Heap().Reset(json, args[0]); }},
                             {"build", stepper::kAny,
                              [](Json& json, Args args) {
                                  Heap().Build(json, {args.begin(), args.end()});
                              }},
                         });

}  // namespace
