// SPDX-License-Identifier: MIT
// heap::leftist_heap and heap::skew_heap: the trees worked by hand from the
// rules; random scripts of push, pop and merge over four heaps of keys with
// many ties, each tagged, checked after every operation, node for node,
// against meld_model.h's plain meld; and what copies, moves, swaps and
// clears leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "heap/meldable_heap.h"
#include "meld_model.h"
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

template <class Heap>
void ExpectPops(Heap& heap, std::initializer_list<int> keys)
{
    for (const int key : keys) {
        ASSERT_FALSE(heap.empty());
        ASSERT_EQ(heap.top(), key);
        heap.pop();
    }
    EXPECT_TRUE(heap.empty());
    EXPECT_EQ(heap.size(), 0U);
}

// A and B are the trees, min-first; their merges were worked by hand
// from the rules, level by level.
struct Worked {
    const char* a;
    const char* b;
    const char* merged;
};

template <class Heap>
void WorkedMerge(bool with_s, const Worked& trees)
{
    auto a = Pushed<Heap>({4, 8, 2, 8, 10, 6});
    auto b = Pushed<Heap>({5, 3, 9, 3, 7});
    EXPECT_EQ(TreeText(a.root(), with_s), trees.a);
    EXPECT_EQ(TreeText(b.root(), with_s), trees.b);
    a.merge(b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(TreeText(a.root(), with_s), trees.merged);
    ASSERT_EQ(a.size(), 11U);
    ExpectPops(a, {2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 10});
}

TEST(MeldableHeap, WorkedTreesAndTheirMerge)
{
    WorkedMerge<heap::leftist_heap<int, std::greater<int>>>(
        true,
        {"(2 2 (4 1 (8 1 . .) .) (6 1 (8 1 (10 1 . .) .) .))", "(3 2 (3 2 (9 1 . .) (7 1 . .)) (5 1 . .))",
         "(2 2 (3 2 (3 2 (9 1 . .) (7 1 . .)) (5 1 (6 1 (8 1 (10 1 . .) .) .) .)) (4 1 (8 1 . .) .))"});
    WorkedMerge<heap::skew_heap<int, std::greater<int>>>(
        false, {"(2 (6 (8 . .) .) (4 (10 . .) (8 . .)))", "(3 (7 (9 . .) .) (3 (5 . .) .))",
                "(2 (3 (3 (4 (10 . .) (8 . .)) (5 . .)) (7 (9 . .) .)) (6 (8 . .) .))"});
}

// A key of a few values, each with its own tag, ordered by its value alone:
// which of two equal keys stays on top shows in the tags.
struct Key {
    int value;
    int tag;
    friend bool operator<(const Key& a, const Key& b) noexcept { return a.value < b.value; }
    friend bool operator>(const Key& a, const Key& b) noexcept { return a.value > b.value; }
    friend std::ostream& operator<<(std::ostream& out, const Key& k)
    {
        return out << k.value << '#' << k.tag;
    }
};
// An order of the user's, which might throw: the skew meld keeps its notes.
struct ByValue {
    bool operator()(const Key& a, const Key& b) const { return a.value < b.value; }
};

template <template <class, class, class> class H, bool IsSkew, class C>
struct Kind {
    using Compare = C;
    using Heap = H<Key, C, heap::no_meld_trace>;
    using Model = MeldModel<Key, C>;
    static constexpr bool kSkew = IsSkew;
};
using Kinds =
    ::testing::Types<Kind<heap::leftist_heap, false, std::less<Key>>,
                     Kind<heap::leftist_heap, false, std::greater<Key>>,
                     Kind<heap::skew_heap, true, std::less<Key>>,
                     Kind<heap::skew_heap, true, std::greater<Key>>, Kind<heap::skew_heap, true, ByValue>>;

template <class K>
class MeldableHeapScript : public ::testing::Test {
};
TYPED_TEST_SUITE(MeldableHeapScript, Kinds);

struct Script {
    std::uint32_t seed;
    int operations;
    int values;  // keys are 0 to values - 1
};

// Four heaps and their models, under one script: each operation is done on
// both, and each heap it touched must be its model, node for node and tag
// for tag.
TYPED_TEST(MeldableHeapScript, EveryOperationGivesWhatTheRulesGive)
{
    using Heap = typename TypeParam::Heap;
    using Model = typename TypeParam::Model;
    const bool skew = TypeParam::kSkew;
    const Script scripts[] = {{1, 400, 4},  {2, 2000, 4},    {3, 2000, 2},
                              {4, 2000, 1}, {5, 2000, 1000}, {6, 2500, 8}};
    for (const Script& script : scripts) {
        SCOPED_TRACE(::testing::Message() << "seed " << script.seed);
        std::mt19937 rng(script.seed);
        Heap heaps[4];
        Model models[4] = {Model(skew), Model(skew), Model(skew), Model(skew)};
        int tag = 0;
        const auto check = [&](int h) {
            ASSERT_EQ(TreeText(heaps[h].root(), !skew), models[h].Text()) << "heap " << h;
        };
        std::uniform_int_distribution<int> which(0, 3);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<int> value(0, script.values - 1);
        std::size_t sizes[4] = {0, 0, 0, 0};
        for (int op = 0; op < script.operations && !::testing::Test::HasFatalFailure(); ++op) {
            const int h = which(rng);
            const int roll = percent(rng);
            if (roll < 50) {
                const Key key{value(rng), ++tag};
                heaps[h].push(key);
                models[h].Push(key);
                ++sizes[h];
            } else if (roll < 80) {
                if (heaps[h].empty()) {
                    ASSERT_TRUE(models[h].Empty());
                    continue;
                }
                ASSERT_EQ(heaps[h].top().tag, models[h].Top().tag);
                heaps[h].pop();
                models[h].Pop();
                --sizes[h];
            } else {
                const int from = which(rng);
                heaps[h].merge(heaps[from]);
                if (from != h) {  // a heap merged into itself is left as it was
                    models[h].Merge(models[from]);
                    sizes[h] += sizes[from];
                    sizes[from] = 0;
                }
                check(from);
                EXPECT_EQ(heaps[from].size(), sizes[from]);
            }
            check(h);
            EXPECT_EQ(heaps[h].size(), sizes[h]);
        }
        for (int h = 0; h < 4; ++h) {  // drained, a pop at a time
            while (!models[h].Empty() && !::testing::Test::HasFatalFailure()) {
                ASSERT_EQ(heaps[h].top().tag, models[h].Top().tag);
                heaps[h].pop();
                models[h].Pop();
                check(h);
            }
            EXPECT_TRUE(heaps[h].empty());
        }
    }
}

template <class Heap>
class MeldableHeapValue : public ::testing::Test {
};
using Heaps = ::testing::Types<heap::leftist_heap<int>, heap::skew_heap<int>>;
TYPED_TEST_SUITE(MeldableHeapValue, Heaps);

template <class Heap>
std::string Text(const Heap& heap)
{
    return TreeText(heap.root(), true);
}

template <class Heap>
Heap Some()
{
    return Pushed<Heap>({5, 1, 9, 9, 3, 7, 2, 8, 5, 0, 6});
}

TYPED_TEST(MeldableHeapValue, ACopyIsTheSameTreeAndOfItsOwn)
{
    const auto original = Some<TypeParam>();
    const std::string text = Text(original);
    TypeParam copy(original);
    EXPECT_EQ(Text(copy), text);
    EXPECT_EQ(copy.size(), original.size());
    EXPECT_NE(copy.root(), original.root());
    copy.pop();
    copy.push(4);
    EXPECT_EQ(Text(original), text);

    auto assigned = Pushed<TypeParam>({1, 2});
    assigned = original;
    EXPECT_EQ(Text(assigned), text);
    const TypeParam& same = assigned;
    assigned = same;
    EXPECT_EQ(Text(assigned), text);
    assigned = TypeParam();
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(Text(TypeParam(TypeParam())), ".");
}

// A copy must carry all a meld reads of a node, what a reader sees of it
// and what it does not: from then on, the two meld alike.
TYPED_TEST(MeldableHeapValue, ACopyMeldsAsTheOriginalDoes)
{
    auto original = Some<TypeParam>();
    TypeParam copy(original);
    auto other = Pushed<TypeParam>({4, 6, 1, 8});
    TypeParam other_copy(other);
    original.merge(other);
    copy.merge(other_copy);
    EXPECT_EQ(Text(copy), Text(original));
    for (const int key : {3, 8, 0, 5, 9}) {
        original.push(key);
        copy.push(key);
        ASSERT_EQ(Text(copy), Text(original)) << "push " << key;
        original.pop();
        copy.pop();
        ASSERT_EQ(Text(copy), Text(original)) << "pop after " << key;
    }
}

TYPED_TEST(MeldableHeapValue, AMoveTakesTheTreeAndLeavesNothing)
{
    auto from = Some<TypeParam>();
    const std::string text = Text(from);
    const auto* const root = from.root();
    TypeParam to(std::move(from));
    EXPECT_EQ(to.root(), root);
    EXPECT_EQ(to.size(), 11U);
    EXPECT_TRUE(from.empty());  // NOLINT(bugprone-use-after-move): a moved-from heap is empty
    EXPECT_EQ(from.size(), 0U);
    EXPECT_EQ(from.root(), nullptr);

    auto again = Pushed<TypeParam>({4, 4});
    again = std::move(to);
    EXPECT_EQ(again.root(), root);
    EXPECT_EQ(Text(again), text);
    EXPECT_TRUE(to.empty());  // NOLINT(bugprone-use-after-move)
    from.push(3);             // a moved-from heap is a heap
    EXPECT_EQ(from.top(), 3);
}

TYPED_TEST(MeldableHeapValue, SwapClearAndMergesWithEmptyOrSelf)
{
    auto a = Some<TypeParam>();
    auto b = Pushed<TypeParam>({2, 4});
    const std::string text_a = Text(a);
    const std::string text_b = Text(b);
    swap(a, b);
    EXPECT_EQ(Text(a), text_b);
    EXPECT_EQ(Text(b), text_a);
    a.swap(b);
    EXPECT_EQ(a.size(), 11U);
    EXPECT_EQ(b.size(), 2U);

    a.merge(a);
    EXPECT_EQ(Text(a), text_a);
    EXPECT_EQ(a.size(), 11U);
    TypeParam none;
    a.merge(none);
    EXPECT_EQ(Text(a), text_a);
    none.merge(a);
    EXPECT_EQ(Text(none), text_a);
    EXPECT_TRUE(a.empty());

    none.clear();
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0U);
    EXPECT_EQ(none.root(), nullptr);
    none.emplace(7);
    EXPECT_EQ(none.top(), 7);
}

}  // namespace
