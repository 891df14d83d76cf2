// SPDX-License-Identifier: MIT
// What heap::priority_queue's push, emplace and pop leave when their k-th
// comparison, or their k-th copy or move of a key, throws: for every k until
// the operation gets through, from random queues of keys with many ties, on
// a key the plain loop moves, on one the faster loop reads ahead, and on that
// one under an order of the user's, which takes the plain loop. Each
// leaves the queue as it was: the same keys at the same indices. A
// constructor that throws leaves no queue, and nothing behind (the sanitizers
// see to that).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "heap/priority_queue.h"
#include "throwing.h"

namespace {

using throwing::Fault;
using throwing::Faults;

template <class Queue>
struct Open : Queue {
    using Queue::c;
    using Queue::Queue;
};

// The keys' own order, as a comparator of the user's: it throws as they do.
struct ByValue {
    template <class K>
    bool operator()(const K& a, const K& b) const
    {
        return a < b;
    }
};
// The same, declared cheap: the faster sink, whose comparisons may throw.
struct DeclaredCheap : ByValue {};

}  // namespace

template <>
struct heap::cheap_to_compare<DeclaredCheap, throwing::Cheap> : std::true_type {
};

namespace {

template <class Tested>
class QueueThrowTest : public ::testing::Test {
protected:
    using Queue = Open<Tested>;
    using Key = typename Tested::value_type;

    void TearDown() override { Faults::Disarm(); }

    // Random queues of up to 40 keys from four values, each its own tag,
    // grown and shrunk by the queue itself.
    Queue NextState()
    {
        Queue queue;
        std::uniform_int_distribution<int> size(0, 40);
        const int n = size(rng);
        for (int k = 0; k < n; ++k) {
            queue.push(NewKey());
        }
        for (int k = n / 4; k > 0; --k) {
            queue.pop();
        }
        return queue;
    }
    Key NewKey() { return Key{std::uniform_int_distribution<int>(0, 3)(rng), ++tag}; }

    // Runs `op` on a copy of `state` with the k-th comparison, or copy or
    // move, throwing, for k = 1, 2, ... until it gets through; after each
    // throw the queue must be as it was. Counts the throws.
    void EveryFault(const Queue& state, Fault fault, const std::function<void(Queue&)>& op)
    {
        Queue queue;
        throws += throwing::EveryFault(
            fault, [&] { queue = state; }, [&] { op(queue); },
            [&](long k) {
                EXPECT_EQ(queue.c, state.c)
                    << (fault == Fault::Comparison ? "a comparison" : "a copy or move") << ", the " << k
                    << "th, threw";
                return !::testing::Test::HasFailure();
            });
    }

    // The operation from each of a run of states, under each kind of fault the key can have.
    void ForEachState(const std::function<void(Queue&)>& op, bool needs_a_key)
    {
        for (int run = 0; run < 100 && !::testing::Test::HasFailure(); ++run) {
            const Queue state = NextState();
            if (needs_a_key && state.empty()) {
                continue;
            }
            for (const Fault fault : {Fault::Comparison, Fault::Copy}) {
                if (throwing::CanThrow<Key>(fault)) {
                    SCOPED_TRACE(::testing::Message()
                                 << "state " << run << " of " << state.size() << " keys");
                    EveryFault(state, fault, op);
                }
            }
        }
        EXPECT_GT(throws, 100) << "the faults hardly ever threw: nothing was checked";
    }

    std::mt19937 rng{2029};
    int tag = 0;
    long throws = 0;
};

using Queues =
    ::testing::Types<heap::priority_queue<throwing::Key>, heap::priority_queue<throwing::Cheap>,
                     heap::priority_queue<throwing::Cheap, std::vector<throwing::Cheap>, ByValue>,
                     heap::priority_queue<throwing::Cheap, std::vector<throwing::Cheap>, DeclaredCheap>>;
TYPED_TEST_SUITE(QueueThrowTest, Queues);

TYPED_TEST(QueueThrowTest, PushLeavesTheQueueAsItWas)
{
    this->ForEachState(
        [this](typename TestFixture::Queue& queue) {
            const typename TestFixture::Key key = this->NewKey();
            queue.push(key);
        },
        false);
}

TYPED_TEST(QueueThrowTest, PushOfATemporaryLeavesTheQueueAsItWas)
{
    this->ForEachState([this](typename TestFixture::Queue& queue) { queue.push(this->NewKey()); }, false);
}

TYPED_TEST(QueueThrowTest, EmplaceLeavesTheQueueAsItWas)
{
    this->ForEachState(
        [this](typename TestFixture::Queue& queue) {
            const typename TestFixture::Key key = this->NewKey();
            queue.emplace(key.value, key.tag);
        },
        false);
}

TYPED_TEST(QueueThrowTest, PopLeavesTheQueueAsItWas)
{
    this->ForEachState([](typename TestFixture::Queue& queue) { queue.pop(); }, true);
}

// Every constructor that makes a heap, at every fault: the exception comes
// out, and nothing is left behind for the leak checker to find.
TYPED_TEST(QueueThrowTest, AConstructorThatThrowsLeavesNoQueue)
{
    using Key = typename TestFixture::Key;
    std::vector<Key> keys;
    keys.reserve(40);
    for (int k = 0; k < 40; ++k) {
        keys.push_back(this->NewKey());
    }
    using Queue = TypeParam;
    const typename Queue::value_compare less;
    const std::allocator<Key> alloc;
    const std::function<void()> constructors[] = {
        [&] { Queue q(keys.begin(), keys.end()); },
        [&] { Queue q(less, keys); },
        [&] { Queue q(keys.begin(), keys.end(), less, std::vector<Key>(keys)); },
        [&] { Queue q(keys.begin(), keys.end(), less, alloc); },
    };
    for (const auto& construct : constructors) {
        EXPECT_GT(throwing::EveryFault(
                      Fault::Comparison, [] {}, construct, [](long /*k*/) { return true; }),
                  10);
    }
}

}  // namespace
