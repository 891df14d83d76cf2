// SPDX-License-Identifier: MIT
// heap::priority_queue: std::priority_queue's interface, for code that wants
// more speed without rewriting its call sites. It grows as its container does
// and writes nothing.
//
// The layout is std's: the root is index 0 and the children of i are 2i+1
// and 2i+2. The top is the largest element under Compare, as in std. A
// removal takes one of two paths, chosen by what a comparison costs:
// - keys cheap to compare (arithmetic, enums, pointers, and pairs, tuples and
//   small trivially copyable aggregates of them, under std::less or
//   std::greater; or any order the user declares cheap with
//   heap::cheap_to_compare) take max_heap.h's faster sink, adapted to this
//   layout: it compares more often than std, without branching;
// - every other key or order takes the path with the fewest comparisons:
//   the hole goes down to a leaf with one comparison a level, and the key
//   climbs back from there, as std's pop_heap does, so it compares no more
//   often than std.
// Either way `c` is a heap under `comp` after every operation, though equal
// keys under an order that is not total may leave in another order than
// std's on the first path.
//
// Should a comparison or a move throw, push, emplace and pop leave the queue
// as it was (the strong guarantee), as long as a move that throws leaves its
// source as it was, as a copy does; a constructor that throws leaves no
// queue. Valid C++11 and later, with exceptions or without.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// empty() is [[nodiscard]] where the language has the attribute, as std's is.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#define HEAP_PRIORITY_QUEUE_NODISCARD [[nodiscard]]
#else
#define HEAP_PRIORITY_QUEUE_NODISCARD
#endif

// A condition the compiler is told is almost always false, where it can be
// told: the other way is then laid out as the straight path.
#if defined(__GNUC__) || defined(__clang__)
#define HEAP_PRIORITY_QUEUE_RARELY(x) __builtin_expect(static_cast<long>(static_cast<bool>(x)), 0L)
#else
#define HEAP_PRIORITY_QUEUE_RARELY(x) (x)
#endif

