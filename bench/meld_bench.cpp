// SPDX-License-Identifier: MIT
// heap::leftist_heap and heap::skew_heap against, built with Boost
// (HEAP_BENCH_BOOST), Boost.Heap's skew_heap and pairing_heap, each declared
// as a user declares it, on the same fresh keys: int under std::less, and an
// event queue's (time, number) pairs under std::greater, soonest first.
#include <benchmark/benchmark.h>

#if HEAP_BENCH_BOOST
#include <boost/heap/pairing_heap.hpp>
#include <boost/heap/skew_heap.hpp>
#endif
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "heap/meldable_heap.h"
#include "run_registered.h"
#include "workloads.h"

namespace {

// How a key type is drawn, and which key the hold model puts back for the
// top m: one that comes out after m, by a delay drawn like the first keys.
struct IntKeys {
    using Key = int;
    using Compare = std::less<int>;
    static constexpr const char* kName = "int";
    static int Draw(KeyPool& pool, int range) { return pool.Next(range); }
    static int After(int top, int delay) { return top - delay; }
    static long Sum(int key) { return key; }
};

struct EventKeys {
    using Key = std::pair<long, int>;
    using Compare = std::greater<Key>;
    static constexpr const char* kName = "pair_long_int";
    static Key Draw(KeyPool& pool, int range)
    {
        const long time = pool.Next(range);
        return {time, pool.Next()};
    }
    static Key After(const Key& top, int delay) { return {top.first + delay, top.second}; }
    static long Sum(const Key& key) { return key.first; }
};

template <class T, class Compare>
using Leftist = heap::leftist_heap<T, Compare>;
template <class T, class Compare>
using Skew = heap::skew_heap<T, Compare>;
#if HEAP_BENCH_BOOST
template <class T, class Compare>
using BoostSkew = boost::heap::skew_heap<T, boost::heap::compare<Compare>>;
template <class T, class Compare>
using BoostPairing = boost::heap::pairing_heap<T, boost::heap::compare<Compare>>;
#endif

// 1,024 heaps of 256 fresh keys each, melded pairwise, round by round, down
// to one, which is then drained. Reported per key.
template <class Keys, class Heap>
void MergeDown(benchmark::State& state)
{
    constexpr std::size_t kHeaps = 1024;
    constexpr int kKeys = 256;
    KeyPool pool;
    std::vector<Heap> heaps(kHeaps);
    for (auto _ : state) {
        for (Heap& one : heaps) {
            for (int i = 0; i < kKeys; ++i) {
                one.push(Keys::Draw(pool, 1 << 30));
            }
        }
        for (std::size_t stride = 1; stride < kHeaps; stride *= 2) {
            for (std::size_t i = 0; i + stride < kHeaps; i += 2 * stride) {
                heaps[i].merge(heaps[i + stride]);
            }
        }
        long sum = 0;
        for (Heap& all = heaps.front(); !all.empty(); all.pop()) {
            sum += Keys::Sum(all.top());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * long{kHeaps} * kKeys);
}

// The hold model of event simulation, n keys held: each step takes the top
// out and puts a later key back. Reported per operation, two a step.
template <class Keys, class Heap>
void Hold(benchmark::State& state, int n)
{
    KeyPool pool;
    Heap held;
    for (int i = 0; i < n; ++i) {
        held.push(Keys::Draw(pool, 16 * n));
    }
    for (auto _ : state) {
        const typename Keys::Key top = held.top();
        held.pop();
        held.push(Keys::After(top, pool.Next(16 * n)));
        benchmark::DoNotOptimize(Keys::Sum(top));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

template <template <class, class> class Heap, class Keys>
void RegisterFor(const std::string& contender)
{
    using Of = Heap<typename Keys::Key, typename Keys::Compare>;
    const std::string keys = Keys::kName;
    benchmark::RegisterBenchmark(("merge/" + keys + "/262144/" + contender).c_str(), MergeDown<Keys, Of>);
    benchmark::RegisterBenchmark(("hold/" + keys + "/65536/" + contender).c_str(), Hold<Keys, Of>, 1 << 16);
}

template <template <class, class> class Heap>
void Register(const std::string& contender)
{
    RegisterFor<Heap, IntKeys>(contender);
    RegisterFor<Heap, EventKeys>(contender);
}

}  // namespace

int main(int argc, char** argv)
{
    Register<Leftist>("leftist_heap");
    Register<Skew>("skew_heap");
#if HEAP_BENCH_BOOST
    Register<BoostSkew>("boost_skew_heap");
    Register<BoostPairing>("boost_pairing_heap");
#endif
    return RunRegistered(argc, argv);
}
