// SPDX-License-Identifier: MIT
// heap::priority_queue against std::priority_queue on random operations, for
// each kind of key and order it promises to take; held to std's tops and to
// the heap property after every operation on either sink, and to no more
// comparisons than std's where comparing costs; and std's interface, as the
// standard words it: what it constructs from and what it deduces, from the
// same arguments as std or, where this library's std lacks a guide, the
// standard's own type.
#include <gtest/gtest.h>

#include <deque>
#include <iomanip>
#include <iterator>
#include <memory>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "heap/priority_queue.h"
#include "plain_heap.h"

namespace {

// --- The cases: a key type, its container and its order, and how a key is
// made from an int (twice, for two queues, even where keys cannot be copied).

struct IntLess {
    using Key = int;
    using Container = std::vector<int>;
    using Compare = std::less<int>;
    static Compare Order() { return {}; }
    static Key Make(int k) { return k; }
};

struct IntGreater {
    using Key = int;
    using Container = std::vector<int>;
    using Compare = std::greater<int>;
    static Compare Order() { return {}; }
    static Key Make(int k) { return k; }
};

// Transparent, and over a container that is not a vector.
struct IntGreaterDeque {
    using Key = int;
    using Container = std::deque<int>;
    using Compare = std::greater<>;
    static Compare Order() { return {}; }
    static Key Make(int k) { return k; }
};

struct Strings {
    using Key = std::string;
    using Container = std::vector<std::string>;
    using Compare = std::less<std::string>;
    static Compare Order() { return {}; }
    // Digits that sort as the ints do, long enough to live on the heap.
    static Key Make(int k)
    {
        std::ostringstream digits;
        digits << std::setw(24) << std::setfill('0') << k + 1000000;
        return digits.str();
    }
};

// Move-only, ordered by a comparator alone (it has no <), with equal keys
// that are different objects.
struct Ticket {
    std::unique_ptr<int> priority;
    int serial;
};
struct ByPriority {
    bool operator()(const Ticket& a, const Ticket& b) const { return *a.priority < *b.priority; }
};
struct MoveOnly {
    using Key = Ticket;
    using Container = std::vector<Ticket>;
    using Compare = ByPriority;
    static Compare Order() { return {}; }
    static Key Make(int k)
    {
        static int serial = 0;
        return Ticket{std::make_unique<int>(k), ++serial};
    }
};

// Dijkstra's queue: keys are indices into an array of distances, nearest
// first, so that equal distances are different keys.
struct NearestFirst {
    const std::vector<int>* distance;
    bool operator()(int a, int b) const
    {
        return (*distance)[static_cast<std::size_t>(a)] > (*distance)[static_cast<std::size_t>(b)];
    }
};
const std::vector<int>& Distances()
{
    static const std::vector<int> distance = [] {
        std::vector<int> d(4096);
        for (std::size_t i = 0; i < d.size(); ++i) {
            d[i] = static_cast<int>((i * 2654435761U) % 97);  // many ties
        }
        return d;
    }();
    return distance;
}
struct ThroughIndex {
    using Key = int;
    using Container = std::vector<int>;
    using Compare = NearestFirst;
    static Compare Order() { return {&Distances()}; }
    static Key Make(int k) { return k & 4095; }
};

template <class Case>
class AgainstStd : public ::testing::Test {
protected:
    using Key = typename Case::Key;
    using Ours = heap::priority_queue<Key, typename Case::Container, typename Case::Compare>;
    using Theirs = std::priority_queue<Key, typename Case::Container, typename Case::Compare>;

    // Identical where keys can be told apart only by their value; otherwise
    // equivalent under the order, which is all std promises.
    static void ExpectSameTop(const Ours& ours, const Theirs& theirs)
    {
        if constexpr (std::is_same_v<Key, int> && std::is_same_v<typename Case::Compare, NearestFirst>) {
            const auto order = Case::Order();
            EXPECT_FALSE(order(ours.top(), theirs.top()) || order(theirs.top(), ours.top()))
                << ours.top() << " against " << theirs.top();
        } else if constexpr (std::is_same_v<Key, Ticket>) {
            EXPECT_EQ(*ours.top().priority, *theirs.top().priority);
        } else {
            EXPECT_EQ(ours.top(), theirs.top());
        }
    }

