// SPDX-License-Identifier: MIT
// What users put in a priority queue, beside workloads.h's ints: pairs under
// std::greater, a small struct under a lambda, strings, a k-way merge, top-k
// of pairs, sorted pairs, and Dijkstra with lazy deletion on two graphs.
// Each workload names its Key and its Order(); keys come from the KeyPool,
// read on from where the last step stopped, so no step replays another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "heap/priority_queue.h"
#include "workloads.h"

using TimedPair = std::pair<long, int>;

// The small struct, ordered by a captureless lambda declared cheap, as the
// README shows.
struct Event {
    long time;
    int id;
};
inline constexpr auto kSooner = [](const Event& a, const Event& b) { return a.time > b.time; };
using Sooner = std::remove_const_t<decltype(kSooner)>;
template <>
struct heap::cheap_to_compare<Sooner, Event> : std::true_type {
};
inline long TimeOf(const TimedPair& key)
{
    return key.first;
}
inline long TimeOf(const Event& key)
{
    return key.time;
}
inline int IdOf(const TimedPair& key)
{
    return key.second;
}
inline int IdOf(const Event& key)
{
    return key.id;
}

// The hold model as an event queue holds it: (time, id), soonest first; each
// step takes the soonest out and puts it back later.
template <class KeyType, class OrderType>
struct HoldOf {
    using Key = KeyType;
    explicit HoldOf(int n) : n(n) {}
    int n;
    KeyPool pool;

    static OrderType Order() { return OrderType(); }
    static long OperationsPerStep() { return 2; }
    template <class Queue>
    void SetUp(Queue& queue)
    {
        for (int i = 0; i < n; ++i) {
            queue.Push({pool.Next(16 * n), i});
        }
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const Key soonest = queue.Pop();
        const long time = TimeOf(soonest);
        queue.Push({time + pool.Next(16 * n), IdOf(soonest)});
        return time;
    }
};
// n strings in, drawn from 2^16 made once, then all n out: short ones (8 to
// 15 letters, inside std::string's own buffer) or long ones (40 to 63).
struct FillDrainStrings {
    using Key = std::string;
    FillDrainStrings(int n, bool long_ones) : n(n), strings(Strings(long_ones)) {}
    int n;
    const std::vector<std::string>* strings;
    KeyPool pool;

    static std::less<Key> Order() { return {}; }
    long OperationsPerStep() const { return 2L * n; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        for (int i = 0; i < n; ++i) {
            queue.Push((*strings)[static_cast<std::size_t>(pool.Next(1 << 16))]);
        }
        long length = 0;
        for (int i = 0; i < n; ++i) {
            length += static_cast<long>(queue.Pop().size());
        }
        return length;
    }
    static const std::vector<std::string>* Strings(bool long_ones)
    {
        static const auto make = [](bool longer) {
            KeyPool letters;
            std::vector<std::string> v(1 << 16);
            for (std::string& s : v) {
                const int length = longer ? 40 + letters.Next(32) % 24 : 8 + letters.Next(8);
                for (int i = 0; i < length; ++i) {
                    s += static_cast<char>('a' + letters.Next(16));
                }
            }
            return v;
        };
        static const std::vector<std::string> short_ones = make(false);
        static const std::vector<std::string> long_ones_made = make(true);
        return long_ones ? &long_ones_made : &short_ones;
    }
};

// A k-way merge of k sorted runs of 256 keys each, made as they are read
// (each key its run's last plus a fresh step): the queue holds (key, run).
struct Merge {
    using Key = TimedPair;
    static constexpr int kRun = 256;
    explicit Merge(int k) : k(k), taken(static_cast<std::size_t>(k)) {}
    int k;
    std::vector<int> taken;
    KeyPool pool;

    static std::greater<Key> Order() { return {}; }
    long OperationsPerStep() const { return 2L * k * kRun; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        for (int r = 0; r < k; ++r) {
            taken[static_cast<std::size_t>(r)] = 1;
            queue.Push({pool.Next(1024), r});
        }
        long sum = 0;
        while (!queue.Empty()) {
            const Key least = queue.Pop();
            sum += least.first;
            int& count = taken[static_cast<std::size_t>(least.second)];
            if (count < kRun) {
                ++count;
                queue.Push({least.first + pool.Next(1024), least.second});
            }
        }
        return sum;
    }
};

// Top-k of pairs: the k smallest of a stream of 16k (key, index) pairs,
// as TopKSelect does with ints.
struct TopKPairs {
    using Key = TimedPair;
    int k;
    KeyPool pool;

    static std::less<Key> Order() { return {}; }
    long OperationsPerStep() const { return long{TopKSelect::kStream} * k; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        for (int i = 0; i < k; ++i) {
            queue.Push({pool.Next(), i});
        }
        for (int i = k; i < TopKSelect::kStream * k; ++i) {
            const Key key{pool.Next(), i};
            if (key < queue.Top()) {
                queue.Pop();
                queue.Push(key);
            }
        }
        long sum = 0;
        for (int i = 0; i < k; ++i) {
            sum += queue.Pop().first;
        }
        return sum;
    }
};

