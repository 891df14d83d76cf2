// SPDX-License-Identifier: MIT
// Counts of comparisons and key copies made by the header and by
// std::priority_queue, kept apart from the engine: a key of its own that only
// counts, no events and no JSON. engine_test.py holds the engine's counts to these.
// usage: native_counts heap CAPACITY OPERATION...   i<key> inserts, r removes the largest,
//                                                   b<key>,<key>,... builds, c<slot>,<key>
//                                                   changes a key, d<slot> removes a slot's,
//                                                   s<key>,<key>,... heapsorts them apart
//        native_counts minqueue [KEY,KEY,...]       the build, then each pop (minqueue_drain's
//                                                   twelve keys, or these)
// Writes "comparisons copies | keys" a line, one line an operation: the keys
// are the heap's slots 1 to size() after it (for s, the sorted array; for the
// min-queue, none).
#include <cstddef>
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
std::ostream* results = &std::cout;  // where the lines go, while the heap's messages go elsewhere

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

std::ostream& operator<<(std::ostream& out, const Counted& c)
{
    return out << c.value;
}

std::vector<Counted> Keys(const std::string& list)
{
    std::vector<Counted> keys;
    std::istringstream items(list);
    for (std::string key; std::getline(items, key, ',');) {
        keys.emplace_back(std::atoi(key.c_str()));
    }
    return keys;
}

void Start()
{
    comparisons = 0;
    copies = 0;
}

// The counts, then the keys: display()'s " [9,8, ] " written as "| 9 8".
void Report(std::string keys = "")
{
    for (char& c : keys) {
        c = c == ',' ? ' ' : c;
    }
    const std::size_t open = keys.find('[');
    const std::size_t close = keys.find(']');
    keys = open == std::string::npos ? keys : keys.substr(open + 1, close - open - 1);
    *results << comparisons << ' ' << copies << " |" << keys.substr(0, keys.find_last_not_of(' ') + 1)
             << '\n';
}

// One operation on the heap, counted.
void Run(MaxHeap<Counted>& heap, const std::string& op)
{
    const std::string rest = op.substr(1);
    Element<Counted> removed{};
    std::vector<Counted> keys = op[0] == 'b' || op[0] == 's' ? Keys(rest) : std::vector<Counted>();
    std::vector<Element<Counted>> elements(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        elements[k].key.value = keys[k].value;
    }
    Start();
    if (op[0] == 'i') {
        heap.Insert(Element<Counted>{Counted(std::atoi(rest.c_str()))});
    } else if (op[0] == 'r') {
        heap.DeleteMax(removed);
    } else if (op[0] == 'b') {
        heap.Build(elements.begin(), elements.end());
    } else if (op[0] == 'c') {
        heap.ChangeKey(std::atoi(rest.c_str()), Counted(std::atoi(rest.substr(rest.find(',') + 1).c_str())));
    } else if (op[0] == 'd') {
        heap.DeleteAt(std::atoi(rest.c_str()), removed);
    } else if (op[0] == 's') {
        HeapSort(elements.data(), elements.data() + elements.size());
        std::ostringstream sorted;
        for (const Element<Counted>& e : elements) {
            sorted << ' ' << e.key.value;
        }
        Report(sorted.str());
        return;
    }
    const long made = comparisons;
    const long copied = copies;
    std::ostringstream shown;
    std::streambuf* out = std::cout.rdbuf(shown.rdbuf());
    heap.display();
    std::cout.rdbuf(out);
    comparisons = made;
    copies = copied;
    Report(shown.str());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "heap") {
        MaxHeap<Counted> heap(std::atoi(args[1].c_str()));
        std::ostream lines(std::cout.rdbuf());
        results = &lines;
        std::ostringstream messages;  // "Heap Full" and "Heap Empty" are not counts
        std::streambuf* out = std::cout.rdbuf(messages.rdbuf());
        for (std::size_t k = 2; k < args.size(); ++k) {
            Run(heap, args[k]);
        }
        std::cout.rdbuf(out);
        results = &std::cout;
    } else if ((args.size() == 1 || args.size() == 2) && args[0] == "minqueue") {
        const std::vector<Counted> keys =
            args.size() == 2 ? Keys(args[1])
                             : std::vector<Counted>{Counted(45), Counted(31),  Counted(6),  Counted(27),
                                                    Counted(71), Counted(30),  Counted(62), Counted(99),
                                                    Counted(3),  Counted(134), Counted(90), Counted(32)};
        Start();
        std::priority_queue<Counted, std::vector<Counted>, std::greater<Counted>> pq(keys.begin(),
                                                                                     keys.end());
        Report();
        while (!pq.empty()) {
            Start();
            pq.pop();
            Report();
        }
    } else {
        std::cerr << "usage: native_counts heap CAPACITY OPERATION... | minqueue [KEY,...]\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