    static void ExpectSame(const Ours& ours, const Theirs& theirs)
    {
        ASSERT_EQ(ours.size(), theirs.size());
        ASSERT_EQ(ours.empty(), theirs.empty());
        if (!theirs.empty()) {
            ExpectSameTop(ours, theirs);
        }
    }

    static void Drain(Ours& ours, Theirs& theirs)
    {
        while (!theirs.empty()) {
            ExpectSame(ours, theirs);
            ours.pop();
            theirs.pop();
        }
        ExpectSame(ours, theirs);
    }
};

// vector<bool> hands out proxies, not references.
struct Bools {
    using Key = bool;
    using Container = std::vector<bool>;
    using Compare = std::less<bool>;
    static Compare Order() { return {}; }
    static Key Make(int k) { return k % 3 == 0; }
};

using Cases = ::testing::Types<IntLess, IntGreater, IntGreaterDeque, Strings, MoveOnly, ThroughIndex, Bools>;
TYPED_TEST_SUITE(AgainstStd, Cases);

// Phases that lean towards filling, then towards draining, past the sizes
// where the faster sink's steps and read-aheads begin, with keys from a
// narrow range (ties everywhere) and from a wide one.
TYPED_TEST(AgainstStd, RandomOperations)
{
    for (const int range : {8, 1 << 20}) {
        std::mt19937 rng(static_cast<std::uint32_t>(range));
        std::uniform_int_distribution<int> keys(0, range - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        typename TestFixture::Ours ours(TypeParam::Order());
        typename TestFixture::Theirs theirs(TypeParam::Order());
        for (int op = 0; op < 6000; ++op) {
            SCOPED_TRACE(::testing::Message() << "range " << range << ", operation " << op);
            const int push_percent = (op / 1000) % 2 == 0 ? 70 : 30;
            if (theirs.empty() || percent(rng) < push_percent) {
                const int k = keys(rng);
                if (op % 3 == 0) {
                    ours.emplace(TypeParam::Make(k));
                } else if constexpr (std::is_copy_constructible_v<typename TypeParam::Key>) {
                    const auto key = TypeParam::Make(k);
                    ours.push(key);
                } else {
                    ours.push(TypeParam::Make(k));
                }
                theirs.push(TypeParam::Make(k));
            } else {
                ours.pop();
                theirs.pop();
            }
            TestFixture::ExpectSame(ours, theirs);
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        TestFixture::Drain(ours, theirs);
    }
}

// From a range alone, and after what a container already holds.
TYPED_TEST(AgainstStd, FromARange)
{
    for (const int n : {0, 1, 2, 7, 100, 1000}) {
        SCOPED_TRACE(::testing::Message() << n << " keys");
        auto keys = [n] {
            std::vector<typename TypeParam::Key> v;
            v.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                v.push_back(TypeParam::Make((i * 7919) % 61));
            }
            return v;
        };
        auto ours_keys = keys();
        auto theirs_keys = keys();
        typename TestFixture::Ours ours(std::make_move_iterator(ours_keys.begin()),
                                        std::make_move_iterator(ours_keys.end()), TypeParam::Order());
        typename TestFixture::Theirs theirs(std::make_move_iterator(theirs_keys.begin()),
                                            std::make_move_iterator(theirs_keys.end()), TypeParam::Order());
        TestFixture::Drain(ours, theirs);

        typename TypeParam::Container held;
        held.push_back(TypeParam::Make(60));
        held.push_back(TypeParam::Make(0));
        typename TypeParam::Container held_too;
        held_too.push_back(TypeParam::Make(60));
        held_too.push_back(TypeParam::Make(0));
        ours_keys = keys();
        theirs_keys = keys();
        typename TestFixture::Ours ours_after(std::make_move_iterator(ours_keys.begin()),
                                              std::make_move_iterator(ours_keys.end()), TypeParam::Order(),
                                              std::move(held));
        typename TestFixture::Theirs theirs_after(std::make_move_iterator(theirs_keys.begin()),
                                                  std::make_move_iterator(theirs_keys.end()),
                                                  TypeParam::Order(), std::move(held_too));
        EXPECT_EQ(ours_after.size(), static_cast<std::size_t>(n) + 2);
        TestFixture::Drain(ours_after, theirs_after);
    }
}

// --- Held to std after every operation, on either path: the container is a
// heap under the order, and the top is std's (an equal key may stand in its
// place), over scripts of many ties, of wide keys and of sorted ones.

template <class Key, class Compare>
struct Exposed : heap::priority_queue<Key, std::vector<Key>, Compare> {
    using heap::priority_queue<Key, std::vector<Key>, Compare>::priority_queue;
    using heap::priority_queue<Key, std::vector<Key>, Compare>::c;
    using heap::priority_queue<Key, std::vector<Key>, Compare>::comp;
};

struct Sequence {
    const char* name;
    int (*key)(std::mt19937& rng, int i);
};

const Sequence kSequences[] = {
    {"ties", [](std::mt19937& rng, int /*i*/) { return std::uniform_int_distribution<int>(0, 15)(rng); }},
    {"wide",
     [](std::mt19937& rng, int /*i*/) { return std::uniform_int_distribution<int>(0, 1 << 30)(rng); }},
    {"ascending", [](std::mt19937& /*rng*/, int i) { return i; }},
    {"descending", [](std::mt19937& /*rng*/, int i) { return -i; }},
};

// Pushes and pops both queues alike, leaning towards filling then towards
// draining, and asks `check` after every operation whether to go on.
template <class Ours, class Theirs, class Key, class Check>
void Play(const Sequence& sequence, Ours& ours, Theirs& theirs, Key (*make)(int), Check check)
{
    std::mt19937 rng(29);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int op = 0; op < 5000; ++op) {
        const int push_percent = (op / 1000) % 2 == 0 ? 75 : 25;
        if (theirs.empty() || percent(rng) < push_percent) {
            const Key key = make(sequence.key(rng, op));
            ours.push(key);
            theirs.push(key);
        } else {
            ours.pop();
            theirs.pop();
        }
        if (!check(op)) {
            return;
        }
    }
}

template <class Key, class Compare>
void HeldToStd(Key (*make)(int), Compare order = Compare())
{
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        Exposed<Key, Compare> ours(order);
        std::priority_queue<Key, std::vector<Key>, Compare> theirs(order);
        Play(sequence, ours, theirs, make, [&](int op) {
            EXPECT_TRUE(std::is_heap(ours.c.begin(), ours.c.end(), ours.comp)) << "operation " << op;
            EXPECT_EQ(ours.size(), theirs.size()) << "operation " << op;
            if (!theirs.empty()) {
                EXPECT_FALSE(order(ours.top(), theirs.top()) || order(theirs.top(), ours.top()))
                    << "operation " << op;
            }
            return !::testing::Test::HasFailure();
        });
    }
}

