// SPDX-License-Identifier: MIT
// The heap's arrays as the header gives them natively: display()'s line after
// each operation. The browser tests hold the page to these lines.
// usage: native_display CAPACITY OPERATION...   (i<key> inserts, r removes the largest,
//        b<key>,<key>,... builds the heap of them, c<slot>:<key> changes a slot's key,
//        d<slot> removes a slot's)
//        native_display VIEW ARG...            what a view's display.cpp adds
#include "display.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace display {

namespace {

struct Registered {
    const char* view;
    Run run;
};

// Filled while the views' static objects are made, before main.
std::vector<Registered>& Commands()
{
    static std::vector<Registered> commands;
    return commands;
}

}  // namespace

Command::Command(const char* view, Run run)
{
    Commands().push_back(Registered{view, run});
}

std::vector<Element<int>> Keys(const std::string& list)
{
    std::vector<Element<int>> keys;
    std::istringstream items(list);
    for (std::string key; std::getline(items, key, ',');) {
        keys.push_back(Element<int>{std::atoi(key.c_str())});
    }
    return keys;
}

void Line(const Element<int>* first, const Element<int>* last)
{
    std::cout << " [";
    for (; first != last; ++first) {
        std::cout << first->key << ',';
    }
    std::cout << " ] \n";
}

}  // namespace display

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: native_display CAPACITY OPERATION... | VIEW ARG...\n";
        return 2;
    }
    for (const display::Registered& command : display::Commands()) {
        if (std::strcmp(command.view, argv[1]) == 0) {
            const bool ran = command.run(std::vector<std::string>(argv + 2, argv + argc));
            return ran && std::cout.flush() ? 0 : 1;
        }
    }
    MaxHeap<int> heap(std::atoi(argv[1]));
    Element<int> removed{};
    std::ostringstream messages;  // "Heap Full" and "Heap Empty" are not array lines
    std::streambuf* out = std::cout.rdbuf();
    for (int i = 2; i < argc; ++i) {
        const std::string op = argv[i];
        std::cout.rdbuf(messages.rdbuf());
        if (op[0] == 'i') {
            heap.Insert(Element<int>{std::atoi(op.c_str() + 1)});
        } else if (op[0] == 'b') {
            const std::vector<Element<int>> keys = display::Keys(op.substr(1));
            heap.Build(keys.begin(), keys.end());
        } else if (op[0] == 'c') {
            heap.ChangeKey(std::atoi(op.c_str() + 1), std::atoi(op.c_str() + op.find(':') + 1));
        } else if (op[0] == 'd') {
            heap.DeleteAt(std::atoi(op.c_str() + 1), removed);
        } else {
            heap.DeleteMax(removed);
        }
        std::cout.rdbuf(out);
        heap.display();
    }
    return std::cout.flush() ? 0 : 1;
}
