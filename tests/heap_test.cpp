// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <compare>
#include <forward_list>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "cout_capture.h"
#include "heap/max_heap.h"

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#define HEAP_TEST_UNDER_ASAN __has_feature(address_sanitizer)
#else
#define HEAP_TEST_UNDER_ASAN 0
#endif

namespace {

// Orders by value alone but prints its tag too, so a test sees which of two
// equal keys went where.
struct Tagged {
    int value;
    char tag;
    friend auto operator<=>(Tagged a, Tagged b) { return a.value <=> b.value; }
    friend std::ostream& operator<<(std::ostream& out, Tagged t) { return out << t.value << t.tag; }
};

class HeapTest : public ::testing::Test {
protected:
    std::string Written() { return cout_.Take(); }

    template <class Type>
    std::string Shown(const MaxHeap<Type>& heap)
    {
        Written();
        heap.display();
        return Written();
    }

private:
    CoutCapture cout_;
};

template <class Type>
Element<Type> E(Type key)
{
    return Element<Type>{key};
}

TEST_F(HeapTest, CapacityZeroIsAlwaysFull)
{
    MaxHeap<int> heap(0);
    heap.Insert(E(1));
    heap.Insert(E(2));
    EXPECT_EQ(Written(), "Heap FullHeap Full");
    EXPECT_EQ(Shown(heap), " [ ] \n");

    Element<int> out{-7};
    EXPECT_EQ(heap.DeleteMax(out), nullptr);
    EXPECT_EQ(Written(), "Heap Empty\n");
    EXPECT_EQ(out.key, -7);
}

TEST_F(HeapTest, InsertIntoFullHeapChangesNothing)
{
    MaxHeap<Tagged> heap(3);
    heap.Insert(E(Tagged{4, 'a'}));
    heap.Insert(E(Tagged{9, 'a'}));
    heap.Insert(E(Tagged{6, 'a'}));
    const std::string before = Shown(heap);
    ASSERT_EQ(before, " [9a,4a,6a, ] \n");

    heap.Insert(E(Tagged{99, 'x'}));
    EXPECT_EQ(Written(), "Heap Full");
    EXPECT_EQ(Shown(heap), before);

    // The count is unchanged too: exactly three keys come out.
    Element<Tagged> out{};
    for (int expected : {9, 6, 4}) {
        ASSERT_NE(heap.DeleteMax(out), nullptr);
        EXPECT_EQ(out.key.value, expected);
    }
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(heap.DeleteMax(out), nullptr);
    EXPECT_EQ(Written(), "Heap Empty\n");
}

TEST_F(HeapTest, DeleteMaxOnEmptyHeapLeavesDestinationAlone)
{
    MaxHeap<int> heap(4);
    Element<int> out{12345};
    EXPECT_EQ(heap.DeleteMax(out), nullptr);
    EXPECT_EQ(Written(), "Heap Empty\n");
    EXPECT_EQ(out.key, 12345);
}

TEST_F(HeapTest, RemovingTheOnlyElementEmptiesTheHeap)
{
    MaxHeap<int> heap(1);
    heap.Insert(E(42));
    Element<int> out{0};
    EXPECT_EQ(heap.DeleteMax(out), &out);
    EXPECT_EQ(out.key, 42);
    EXPECT_EQ(Shown(heap), " [ ] \n");

    out.key = 7;
    EXPECT_EQ(heap.DeleteMax(out), nullptr);
    EXPECT_EQ(Written(), "Heap Empty\n");
    EXPECT_EQ(out.key, 7);

    // Emptied, the heap takes a key again.
    heap.Insert(E(5));
    EXPECT_EQ(Shown(heap), " [5, ] \n");
}

// Which slot each key ends in, ties included: the climb on insertion is
// strict, the choice between equal children takes the left one, and the
// sift-down stops at a child equal to the key being placed.
// Keys are written as the heap prints them: value, then tag.
// The heap's capacity is the number of keys inserted, so a heap is full
// until its first removal.
struct Arrangement {
    const char* name;
    const char* inserted;
    int removals;
    const char* removed;
    const char* shown;  // display() afterwards
    const char* top;    // what top() points to then, or null
};

void PrintTo(const Arrangement& c, std::ostream* out)
{
    *out << c.name;
}

class ArrangementTest : public HeapTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(ArrangementTest, SlotsHoldTheExpectedKeys)
{
    const Arrangement& c = GetParam();
    std::vector<Tagged> keys;
    std::istringstream in(c.inserted);
    for (Tagged key{}; in >> key.value >> key.tag;) {
        keys.push_back(key);
    }
    MaxHeap<Tagged> heap(static_cast<int>(keys.size()));
    for (const Tagged& key : keys) {
        heap.Insert(E(key));
    }
    std::ostringstream removed;
    Element<Tagged> out{};
    for (int n = 0; n < c.removals; ++n) {
        const Element<Tagged>* max = heap.DeleteMax(out);
        ASSERT_EQ(max, &out);
        removed << max->key << ' ';
    }
    EXPECT_EQ(removed.str(), c.removed);
    EXPECT_EQ(Shown(heap), c.shown);