// Events ordered by time alone, soonest first, by a lambda declared cheap:
// equal times are ties, told apart by their number.
struct Event {
    long time;
    int id;
};
const auto kSooner = [](const Event& a, const Event& b) { return a.time > b.time; };

}  // namespace

template <>
struct heap::cheap_to_compare<decltype(kSooner), Event> : std::true_type {
};

namespace {

// Keys tagged with the number of their insertion, so that equal keys in each
// other's slots are told apart: these take the cheap path.
TEST(HeldToStd, TaggedIntsByLess)
{
    HeldToStd<Tagged<int>, std::less<Tagged<int>>>([](int k) {
        static int serial = 0;
        return Tagged<int>{k, ++serial};
    });
}
TEST(HeldToStd, IntsByGreater)
{
    HeldToStd<int, std::greater<int>>([](int k) { return k; });
}
// Not trivially copyable, and cheap all the same.
TEST(HeldToStd, PairsByGreater)
{
    HeldToStd<std::pair<long, int>, std::greater<std::pair<long, int>>>([](int k) {
        static int serial = 0;
        return std::pair<long, int>{k, ++serial % 3};
    });
}
TEST(HeldToStd, EventsByADeclaredCheapLambda)
{
    HeldToStd<Event, decltype(kSooner)>(
        [](int k) {
            static int serial = 0;
            return Event{k, ++serial};
        },
        kSooner);
}
// Not cheap to copy: the path of fewest comparisons.
TEST(HeldToStd, TaggedStringsByLess)
{
    HeldToStd<Tagged<std::string>, std::less<Tagged<std::string>>>([](int k) {
        static int serial = 0;
        return Tagged<std::string>{Strings::Make(k), ++serial};
    });
}

// --- Comparisons, counted by an order that forwards to std::less: not
// declared cheap, it takes the path of fewest comparisons, which compares
// no more often than std at any point of a script; declared cheap, the
// faster sink, which compares more often on wide keys.

struct Counted {
    long* count;
    template <class Key>
    bool operator()(const Key& a, const Key& b) const
    {
        ++*count;
        return a < b;
    }
};
struct CountedCheap : Counted {};

}  // namespace

