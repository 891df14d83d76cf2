// SPDX-License-Identifier: MIT
// Random mixes of Insert, DeleteMax and display, checked after every
// operation against the algorithm written the plain way, one level at a
// time: every key must be in the very slot it puts it in, ties included.
// The largest key is also checked against std::priority_queue.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <queue>
#include <random>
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

class HeapPropertyTest : public ::testing::TestWithParam<std::tuple<int, KeyRange, KeyType>> {
protected:
    std::string Written() { return cout_.Take(); }

    template <class Value>
    void AgreesWithThePlainAlgorithm(int capacity, const KeyRange& range);

private:
    CoutCapture cout_;
};

constexpr int kOperations = 800;
constexpr int kPhase = 200;  // long enough to fill and drain a 64-slot heap

template <class Value>
void HeapPropertyTest::AgreesWithThePlainAlgorithm(int capacity, const KeyRange& range)
{
    using Key = Tagged<Value>;
    const auto seed = static_cast<std::uint32_t>(capacity * 7919 + range.low);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> keys(range.low, range.high);
    std::uniform_int_distribution<int> percent(0, 99);
    int serial = 0;
    auto key = [&] {
        Key k{{}, ++serial};
        MakeValue(keys(rng), range, k.value);
        return k;
    };

    MaxHeap<Key> heap(capacity);
    PlainHeap<Key> plain;
    std::priority_queue<Key> largest;

    for (int op = 0; op < kOperations; ++op) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", operation " << op);
        // Phases that lean towards filling, then towards draining.
        const int insert_share = (op / kPhase) % 2 == 0 ? 70 : 30;
        const int roll = percent(rng);

        if (roll < insert_share) {
            const Key k = key();
            const bool full = static_cast<int>(largest.size()) == capacity;
            heap.Insert(Element<Key>{k});
            ASSERT_EQ(Written(), full ? "Heap Full" : "");
            if (!full) {
                plain.Insert(k);
                largest.push(k);
            }
        } else {
            Element<Key> out{key()};
            const int before = out.key.serial;
            const Element<Key>* max = heap.DeleteMax(out);
            if (largest.empty()) {
                ASSERT_EQ(max, nullptr);
                ASSERT_EQ(Written(), "Heap Empty\n");
                ASSERT_EQ(out.key.serial, before) << "a failed removal wrote the destination";
            } else {
                ASSERT_EQ(max, &out);
                ASSERT_EQ(Written(), "");
                ASSERT_EQ(out.key.value, largest.top().value);
                plain.DeleteMax();
                largest.pop();
            }
        }

        heap.display();
        ASSERT_EQ(Written(), plain.Display()) << "a key is in another slot";
        ASSERT_EQ(heap.size(), static_cast<int>(largest.size()));
        ASSERT_EQ(heap.empty(), largest.empty());
        ASSERT_EQ(heap.full(), heap.size() == capacity);
        if (largest.empty()) {
            ASSERT_EQ(heap.top(), nullptr);
        } else {
            ASSERT_NE(heap.top(), nullptr);
            ASSERT_EQ(heap.top()->key.value, largest.top().value);
        }
    }
}

TEST_P(HeapPropertyTest, AgreesWithThePlainAlgorithm)
{
    const auto [capacity, range, type] = GetParam();
    if (type == KeyType::Int) {
        AgreesWithThePlainAlgorithm<int>(capacity, range);
    } else {
        AgreesWithThePlainAlgorithm<std::string>(capacity, range);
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
                         [](const auto& info) {
                             return "Capacity" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name +
                                    (std::get<2>(info.param) == KeyType::Int ? "_Int" : "_String");
                         });

}  // namespace