namespace heap {

namespace detail {

// The orders the faster sink is used with: comparisons that cost nothing and
// do nothing but compare, so reading keys ahead and comparing more of them
// than std does is only a gain.
template <class Compare, class T>
struct IsPlainOrder : std::false_type {
};
template <class T>
struct IsPlainOrder<std::less<T>, T> : std::true_type {
};
template <class T>
struct IsPlainOrder<std::greater<T>, T> : std::true_type {
};
#if __cplusplus >= 201402L
template <class T>
struct IsPlainOrder<std::less<>, T> : std::true_type {
};
template <class T>
struct IsPlainOrder<std::greater<>, T> : std::true_type {
};
#endif

template <bool... B>
struct All : std::true_type {
};
template <bool First, bool... Rest>
struct All<First, Rest...> : std::integral_constant<bool, First && All<Rest...>::value> {
};

// Keys made of the language's own scalars, whose < and > neither throw nor
// cost more than a few instructions: pairs and tuples of them too, though
// neither is trivially copyable.
template <class T>
struct IsBuiltinKey : std::integral_constant<bool, std::is_arithmetic<T>::value || std::is_enum<T>::value ||
                                                       std::is_pointer<T>::value> {
};
template <class A, class B>
struct IsBuiltinKey<std::pair<A, B>> : All<IsBuiltinKey<A>::value, IsBuiltinKey<B>::value> {
};
template <class... Ts>
struct IsBuiltinKey<std::tuple<Ts...>> : All<IsBuiltinKey<Ts>::value...> {
};

// Keys cheap to copy into registers: the above, or any small trivially
// copyable aggregate.
template <class T>
struct IsCheapKey
    : std::integral_constant<bool, (IsBuiltinKey<T>::value || std::is_trivially_copyable<T>::value) &&
                                       sizeof(T) <= 16> {
};

template <class...>
struct Void {
    using type = void;
};

// Whether swapping two A and swapping two B cannot throw, and whether two A
// can be swapped at all, swap looked up as a call to swap after
// `using std::swap` looks it up.
using std::swap;
template <class A, class B>
struct NothrowSwappable {
    static constexpr bool value = noexcept(swap(std::declval<A&>(), std::declval<A&>()))&& noexcept(
        swap(std::declval<B&>(), std::declval<B&>()));
};
template <class A, class = void>
struct Swappable : std::false_type {
};
template <class A>
struct Swappable<A, typename Void<decltype(swap(std::declval<A&>(), std::declval<A&>()))>::type>
    : std::true_type {
};

// What std takes for an input iterator, at the least: a pointer, or a class
// whose iterator category is input or better. An int is none.
template <class It, class = void>
struct IsInputIterator : std::false_type {
};
template <class T>
struct IsInputIterator<T*, void> : std::true_type {
};
template <class It>
struct IsInputIterator<It, typename Void<typename It::iterator_category>::type>
    : std::is_convertible<typename It::iterator_category, std::input_iterator_tag> {
};

// What std takes for an allocator, at the least: it names a value_type and
// can allocate.
template <class A, class = void>
struct IsAllocator : std::false_type {
};
template <class A>
struct IsAllocator<
    A, typename Void<typename A::value_type, decltype(std::declval<A&>().allocate(std::size_t()))>::type>
    : std::true_type {
};

// What the queue asks of its container and its order, said where it is
// declared, as max_heap.h says what it asks of a key.
template <class C, class = void>
struct HasRandomAccess : std::false_type {
};
template <class C>
struct HasRandomAccess<C, typename Void<typename C::iterator>::type>
    : std::is_convertible<typename std::iterator_traits<typename C::iterator>::iterator_category,
                          std::random_access_iterator_tag> {
};
template <class C, class = void>
struct HasEnds : std::false_type {
};
template <class C>
struct HasEnds<
    C, typename Void<decltype(std::declval<C&>().front()),
                     decltype(std::declval<C&>().push_back(std::declval<const typename C::value_type&>())),
                     decltype(std::declval<C&>().pop_back())>::type> : std::true_type {
};
template <class Compare, class T, class = void>
struct Calls : std::false_type {
};
template <class Compare, class T>
struct Calls<Compare, T,
             typename Void<decltype(static_cast<bool>(std::declval<Compare&>()(
                 std::declval<const T&>(), std::declval<const T&>())))>::type> : std::true_type {
};
// comp(a, b) on the cheap path: Choose for the faster sink's choices
// between children, Test elsewhere. A pair of scalars under std::less or
// std::greater is compared as the standard says, first members then second,
// but as C++11 words it: C++20's <, through <=>, compiles to more branches.
// Where the sink chooses, a tie of the first members is taken as rare, as
// it is for times and distances: a branch on it is then almost never
// mispredicted, and the first members' order alone is chosen without one.
template <class Compare, class T, class = void>
struct Cheaply {
    template <class A, class B>
    static bool Choose(const Compare& comp, const A& a, const B& b)
    {
        return comp(a, b);
    }
    template <class A, class B>
    static bool Test(const Compare& comp, const A& a, const B& b)
    {
        return comp(a, b);
    }
};
// kLess: std::less's order; otherwise std::greater's, the pairs swapped.
template <bool kLess>
struct PairOrder {
    template <class Compare, class P>
    static bool Choose(const Compare& /*comp*/, const P& x, const P& y)
    {
        const P& a = kLess ? x : y;
        const P& b = kLess ? y : x;
        if (HEAP_PRIORITY_QUEUE_RARELY(!(a.first < b.first) && !(b.first < a.first))) {
            return a.second < b.second;
        }
        return a.first < b.first;
    }
    template <class Compare, class P>
    static bool Test(const Compare& /*comp*/, const P& x, const P& y)
    {
        const P& a = kLess ? x : y;
        const P& b = kLess ? y : x;
        return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    }
};
template <class A, class B>
using IfBuiltinPair = typename std::enable_if<IsBuiltinKey<std::pair<A, B>>::value>::type;
template <class A, class B>
struct Cheaply<std::less<std::pair<A, B>>, std::pair<A, B>, IfBuiltinPair<A, B>> : PairOrder<true> {
};
template <class A, class B>
struct Cheaply<std::greater<std::pair<A, B>>, std::pair<A, B>, IfBuiltinPair<A, B>> : PairOrder<false> {
};
#if __cplusplus >= 201402L
template <class A, class B>
struct Cheaply<std::less<>, std::pair<A, B>, IfBuiltinPair<A, B>> : PairOrder<true> {
};
template <class A, class B>
struct Cheaply<std::greater<>, std::pair<A, B>, IfBuiltinPair<A, B>> : PairOrder<false> {
};
#endif

template <class T, class = void>
struct HasLess : std::false_type {
};
template <class T>
struct HasLess<
    T, typename Void<decltype(static_cast<bool>(std::declval<const T&>() < std::declval<const T&>()))>::type>
    : std::true_type {
};
template <class T, class = void>
struct HasGreater : std::false_type {
};
template <class T>
struct HasGreater<
    T, typename Void<decltype(static_cast<bool>(std::declval<const T&>() > std::declval<const T&>()))>::type>
    : std::true_type {
};
// std::less<T> and std::greater<T> can be called on any two T: what they
// need is T's own < or >.
template <class Compare, class T>
struct Orders : Calls<Compare, T> {
};
template <class T>
struct Orders<std::less<T>, T> : HasLess<T> {
};
template <class T>
struct Orders<std::greater<T>, T> : HasGreater<T> {
};

// Whether comparing two T by the order cannot throw: std::less and
// std::greater compare with T's own < and >, which for int cannot; any other
// order may.
template <class T, class = void>
struct NothrowLess : std::false_type {
};
template <class T>
struct NothrowLess<T, typename Void<decltype(std::declval<const T&>() < std::declval<const T&>())>::type>
    : std::integral_constant<bool, noexcept(std::declval<const T&>() < std::declval<const T&>())> {
};
template <class T, class = void>
struct NothrowGreater : std::false_type {
};
template <class T>
struct NothrowGreater<T, typename Void<decltype(std::declval<const T&>() > std::declval<const T&>())>::type>
    : std::integral_constant<bool, noexcept(std::declval<const T&>() > std::declval<const T&>())> {
};
template <class Compare, class T>
struct NothrowOrder : std::false_type {
};
template <class T>
struct NothrowOrder<std::less<T>, T>
    : std::integral_constant<bool, NothrowLess<T>::value || IsBuiltinKey<T>::value> {
};
template <class T>
struct NothrowOrder<std::greater<T>, T>
    : std::integral_constant<bool, NothrowGreater<T>::value || IsBuiltinKey<T>::value> {
};

template <class It>
using IfIterator = typename std::enable_if<IsInputIterator<It>::value>::type;
template <class Container, class A>
using IfUsesAllocator = typename std::enable_if<std::uses_allocator<Container, A>::value>::type;

// Runs an undo while an exception leaves the scope, where a second one must
// not leave the destructor that runs it: that one is dropped, and the undo
// stops where it threw. Without exceptions nothing throws, and nothing is
// caught.
template <class Undo>
void Quietly(const Undo& undo) noexcept
{
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
    try {
        undo();
    } catch (...) {  // one exception is already on its way out
    }
#else
    undo();
#endif
}

}  // namespace detail

// Declares an order cheap to call on two T, and free of effects, so that the
// queue may compare more often than std to branch less: specialise it to
// std::true_type, as for a captureless lambda over arithmetic members,
//     template <> struct heap::cheap_to_compare<decltype(by_time), Event> : std::true_type {};
// std::less and std::greater on keys cheap to copy need no declaration.
template <class Compare, class T>
struct cheap_to_compare : std::false_type {
};

template <class T, class Container = std::vector<T>,
          class Compare = std::less<typename Container::value_type>>
class priority_queue {
    static_assert(
        std::is_same<T, typename Container::value_type>::value,
        "heap::priority_queue<T, Container>: T must be the container's value_type, the type it holds");
    static_assert(
        detail::HasRandomAccess<Container>::value,
        "heap::priority_queue's container needs random-access iterators, as std::vector and std::deque "
        "have: a key's children are found by their index");
    static_assert(
        detail::HasEnds<Container>::value,
        "heap::priority_queue's container needs front(), push_back() and pop_back(): the queue grows and "
        "shrinks at its end");

