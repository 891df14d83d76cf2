// SPDX-License-Identifier: MIT
// heap::leftist_heap and heap::skew_heap on the trees worked by hand from
// the rules.
#include <gtest/gtest.h>

#include <functional>

#include "heap/meldable_heap.h"
#include "meld_tree.h"

namespace {

template <class Heap>
Heap Pushed(std::initializer_list<int> keys)
{
    Heap heap;
    for (const int key : keys) {
        heap.push(key);
    }
    return heap;
}

TEST(MeldableHeap, TheWorkedTreesAndTheirMerge)
{
    using Leftist = heap::leftist_heap<int, std::greater<int>>;
    using Skew = heap::skew_heap<int, std::greater<int>>;
    auto a = Pushed<Leftist>({4, 8, 2, 8, 10, 6});
    auto b = Pushed<Leftist>({5, 3, 9, 3, 7});
    EXPECT_EQ(TreeText(a.root(), true), "(2 2 (4 1 (8 1 . .) .) (6 1 (8 1 (10 1 . .) .) .))");
    EXPECT_EQ(TreeText(b.root(), true), "(3 2 (3 2 (9 1 . .) (7 1 . .)) (5 1 . .))");
    auto c = Pushed<Skew>({4, 8, 2, 8, 10, 6});
    EXPECT_EQ(TreeText(c.root(), false), "(2 (6 (8 . .) .) (4 (10 . .) (8 . .)))");

    a.merge(b);
    EXPECT_TRUE(b.empty());
    ASSERT_EQ(a.size(), 11U);
    for (const int key : {2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 10}) {
        ASSERT_EQ(a.top(), key);
        a.pop();
    }
    EXPECT_TRUE(a.empty());
}

}  // namespace
