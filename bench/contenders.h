// The three contenders and the key patterns, shared by the timing suite and
// the fixed-work driver that runs under cachegrind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <random>
#include <string_view>
#include <vector>

#include "heap/max_heap.h"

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

// A fixed table of random keys, so every contender sees the very same ones.
inline const std::vector<int>& RandomTable(Pattern p)
{
    constexpr std::size_t kSize = std::size_t{1} << 20;
    auto make = [](int low, int high) {
        std::mt19937 rng(20261221);
        std::uniform_int_distribution<int> keys(low, high);
        std::vector<int> table(kSize);
        std::generate(table.begin(), table.end(), [&] { return keys(rng); });
        return table;
    };
    static const std::vector<int> random = make(0, 1 << 30);
    static const std::vector<int> few = make(0, 7);
    return p == Pattern::Few ? few : random;
}

// The i-th key of a pattern. Ascending keys climb to the root on every
// insertion; descending ones never climb.
inline int Key(Pattern p, std::size_t i)
{
    switch (p) {
    case Pattern::Ascending:
        return static_cast<int>(i);
    case Pattern::Descending:
        return -static_cast<int>(i);
    case Pattern::Random:
    case Pattern::Few:
        break;
    }
    const std::vector<int>& table = RandomTable(p);
    return table[i & (table.size() - 1)];
}

inline std::vector<int> Keys(Pattern p, int n)
{
    std::vector<int> keys(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = Key(p, i);
    }
    return keys;
}

struct OurHeap {
    static constexpr std::string_view kName = "MaxHeap";
    explicit OurHeap(int n) : heap(n) {}
    void Push(int key) { heap.Insert(Element<int>{key}); }
    int Pop()
    {
        heap.DeleteMax(out);
        return out.key;
    }
    MaxHeap<int> heap;
    Element<int> out{};
};

struct StdQueue {
    static constexpr std::string_view kName = "priority_queue";
    explicit StdQueue(int n) : queue(std::less<int>(), Reserved(n)) {}
    static std::vector<int> Reserved(int n)
    {
        std::vector<int> v;
        v.reserve(static_cast<std::size_t>(n));
        return v;
    }
    void Push(int key) { queue.push(key); }
    int Pop()
    {
        const int top = queue.top();
        queue.pop();
        return top;
    }
    std::priority_queue<int> queue;
};

struct StdHeapAlgorithms {
    static constexpr std::string_view kName = "push_pop_heap";
    explicit StdHeapAlgorithms(int n) { v.reserve(static_cast<std::size_t>(n)); }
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
    std::vector<int> v;
};

// One round of fill-then-drain: every key in, then as many out.
template <class Queue>
int FillDrain(Queue& queue, const std::vector<int>& keys)
{
    for (int key : keys) {
        queue.Push(key);
    }
    int sum = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        sum += queue.Pop();
    }
    return sum;
}

// Fills a queue for the steady state and returns the index of the next key.
template <class Queue>
std::size_t FillForSteady(Queue& queue, Pattern p, int n)
{
    std::size_t next = 0;
    for (; next < static_cast<std::size_t>(n); ++next) {
        queue.Push(Key(p, next));
    }
    return next;
}

// One step of the steady state: remove the largest key, insert the next one.
template <class Queue>
int SteadyStep(Queue& queue, Pattern p, std::size_t& next)
{
    const int top = queue.Pop();
    queue.Push(Key(p, next++));
    return top;
}