    // Constructors that take iterators or an allocator exist only for them, as std's.
    template <class It>
    using IfIterator = detail::IfIterator<It>;
    template <class Alloc>
    using IfUsesAllocator = detail::IfUsesAllocator<Container, Alloc>;

public:
    using container_type = Container;
    using value_compare = Compare;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;

    // Empty: the container and the order are made in place, and no heap is made of nothing.
    priority_queue() noexcept(std::is_nothrow_default_constructible<Container>::value&&
                                  std::is_nothrow_default_constructible<Compare>::value)
        : c(),
          comp()
    {
    }
    explicit priority_queue(const Compare& compare) : c(), comp(compare) {}
    priority_queue(const Compare& compare, const Container& container) : c(container), comp(compare)
    {
        MakeHeap();
    }
    priority_queue(const Compare& compare, Container&& container) : c(std::move(container)), comp(compare)
    {
        MakeHeap();
    }

    // A range alone is the container's own contents, made from it; given a
    // container, the range goes after what it holds. Either way the whole is
    // made a heap at once, in linear time.
    template <class InputIt, class = IfIterator<InputIt>>
    priority_queue(InputIt first, InputIt last, const Compare& compare = Compare())
        : c(first, last),
          comp(compare)
    {
        MakeHeap();
    }
    template <class InputIt, class = IfIterator<InputIt>>
    priority_queue(InputIt first, InputIt last, const Compare& compare, const Container& container)
        : c(container),
          comp(compare)
    {
        c.insert(c.end(), first, last);
        MakeHeap();
    }
    template <class InputIt, class = IfIterator<InputIt>>
    priority_queue(InputIt first, InputIt last, const Compare& compare, Container&& container)
        : c(std::move(container)),
          comp(compare)
    {
        c.insert(c.end(), first, last);
        MakeHeap();
    }

