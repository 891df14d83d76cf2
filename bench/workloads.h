// SPDX-License-Identifier: MIT
// The contenders and the workloads, shared by the timing suite and the
// fixed-work driver that runs under cachegrind.
//
// Every workload draws its keys from one pool far larger than any heap, read
// on from where the last iteration stopped, so that no iteration replays a
// sequence the branch predictor has already learnt. Each benchmark starts
// reading at the pool's beginning, so every contender gets the same keys.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "heap/max_heap.h"

// 2^24 keys, uniform in [0, 2^30): 64 MiB, built once, each key a hash of
// its index (splitmix64), which is quick to build even under cachegrind.
class KeyPool {
public:
    static constexpr std::size_t kSize = std::size_t{1} << 24;

    // Builds the table now, at registration, rather than in a timed step.
    KeyPool() { Keys(); }

    // The next key, masked to [0, range) for a range that is a power of two.
    int Next(int range)
    {
        const int key = Keys()[next_] & (range - 1);
        next_ = (next_ + 1) & (kSize - 1);
        return key;
    }
    int Next() { return Next(1 << 30); }

private:
    static const std::vector<int>& Keys()
    {
        static const std::vector<int> keys = [] {
            std::vector<int> v(kSize);
            std::uint64_t x = 20261222;
            for (int& key : v) {
                std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
                key = static_cast<int>((z ^ (z >> 31)) >> 34);
            }
            return v;
        }();
        return keys;
    }
    std::size_t next_ = 0;
};

enum class Pattern { Random, Ascending, Descending, Few };

inline constexpr Pattern kPatterns[] = {Pattern::Random, Pattern::Ascending, Pattern::Descending,
                                        Pattern::Few};

inline const char* Name(Pattern p)
{
    switch (p) {
    case Pattern::Random:
        return "random";
    case Pattern::Ascending:
        return "ascending";
    case Pattern::Descending:
        return "descending";
    case Pattern::Few:
        return "few";
    }
    return "?";
}

struct OurHeap {
    static constexpr std::string_view kName = "MaxHeap";
    explicit OurHeap(int capacity) : heap(capacity) {}
    // Build and sort: a user's keys, in the elements the header takes.
    std::vector<Element<int>> keys;
    static void Set(Element<int>& slot, int key) { slot.key = key; }
    void Build() { heap.Build(keys.begin(), keys.end()); }  // copies the keys into the heap's slots
    void Sort() { HeapSort(keys.data(), keys.data() + keys.size()); }
    void Push(int key) { heap.Insert(Element<int>{key}); }
    int Pop()
    {
        heap.DeleteMax(out);
        return out.key;
    }
    int Top() const { return heap.top()->key; }
    MaxHeap<int> heap;
    Element<int> out{};
};

// Build and sort as the standard library does them, in the user's own
// vector: std::make_heap, and std::make_heap then std::sort_heap.
struct StdAlgorithms {
    std::vector<int> keys;
    static void Set(int& slot, int key) { slot = key; }
    void Build() { std::make_heap(keys.begin(), keys.end()); }
    void Sort()
    {
        std::make_heap(keys.begin(), keys.end());
        std::sort_heap(keys.begin(), keys.end());
    }
};

struct StdQueue : StdAlgorithms {
    static constexpr std::string_view kName = "priority_queue";
    explicit StdQueue(int capacity) : queue(std::less<int>(), Reserved(capacity)) {}
    static std::vector<int> Reserved(int capacity)
    {
        std::vector<int> v;
        v.reserve(static_cast<std::size_t>(capacity));
        return v;
    }
    void Push(int key) { queue.push(key); }
    int Pop()
    {
        const int top = queue.top();
        queue.pop();
        return top;
    }
    int Top() const { return queue.top(); }
    std::priority_queue<int> queue;
};

// The same library code as std::priority_queue: how far apart one run
// measures identical work.
struct StdHeapAlgorithms : StdAlgorithms {
    static constexpr std::string_view kName = "push_pop_heap";
    explicit StdHeapAlgorithms(int capacity) { v.reserve(static_cast<std::size_t>(capacity)); }
    void Push(int key)
    {
        v.push_back(key);
        std::push_heap(v.begin(), v.end());
    }
    int Pop()
    {
        std::pop_heap(v.begin(), v.end());
        const int top = v.back();
        v.pop_back();
        return top;
    }
    int Top() const { return v.front(); }
    std::vector<int> v;
};

// --- Workloads. Each has a set-up, untimed, and a step, timed. --------------

// Heapsort-like: n keys in, then all n out. One step is 2n operations.
struct FillDrain {
    Pattern pattern;
    int n;
    KeyPool pool;

    int Capacity() const { return n; }
    long OperationsPerStep() const { return 2L * n; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        return Step(queue, n);
    }
    template <class Queue>
    long Step(Queue& queue, int n)
    {
        for (int i = 0; i < n; ++i) {
            queue.Push(Key(i));
        }
        long sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += queue.Pop();
        }
        return sum;
    }
    int Key(int i)
    {
        switch (pattern) {
        case Pattern::Ascending:
            return i;  // every insertion climbs to the root
        case Pattern::Descending:
            return -i;  // no insertion climbs
        case Pattern::Few:
            return pool.Next(8);
        case Pattern::Random:
            break;
        }
        return pool.Next();
    }
};

// FillDrain of ascending keys, the size drawn afresh from 1008 to 1024 each
// step: sorted keys at 2^10 that the processor cannot learn whole. The
// operations are counted as they are done.
struct FillDrainDrawnSize {
    FillDrain fill_drain{Pattern::Ascending, 1024, {}};
    long operations = 0;

