// SPDX-License-Identifier: MIT
// What each operation of MaxHeap leaves when its k-th comparison, or its k-th
// copy of a key, throws: for every k until the operation gets through, from
// random heaps of keys with many ties, on a key the plain loop copies and on
// one the faster loop reads ahead. Insert, DeleteMax and DeleteAt leave the
// heap as it was; ChangeKey places the new key all the same; Build leaves it
// empty; HeapSort leaves each key once in its array. Nothing lost, nothing
// held twice, and the heap stays a heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cout_capture.h"
#include "heap/max_heap.h"
#include "throwing.h"

namespace {

using throwing::Fault;
using throwing::Faults;

constexpr int kCapacity = 64;

const Fault kFaults[] = {Fault::Comparison, Fault::Copy};

const char* Name(Fault fault)
{
    return fault == Fault::Comparison ? "a comparison" : "a copy";
}

template <class Key>
class HeapThrowTest : public ::testing::Test {
protected:
    using Keys = std::vector<Key>;

    void TearDown() override { Faults::Disarm(); }

    // The keys in slots 1 to size(), read through the heap's one window on them.
    static Keys SlotsOf(const MaxHeap<Key>& heap)
    {
        Keys keys;
        for (int s = 0; s < heap.size(); ++s) {
            keys.push_back(heap.top()[s].key);
        }
        return keys;
    }

    static std::vector<int> Tags(const Keys& keys)
    {
        std::vector<int> tags;
        for (const Key& k : keys) {
            tags.push_back(k.tag);
        }
        std::sort(tags.begin(), tags.end());
        return tags;
    }

    // Every parent at least as large as its children.
    static bool IsAHeap(const Keys& slots)
    {
        for (std::size_t s = 2; s <= slots.size(); ++s) {
            if (slots[s / 2 - 1] < slots[s - 1]) {
                return false;
            }
        }
        return true;
    }

    // A heap in exactly these slots: Build lays them in order, and sinks
    // nothing in a heap.
    static void Reset(MaxHeap<Key>& heap, const Keys& slots)
    {
        std::vector<Element<Key>> elements;
        for (const Key& k : slots) {
            elements.push_back(Element<Key>{k});
        }
        heap.Build(elements.begin(), elements.end());
    }

    // Random heaps of up to 40 keys from four values, each its own tag.
    Keys NextState()
    {
        MaxHeap<Key> heap(kCapacity);
        std::uniform_int_distribution<int> size(0, 40);
        std::uniform_int_distribution<int> value(0, 3);
        const int n = size(rng);
        for (int k = 0; k < n; ++k) {
            heap.Insert(Element<Key>{NewKey(value(rng))});
        }
        Element<Key> out{};
        for (int k = n / 4; k > 0; --k) {
            heap.DeleteMax(out);
        }
        return SlotsOf(heap);
    }
    Key NewKey(int value) { return Key{value, ++tag}; }

    // Runs `op` on a heap of `state` with the k-th comparison or copy
    // throwing, for k = 1, 2, ... until it gets through; after each throw,
    // `check` sees the heap. Counts the throws.
    template <class Op, class Check>
    void EveryFault(const Keys& state, Fault fault, Op op, Check check)
    {
        MaxHeap<Key> heap(kCapacity);
        throws += throwing::EveryFault(
            fault, [&] { Reset(heap, state); }, [&] { op(heap); },
            [&](long k) {
                SCOPED_TRACE(::testing::Message() << Name(fault) << ", the " << k << "th, threw");
                check(heap);
                return !::testing::Test::HasFailure();
            });
    }

    // Each operation, from each of a run of states, under each kind of fault the key can have.
    void ForEachState(const std::function<void(const Keys&, Fault)>& test)
    {
        for (int run = 0; run < 100 && !::testing::Test::HasFailure(); ++run) {
            const Keys state = NextState();
            for (const Fault fault : kFaults) {
                if (throwing::CanThrow<Key>(fault)) {
                    SCOPED_TRACE(::testing::Message()
                                 << "state " << run << " of " << state.size() << " keys");
                    test(state, fault);
                }
            }
        }
        EXPECT_GT(throws, 100) << "the faults hardly ever threw: nothing was checked";
    }