template <class Key>
struct heap::cheap_to_compare<CountedCheap, Key> : std::true_type {
};

namespace {

template <class Key, class Compare>
std::pair<long, long> Comparisons(const Sequence& sequence, Key (*make)(int), bool* never_more)
{
    long ours_count = 0;
    long theirs_count = 0;
    Compare ours_order;
    ours_order.count = &ours_count;
    Compare theirs_order;
    theirs_order.count = &theirs_count;
    heap::priority_queue<Key, std::vector<Key>, Compare> ours(ours_order);
    std::priority_queue<Key, std::vector<Key>, Compare> theirs(theirs_order);
    *never_more = true;
    Play(sequence, ours, theirs, make, [&](int /*op*/) {
        *never_more = *never_more && ours_count <= theirs_count;
        return true;
    });
    return {ours_count, theirs_count};
}

std::string DigitString(int k)
{
    return Strings::Make(k);
}
int SameInt(int k)
{
    return k;
}

TEST(Comparisons, TheCostlyPathComparesNoMoreOftenThanStd)
{
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        bool never_more = false;
        Comparisons<std::string, Counted>(sequence, DigitString, &never_more);
        EXPECT_TRUE(never_more);
        Comparisons<int, Counted>(sequence, SameInt, &never_more);
        EXPECT_TRUE(never_more);
    }
}
TEST(Comparisons, ADeclaredCheapOrderTakesTheFasterSink)
{
    bool never_more = false;
    const auto counts = Comparisons<int, CountedCheap>(kSequences[1], SameInt, &never_more);
    EXPECT_GT(counts.first, counts.second);
}

// --- The rest of std's interface.

// An allocator that says which one it is, to see where the container's came from.
template <class T>
struct Labelled {
    using value_type = T;
    explicit Labelled(int label) : label(label) {}
    template <class U>
    explicit Labelled(const Labelled<U>& other) : label(other.label)
    {
    }
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
    friend bool operator==(const Labelled& a, const Labelled& b) { return a.label == b.label; }
    int label;
};

using LabelledQueue = heap::priority_queue<int, std::vector<int, Labelled<int>>>;
struct OpenLabelledQueue : LabelledQueue {
    using LabelledQueue::LabelledQueue;
    // A moved vector keeps its allocator.
    explicit OpenLabelledQueue(LabelledQueue&& queue) : LabelledQueue(std::move(queue)) {}
    int Label() const { return c.get_allocator().label; }
};