    // Allocator-extended, for a queue held in a container that passes its
    // allocator on (std::scoped_allocator_adaptor, pmr).
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    explicit priority_queue(const Alloc& alloc) : c(alloc),
                                                  comp()
    {
    }
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    priority_queue(const Compare& compare, const Alloc& alloc) : c(alloc),
                                                                 comp(compare)
    {
    }
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    priority_queue(const Compare& compare, const Container& container, const Alloc& alloc)
        : c(container, alloc),
          comp(compare)
    {
        MakeHeap();
    }
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    priority_queue(const Compare& compare, Container&& container, const Alloc& alloc)
        : c(std::move(container), alloc),
          comp(compare)
    {
        MakeHeap();
    }
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    priority_queue(const priority_queue& other, const Alloc& alloc)
        : c(other.c, alloc),
          comp(other.comp),
          last_rest(other.last_rest),
          paths_repeat(other.paths_repeat)
    {
    }
    template <class Alloc, class = IfUsesAllocator<Alloc>>
    priority_queue(priority_queue&& other, const Alloc& alloc)
        : c(std::move(other.c), alloc),
          comp(std::move(other.comp)),
          last_rest(other.last_rest),
          paths_repeat(other.paths_repeat)
    {
    }
    template <class InputIt, class Alloc, class = IfIterator<InputIt>, class = IfUsesAllocator<Alloc>>
    priority_queue(InputIt first, InputIt last, const Alloc& alloc) : c(first, last, alloc),
                                                                      comp()
    {
        MakeHeap();
    }
    template <class InputIt, class Alloc, class = IfIterator<InputIt>, class = IfUsesAllocator<Alloc>>
    priority_queue(InputIt first, InputIt last, const Compare& compare, const Alloc& alloc)
        : c(first, last, alloc),
          comp(compare)
    {
        MakeHeap();
    }
    template <class InputIt, class Alloc, class = IfIterator<InputIt>, class = IfUsesAllocator<Alloc>>
    priority_queue(InputIt first, InputIt last, const Compare& compare, const Container& container,
                   const Alloc& alloc)
        : c(container, alloc),
          comp(compare)
    {
        c.insert(c.end(), first, last);
        MakeHeap();
    }
    template <class InputIt, class Alloc, class = IfIterator<InputIt>, class = IfUsesAllocator<Alloc>>
    priority_queue(InputIt first, InputIt last, const Compare& compare, Container&& container,
                   const Alloc& alloc)
        : c(std::move(container), alloc),
          comp(compare)
    {
        c.insert(c.end(), first, last);
        MakeHeap();
    }

    HEAP_PRIORITY_QUEUE_NODISCARD bool empty() const { return c.empty(); }
    size_type size() const { return c.size(); }
    // The largest element; the queue must not be empty.
    const_reference top() const { return c.front(); }

