// SPDX-License-Identifier: MIT
// The demonstration's ten insertions one at a time, for the walkthrough's
// pictures: each key on a line of its own, then the heap's array after it.
#include <iostream>

#include "heap/max_heap.h"

int main()
{
    MaxHeap<int> heap(20);
    for (int key : {5, 3, 11, 3, 15, 2, 8, 22, 20, 9}) {
        heap.Insert(Element<int>{key});
        std::cout << key << '\n';
        heap.display();
    }
    return std::cout.flush() ? 0 : 1;
}
