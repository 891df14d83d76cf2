// SPDX-License-Identifier: MIT
// Counts of comparisons and key copies made by the header and by
// std::priority_queue, kept apart from the engine: a key of its own that only
// counts, no events and no JSON. engine_test.py holds the engine's counts to these.
// usage: native_counts heap CAPACITY OPERATION...   (i<key> inserts, r removes the largest)
//        native_counts minqueue                     (minqueue_drain's build, then each pop)
// Writes "comparisons copies" a line, one line an operation.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"

namespace {

long comparisons = 0;
long copies = 0;

// Not trivially copyable, as the engine's key is not: it takes the same loops.
struct Counted {
    int value = 0;

    Counted() = default;
    explicit Counted(int v) : value(v) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted(Counted&& other) noexcept : value(other.value) { ++copies; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        ++copies;
        return *this;
    }
    Counted& operator=(Counted&& other) noexcept
    {
        value = other.value;
        ++copies;
        return *this;
    }
    ~Counted() = default;
};

bool operator<(const Counted& a, const Counted& b)
{
    ++comparisons;
    return a.value < b.value;
}

bool operator>(const Counted& a, const Counted& b)
{
    ++comparisons;
    return a.value > b.value;
}

void Start()
{
    comparisons = 0;
    copies = 0;
}

void Report()
{
    std::cout << comparisons << ' ' << copies << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "heap") {
        MaxHeap<Counted> heap(std::atoi(args[1].c_str()));
        std::ostringstream messages;  // "Heap Full" and "Heap Empty" are not counts
        std::streambuf* out = std::cout.rdbuf(messages.rdbuf());
        for (std::size_t k = 2; k < args.size(); ++k) {
            const Element<Counted> x{Counted(std::atoi(args[k].c_str() + 1))};
            Element<Counted> removed{};
            Start();
            if (args[k][0] == 'i') {
                heap.Insert(x);
            } else {
                heap.DeleteMax(removed);
            }
            std::cout.rdbuf(out);
            Report();
            std::cout.rdbuf(messages.rdbuf());
        }
        std::cout.rdbuf(out);
    } else if (args.size() == 1 && args[0] == "minqueue") {
        const Counted keys[] = {Counted(45), Counted(31), Counted(6), Counted(27),  Counted(71), Counted(30),
                                Counted(62), Counted(99), Counted(3), Counted(134), Counted(90), Counted(32)};
        Start();
        std::priority_queue<Counted, std::vector<Counted>, std::greater<Counted>> pq(std::begin(keys),
                                                                                     std::end(keys));
        Report();
        while (!pq.empty()) {
            Start();
            pq.pop();
            Report();
        }
    } else {
        std::cerr << "usage: native_counts heap CAPACITY OPERATION... | minqueue\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
