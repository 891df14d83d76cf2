// SPDX-License-Identifier: MIT
// Key types the header cannot take, one to a compilation (REJECT=1 to 4): each
// must stop at the header's own message, which the test looks for. REJECT=0
// is a key that has all it needs, and must compile.
#include "heap/max_heap.h"

#if REJECT == 0
struct Key {
    int value;
    friend bool operator<(Key a, Key b) { return a.value < b.value; }
};
#elif REJECT == 1
struct Key {
    explicit Key(int v) : value(v) {}
    int value;
    friend bool operator<(Key a, Key b) { return a.value < b.value; }
};
#elif REJECT == 2
struct Key {
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() = default;
    int value = 0;
    friend bool operator<(const Key& a, const Key& b) { return a.value < b.value; }
};
#else
struct Key {
    int value;
};
#endif

int main()
{
#if REJECT == 4
    Element<Key> keys[2] = {};
    HeapSort(keys, keys + 2);
#else
    MaxHeap<Key> heap(1);
    static_cast<void>(heap);
#endif
}
