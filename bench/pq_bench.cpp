// SPDX-License-Identifier: MIT
// heap::priority_queue<int> against std::priority_queue<int> and, built with
// Boost (HEAP_BENCH_BOOST), Boost.Heap's d_ary_heap at arity 2 and 4, each
// declared as a user declares it (no reserve, so each grows as it fills), on
// the same fresh keys.
#include <benchmark/benchmark.h>

#if HEAP_BENCH_BOOST
#include <boost/heap/d_ary_heap.hpp>
#endif
#include <cstddef>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "heap/priority_queue.h"
#include "workloads.h"

namespace {

// Every contender has std's names; the order is all its constructor is given.
template <class Queue>
struct Contender {
    explicit Contender(typename Queue::value_compare order) : queue(order) {}
    void Push(int key) { queue.push(key); }
    int Pop()
    {
        const int top = queue.top();
        queue.pop();
        return top;
    }
    int Top() const { return queue.top(); }
    Queue queue;
};

template <class Compare>
using Std = Contender<std::priority_queue<int, std::vector<int>, Compare>>;
template <class Compare>
using Ours = Contender<heap::priority_queue<int, std::vector<int>, Compare>>;
#if HEAP_BENCH_BOOST
template <unsigned Arity>
struct Boost {
    template <class Compare>
    using Heap =
        Contender<boost::heap::d_ary_heap<int, boost::heap::arity<Arity>, boost::heap::compare<Compare>>>;
};
#endif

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

template <template <class> class Queue, class Workload>
void Case(benchmark::State& state, Workload workload)
{
    Queue<decltype(OrderFor(&workload))> queue(OrderFor(&workload));
    workload.SetUp(queue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(workload.Step(queue));
    }
    state.SetItemsProcessed(state.iterations() * workload.OperationsPerStep());
}

template <template <class> class Queue>
void Register(std::string_view contender)
{
    auto add = [contender](std::string_view kind, std::string_view keys, int n, auto workload) {
        const std::string name = std::string(kind) + "/" + std::string(keys) + "/" + std::to_string(n) + "/" +
                                 std::string(contender);
        benchmark::RegisterBenchmark(name.c_str(), Case<Queue, decltype(workload)>, workload);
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
    benchmark::AddCustomContext("compiler", HEAP_BENCH_COMPILER);
    benchmark::AddCustomContext("build_type", HEAP_BENCH_BUILD_TYPE);
    benchmark::AddCustomContext("flags", HEAP_BENCH_FLAGS);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