    std::mt19937 rng{2027};
    int tag = 0;
    long throws = 0;
    CoutCapture cout;  // "Heap Full" from Build, for one
};

using KeyTypes = ::testing::Types<throwing::Key, throwing::Cheap>;
TYPED_TEST_SUITE(HeapThrowTest, KeyTypes);

TYPED_TEST(HeapThrowTest, InsertLeavesTheHeapAsItWas)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        std::uniform_int_distribution<int> value(-1, 4);
        const Element<TypeParam> x{this->NewKey(value(this->rng))};
        this->EveryFault(
            state, fault, [&](MaxHeap<TypeParam>& heap) { heap.Insert(x); },
            [&](const MaxHeap<TypeParam>& heap) { EXPECT_EQ(TestFixture::SlotsOf(heap), state); });
    });
}

TYPED_TEST(HeapThrowTest, DeleteMaxLeavesTheHeapAsItWas)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        Element<TypeParam> out{};
        this->EveryFault(
            state, fault, [&](MaxHeap<TypeParam>& heap) { heap.DeleteMax(out); },
            [&](const MaxHeap<TypeParam>& heap) { EXPECT_EQ(TestFixture::SlotsOf(heap), state); });
    });
}

TYPED_TEST(HeapThrowTest, DeleteAtLeavesTheHeapAsItWas)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        std::uniform_int_distribution<int> slot(1, std::max<int>(1, static_cast<int>(state.size())));
        const int at = slot(this->rng);
        Element<TypeParam> out{};
        this->EveryFault(
            state, fault, [&](MaxHeap<TypeParam>& heap) { heap.DeleteAt(at, out); },
            [&](const MaxHeap<TypeParam>& heap) { EXPECT_EQ(TestFixture::SlotsOf(heap), state); });
    });
}

// The old key is gone once a key has moved into its slot: the heap then holds
// the new key in its place, and is a heap.
TYPED_TEST(HeapThrowTest, ChangeKeyPlacesTheNewKeyAllTheSame)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        if (state.empty()) {
            return;
        }
        std::uniform_int_distribution<int> slot(1, static_cast<int>(state.size()));
        std::uniform_int_distribution<int> value(-1, 4);
        const int at = slot(this->rng);
        const TypeParam key = this->NewKey(value(this->rng));
        typename TestFixture::Keys changed = state;
        changed[static_cast<std::size_t>(at - 1)] = key;
        this->EveryFault(
            state, fault, [&](MaxHeap<TypeParam>& heap) { heap.ChangeKey(at, key); },
            [&](const MaxHeap<TypeParam>& heap) {
                const auto slots = TestFixture::SlotsOf(heap);
                EXPECT_EQ(TestFixture::Tags(slots), TestFixture::Tags(changed));
                EXPECT_TRUE(TestFixture::IsAHeap(slots));
            });
    });
}

// Build has overwritten the old keys before it compares: it leaves the heap
// empty, and a heap that works.
TYPED_TEST(HeapThrowTest, BuildLeavesTheHeapEmpty)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        std::vector<Element<TypeParam>> keys;
        std::uniform_int_distribution<int> value(0, 3);
        for (std::size_t k = 0; k < state.size() + 3; ++k) {
            keys.push_back(Element<TypeParam>{this->NewKey(value(this->rng))});
        }
        this->EveryFault(
            state, fault, [&](MaxHeap<TypeParam>& heap) { heap.Build(keys.begin(), keys.end()); },
            [&](MaxHeap<TypeParam>& heap) {
                EXPECT_EQ(heap.size(), 0);
                heap.Insert(keys.front());
                EXPECT_EQ(TestFixture::SlotsOf(heap), typename TestFixture::Keys{keys.front().key});
            });
    });
}

// No heap object: the array holds every key once, in some order.
TYPED_TEST(HeapThrowTest, HeapSortLeavesEachKeyOnce)
{
    this->ForEachState([this](const typename TestFixture::Keys& state, Fault fault) {
        if (fault != Fault::Comparison) {
            return;  // a copy that throws may lose the key it copies, as std::sort's may
        }
        std::vector<Element<TypeParam>> input;
        for (const TypeParam& k : state) {
            input.push_back(Element<TypeParam>{k});
        }
        std::shuffle(input.begin(), input.end(), this->rng);
        std::vector<Element<TypeParam>> array;
        this->EveryFault(
            state, fault,
            [&](MaxHeap<TypeParam>& /*heap*/) {
                array = input;
                HeapSort(array.data(), array.data() + array.size());
            },
            [&](const MaxHeap<TypeParam>& /*heap*/) {
                typename TestFixture::Keys left;
                for (const Element<TypeParam>& e : array) {
                    left.push_back(e.key);
                }
                EXPECT_EQ(TestFixture::Tags(left), TestFixture::Tags(state));
            });
    });
}

}  // namespace