    const int left = static_cast<int>(keys.size()) - c.removals;
    EXPECT_EQ(heap.size(), left);
    EXPECT_EQ(heap.empty(), left == 0);
    EXPECT_EQ(heap.full(), c.removals == 0);
    if (c.top == nullptr) {
        EXPECT_EQ(heap.top(), nullptr);
    } else {
        ASSERT_NE(heap.top(), nullptr);
        std::ostringstream top;
        top << heap.top()->key;
        EXPECT_EQ(top.str(), c.top);
    }
    EXPECT_EQ(Written(), "") << "an accessor wrote a message";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ties, ArrangementTest, ::testing::Values(
    Arrangement{"NothingInsertedIsEmptyAndFull", "",           0, "",         " [ ] \n",            nullptr},
    Arrangement{"EqualKeyStaysBelowItsParent", "5a 3a 11a 3b", 0, "",         " [11a,3a,5a,3b, ] \n", "11a"},
    Arrangement{"LeftOfEqualChildrenRises",    "9a 4a 4b 1a",  1, "9a ",      " [4a,1a,4b, ] \n",     "4a"},
    Arrangement{"SiftStopsAtAnEqualChild",     "9a 4a 2a 4b",  1, "9a ",      " [4b,4a,2a, ] \n",     "4b"},
    Arrangement{"EqualKeysLeaveOneAtATime",    "3a 3b 3c",     2, "3a 3c ",   " [3b, ] \n",           "3b"},
    Arrangement{"DrainedToEmpty",              "7a",           1, "7a ",      " [ ] \n",              nullptr},
    Arrangement{"DemonstrationKeys", "5a 3a 11a 3b 15a 2a 8a 22a 20a 9a",
                8, "22a 20a 15a 11a 9a 8a 5a 3a ", " [3b,2a, ] \n", "3b"}),
    [](const ::testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.name); });
// clang-format on

// ChangeKey, DeleteAt and Build on a heap built from `built`, ties included:
// a changed key climbs only past a strictly smaller parent and otherwise
// sinks; the last element fills a removed slot and climbs or sinks from
// there; Build sinks the parents from the last one back to the root.
struct Change {
    const char* name;
    const char* built;  // keys given to Build, in order
    const char* shown;  // display() after the Build
    int slot;           // then ChangeKey(slot, key), or DeleteAt(slot) where key is null
    const char* key;
    const char* removed;  // what DeleteAt removed
    const char* after;    // display() at the end
};