    void push(const value_type& value)
    {
        c.push_back(value);
        Climb();
    }
    void push(value_type&& value)
    {
        c.push_back(std::move(value));
        Climb();
    }
    template <class... Args>
    void emplace(Args&&... args)
    {
        c.emplace_back(std::forward<Args>(args)...);
        Climb();
    }

    // The top leaves index 0, which becomes a hole, and is kept aside until
    // the pop is done. The last element, whose index the shrunk queue no
    // longer has, sinks from the root while it stays where it is, and moves
    // once, to where it comes to rest; then the end goes. The queue must not
    // be empty.
    void pop()
    {
        const std::size_t n = c.size() - 1;
        if (n > 0) {
            value_type top = std::move(c.front());
            std::size_t hole = 0;
            // Should a comparison or a move throw, the keys moved up go back
            // down and the top back into index 0: the queue is as it was.
            auto undo = OnThrow([&] {
                Unsink(0, hole);
                At(0) = std::move(top);
            });
            At(Sink(c.back(), n, hole)) = std::move(c.back());
            undo.Dismiss();
        }
        c.pop_back();
    }

    void swap(priority_queue& other) noexcept(detail::NothrowSwappable<Container, Compare>::value)
    {
        using std::swap;
        swap(c, other.c);
        swap(comp, other.comp);
        swap(last_rest, other.last_rest);
        swap(paths_repeat, other.paths_repeat);
    }

protected:
    Container c;
    Compare comp;

private:
    using Difference = typename Container::difference_type;
    using Ordered = detail::Cheaply<Compare, value_type>;

    void MakeHeap()
    {
        static_assert(
            detail::Orders<Compare, value_type>::value,
            "heap::priority_queue's comparator must take two keys and give a bool: keys are ordered by it "
            "alone");
        std::make_heap(c.begin(), c.end(), comp);
    }

    // A proxy, not a value_type&, where the container hands out proxies (vector<bool>).
    reference At(std::size_t i) { return c.begin()[static_cast<Difference>(i)]; }

    // push, emplace and pop move keys one level at a time along one path of
    // the tree, into the hole the key they place leaves. Should a comparison
    // or a move throw part-way, their Undo, made where the moves begin, runs
    // as the exception leaves: each key on the path between where the hole
    // began and where it got to goes back one level, to where it was. A
    // climb's hole is its own index; a sink says where its hole is as it
    // leaves (Report). Once done, the operation dismisses its Undo: unless
    // something threw, none of it runs.
    //
    // Where neither a comparison nor a move can throw (int under std::less),
    // nothing of the undo is kept. Asked, as Fast() is, only where the queue
    // compares.
    static constexpr bool MayThrow()
    {
        return !detail::NothrowOrder<Compare, value_type>::value ||
               !std::is_nothrow_move_constructible<value_type>::value ||
               !std::is_nothrow_move_assignable<value_type>::value;
    }

    // Runs `undo` as it leaves its scope, unless dismissed.
    template <class F>
    class Undo {
    public:
        explicit Undo(F undo) : run(std::move(undo)) {}
        Undo(Undo&& other) noexcept : run(std::move(other.run)), armed(other.armed) { other.armed = false; }
        Undo(const Undo&) = delete;
        Undo& operator=(const Undo&) = delete;
        Undo& operator=(Undo&&) = delete;
        ~Undo()
        {
            if (MayThrow() && armed) {
                detail::Quietly(run);
            }
        }
        void Dismiss() { armed = false; }

    private:
        F run;
        bool armed = true;
    };
    template <class F>
    static Undo<F> OnThrow(F undo)
    {
        return Undo<F>(std::move(undo));
    }

