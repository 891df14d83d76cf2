// SPDX-License-Identifier: MIT
// Random mixes of Insert, DeleteMax, ChangeKey, DeleteAt, Build and display,
// checked after every operation against the algorithm written the plain way,
// one level at a time: every key must be in the very slot it puts it in, ties
// included. The largest key is also checked against a std::multiset, and
// HeapSort against the plain heap's sort and std::is_sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cout_capture.h"
#include "heap/max_heap.h"
#include "plain_heap.h"

namespace {

struct KeyRange {
    const char* name;
    int low;
    int high;
};

enum class KeyType { Int, String };

void MakeValue(int k, const KeyRange& /*range*/, int& value)
{
    value = k;
}
// Digits that sort as the ints do.
void MakeValue(int k, const KeyRange& range, std::string& value)
{
    std::ostringstream digits;
    digits << std::setw(10) << std::setfill('0') << (static_cast<std::int64_t>(k) - range.low);
    value = digits.str();
}

class HeapPropertyTest : public ::testing::TestWithParam<std::tuple<int, KeyRange, KeyType>> {};

// A case's name: the size under `size`, then the keys' range and type.
template <class Test>
auto Named(const char* size)
{
    return [size](const ::testing::TestParamInfo<typename Test::ParamType>& info) {
        return size + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name +
               (std::get<2>(info.param) == KeyType::Int ? "_Int" : "_String");
    };
}

constexpr int kOperations = 800;
constexpr int kPhase = 200;  // long enough to fill and drain a 64-slot heap

// One run: the heap, the plain heap and the keys they hold, and a random
// source of keys and slots. Each operation is done on both and checked.
template <class Value>
class Mix {
public:
    using Key = Tagged<Value>;

    Mix(int capacity, const KeyRange& range, std::uint32_t seed)
        : capacity_(capacity),
          range_(range),
          rng_(seed),
          heap_(capacity)
    {
    }

    void Run()
    {
        std::uniform_int_distribution<int> percent(0, 99);
        for (int op = 0; op < kOperations && !::testing::Test::HasFatalFailure(); ++op) {
            SCOPED_TRACE(::testing::Message() << "operation " << op);
            // Phases that lean towards filling, then towards draining.
            const int insert_share = (op / kPhase) % 2 == 0 ? 70 : 30;
            const int roll = percent(rng_);
            const int other = percent(rng_);  // which operation, when not an insertion
            if (roll < insert_share) {
                Insert();
            } else if (other < 10) {
                ChangeKey();
            } else if (other < 20) {
                DeleteAt();
            } else if (other < 22) {
                Build();
            } else {
                DeleteMax();
            }
            if (!::testing::Test::HasFatalFailure()) {
                Compare();
            }
        }
    }

private:
    Key NewKey()
    {
        Key k{{}, ++serial_};
        MakeValue(std::uniform_int_distribution<int>(range_.low, range_.high)(rng_), range_, k.value);
        return k;
    }
    // A slot from -1 to size() + 1: now and then one outside the heap.
    int Slot() { return std::uniform_int_distribution<int>(-1, heap_.size() + 1)(rng_); }
    bool Inside(int slot) const { return slot >= 1 && slot <= heap_.size(); }

    void Insert()
    {
        const Key k = NewKey();
        const bool full = static_cast<int>(largest_.size()) == capacity_;
        heap_.Insert(Element<Key>{k});
        ASSERT_EQ(cout_.Take(), full ? "Heap Full" : "");
        if (!full) {
            plain_.Insert(k);
            largest_.insert(k);
        }
    }

    void DeleteMax()
    {
        Element<Key> out{NewKey()};
        const int before = out.key.serial;
        const Element<Key>* max = heap_.DeleteMax(out);
        if (largest_.empty()) {
            ASSERT_EQ(max, nullptr);
            ASSERT_EQ(cout_.Take(), "Heap Empty\n");
            ASSERT_EQ(out.key.serial, before) << "a failed removal wrote the destination";
            return;
        }
        ASSERT_EQ(max, &out);
        ASSERT_EQ(cout_.Take(), "");
        ASSERT_EQ(out.key.value, largest_.rbegin()->value);
        ASSERT_EQ(out.key.serial, plain_.Top().serial);
        plain_.DeleteMax();
        largest_.erase(largest_.find(out.key));
    }

    void ChangeKey()
    {
        const int slot = Slot();
        const Key k = NewKey();
        if (Inside(slot)) {
            largest_.erase(largest_.find(plain_.At(static_cast<std::size_t>(slot))));
            largest_.insert(k);
        }
        ASSERT_EQ(heap_.ChangeKey(slot, k), Inside(slot)) << "slot " << slot;
        ASSERT_EQ(plain_.ChangeKey(slot, k), Inside(slot));
        ASSERT_EQ(cout_.Take(), "");
    }

    void DeleteAt()
    {
        const int slot = Slot();
        Element<Key> out{NewKey()};
        const int before = out.key.serial;
        Key wanted{};
        const bool inside = plain_.DeleteAt(slot, wanted);
        const Element<Key>* removed = heap_.DeleteAt(slot, out);
        ASSERT_EQ(cout_.Take(), "");
        if (!inside) {
            ASSERT_EQ(removed, nullptr) << "slot " << slot;
            ASSERT_EQ(out.key.serial, before) << "a failed removal wrote the destination";
            return;
        }
        ASSERT_EQ(removed, &out) << "slot " << slot;
        ASSERT_EQ(out.key.serial, wanted.serial) << "another key left slot " << slot;
        largest_.erase(largest_.find(wanted));
    }

