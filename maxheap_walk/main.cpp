// SPDX-License-Identifier: MIT
// Walks one max-heap through ten insertions and eight removals of the largest key.
// The captions are EUC-KR bytes, written as they stand.
#include <cstdlib>
#include <iostream>

#include "heap/max_heap.h"

int main()
{
    MaxHeap<int> heap(20);
    const Element<int> records[] = {{5}, {3}, {11}, {3}, {15}, {2}, {8}, {22}, {20}, {9}};
    for (const Element<int>& record : records) {
        heap.Insert(record);
    }

    std::cout << "\xC3\xCA\xB1\xE2 Heap, ";  // "초기 Heap, "
    heap.display();
    std::cout << "\n\n";

    // Ten keys and eight removals: DeleteMax never finds the heap empty here.
    Element<int> removed{};
    const Element<int>* max = heap.DeleteMax(removed);
    std::cout << max->key << " \xC1\xA6\xB0\xC5 \xC8\xC4 \n";  // " 제거 후 \n"
    heap.display();

    for (int round = 2; round <= 8; ++round) {
        max = heap.DeleteMax(removed);
        std::cout << '\n' << max->key << " \xC1\xA6\xB0\xC5 \xC8\xC4\n";  // " 제거 후\n"
        heap.display();
    }

    // The text may still sit in the buffer; only a flush tells whether it was written.
    if (!std::cout.flush()) {
        std::cerr << "maxheap_walk: cannot write to standard output\n";
        return EXIT_FAILURE;
    }
    return 0;
}
