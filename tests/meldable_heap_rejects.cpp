// SPDX-License-Identifier: MIT
// Orders the meldable heaps cannot take, one to a compilation (REJECT=1 to
// 4): each must stop at the header's own message, which the test looks for.
// REJECT=0 is a key and an order with all they need, and must compile, the
// header alone included.
#include "heap/meldable_heap.h"

struct Key {
    int value;
#if REJECT != 1 && REJECT != 2
    friend bool operator<(Key a, Key b)
    {
        return a.value < b.value;
    }
#endif
};

// An order that cannot take two keys.
struct Unary {
    bool operator()(Key /*a*/) const { return true; }
};

int main()
{
#if REJECT == 1
    heap::leftist_heap<Key> heap;
#elif REJECT == 2
    heap::skew_heap<Key> heap;
#elif REJECT == 3
    heap::leftist_heap<Key, Unary> heap;
#elif REJECT == 4
    heap::skew_heap<Key, Unary> heap;
#else
    heap::skew_heap<Key> heap;
#endif
    heap.push(Key{1});
    heap.pop();
}