    int Capacity() const { return 1024; }
    long OperationsPerStep() const { return 2L * 1016; }  // on average, for fixed work
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const int n = 1008 + fill_drain.pool.Next(32) % 17;
        operations += 2L * n;
        return fill_drain.Step(queue, n);
    }
};

// Top-k selection as it is written: the k smallest of a stream of 16k fresh
// keys. The first k go in; each later key that is smaller than the largest
// kept replaces it; then the k kept come out, largest first. One step is one
// whole selection, and the time is reported per key of the stream.
struct TopKSelect {
    int k;
    KeyPool pool;

    static constexpr int kStream = 16;
    int Capacity() const { return k; }
    long OperationsPerStep() const { return long{kStream} * k; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        for (int i = 0; i < k; ++i) {
            queue.Push(pool.Next());
        }
        for (int i = k; i < kStream * k; ++i) {
            const int key = pool.Next();
            if (key < queue.Top()) {
                queue.Pop();
                queue.Push(key);
            }
        }
        long sum = 0;
        for (int i = 0; i < k; ++i) {
            sum += queue.Pop();
        }
        return sum;
    }
};

// The steady workloads: n keys in, uniform below `range`, then one removal
// and one insertion a step.
struct Steady {
    Steady(int n, int range) : n(n), range(range) {}
    int n;
    int range;
    KeyPool pool;

    int Capacity() const { return n + 1; }
    long OperationsPerStep() const { return 2; }
    template <class Queue>
    void SetUp(Queue& queue)
    {
        for (int i = 0; i < n; ++i) {
            queue.Push(pool.Next(range));
        }
    }
};

// The hold model of event simulation: remove the largest key m, insert
// m - d, with d drawn like the starting keys. Keys fall by about 8 a step
// (16n / 2 spread over n keys), so 2^28 steps stay clear of INT_MIN.
struct Hold : Steady {
    explicit Hold(int n) : Steady(n, 16 * n) {}
    template <class Queue>
    long Step(Queue& queue)
    {
        const int m = queue.Pop();
        queue.Push(m - pool.Next(range));
        return m;
    }
};

// Top-k selection written as push then pop: insert a new key, then remove the
// largest. It degenerates: most new keys are larger than all the heap holds,
// so they climb to the root and leave at once, along the path the last one took.
struct TopK : Steady {
    explicit TopK(int n) : Steady(n, 1 << 30) {}
    template <class Queue>
    long Step(Queue& queue)
    {
        queue.Push(pool.Next());
        return queue.Pop();
    }
};

// Remove the largest, insert a uniformly random key. It degenerates: once the
// large keys have gone, most new keys are larger than all that is left, climb
// to the root and leave at the next step.
struct UniformSteady : Steady {
    explicit UniformSteady(int n) : Steady(n, 1 << 30) {}
    template <class Queue>
    long Step(Queue& queue)
    {
        const int top = queue.Pop();
        queue.Push(pool.Next());
        return top;
    }
};

// Remove the largest, insert a key smaller than every other: each removal
// sinks the last key to the bottom, and no insertion climbs.
struct SteadyDescending : Steady {
    explicit SteadyDescending(int n) : Steady(n, 0) {}
    int next = 0;
    template <class Queue>
    void SetUp(Queue& queue)
    {
        for (; next > -n; --next) {
            queue.Push(next);
        }
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const int top = queue.Pop();
        queue.Push(next--);
        return top;
    }
};

// Build a heap of n fresh keys, or sort them: one step is one build or sort,
// of which only the call is timed (Step returns its seconds), not the
// writing of the keys into the user's array before it. Reported per key.
struct BuildOrSort {
    bool sort;
    int n;
    KeyPool pool;

    int Capacity() const { return n; }
    long OperationsPerStep() const { return n; }
    template <class Queue>
    void SetUp(Queue& queue)
    {
        queue.keys.resize(static_cast<std::size_t>(n));
    }
    template <class Queue>
    double Step(Queue& queue)
    {
        for (auto& slot : queue.keys) {
            Queue::Set(slot, pool.Next());
        }
        const auto start = std::chrono::steady_clock::now();
        if (sort) {
            queue.Sort();
        } else {
            queue.Build();
        }
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(end - start).count();
    }
};

// The cases timed by hand: f(kind, keys, n, workload).
template <class F>
void ForEachTimedCase(F f)
{
    for (int n : {1 << 10, 1 << 16, 1 << 20}) {
        f("build", "random", n, BuildOrSort{false, n, {}});
        f("heapsort", "random", n, BuildOrSort{true, n, {}});
    }
}

// Every case of the suite: f(kind, keys, n, workload).
template <class F>
void ForEachCase(F f)
{
    f("fill_drain", "ascending_drawn_size", 1 << 10, FillDrainDrawnSize{});
    for (Pattern pattern : kPatterns) {
        for (int n : {1 << 10, 1 << 16, 1 << 20}) {
            f("fill_drain", Name(pattern), n, FillDrain{pattern, n, {}});
        }
    }
    for (int n : {1 << 10, 1 << 16, 1 << 20}) {
        f("hold", "random", n, Hold(n));
    }
    for (int n : {1 << 10, 1 << 16}) {
        f("top_k", "random", n, TopKSelect{n, {}});
        f("top_k_push_pop", "random", n, TopK(n));
        f("steady", "descending", n, SteadyDescending(n));
        f("steady", "uniform", n, UniformSteady(n));
    }
}