    // A new heap of up to two keys more than the capacity.
    void Build()
    {
        const int n = std::uniform_int_distribution<int>(0, capacity_ + 2)(rng_);
        std::vector<Element<Key>> elements;
        std::vector<Key> built;
        for (int k = 0; k < n; ++k) {
            built.push_back(NewKey());
            elements.push_back(Element<Key>{built.back()});
        }
        heap_.Build(elements.begin(), elements.end());
        ASSERT_EQ(cout_.Take(), n > capacity_ ? "Heap Full" : "");
        if (n <= capacity_) {
            plain_.Build(built);
            largest_ = std::multiset<Key>(built.begin(), built.end());
        }
    }

    void Compare()
    {
        heap_.display();
        ASSERT_EQ(cout_.Take(), plain_.Display()) << "a key is in another slot";
        ASSERT_EQ(heap_.size(), static_cast<int>(largest_.size()));
        ASSERT_EQ(heap_.empty(), largest_.empty());
        ASSERT_EQ(heap_.full(), heap_.size() == capacity_);
        if (largest_.empty()) {
            ASSERT_EQ(heap_.top(), nullptr);
        } else {
            ASSERT_NE(heap_.top(), nullptr);
            ASSERT_EQ(heap_.top()->key.value, largest_.rbegin()->value);
        }
    }

    int capacity_;
    KeyRange range_;
    std::mt19937 rng_;
    int serial_ = 0;
    CoutCapture cout_;
    MaxHeap<Key> heap_;
    PlainHeap<Key> plain_;
    std::multiset<Key> largest_;  // ordered by value alone, as the heap orders them
};

TEST_P(HeapPropertyTest, AgreesWithThePlainAlgorithm)
{
    const auto [capacity, range, type] = GetParam();
    const auto seed = static_cast<std::uint32_t>(capacity * 7919 + range.low);
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    if (type == KeyType::Int) {
        Mix<int>(capacity, range, seed).Run();
    } else {
        Mix<std::string>(capacity, range, seed).Run();
    }
}

// 1000 slots let a heap grow deep enough for several two-level steps.
INSTANTIATE_TEST_SUITE_P(Mixes, HeapPropertyTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 8, 64, 1000),
                                            ::testing::Values(KeyRange{"TwoValues", 0, 1},
                                                              KeyRange{"EightValues", -4, 3},
                                                              KeyRange{"Thousands", -5000, 5000},
                                                              KeyRange{"WholeInt", INT_MIN, INT_MAX}),
                                            ::testing::Values(KeyType::Int, KeyType::String)),
                         Named<HeapPropertyTest>("Capacity"));

// HeapSort on random arrays, tagged, against the plain heap's sort slot by
// slot: equal keys must end in the order its rounds leave them in.
class HeapSortTest : public ::testing::TestWithParam<std::tuple<int, KeyRange, KeyType>> {
protected:
    template <class Value>
    static void SortsAsThePlainHeapDoes(int n, const KeyRange& range)
    {
        using Key = Tagged<Value>;
        const auto seed = static_cast<std::uint32_t>(n * 104729 + range.low);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> keys(range.low, range.high);
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << round);
            std::vector<Key> input;
            std::vector<Element<Key>> sorted;
            for (int serial = 0; serial < n; ++serial) {
                Key k{{}, serial};
                MakeValue(keys(rng), range, k.value);
                input.push_back(k);
                sorted.push_back(Element<Key>{k});
            }
            HeapSort(sorted.data(), sorted.data() + sorted.size());
            const std::vector<Key> wanted = PlainHeap<Key>::Sorted(input);
            for (std::size_t i = 0; i < sorted.size(); ++i) {
                ASSERT_EQ(sorted[i].key.serial, wanted[i].serial) << "slot " << i + 1;
            }
            ASSERT_TRUE(
                std::is_sorted(sorted.begin(), sorted.end(),
                               [](const Element<Key>& a, const Element<Key>& b) { return a.key < b.key; }));
        }
    }
};

TEST_P(HeapSortTest, SortsAsThePlainHeapDoes)
{
    const auto [n, range, type] = GetParam();
    if (type == KeyType::Int) {
        SortsAsThePlainHeapDoes<int>(n, range);
    } else {
        SortsAsThePlainHeapDoes<std::string>(n, range);
    }
}

INSTANTIATE_TEST_SUITE_P(Arrays, HeapSortTest,
                         ::testing::Combine(::testing::Values(2, 3, 7, 8, 64, 1000),
                                            ::testing::Values(KeyRange{"TwoValues", 0, 1},
                                                              KeyRange{"Thousands", -5000, 5000},
                                                              KeyRange{"WholeInt", INT_MIN, INT_MAX}),
                                            ::testing::Values(KeyType::Int, KeyType::String)),
                         Named<HeapSortTest>("Size"));

}  // namespace