static_assert(std::uses_allocator_v<LabelledQueue, Labelled<int>>);
static_assert(!std::uses_allocator_v<heap::priority_queue<int>, Labelled<int>>);

TEST(Interface, MemberTypesAreStds)
{
    using Ours = heap::priority_queue<long, std::deque<long>, std::greater<long>>;
    using Theirs = std::priority_queue<long, std::deque<long>, std::greater<long>>;
    static_assert(std::is_same_v<Ours::value_type, Theirs::value_type>);
    static_assert(std::is_same_v<Ours::size_type, Theirs::size_type>);
    static_assert(std::is_same_v<Ours::container_type, Theirs::container_type>);
    static_assert(std::is_same_v<Ours::value_compare, Theirs::value_compare>);
    static_assert(std::is_same_v<Ours::reference, Theirs::reference>);
    static_assert(std::is_same_v<Ours::const_reference, Theirs::const_reference>);
    static_assert(std::is_same_v<decltype(std::declval<const Ours&>().top()), const long&>);
    static_assert(std::is_nothrow_swappable_v<Ours>);
}

// Each allocator-extended constructor hands the allocator to the container,
// and so does construction through uses_allocator, as a scoped allocator does.
TEST(Interface, AllocatorReachesTheContainer)
{
    const Labelled<int> seven(7);
    const std::vector<int, Labelled<int>> keys({3, 9, 1}, Labelled<int>(1));
    EXPECT_EQ(OpenLabelledQueue(seven).Label(), 7);
    EXPECT_EQ(OpenLabelledQueue(std::less<int>(), seven).Label(), 7);
    EXPECT_EQ(OpenLabelledQueue(std::less<int>(), keys, seven).Label(), 7);
    EXPECT_EQ(OpenLabelledQueue(std::less<int>(), std::vector<int, Labelled<int>>(keys), seven).Label(), 7);

    const OpenLabelledQueue original(std::less<int>(), keys, Labelled<int>(2));
    const OpenLabelledQueue copy(original, seven);
    EXPECT_EQ(copy.Label(), 7);
    EXPECT_EQ(copy.top(), 9);
    OpenLabelledQueue moved_from(std::less<int>(), keys, Labelled<int>(2));
    const OpenLabelledQueue moved(std::move(moved_from), seven);
    EXPECT_EQ(moved.Label(), 7);
    EXPECT_EQ(moved.top(), 9);

    const OpenLabelledQueue made(std::make_obj_using_allocator<LabelledQueue>(seven, std::less<int>(), keys));
    EXPECT_EQ(made.Label(), 7);
    EXPECT_EQ(made.top(), 9);

    // The iterator constructors with an allocator (LWG 3506), the range after
    // what a container given holds.
    const int more[] = {4, 12};
    const OpenLabelledQueue ranged(std::begin(more), std::end(more), seven);
    const OpenLabelledQueue ordered(std::begin(more), std::end(more), std::less<int>(), seven);
    const OpenLabelledQueue after(std::begin(more), std::end(more), std::less<int>(), keys, seven);
    const OpenLabelledQueue after_moved(std::begin(more), std::end(more), std::less<int>(),
                                        std::vector<int, Labelled<int>>(keys), seven);
    for (const OpenLabelledQueue* q : {&ranged, &ordered, &after, &after_moved}) {
        EXPECT_EQ(q->Label(), 7);
        EXPECT_EQ(q->top(), 12);
    }
    EXPECT_EQ(ranged.size(), 2U);
    EXPECT_EQ(after.size(), 5U);
    EXPECT_EQ(after_moved.size(), 5U);
}

// Constructible from just what std's is, with and without an allocator:
// iterators only where iterators are meant (LWG 3522), so that neither two
// ints nor a braced pair of keys is taken for a range.
using It = std::vector<int>::const_iterator;
using Alloc = std::allocator<int>;
using Less = std::less<int>;
using Vec = std::vector<int>;