void PrintTo(const Change& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeTest : public HeapTest, public ::testing::WithParamInterface<Change> {};

std::vector<Element<Tagged>> Keys(const char* text)
{
    std::vector<Element<Tagged>> keys;
    std::istringstream in(text);
    for (Tagged key{}; in >> key.value >> key.tag;) {
        keys.push_back(E(key));
    }
    return keys;
}

TEST_P(ChangeTest, SlotsHoldTheExpectedKeys)
{
    const Change& c = GetParam();
    const std::vector<Element<Tagged>> built = Keys(c.built);
    MaxHeap<Tagged> heap(8);
    heap.Build(built.begin(), built.end());
    EXPECT_EQ(Shown(heap), c.shown);
    if (c.key != nullptr) {
        EXPECT_TRUE(heap.ChangeKey(c.slot, Keys(c.key).at(0).key));
        EXPECT_EQ(heap.size(), static_cast<int>(built.size()));
    } else {
        Element<Tagged> out{};
        ASSERT_EQ(heap.DeleteAt(c.slot, out), &out);
        std::ostringstream removed;
        removed << out.key;
        EXPECT_EQ(removed.str(), c.removed);
        EXPECT_EQ(heap.size(), static_cast<int>(built.size()) - 1);
    }
    EXPECT_EQ(Shown(heap), c.after);
    EXPECT_EQ(Written(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ties, ChangeTest, ::testing::Values(
    Change{"BuildSinksTheLastParentFirst", "3a 3b 3c 5a",      " [5a,3a,3c,3b, ] \n",        1, "3x", "", " [3x,3a,3c,3b, ] \n"},
    Change{"ChangedKeyBelowAnEqualParentSinks", "8a 5a 7a 3a 2a", " [8a,5a,7a,3a,2a, ] \n",  4, "5x", "", " [8a,5a,7a,5x,2a, ] \n"},
    Change{"ChangedKeyClimbsPastSmallerParents", "8a 5a 7a 3a 2a", " [8a,5a,7a,3a,2a, ] \n", 5, "9x", "", " [9x,8a,7a,3a,5a, ] \n"},
    Change{"ChangedKeySinksToTheLeftOfEqualChildren", "9a 4a 4b 1a", " [9a,4a,4b,1a, ] \n",  1, "2x", "", " [4a,2x,4b,1a, ] \n"},
    Change{"LastElementClimbsIntoARemovedSlot", "10a 3a 9a 2a 1a 8a 7a", " [10a,3a,9a,2a,1a,8a,7a, ] \n",
           4, nullptr, "2a", " [10a,7a,9a,3a,1a,8a, ] \n"},
    Change{"LastElementSinksIntoARemovedSlot", "9a 4a 4b 1a 1b", " [9a,4a,4b,1a,1b, ] \n",  1, nullptr, "9a", " [4a,1b,4b,1a, ] \n"},
    Change{"RemovingTheLastSlotMovesNothing", "9a 4a 4b 1a", " [9a,4a,4b,1a, ] \n",        4, nullptr, "1a", " [9a,4a,4b, ] \n"}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(HeapTest, SlotsOutsideTheHeapChangeNothing)
{
    MaxHeap<Tagged> heap(8);
    const std::vector<Element<Tagged>> built = Keys("6a 4a 5a");
    heap.Build(built.begin(), built.end());
    const std::string before = Shown(heap);
    for (int slot : {INT_MIN, -1, 0, 4, 8, INT_MAX}) {
        EXPECT_FALSE(heap.ChangeKey(slot, Tagged{99, 'x'})) << "slot " << slot;
        Element<Tagged> out{Tagged{-7, 'o'}};
        EXPECT_EQ(heap.DeleteAt(slot, out), nullptr) << "slot " << slot;
        EXPECT_EQ(out.key.value, -7) << "slot " << slot << " wrote the destination";
        EXPECT_EQ(Shown(heap), before) << "slot " << slot;
    }
    EXPECT_EQ(heap.size(), 3);
    EXPECT_EQ(Written(), "");

    MaxHeap<int> empty(4);
    Element<int> out{5};
    EXPECT_FALSE(empty.ChangeKey(1, 3));
    EXPECT_EQ(empty.DeleteAt(1, out), nullptr);
    EXPECT_EQ(out.key, 5);
}

TEST_F(HeapTest, BuildBeyondTheCapacityLeavesTheHeapAsItWas)
{
    MaxHeap<Tagged> heap(3);
    heap.Insert(E(Tagged{2, 'a'}));
    heap.Insert(E(Tagged{7, 'a'}));
    const std::vector<Element<Tagged>> four = Keys("1b 9b 3b 5b");
    heap.Build(four.begin(), four.end());
    EXPECT_EQ(Written(), "Heap Full");
    EXPECT_EQ(Shown(heap), " [7a,2a, ] \n");
    EXPECT_EQ(heap.size(), 2);

    // Exactly the capacity fits, and an empty range empties the heap.
    heap.Build(four.begin(), four.begin() + 3);
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(Shown(heap), " [9b,1b,3b, ] \n");
    EXPECT_TRUE(heap.full());
    heap.Build(four.begin(), four.begin());
    EXPECT_TRUE(heap.empty());
    EXPECT_EQ(heap.top(), nullptr);
    EXPECT_EQ(Written(), "");

    // A heap of no capacity takes an empty Build and refuses one key.
    MaxHeap<Tagged> none(0);
    none.Build(four.begin(), four.begin());
    EXPECT_EQ(Written(), "");
    none.Build(four.begin(), four.begin() + 1);
    EXPECT_EQ(Written(), "Heap Full");
}

// Build takes any forward range of elements, read twice: once to count them.
TEST_F(HeapTest, BuildTakesAForwardRange)
{
    const std::forward_list<Element<int>> keys{E(3), E(8), E(1), E(8), E(5)};
    MaxHeap<int> heap(5);
    heap.Build(keys.begin(), keys.end());
    EXPECT_EQ(Shown(heap), " [8,8,1,3,5, ] \n");
}

// The sort touches exactly [first, last): guards on both sides stay as they are.
TEST(HeapSort, SortsOnlyTheRangeItIsGiven)
{
    struct Case {
        std::vector<int> keys;
        std::vector<int> sorted;
    };
    for (const Case& c : {Case{{}, {}}, Case{{4}, {4}}, Case{{5, 2}, {2, 5}}, Case{{2, 5}, {2, 5}},
                          Case{{3, 9, 1, 9, 4, 0, 5}, {0, 1, 3, 4, 5, 9, 9}}}) {
        std::vector<Element<int>> slots{E(-100)};
        for (int key : c.keys) {
            slots.push_back(E(key));
        }
        slots.push_back(E(100));
        HeapSort(slots.data() + 1, slots.data() + slots.size() - 1);
        std::vector<int> got;
        for (std::size_t i = 1; i + 1 < slots.size(); ++i) {
            got.push_back(slots[i].key);
        }
        EXPECT_EQ(got, c.sorted);
        EXPECT_EQ(slots.front().key, -100);
        EXPECT_EQ(slots.back().key, 100);
    }
    HeapSort<int>(nullptr, nullptr);  // an empty range needs no array at all
}

// A key that is not trivially copyable, which counts its copies: such keys
// take the plain loop, which copies each key once a level.
struct Counted {
    static int constructions;
    static int assignments;

    Counted() = default;
    Counted(const Counted& other) : value(other.value), serial(other.serial) { ++constructions; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        serial = other.serial;
        ++assignments;
        return *this;
    }
    ~Counted() = default;

    int value = 0;
    int serial = 0;
    friend bool operator<(const Counted& a, const Counted& b) { return a.value < b.value; }
    friend std::ostream& operator<<(std::ostream& out, const Counted& c) { return out << c.serial; }
};
int Counted::constructions = 0;
int Counted::assignments = 0;
static_assert(!std::is_trivially_copyable_v<Counted>);

// The serial numbers display() shows, in slot order: slot s is element s - 1.
std::vector<int> Serials(const std::string& shown)
{
    std::vector<int> serials;
    std::istringstream in(shown.substr(2));             // after " ["
    for (int serial = 0; in >> serial; in.ignore(1)) {  // and its comma
        serials.push_back(serial);
    }
    return serials;
}

// The slot of the key with this serial number; 0 if it is not in the heap.
std::size_t SlotOf(const std::vector<int>& serials, int serial)
{
    const auto at = std::find(serials.begin(), serials.end(), serial);
    return at == serials.end() ? 0 : static_cast<std::size_t>(at - serials.begin()) + 1;
}

std::size_t Depth(std::size_t slot)
{
    std::size_t depth = 0;
    for (; slot > 1; slot /= 2) {
        ++depth;
    }
    return depth;
}

// One copy a level: an insertion assigns
// once per level climbed and once to put the key to rest; a removal copies
// the largest out, copies the last key aside, assigns once per level the hole
// moves down and once to put the last key to rest.
TEST_F(HeapTest, OperationsCopyOnceALevel)
{
    constexpr int kKeys = 64;
    MaxHeap<Counted> heap(kKeys);
    for (int serial = 1; serial <= kKeys; ++serial) {
        Element<Counted> key{};
        key.key.value = (serial * 37) % 11;  // many equal keys
        key.key.serial = serial;
        Counted::constructions = Counted::assignments = 0;
        heap.Insert(key);
        const std::size_t rest = SlotOf(Serials(Shown(heap)), serial);
        ASSERT_NE(rest, 0U);
        EXPECT_EQ(Counted::constructions, 0) << "insertion " << serial;
        EXPECT_EQ(Counted::assignments, Depth(static_cast<std::size_t>(serial)) - Depth(rest) + 1)
            << "insertion " << serial;
    }
    Element<Counted> out{};
    for (int removal = 1; removal <= kKeys; ++removal) {
        const int last = Serials(Shown(heap)).back();
        Counted::constructions = Counted::assignments = 0;
        ASSERT_EQ(heap.DeleteMax(out), &out);
        const std::size_t rest = heap.empty() ? 1 : SlotOf(Serials(Shown(heap)), last);
        ASSERT_NE(rest, 0U);
        EXPECT_EQ(Counted::constructions, 1) << "removal " << removal;
        EXPECT_EQ(Counted::assignments, Depth(rest) + 2) << "removal " << removal;
    }
}

// Keys are compared with < alone, and written only by display().
struct OnlyLess {
    int value;
    friend bool operator<(OnlyLess a, OnlyLess b) { return a.value < b.value; }
};

TEST_F(HeapTest, KeysNeedOnlyLessThan)
{
    MaxHeap<OnlyLess> heap(8);
    for (int value : {3, 9, 1, 9, 4, 12, 0, 5}) {
        heap.Insert(E(OnlyLess{value}));
    }
    std::vector<int> removed;
    for (Element<OnlyLess> out{}; heap.DeleteMax(out) != nullptr;) {
        removed.push_back(out.key.value);
    }
    EXPECT_EQ(removed, (std::vector<int>{12, 9, 9, 5, 4, 3, 1, 0}));
}

void FillThroughInterface(MaxPQ<int>& pq)
{
    for (int key : {4, 8, 1, 8, 6}) {
        pq.Insert(E(key));
    }
}

TEST_F(HeapTest, InterfaceCallsReachTheHeap)
{
    MaxHeap<int> heap(8);
    FillThroughInterface(heap);
    MaxPQ<int>& pq = heap;
    Element<int> out{};
    std::vector<int> removed;
    while (pq.DeleteMax(out) != nullptr) {
        removed.push_back(out.key);
    }
    EXPECT_EQ(removed, (std::vector<int>{8, 8, 6, 4, 1}));
    EXPECT_EQ(Written(), "Heap Empty\n");
}

// The heap owns its slots alone, and the interface cannot be deleted through.
static_assert(!std::is_copy_constructible_v<MaxHeap<int>>);
static_assert(!std::is_copy_assignable_v<MaxHeap<int>>);
static_assert(!std::is_destructible_v<MaxPQ<int>>);
static_assert(!std::has_virtual_destructor_v<MaxPQ<int>>);
static_assert(std::is_abstract_v<MaxPQ<int>>);

// The same error as a length new[] cannot take, whether or not asserts are on.
TEST(HeapCapacity, NegativeCapacityThrowsBadArrayNewLength)
{
    for (int capacity : {-1, -2, INT_MIN}) {
        EXPECT_THROW(MaxHeap<int>{capacity}, std::bad_array_new_length) << "capacity " << capacity;
    }
}

// At INT_MAX the slot count only fits in a wider type; had it wrapped to a
// negative int, the allocation would be refused as an impossible length.
// The 8 GiB of default-initialised slots are address space, not memory in use.
TEST(HeapCapacity, LargestCapacityDoesNotOverflowTheSlotCount)
{
#if HEAP_TEST_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer aborts instead of throwing when memory runs out";
#else
    try {
        MaxHeap<int> heap(INT_MAX);
        heap.Insert(E(7));
        Element<int> out{};
        ASSERT_NE(heap.DeleteMax(out), nullptr);
        EXPECT_EQ(out.key, 7);
    } catch (const std::bad_array_new_length&) {
        FAIL() << "capacity + 1 overflowed";
    } catch (const std::bad_alloc&) {
        // The standard way to fail, but then nothing was shown about the slot count.
        GTEST_SKIP() << "no 8 GiB of address space to reserve (ulimit -v?)";
    }
#endif
}

}  // namespace
