// SPDX-License-Identifier: MIT
// A million keys, pushed in ascending order, in descending order, and high
// and low by turns, which gives a skew heap a right path of half a million
// nodes: each heap is copied, merged with its copy, popped and destroyed,
// and nothing may take more than O(log n) of the stack (the sanitizers'
// larger frames included).
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "heap/meldable_heap.h"

namespace {

constexpr int kKeys = 1000000;

struct Order {
    const char* name;
    int (*key)(int i);
    // The right path a skew heap has at the end, at the least.
    std::size_t skew_right_path;
};

const Order kOrders[] = {
    {"ascending", [](int i) { return i; }, 1},
    {"descending", [](int i) { return kKeys - i; }, 1},
    // A high key takes the tree as its left child; the low one after it
    // walks one step, and the swap puts that tree on the right: one more
    // node on the right path a pair.
    {"high and low by turns", [](int i) { return i % 2 == 0 ? i : -i; }, kKeys / 2},
};

template <class Node>
std::size_t RightPath(const Node* node)
{
    std::size_t n = 0;
    for (; node != nullptr; node = node->right()) {
        ++n;
    }
    return n;
}

template <class Heap>
class MeldableHeapLarge : public ::testing::Test {
};
using Heaps = ::testing::Types<heap::leftist_heap<int>, heap::skew_heap<int>>;
TYPED_TEST_SUITE(MeldableHeapLarge, Heaps);

TYPED_TEST(MeldableHeapLarge, AMillionKeysCopiedMergedAndDestroyed)
{
    const bool skew = std::is_same<TypeParam, heap::skew_heap<int>>::value;
    for (const Order& order : kOrders) {
        SCOPED_TRACE(order.name);
        TypeParam heap;
        int top = order.key(0);
        for (int i = 0; i < kKeys; ++i) {
            heap.push(order.key(i));
            top = order.key(i) > top ? order.key(i) : top;
        }
        ASSERT_EQ(heap.size(), static_cast<std::size_t>(kKeys));
        if (skew) {
            EXPECT_GE(RightPath(heap.root()), order.skew_right_path);
        } else {
            EXPECT_LE(RightPath(heap.root()), 19U) << "floor(log2(10^6 + 1))";
        }
        // The longest right path, walked once more to its end.
        heap.push(-kKeys - 1);
        TypeParam copy(heap);
        ASSERT_EQ(copy.size(), heap.size());
        heap.merge(copy);
        ASSERT_EQ(heap.size(), 2 * static_cast<std::size_t>(kKeys) + 2);
        EXPECT_TRUE(copy.empty());
        // The largest key twice, the original's and the copy's, then in order.
        ASSERT_EQ(heap.top(), top);
        heap.pop();
        ASSERT_EQ(heap.top(), top);
        for (int k = 0; k < 1000; ++k) {
            const int last = heap.top();
            heap.pop();
            ASSERT_LE(heap.top(), last);
        }
        copy = heap;
        ASSERT_EQ(copy.size(), heap.size());
    }
}

}  // namespace