template <bool Expected, class... Args>
constexpr bool Constructs()
{
    return std::is_constructible_v<heap::priority_queue<int>, Args...> == Expected &&
           std::is_constructible_v<std::priority_queue<int>, Args...> == Expected;
}
static_assert(Constructs<false, int, int>());
static_assert(Constructs<false, int, int, Less>());
static_assert(Constructs<false, int>());
static_assert(Constructs<true, It, It>());
static_assert(Constructs<true, const int*, const int*, Less>());
static_assert(Constructs<true, It, It, Less, const Vec&>());
static_assert(Constructs<true, It, It, Alloc>());
static_assert(Constructs<true, It, It, Less, Alloc>());
static_assert(Constructs<true, It, It, Less, const Vec&, Alloc>());
static_assert(Constructs<true, It, It, Less, Vec, Alloc>());
static_assert(Constructs<false, It, It, Less, Vec, Less>());
static_assert(Constructs<true, Alloc>());
static_assert(Constructs<true, Less, Alloc>());
static_assert(Constructs<true, Less, const Vec&, Alloc>());
static_assert(!std::is_convertible_v<Alloc, heap::priority_queue<int>>);

template <class Queue>
void TakeByValue(Queue);
template <class Queue, class = void>
struct FromBracedKeys : std::false_type {
};
template <class Queue>
struct FromBracedKeys<Queue, std::void_t<decltype(TakeByValue<Queue>({1, 2}))>> : std::true_type {
};
static_assert(!FromBracedKeys<heap::priority_queue<int>>::value &&
              !FromBracedKeys<std::priority_queue<int>>::value);

// Each deduction guide deduces std's types; those of LWG 3506, which this
// std lacks, the standard's. None deduces from what is not an iterator, or an
// allocator for an order or a container.
template <class Queue>
struct Ours;
template <class T, class C, class P>
struct Ours<std::priority_queue<T, C, P>> {
    using type = heap::priority_queue<T, C, P>;
};
template <class... Args>
using Deduced = decltype(heap::priority_queue(std::declval<Args>()...));
template <class... Args>
using StdDeduced = typename Ours<decltype(std::priority_queue(std::declval<Args>()...))>::type;
template <class... Args>
constexpr bool DeducesAsStd()
{
    return std::is_same_v<Deduced<Args...>, StdDeduced<Args...>>;
}
template <class, class... Args>
struct Deduces : std::false_type {
};
template <class... Args>
struct Deduces<std::void_t<Deduced<Args...>>, Args...> : std::true_type {
};

using Greater = std::greater<int>;
using Deque = std::deque<long>;
static_assert(DeducesAsStd<Greater, Vec>());
static_assert(DeducesAsStd<std::greater<long>, Deque>());
static_assert(DeducesAsStd<It, It>());
static_assert(DeducesAsStd<const int*, const int*, Greater>());
static_assert(DeducesAsStd<It, It, Greater, std::deque<int>>());
static_assert(DeducesAsStd<Greater, Vec, Alloc>());
static_assert(
    std::is_same_v<Deduced<It, It, Alloc>, heap::priority_queue<int, std::vector<int, Alloc>, Less>>);
static_assert(std::is_same_v<Deduced<It, It, Greater, Alloc>, heap::priority_queue<int, Vec, Greater>>);
static_assert(
    std::is_same_v<Deduced<It, It, Greater, Deque, Alloc>, heap::priority_queue<long, Deque, Greater>>);
static_assert(!Deduces<void, int, int>::value);
static_assert(!Deduces<void, Alloc, Vec>::value && !Deduces<void, Less, Alloc>::value);
static_assert(!Deduces<void, It, It, Alloc, Vec>::value);

// From a range alone, the container is made of the range (LWG 3529): it
// needs no default constructor.
template <class T>
struct MadeOfARange : std::vector<T> {
    template <class InputIt>
    MadeOfARange(InputIt first, InputIt last) : std::vector<T>(first, last)
    {
    }
};