    // The new element climbs from the last index: while its parent is
    // strictly smaller, the parent moves down into its place. An equal
    // element stays below its parent, as in MaxHeap's Insert.
    void Climb()
    {
        static_assert(
            detail::Orders<Compare, value_type>::value,
            "heap::priority_queue's comparator must take two keys and give a bool: keys are ordered by it "
            "alone");
        const std::size_t last = c.size() - 1;
        std::size_t i = last;
        // Should a comparison or a move throw, the keys moved down go back up
        // and the new element leaves: the queue is as it was.
        auto undo = OnThrow([&] {
            Unclimb(last, i);
            c.pop_back();
        });
        if (i > 0 && Ordered::Test(comp, At((i - 1) / 2), At(i))) {
            value_type value = std::move(At(i));
            do {
                At(i) = std::move(At((i - 1) / 2));
                i = (i - 1) / 2;
            } while (i > 0 && Ordered::Test(comp, At((i - 1) / 2), value));
            At(i) = std::move(value);
        }
        undo.Dismiss();
    }

    // A removal's sink, by what a comparison costs (the header's opening
    // says why). The heap is the first n elements: pop's key, the last one,
    // stays behind them while it sinks.
    //
    // Cheap: keys cheap to copy under std::less or std::greater, or an order
    // declared cheap, on a container whose elements have addresses to load
    // ahead (not vector<bool>'s proxies), and keys that copy without
    // throwing, since the faster sink copies them into registers. Asked only
    // where the queue removes, so that a queue may be declared while its key
    // type is not yet complete, as a member of that type, as std's may.
    static constexpr bool Cheap()
    {
        return (cheap_to_compare<Compare, value_type>::value ||
                (detail::IsPlainOrder<Compare, value_type>::value &&
                 detail::IsCheapKey<value_type>::value)) &&
               std::is_nothrow_copy_constructible<value_type>::value &&
               std::is_same<reference, value_type&>::value;
    }

    // Each sink says where its hole is, in `hole`, as it leaves, by a return
    // or by an exception.
    std::size_t Sink(const value_type& key, std::size_t n, std::size_t& hole)
    {
        static_assert(
            detail::Orders<Compare, value_type>::value,
            "heap::priority_queue's comparator must take two keys and give a bool: keys are ordered by it "
            "alone");
        return Sink(key, n, hole, std::integral_constant<bool, Cheap()>());
    }
    std::size_t Sink(const value_type& key, std::size_t n, std::size_t& hole, std::false_type /*cheap*/)
    {
        return SinkToLeaf(key, n, hole);
    }
    // MaxHeap's faster removal (max_heap.h says why there are two loops and
    // how the chooser picks one), on indices shifted by one: MaxHeap's slot s
    // is index s-1 here, so its slot 1 is index 0, and "key < x" is
    // comp(key, x).
    std::size_t Sink(const value_type& key, std::size_t n, std::size_t& hole, std::true_type /*cheap*/)
    {
        // Held here, not read at the container's end at every comparison.
        const value_type aside = key;
        const std::size_t rest = paths_repeat ? SinkOneLevel(aside, n, hole) : SinkTwoLevels(aside, n, hole);
        // MaxHeap's rest / 2 == last_rest / 2, on its slot numbers.
        paths_repeat = (rest + 1) / 2 == (last_rest + 1) / 2;
        last_rest = rest;
        return rest;
    }

    // The fewest comparisons, which are std's own: first the path of larger
    // children down to a leaf, one comparison a level; then, from the leaf,
    // up that path while the key is larger, for where the key rests; only
    // then the moves, each key between the root and the rest one level up.
    // A comparison that throws has moved nothing.
    std::size_t SinkToLeaf(const value_type& key, std::size_t n, std::size_t& hole)
    {
        std::size_t leaf = 0;
        std::size_t depth = 0;
        for (std::size_t j = 1; j < n; j = 2 * leaf + 1) {
            // Of equal children the right one, as std's takes: equal keys
            // leave in std's order too.
            if (j + 1 < n && !comp(At(j + 1), At(j))) {
                ++j;
            }
            leaf = j;
            ++depth;
        }
        std::size_t rest = leaf;
        while (rest > 0 && comp(At(rest), key)) {
            rest = (rest - 1) / 2;
            --depth;
        }
        // On 1-based numbers, rest's ancestor `d` levels up is (rest+1) >> d.
        std::size_t i = 0;
        const Report report(i, hole);
        while (depth > 0) {
            const std::size_t j = ((rest + 1) >> --depth) - 1;
            At(i) = std::move(At(j));
            i = j;
        }
        return i;
    }