// Sorted pairs in, then all out, the size drawn from 1008 to 1024 each step
// as FillDrainDrawnSize does, so that no step replays the last.
struct SortedPairsDrawnSize {
    using Key = TimedPair;
    bool ascending;
    KeyPool pool;
    long operations = 0;
    long steps = 0;

    static std::less<Key> Order() { return {}; }
    long OperationsPerStep() const { return steps == 0 ? 2L * 1016 : operations / steps; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const int n = 1008 + pool.Next(32) % 17;
        operations += 2L * n;
        ++steps;
        for (int i = 0; i < n; ++i) {
            queue.Push({ascending ? i : -i, i});
        }
        long sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += queue.Pop().first;
        }
        return sum;
    }
};

// --- Dijkstra with lazy deletion, as it is usually written.

struct Graph {
    std::vector<int> first;  // node v's edges are first[v] to first[v+1]
    std::vector<int> to;
    std::vector<int> weight;
    int Nodes() const { return static_cast<int>(first.size()) - 1; }
};

// A side x side grid, each node joined to its four neighbours; or `nodes`
// nodes with four edges each to random ones. Weights 1 to 1024.
inline Graph MakeGraph(bool grid, int nodes)
{
    KeyPool pool;
    Graph g;
    g.first.push_back(0);
    int side = 1;
    while (side * side < nodes) {
        ++side;
    }
    for (int v = 0; v < nodes; ++v) {
        if (grid) {
            const int x = v % side;
            const int y = v / side;
            for (const int u : {x > 0 ? v - 1 : -1, x + 1 < side ? v + 1 : -1, y > 0 ? v - side : -1,
                                y + 1 < side ? v + side : -1}) {
                if (u >= 0 && u < nodes) {
                    g.to.push_back(u);
                    g.weight.push_back(1 + pool.Next(1024));
                }
            }
        } else {
            for (int e = 0; e < 4; ++e) {
                g.to.push_back(pool.Next(1 << 30) % nodes);
                g.weight.push_back(1 + pool.Next(1024));
            }
        }
        g.first.push_back(static_cast<int>(g.to.size()));
    }
    return g;
}

struct Dijkstra {
    using Key = TimedPair;
    static constexpr long kInfinity = std::numeric_limits<long>::max();
    Dijkstra(bool grid, int nodes)
        : graph(Graphs(grid, nodes)),
          distance(static_cast<std::size_t>(graph->Nodes()))
    {
    }
    const Graph* graph;
    std::vector<long> distance;
    std::vector<long> expected;  // the first step's, from std::priority_queue
    KeyPool pool;
    long operations = 0;
    long steps = 0;
    bool checked = false;
    bool agrees = true;

    static std::greater<Key> Order() { return {}; }
    long OperationsPerStep() const { return steps == 0 ? 4L * graph->Nodes() : operations / steps; }
    template <class Queue>
    void SetUp(Queue& /*queue*/)
    {
        struct Reference {
            void Push(const Key& key) { queue.push(key); }
            Key Pop()
            {
                const Key top = queue.top();
                queue.pop();
                return top;
            }
            bool Empty() const { return queue.empty(); }
            std::priority_queue<Key, std::vector<Key>, std::greater<Key>> queue;
        } reference;
        KeyPool first_source = pool;
        Run(reference, first_source.Next(1 << 30) % graph->Nodes());
        expected = distance;
        operations = 0;
    }
    template <class Queue>
    long Step(Queue& queue)
    {
        const long settled = Run(queue, pool.Next(1 << 30) % graph->Nodes());
        if (!checked) {
            checked = true;
            agrees = distance == expected;
        }
        ++steps;
        return settled;
    }
    bool Agrees() const { return agrees; }

private:
    template <class Queue>
    long Run(Queue& queue, int source)
    {
        std::fill(distance.begin(), distance.end(), kInfinity);
        distance[static_cast<std::size_t>(source)] = 0;
        queue.Push(Key{0, source});
        ++operations;
        long settled = 0;
        while (!queue.Empty()) {
            const Key nearest = queue.Pop();
            ++operations;
            const auto v = static_cast<std::size_t>(nearest.second);
            if (nearest.first != distance[v]) {
                continue;  // a stale entry, left behind by a shorter path
            }
            ++settled;
            for (int e = graph->first[v]; e < graph->first[v + 1]; ++e) {
                const auto u = static_cast<std::size_t>(graph->to[static_cast<std::size_t>(e)]);
                const long through = nearest.first + graph->weight[static_cast<std::size_t>(e)];
                if (through < distance[u]) {
                    distance[u] = through;
                    queue.Push(Key{through, static_cast<int>(u)});
                    ++operations;
                }
            }
        }
        return settled;
    }
    static const Graph* Graphs(bool grid, int nodes)
    {
        static const Graph grid_graph = MakeGraph(true, nodes);
        static const Graph random_graph = MakeGraph(false, nodes);
        return grid ? &grid_graph : &random_graph;
    }
};
