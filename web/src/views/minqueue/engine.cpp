// SPDX-License-Identifier: MIT
// The min-queue view's run: minqueue_drain's main, on std::priority_queue
// with std::greater, all of it. Its actions:
//   program []     {"input": [the twelve keys], "operations": [the build, then
//                  one pop a key]}
//   run [keys...]  the same run on these keys, the constructor's input in place
//                  of the twelve (no keys: the build alone, without the size line)
// Its operations, besides the fields every operation has (stepper.h):
//   kind          "build", then "pop"
//   removed       pop: the key that left
//   places        "input" with an index: the keys the queue is built from
//   events        every call main makes on the queue, in order; a call that
//                 moved no key (empty, top, size, the last pop) is a line event.
//                 Each copy or move also has "broken": [[parent, child], ...],
//                 after "slots": every edge of the vector's heap part whose
//                 child holds a smaller key than its parent (std::greater: a
//                 min-heap), 0-based, by child. Only slots that hold a key
//                 count: none the constructor has not yet written, none a key
//                 was moved out of with nothing put back (a hole). The heap
//                 part: during the build, the whole vector, which is no heap at
//                 all until make_heap returns (these are the edges left for it
//                 to mend); during a pop, every slot but the last, which
//                 pop_heap gives the key that leaves and pop_back removes, and
//                 which is no part of the heap from the pop's first move on.
//   brokenBefore  beside before: its broken edges, the heap part being the
//                 whole heap the operation starts from
//   texts         before: the key line written before pop; after: the size
//                 line after the last pop
#include <cstddef>
#include <functional>
#include <iomanip>
#include <iterator>
#include <queue>
#include <sstream>
#include <vector>

#include "programs.h"
#include "stepper.h"

namespace {

using stepper::Anchor;
using stepper::Json;
using stepper::Traced;

// Which slots of the min-queue's vector hold a key, as the events tell it, and
// the edges among them that break a min-heap's order: the reply's "broken".
class Order final : public stepper::Beside {
public:
    explicit Order(std::size_t size) : holds_(size, false) {}

    // How many slots, from the first, are the heap part: in `before`, and after each event.
    struct Span {
        std::size_t before;
        std::size_t during;
    };
    void Heap(Span span) { span_ = span; }

    void Before(Json& json, const std::vector<int>& slots) const override
    {
        json.Name("brokenBefore");
        Edges(json, slots, span_.before);
    }
    // A move leaves no key behind.
    void Moved(Json& json, long to, long from, bool move, const std::vector<int>& slots) override
    {
        if (from >= 0 && move) {
            holds_[static_cast<std::size_t>(from)] = false;
        }
        if (to >= 0) {
            holds_[static_cast<std::size_t>(to)] = true;
        }
        json.Name("broken");
        Edges(json, slots, span_.during);
    }

private:
    void Edges(Json& json, const std::vector<int>& slots, std::size_t heap) const
    {
        json.OpenList();
        for (std::size_t child = 1; child < heap && child < slots.size(); ++child) {
            const std::size_t parent = (child - 1) / 2;
            if (holds_[parent] && holds_[child] && slots[child] < slots[parent]) {
                json.OpenList()
                    .Number(static_cast<long long>(parent))
                    .Number(static_cast<long long>(child))
                    .CloseList();
            }
        }
        json.CloseList();
    }

    std::vector<bool> holds_;
    Span span_{0, 0};
};

// The adaptor's container is protected; a class derived from it may name it.
struct MinQueue : std::priority_queue<Traced, std::vector<Traced>, std::greater<Traced>> {
    template <class It>
    MinQueue(It first, It last) : priority_queue(first, last)
    {
    }
    const std::vector<Traced>& Slots() const { return c; }
};

// The whole run, as minqueue_drain's main makes it: the queue built from the
// input (the program's twelve keys, or a learner's), then each removal with
// the calls around it.
void Drain(Json& json, const std::vector<int>& input)
{
    const std::vector<Traced> keys(input.begin(), input.end());

    MinQueue pq = [&] {
        const stepper::Recording recording_it;
        return MinQueue(keys.begin(), keys.end());
    }();

    const std::size_t size = pq.size();
    const stepper::Places places{
        {{"slot", reinterpret_cast<const char*>(pq.Slots().data()), sizeof(Traced), size},
         {"input", reinterpret_cast<const char*>(keys.data()), sizeof(Traced), size}},
        {}};
    std::vector<int> slots(size, 0);
    Order order(size);
    json.Open().Name("input").Numbers(input).Name("operations").OpenList();
    {
        stepper::Lines lines(stepper::Made(), places);
        lines.Call(Anchor::MainBuild);
        json.Open().Name("kind").Text("build").Name("countBefore").Number(0);
        json.Name("count").Number(static_cast<long long>(size));
        order.Heap({.before = size, .during = size});
        stepper::Finish(json, lines.Done(), places, slots, stepper::Texts{}, &order);
    }

    while (!pq.empty()) {
        const int top = pq.top().value;
        const auto count_before = static_cast<long long>(pq.size());
        std::ostringstream line;
        line << program::kDrain << std::setw(4) << top << '\n';
        stepper::Texts texts{line.str(), "", ""};
        {
            const stepper::Recording recording_it;
            pq.pop();
        }
        stepper::Lines lines(stepper::Made(), places);
        lines.Ran(Anchor::MainWhile);
        lines.Ran(Anchor::MainTop);
        lines.Call(Anchor::MainPop);  // the last pop moves no key
        if (pq.empty()) {
            lines.Ran(Anchor::MainWhile);
            lines.Ran(Anchor::MainSize);
            std::ostringstream size_line;
            size_line << program::kDrained << pq.size() << '\n';
            texts.after = size_line.str();
        }
        json.Open().Name("kind").Text("pop").Name("removed").Number(top);
        json.Name("countBefore").Number(count_before).Name("count").Number(static_cast<long long>(pq.size()));
        order.Heap({.before = static_cast<std::size_t>(count_before), .during = pq.size()});
        stepper::Finish(json, lines.Done(), places, slots, texts, &order);
    }
    json.CloseList().Close();
}

const stepper::View view(VIEW_ID, {
                                      {"program", 0,
                                       [](Json& json, stepper::Args) {
                                           Drain(json, std::vector<int>(std::begin(program::kQueueKeys),
                                                                        std::end(program::kQueueKeys)));
                                       }},
                                      {"run", stepper::kAny,
                                       [](Json& json, stepper::Args args) {
                                           Drain(json, {args.begin(), args.end()});
                                       }},
                                  });

}  // namespace