    // Says, as a sink leaves, which index its hole is in.
    class Report {
    public:
        Report(const std::size_t& i, std::size_t& hole) : index(i), said(hole) {}
        Report(const Report&) = delete;
        Report& operator=(const Report&) = delete;
        ~Report()
        {
            if (MayThrow()) {
                said = index;
            }
        }

    private:
        const std::size_t& index;
        std::size_t& said;
    };

    std::size_t SinkOneLevel(const value_type& key, std::size_t n, std::size_t& hole)
    {
        std::size_t i = 0;
        const Report report(i, hole);
        for (std::size_t j = 1; j < n; j = 2 * i + 1) {
            if (j + 1 < n && Ordered::Test(comp, At(j), At(j + 1))) {
                ++j;
            }
            if (!Ordered::Test(comp, key, At(j))) {
                break;
            }
            At(i) = std::move(At(j));
            i = j;
        }
        return i;
    }

    std::size_t SinkTwoLevels(const value_type& key, std::size_t n, std::size_t& hole)
    {
        // Trivially copyable keys are copied into registers; others, such as
        // pairs, are read in place: a pair's copy loads 16 bytes at once
        // where its assignment stored 8 and 4, and waits for them (store
        // forwarding fails).
        using Ahead = typename std::conditional<std::is_trivially_copyable<value_type>::value,
                                                const value_type, const value_type&>::type;
        std::size_t i = 0;
        const Report report(i, hole);
        // The cache is asked ahead only for a heap larger than a core's L1
        // cache (32 KiB on most): a smaller one is there already, and the
        // requests would only take the sink's instructions.
        const std::size_t ahead = n * sizeof(value_type) > 32768 ? n : 0;
        // While the hole has all four grandchildren, 4i+3 to 4i+6.
        while (4 * i + 6 < n) {
            // The next step reads among 8i+7 to 8i+14, the one after among
            // 16i+15 to 16i+30; only indices of the heap.
            if (8 * i + 14 < ahead) {
                Prefetch(8 * i + 7, 8 * i + 14);
            }
            if (16 * i + 30 < ahead) {
                Prefetch(16 * i + 15, 16 * i + 30);
            }
            const std::size_t ch = 2 * i + 1;
            Ahead left = At(ch);
            Ahead right = At(ch + 1);
            Ahead g0 = At(2 * ch + 1);
            Ahead g1 = At(2 * ch + 2);
            Ahead g2 = At(2 * ch + 3);
            Ahead g3 = At(2 * ch + 4);

            const auto go_right = static_cast<std::size_t>(Ordered::Choose(comp, left, right));
            const auto in_left = static_cast<std::size_t>(Ordered::Choose(comp, g0, g1));
            const std::size_t in_right = 2 + static_cast<std::size_t>(Ordered::Choose(comp, g2, g3));
            const std::size_t j = ch + go_right;
            const std::size_t k = 2 * ch + 1 + in_left + ((in_right - in_left) & (std::size_t{0} - go_right));
            if (!Ordered::Test(comp, key, At(j))) {
                return i;
            }
            At(i) = std::move(At(j));
            i = j;
            if (!Ordered::Test(comp, key, At(k))) {
                return i;
            }
            At(i) = std::move(At(k));
            i = k;
        }
        for (std::size_t j = 2 * i + 1; j < n; j = 2 * i + 1) {
            j += static_cast<std::size_t>(j + 1 < n && Ordered::Test(comp, At(j), At(j + 1)));
            if (!Ordered::Test(comp, key, At(j))) {
                break;
            }
            At(i) = std::move(At(j));
            i = j;
        }
        return i;
    }

    // Every cache line of indices first to last: both ends, and one a line
    // between them, which keys of more than 4 bytes have.
    void Prefetch(std::size_t first, std::size_t last)
    {
#if defined(__GNUC__) || defined(__clang__)
        constexpr std::size_t line = sizeof(value_type) < 64 ? 64 / sizeof(value_type) : 1;
        for (std::size_t j = first; j < last; j += line) {
            __builtin_prefetch(std::addressof(At(j)));
        }
        __builtin_prefetch(std::addressof(At(last)));
#else
        static_cast<void>(first);
        static_cast<void>(last);
#endif
    }

