// Random mixes of Insert, DeleteMax and display, checked against
// std::priority_queue after every operation.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iostream>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cout_capture.h"
#include "heap/max_heap.h"

namespace {

struct KeyRange {
    const char* name;
    int low;
    int high;
};

// The keys of a display() line, or a failure if the line is malformed.
::testing::AssertionResult ParseDisplay(const std::string& line, std::vector<int>& keys)
{
    const std::string head = " [";
    const std::string tail = " ] \n";
    if (line.size() < head.size() + tail.size() || line.compare(0, head.size(), head) != 0 ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0) {
        return ::testing::AssertionFailure() << "malformed display line: \"" << line << '"';
    }
    keys.clear();
    std::istringstream in(line.substr(head.size(), line.size() - head.size() - tail.size()));
    for (int key = 0; in >> key;) {
        keys.push_back(key);
        if (in.get() != ',') {
            return ::testing::AssertionFailure() << "key without its comma in \"" << line << '"';
        }
    }
    if (!in.eof()) {
        return ::testing::AssertionFailure() << "stray text in \"" << line << '"';
    }
    return ::testing::AssertionSuccess();
}

class HeapPropertyTest : public ::testing::TestWithParam<std::tuple<int, KeyRange>> {
protected:
    std::string Written() { return cout_.Take(); }

private:
    CoutCapture cout_;
};

constexpr int kOperations = 800;
constexpr int kPhase = 200;  // long enough to fill and drain a 64-slot heap

TEST_P(HeapPropertyTest, AgreesWithStdPriorityQueue)
{
    const auto [capacity, range] = GetParam();
    const auto seed = static_cast<std::uint32_t>(capacity * 7919 + range.low);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> keys(range.low, range.high);
    std::uniform_int_distribution<int> percent(0, 99);

    MaxHeap<int> heap(capacity);
    std::priority_queue<int> model;
    std::vector<int> shown;
    std::string last_line = " [ ] \n";

    for (int op = 0; op < kOperations; ++op) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", operation " << op);
        // Phases that lean towards filling, then towards draining.
        const int insert_share = (op / kPhase) % 2 == 0 ? 70 : 30;
        const int roll = percent(rng);

        if (roll < 10) {
            heap.display();
            ASSERT_EQ(Written(), last_line) << "display changed between operations";
        } else if (roll < 10 + insert_share * 9 / 10) {
            const int key = keys(rng);
            const bool full = static_cast<int>(model.size()) == capacity;
            heap.Insert(Element<int>{key});
            ASSERT_EQ(Written(), full ? "Heap Full" : "");
            if (!full) {
                model.push(key);
            }
        } else {
            Element<int> out{keys(rng)};
            const int before = out.key;
            const Element<int>* max = heap.DeleteMax(out);
            if (model.empty()) {
                ASSERT_EQ(max, nullptr);
                ASSERT_EQ(Written(), "Heap Empty\n");
                ASSERT_EQ(out.key, before) << "a failed removal wrote the destination";
            } else {
                ASSERT_EQ(max, &out);
                ASSERT_EQ(Written(), "");
                ASSERT_EQ(out.key, model.top());
                model.pop();
            }
        }

        heap.display();
        last_line = Written();
        ASSERT_TRUE(ParseDisplay(last_line, shown));
        ASSERT_EQ(shown.size(), model.size());
        ASSERT_EQ(heap.size(), static_cast<int>(model.size()));
        ASSERT_EQ(heap.empty(), model.empty());
        ASSERT_EQ(heap.full(), heap.size() == capacity);
        if (model.empty()) {
            ASSERT_EQ(heap.top(), nullptr);
        } else {
            ASSERT_NE(heap.top(), nullptr);
            ASSERT_EQ(heap.top()->key, model.top());
        }
        for (std::size_t i = 2; i <= shown.size(); ++i) {
            ASSERT_GE(shown[i / 2 - 1], shown[i - 1]) << "heap order broken at slot " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, HeapPropertyTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 8, 64),
                                            ::testing::Values(KeyRange{"TwoValues", 0, 1},
                                                              KeyRange{"EightValues", -4, 3},
                                                              KeyRange{"Thousands", -5000, 5000},
                                                              KeyRange{"WholeInt", INT_MIN, INT_MAX})),
                         [](const auto& info) {
                             return "Capacity" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
