// SPDX-License-Identifier: MIT
// heap::priority_queue against std::priority_queue and, built with Boost
// (HEAP_BENCH_BOOST), Boost.Heap's d_ary_heap at arity 2 and 4, each declared
// as a user declares it (no reserve, so each grows as it fills), on the same
// fresh keys: ints, and what users put in a queue (user_workloads.h). Every
// workload is also run once with its order counting its comparisons (the
// count_* contenders): std's, ours with that order (not declared cheap: the
// path of fewest comparisons) and ours with it declared cheap.
#include <benchmark/benchmark.h>

#if HEAP_BENCH_BOOST
#include <boost/heap/d_ary_heap.hpp>
#endif
#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "heap/priority_queue.h"
#include "run_registered.h"
#include "user_workloads.h"
#include "workloads.h"

namespace {

// Every contender has std's names; the order is all its constructor is given.
template <class Queue>
struct Contender {
    using Key = typename Queue::value_type;
    explicit Contender(typename Queue::value_compare order) : queue(order) {}
    void Push(const Key& key) { queue.push(key); }
    Key Pop()
    {
        Key top = queue.top();
        queue.pop();
        return top;
    }
    const Key& Top() const { return queue.top(); }
    bool Empty() const { return queue.empty(); }
    Queue queue;
};

template <class Key, class Compare>
using Std = Contender<std::priority_queue<Key, std::vector<Key>, Compare>>;
template <class Key, class Compare>
using Ours = Contender<heap::priority_queue<Key, std::vector<Key>, Compare>>;
#if HEAP_BENCH_BOOST
template <unsigned Arity>
struct Boost {
    template <class Key, class Compare>
    using Heap =
        Contender<boost::heap::d_ary_heap<Key, boost::heap::arity<Arity>, boost::heap::compare<Compare>>>;
};
#endif

// --- Comparisons counted: every call of the order, and those made while popping.
struct Tally {
    long compares = 0;
    long pop_compares = 0;
    long pops = 0;
    long operations = 0;
};
inline Tally tally;

template <class Order>
struct Counting {
    Order order;
    template <class Key>
    bool operator()(const Key& a, const Key& b) const
    {
        ++tally.compares;
        return order(a, b);
    }
};
template <class Order>
struct CountingCheap : Counting<Order> {
};

}  // namespace

template <class Order, class Key>
struct heap::cheap_to_compare<CountingCheap<Order>, Key> : std::true_type {
};

namespace {

template <class Queue>
struct Counted : Queue {
    using Queue::Queue;
    void Push(const typename Queue::Key& key)
    {
        ++tally.operations;
        Queue::Push(key);
    }
    typename Queue::Key Pop()
    {
        const long before = tally.compares;
        auto top = Queue::Pop();
        tally.pop_compares += tally.compares - before;
        ++tally.pops;
        ++tally.operations;
        return top;
    }
};
template <class Key, class Compare>
using CountStd = Counted<Std<Key, Counting<Compare>>>;
template <class Key, class Compare>
using CountOurs = Counted<Ours<Key, Counting<Compare>>>;
template <class Key, class Compare>
using CountOursCheap = Counted<Ours<Key, CountingCheap<Compare>>>;

// Dijkstra's queue, and an event simulation's: the queue holds indices into
// an array of times, the soonest first. Each step takes the soonest index
// out, moves its time on by a random delay drawn like the starting times, and
// puts it back; its time changes only while it is out of the queue.
struct Soonest {
    const int* time;
    bool operator()(int a, int b) const { return time[a] > time[b]; }
};

struct ThroughIndex {
    explicit ThroughIndex(int n) : n(n), time(static_cast<std::size_t>(n)) {}
    int n;
    KeyPool pool;
    std::vector<int> time;

