// SPDX-License-Identifier: MIT
// A heap of more than 2^30 elements: a removal that sinks to slot 2^30 next
// looks at the child index 2^31, which no longer fits in an int. One byte a
// key keeps it to 1 GiB.
#include <gtest/gtest.h>

#include "heap/max_heap.h"

namespace {

TEST(HeapLarge, RemovalSinksToSlotTwoToTheThirtyWithinBounds)
{
    const int n = (1 << 30) + 1;
    MaxHeap<char> heap(n);
    for (int k = 1; k < n; ++k) {
        heap.Insert(Element<char>{1});
    }
    // Last in, and smaller than every other key: the removal sinks it along
    // the whole leftmost path, down to slot 2^30.
    heap.Insert(Element<char>{0});

    Element<char> out{};
    ASSERT_EQ(heap.DeleteMax(out), &out);
    EXPECT_EQ(out.key, 1);
    ASSERT_EQ(heap.DeleteMax(out), &out);
    EXPECT_EQ(out.key, 1);
}

}  // namespace
