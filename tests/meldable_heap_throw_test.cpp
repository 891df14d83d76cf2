// SPDX-License-Identifier: MIT
// What heap::leftist_heap's and heap::skew_heap's push, pop and merge leave
// when their k-th comparison, or the k-th copy of a key, throws: for every k
// until the operation gets through, from random pairs of heaps of keys with
// many ties. Each leaves both heaps as they were: the same nodes in the same
// places, tags and s-values included, so that no key is lost or held twice
// and each heap is still ordered. A copy of a heap that throws leaves nothing
// behind (the sanitizers see to that).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "heap/meldable_heap.h"
#include "meld_tree.h"
#include "throwing.h"

namespace {

using throwing::Fault;
using throwing::Faults;

// The keys' own order reversed, as a comparator of the user's: it throws as they do.
struct Greater {
    template <class K>
    bool operator()(const K& a, const K& b) const
    {
        return b < a;
    }
};

// Random heaps of up to 40 keys from four values, each its own tag, grown,
// shrunk and merged by the heaps themselves.
template <class Heap>
class States {
public:
    using Key = typename Heap::value_type;

    Heap Next()
    {
        Heap heap;
        Heap other;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int k = 0; k < n; ++k) {
            (k % 3 == 0 ? other : heap).push(NewKey());
        }
        heap.merge(other);
        for (int k = n / 4; k > 0; --k) {
            heap.pop();
        }
        return heap;
    }
    Key NewKey() { return Key{std::uniform_int_distribution<int>(0, 3)(rng), ++tag}; }

private:
    std::mt19937 rng{2038};
    int tag = 0;
};

template <class Tested>
class MeldableThrowTest : public ::testing::Test {
protected:
    using Heap = Tested;
    using Key = typename Tested::value_type;

    void TearDown() override { Faults::Disarm(); }

    Key NewKey() { return states.NewKey(); }

    static std::string Text(const Heap& heap)
    {
        return TreeText(heap.root(), true) + " of " + std::to_string(heap.size());
    }

    // Runs `op` on copies of `a` and `b` with the k-th comparison, or copy,
    // throwing, for k = 1, 2, ... until it gets through; after each throw
    // both heaps must be as they were. Counts the throws.
    void EveryFault(const Heap& a, const Heap& b, Fault fault, const std::function<void(Heap&, Heap&)>& op)
    {
        Heap x;
        Heap y;
        const std::string text_a = Text(a);
        const std::string text_b = Text(b);
        throws += throwing::EveryFault(
            fault,
            [&] {
                x = a;
                y = b;
            },
            [&] { op(x, y); },
            [&](long k) {
                EXPECT_EQ(Text(x), text_a)
                    << "the first heap, when the " << k << "th "
                    << (fault == Fault::Comparison ? "comparison" : "copy") << " threw";
                EXPECT_EQ(Text(y), text_b)
                    << "the second heap, when the " << k << "th "
                    << (fault == Fault::Comparison ? "comparison" : "copy") << " threw";
                return !::testing::Test::HasFailure();
            });
    }

    // The operation from each of a run of pairs of states, under each kind
    // of fault the key can have.
    void ForEachState(const std::function<void(Heap&, Heap&)>& op, bool needs_a_key)
    {
        for (int run = 0; run < 100 && !::testing::Test::HasFailure(); ++run) {
            const Heap a = states.Next();
            const Heap b = states.Next();
            if (needs_a_key && a.empty()) {
                continue;
            }
            for (const Fault fault : {Fault::Comparison, Fault::Copy}) {
                if (throwing::CanThrow<Key>(fault)) {
                    SCOPED_TRACE(::testing::Message()
                                 << "states " << run << " of " << a.size() << " and " << b.size() << " keys");
                    EveryFault(a, b, fault, op);
                }
            }
        }
        EXPECT_GT(throws, 100) << "the faults hardly ever threw: nothing was checked";
    }

    States<Heap> states;
    long throws = 0;
};

using Heaps =
    ::testing::Types<heap::leftist_heap<throwing::Key>, heap::skew_heap<throwing::Key>,
                     heap::leftist_heap<throwing::Cheap, Greater>, heap::skew_heap<throwing::Cheap, Greater>>;
TYPED_TEST_SUITE(MeldableThrowTest, Heaps);

TYPED_TEST(MeldableThrowTest, PushLeavesTheHeapAsItWas)
{
    this->ForEachState(
        [this](typename TestFixture::Heap& heap, typename TestFixture::Heap& /*other*/) {
            const typename TestFixture::Key key = this->NewKey();
            heap.push(key);
        },
        false);
}

TYPED_TEST(MeldableThrowTest, EmplaceLeavesTheHeapAsItWas)
{
    this->ForEachState(
        [this](typename TestFixture::Heap& heap, typename TestFixture::Heap& /*other*/) {
            const typename TestFixture::Key key = this->NewKey();
            heap.emplace(key.value, key.tag);
        },
        false);
}

TYPED_TEST(MeldableThrowTest, PopLeavesTheHeapAsItWas)
{
    this->ForEachState(
        [](typename TestFixture::Heap& heap, typename TestFixture::Heap& /*other*/) { heap.pop(); }, true);
}

TYPED_TEST(MeldableThrowTest, MergeLeavesBothHeapsAsTheyWere)
{
    this->ForEachState(
        [](typename TestFixture::Heap& heap, typename TestFixture::Heap& other) { heap.merge(other); },
        false);
}

// A copy at every fault of its keys' copies, on the keys whose copies can
// throw: the exception comes out, and the nodes made so far go with it.
template <class Heap>
void EveryCopyFault()
{
    States<Heap> states;
    for (int run = 0; run < 20; ++run) {
        const Heap state = states.Next();
        const long throws = throwing::EveryFault(
            Fault::Copy, [] {},
            [&] {
                const Heap copy(state);  // NOLINT(performance-unnecessary-copy-initialization): under test
                EXPECT_EQ(copy.size(), state.size());
            },
            [](long /*k*/) { return true; });
        EXPECT_EQ(throws, static_cast<long>(state.size())) << "one copy a key";
    }
}

TEST(MeldableThrowCopy, ACopyThatThrowsLeavesNothing)
{
    EveryCopyFault<heap::leftist_heap<throwing::Key>>();
    EveryCopyFault<heap::skew_heap<throwing::Key>>();
}

}  // namespace
