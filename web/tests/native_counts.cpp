// SPDX-License-Identifier: MIT
// Counts of comparisons and key copies made by the header, on a key that only
// counts (counted.h). The engine's tests hold the engine's counts to these.
// usage: native_counts maxheap CAPACITY OPERATION...  i<key> inserts, r removes the largest,
//                                                     b<key>,<key>,... builds, c<slot>,<key>
//                                                     changes a key, d<slot> removes a slot's
//        native_counts VIEW ARGUMENT...               what that view alone runs (its counts.cpp)
// Writes "comparisons copies | keys" a line, one line an operation: the keys
// are the heap's slots 1 to size() after it.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"
#include "tests/counted.h"

namespace counted {

namespace {

struct Registered {
    std::string view;
    bool (*run)(const std::vector<std::string>& args);
};

// Filled while the views' static objects are made, before main.
std::vector<Registered>& Commands()
{
    static std::vector<Registered> commands;
    return commands;
}

}  // namespace

Command::Command(const char* view, bool (*run)(const std::vector<std::string>& args))
{
    Commands().push_back(Registered{view, run});
}

}  // namespace counted

namespace {

using counted::Counted;

// One operation on the heap, counted; its line goes to `results`.
void Run(MaxHeap<Counted>& heap, const std::string& op, std::ostream& results)
{
    const std::string rest = op.substr(1);
    Element<Counted> removed{};
    const std::vector<Counted> keys = op[0] == 'b' ? counted::Keys(rest) : std::vector<Counted>();
    std::vector<Element<Counted>> elements(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        elements[k].key.value = keys[k].value;
    }
    counted::Start();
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
    }
    const long made = counted::comparisons;
    const long copied = counted::copies;
    std::ostringstream shown;
    std::streambuf* out = std::cout.rdbuf(shown.rdbuf());
    heap.display();
    std::cout.rdbuf(out);
    counted::comparisons = made;
    counted::copies = copied;
    counted::Report(results, shown.str());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto& commands = counted::Commands();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const counted::Registered& c) {
        return !args.empty() && c.view == args[0];
    });
    if (args.size() >= 2 && args[0] == "maxheap") {
        MaxHeap<Counted> heap(std::atoi(args[1].c_str()));
        std::ostream results(std::cout.rdbuf());
        std::ostringstream messages;  // "Heap Full" and "Heap Empty" are not counts
        std::streambuf* out = std::cout.rdbuf(messages.rdbuf());
        for (std::size_t k = 2; k < args.size(); ++k) {
            Run(heap, args[k], results);
        }
        std::cout.rdbuf(out);
    } else if (command == commands.end() || !command->run({args.begin() + 1, args.end()})) {
        std::cerr << "usage: native_counts maxheap CAPACITY OPERATION... | VIEW ARGUMENT...\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