    // What a sink from `top` had moved before its hole got to `hole`, put
    // back: each key between them goes back down a level, and the hole is at
    // `top` again.
    void Unsink(std::size_t top, std::size_t hole)
    {
        for (; hole != top; hole = (hole - 1) / 2) {
            At(hole) = std::move(At((hole - 1) / 2));
        }
    }
    // The same for a climb from `bottom`: each key goes back up a level.
    void Unclimb(std::size_t bottom, std::size_t hole)
    {
        while (hole != bottom) {
            std::size_t below = bottom;  // the index under the hole, on the way to bottom
            while ((below - 1) / 2 != hole) {
                below = (below - 1) / 2;
            }
            At(hole) = std::move(At(below));
            hole = below;
        }
    }

    // Where the last removal's element came to rest, and whether it was
    // below the same index as the one before it: see Sink.
    std::size_t last_rest = 0;
    bool paths_repeat = false;
};

template <class T, class Container, class Compare,
          class = typename std::enable_if<detail::Swappable<Container>::value &&
                                          detail::Swappable<Compare>::value>::type>
void swap(priority_queue<T, Container, Compare>& a,
          priority_queue<T, Container, Compare>& b) noexcept(noexcept(a.swap(b)))
{
    a.swap(b);
}

// The deduction guides of std's, from C++17 on: each takes only what std
// takes for an iterator, an order, a container or an allocator where it
// names one.
#if defined(__cpp_deduction_guides) && __cpp_deduction_guides >= 201703L
namespace detail {
template <class It>
using IterValue = typename std::iterator_traits<It>::value_type;
template <class A>
using IfNotAllocator = typename std::enable_if<!IsAllocator<A>::value>::type;
template <class A>
using IfAllocator = typename std::enable_if<IsAllocator<A>::value>::type;
}  // namespace detail

template <class Compare, class Container, class = detail::IfNotAllocator<Compare>,
          class = detail::IfNotAllocator<Container>>
priority_queue(Compare, Container) -> priority_queue<typename Container::value_type, Container, Compare>;

template <class InputIt, class Compare = std::less<detail::IterValue<InputIt>>,
          class Container = std::vector<detail::IterValue<InputIt>>, class = detail::IfIterator<InputIt>,
          class = detail::IfNotAllocator<Compare>, class = detail::IfNotAllocator<Container>>
priority_queue(InputIt, InputIt, Compare = Compare(), Container = Container())
    -> priority_queue<detail::IterValue<InputIt>, Container, Compare>;

template <class Compare, class Container, class Alloc, class = detail::IfNotAllocator<Compare>,
          class = detail::IfNotAllocator<Container>, class = detail::IfUsesAllocator<Container, Alloc>>
priority_queue(Compare, Container, Alloc)
    -> priority_queue<typename Container::value_type, Container, Compare>;

template <class InputIt, class Alloc, class = detail::IfIterator<InputIt>, class = detail::IfAllocator<Alloc>>
priority_queue(InputIt, InputIt, Alloc)
    -> priority_queue<detail::IterValue<InputIt>, std::vector<detail::IterValue<InputIt>, Alloc>,
                      std::less<detail::IterValue<InputIt>>>;

template <class InputIt, class Compare, class Alloc, class = detail::IfIterator<InputIt>,
          class = detail::IfNotAllocator<Compare>, class = detail::IfAllocator<Alloc>>
priority_queue(InputIt, InputIt, Compare, Alloc)
    -> priority_queue<detail::IterValue<InputIt>, std::vector<detail::IterValue<InputIt>, Alloc>, Compare>;

template <class InputIt, class Compare, class Container, class Alloc, class = detail::IfIterator<InputIt>,
          class = detail::IfNotAllocator<Compare>, class = detail::IfNotAllocator<Container>,
          class = detail::IfUsesAllocator<Container, Alloc>>
priority_queue(InputIt, InputIt, Compare, Container, Alloc)
    -> priority_queue<typename Container::value_type, Container, Compare>;
#endif

}  // namespace heap

namespace std {
template <class T, class Container, class Compare, class Alloc>
struct uses_allocator<heap::priority_queue<T, Container, Compare>, Alloc>
    : uses_allocator<Container, Alloc>::type {
};
}  // namespace std

#undef HEAP_PRIORITY_QUEUE_NODISCARD
#undef HEAP_PRIORITY_QUEUE_RARELY