    static long OperationsPerStep() { return 2; }
    template <class Queue>
    void SetUp(Queue& queue)
    {
        for (int i = 0; i < n; ++i) {
            time[static_cast<std::size_t>(i)] = pool.Next(16 * n);
            queue.Push(i);
        }
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const int soonest = queue.Pop();
        time[static_cast<std::size_t>(soonest)] += pool.Next(16 * n);
        queue.Push(soonest);
        return soonest;
    }
};

std::less<int> OrderFor(const void* /*workload*/)
{
    return {};
}
Soonest OrderFor(const ThroughIndex* workload)
{
    return {workload->time.data()};
}
template <class Workload>
auto OrderFor(const Workload* workload) -> decltype(workload->Order())
{
    return workload->Order();
}

template <class Workload, class = void>
struct KeyOf {
    using type = int;
};
template <class Workload>
struct KeyOf<Workload, std::void_t<typename Workload::Key>> {
    using type = typename Workload::Key;
};

// Dijkstra's distances, checked against std's.
template <class Workload>
bool Agrees(const Workload& workload)
{
    if constexpr (requires { workload.Agrees(); }) {
        return workload.Agrees();
    } else {
        return true;
    }
}

template <template <class, class> class Queue, class Workload>
void Case(benchmark::State& state, Workload workload)
{
    using Order = decltype(OrderFor(&workload));
    Queue<typename KeyOf<Workload>::type, Order> queue(OrderFor(&workload));
    workload.SetUp(queue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(workload.Step(queue));
    }
    state.SetItemsProcessed(state.iterations() * workload.OperationsPerStep());
    if (!Agrees(workload)) {
        state.SkipWithError("the distances differ from std's");
    }
}

// Counts, not times: a fixed number of steps.
template <template <class, class> class Queue, class Workload>
void Count(benchmark::State& state, Workload workload)
{
    using Order = decltype(OrderFor(&workload));
    Queue<typename KeyOf<Workload>::type, Order> queue({OrderFor(&workload)});
    workload.SetUp(queue);
    tally = {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(workload.Step(queue));
    }
    state.counters["compares_per_op"] =
        static_cast<double>(tally.compares) / static_cast<double>(std::max(1L, tally.operations));
    state.counters["compares_per_pop"] =
        static_cast<double>(tally.pop_compares) / static_cast<double>(std::max(1L, tally.pops));
    if (!Agrees(workload)) {
        state.SkipWithError("the distances differ from std's");
    }
}

template <template <class, class> class Queue, bool kCount = false>
void Register(std::string_view contender)
{
    auto add = [contender](std::string_view kind, std::string_view keys, int n, auto workload) {
        const std::string name = std::string(kind) + "/" + std::string(keys) + "/" + std::to_string(n) + "/" +
                                 std::string(contender);
        if constexpr (kCount) {
            const long steps = std::max(1L, (1L << 20) / workload.OperationsPerStep());
            benchmark::RegisterBenchmark(name.c_str(), Count<Queue, decltype(workload)>, workload)
                ->Iterations(steps)
                ->Repetitions(1);
        } else {
            benchmark::RegisterBenchmark(name.c_str(), Case<Queue, decltype(workload)>, workload);
        }
    };
    for (Pattern pattern : kPatterns) {
        for (int n : {1 << 10, 1 << 16, 1 << 20}) {
            add("fill_drain", Name(pattern), n, FillDrain{pattern, n, {}});
        }
    }
    for (int n : {1 << 10, 1 << 16, 1 << 20}) {
        add("hold", "random", n, Hold(n));
        add("through_index", "random", n, ThroughIndex(n));
    }
    for (int n : {1 << 10, 1 << 16}) {
        add("top_k", "random", n, TopKSelect{n, {}});
    }
    for (int n : {1 << 10, 1 << 16, 1 << 20}) {
        add("hold", "pair", n, HoldOf<TimedPair, std::greater<TimedPair>>(n));
        add("hold", "event_lambda", n, HoldOf<Event, Sooner>(n));
    }
    add("fill_drain", "string_short", 1 << 14, FillDrainStrings(1 << 14, false));
    add("fill_drain", "string_long", 1 << 14, FillDrainStrings(1 << 14, true));
    add("fill_drain", "pair_ascending_drawn_size", 1 << 10, SortedPairsDrawnSize{true, {}});
    add("fill_drain", "pair_descending_drawn_size", 1 << 10, SortedPairsDrawnSize{false, {}});
    add("merge", "pair", 1 << 10, Merge(1 << 10));
    for (int n : {1 << 10, 1 << 16}) {
        add("top_k", "pair", n, TopKPairs{n, {}});
    }
    add("dijkstra", "grid", 1 << 20, Dijkstra(true, 1 << 20));
    add("dijkstra", "random", 1 << 20, Dijkstra(false, 1 << 20));
}

}  // namespace

int main(int argc, char** argv)
{
    Register<Std>("priority_queue");
    Register<Ours>("heap_priority_queue");
#if HEAP_BENCH_BOOST
    Register<Boost<2>::Heap>("boost_d_ary_2");
    Register<Boost<4>::Heap>("boost_d_ary_4");
#endif
    Register<CountStd, true>("count_priority_queue");
    Register<CountOurs, true>("count_heap_priority_queue");
    Register<CountOursCheap, true>("count_heap_priority_queue_cheap");
    return RunRegistered(argc, argv);
}