TEST(Interface, ARangeAloneMakesTheContainer)
{
    const int keys[] = {4, 9, 2, 9};
    heap::priority_queue<int, MadeOfARange<int>> ours(std::begin(keys), std::end(keys));
    std::priority_queue<int, MadeOfARange<int>> theirs(std::begin(keys), std::end(keys));
    while (!theirs.empty()) {
        ASSERT_EQ(ours.size(), theirs.size());
        EXPECT_EQ(ours.top(), theirs.top());
        ours.pop();
        theirs.pop();
    }
    EXPECT_TRUE(ours.empty());
}

// Declared while its key type is not yet complete, as a member of that very
// type, as std's may be.
struct Task {
    int priority = 0;
    heap::priority_queue<Task> subtasks;
    friend bool operator<(const Task& a, const Task& b) { return a.priority < b.priority; }
};

TEST(Interface, AQueueInItsOwnKeyType)
{
    Task root;
    for (const int priority : {3, 7, 5}) {
        Task task;
        task.priority = priority;
        root.subtasks.push(task);
    }
    EXPECT_EQ(root.subtasks.top().priority, 7);
    root.subtasks.pop();
    EXPECT_EQ(root.subtasks.top().priority, 5);
}

// A container that counts what is made of another.
struct Counting : std::vector<int> {
    static inline int made = 0;
    Counting() = default;
    Counting(const Counting& other) : std::vector<int>(other) { ++made; }
    Counting(Counting&& other) noexcept : std::vector<int>(std::move(other)) { ++made; }
    Counting& operator=(const Counting&) = default;
    Counting& operator=(Counting&&) = default;
    ~Counting() = default;
};

// An empty queue makes its container in place: none copied or moved, so none
// whose copy throws, and no heap made of nothing.
TEST(Interface, AnEmptyQueueCopiesNoContainer)
{
    Counting::made = 0;
    heap::priority_queue<int, Counting> empty;
    const heap::priority_queue<int, Counting> ordered{std::less<int>()};
    EXPECT_EQ(Counting::made, 0);
    empty.push(3);
    EXPECT_EQ(empty.top(), 3);
    EXPECT_TRUE(ordered.empty());
}

// Queues swap where their container and order do, and only there.
struct Unassignable {
    Unassignable() = default;
    Unassignable(const Unassignable&) = default;
    Unassignable& operator=(const Unassignable&) = delete;
    ~Unassignable() = default;
    bool operator()(int a, int b) const { return a < b; }
};
static_assert(!std::is_swappable_v<heap::priority_queue<int, Vec, Unassignable>> &&
              !std::is_swappable_v<std::priority_queue<int, Vec, Unassignable>>);

// Swapping exchanges the orders too: each queue then pops by the other's.
TEST(Interface, SwapTakesTheOrderAlong)
{
    const std::vector<int> near_is_small = {0, 1, 2, 3};
    const std::vector<int> near_is_large = {3, 2, 1, 0};
    const std::vector<int> indices = {0, 1, 2, 3};
    using Queue = heap::priority_queue<int, std::vector<int>, NearestFirst>;
    Queue a(indices.begin(), indices.end(), NearestFirst{&near_is_small});
    Queue b(indices.begin(), indices.end() - 1, NearestFirst{&near_is_large});
    ASSERT_EQ(a.top(), 0);
    ASSERT_EQ(b.top(), 2);
    swap(a, b);
    EXPECT_EQ(a.size(), 3U);
    EXPECT_EQ(a.top(), 2);
    EXPECT_EQ(b.size(), 4U);
    EXPECT_EQ(b.top(), 0);
    a.push(3);
    EXPECT_EQ(a.top(), 3);
    a.swap(b);
    b.pop();
    EXPECT_EQ(b.top(), 2);
    EXPECT_EQ(a.top(), 0);
}

}  // namespace
