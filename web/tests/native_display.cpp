// SPDX-License-Identifier: MIT
// The heap's arrays as the header gives them natively: display()'s line after
// each operation. The browser tests hold the page to these lines.
// usage: native_display CAPACITY OPERATION...   (i<key> inserts, r removes the largest,
//        b<key>,<key>,... builds the heap of them, s<key>,<key>,... sorts those keys
//        with HeapSort, in an array of their own,
//        c<slot>:<key> changes a slot's key, d<slot> removes a slot's)
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"

namespace {

// "5,3,11" as elements.
std::vector<Element<int>> Keys(const std::string& list)
{
    std::vector<Element<int>> keys;
    std::istringstream items(list);
    for (std::string key; std::getline(items, key, ',');) {
        keys.push_back(Element<int>{std::atoi(key.c_str())});
    }
    return keys;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: native_display CAPACITY OPERATION...\n";
        return 2;
    }
    MaxHeap<int> heap(std::atoi(argv[1]));
    Element<int> removed{};
    std::ostringstream messages;  // "Heap Full" and "Heap Empty" are not array lines
    std::streambuf* out = std::cout.rdbuf();
    for (int i = 2; i < argc; ++i) {
        const std::string op = argv[i];
        if (op[0] == 's') {
            // The sorted array, written as display() writes the heap's.
            std::vector<Element<int>> keys = Keys(op.substr(1));
            HeapSort(keys.data(), keys.data() + keys.size());
            std::cout << " [";
            for (const Element<int>& e : keys) {
                std::cout << e.key << ',';
            }
            std::cout << " ] \n";
            continue;
        }
        std::cout.rdbuf(messages.rdbuf());
        if (op[0] == 'i') {
            heap.Insert(Element<int>{std::atoi(op.c_str() + 1)});
        } else if (op[0] == 'b') {
            const std::vector<Element<int>> keys = Keys(op.substr(1));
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
