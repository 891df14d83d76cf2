// SPDX-License-Identifier: MIT
// heap::priority_queue: std::priority_queue's interface on the sink of
// max_heap.h's MaxHeap, for code that wants that speed without rewriting its
// call sites. It grows as its container does and writes nothing.
//
// The layout is std's: the root is index 0 and the children of i are 2i+1
// and 2i+2. The top is the largest element under Compare, as in std. The
// sink is a copy of MaxHeap's, adapted to that layout and to the comparator,
// rather than a call into it: MaxHeap stays one file to copy, and a test holds
// the two to the same moves. Valid C++11 and later.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace heap {

namespace detail {

// The orders the faster sink is used with: comparisons that cost nothing and
// do nothing but compare, so reading keys ahead and comparing more of them
// than the plain loop does is only a gain.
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

// Whether swapping two A and swapping two B cannot throw, swap looked up as
// a call to swap after `using std::swap` looks it up.
using std::swap;
template <class A, class B>
struct NothrowSwappable {
    static constexpr bool value = noexcept(swap(std::declval<A&>(), std::declval<A&>()))&& noexcept(
        swap(std::declval<B&>(), std::declval<B&>()));
};

}  // namespace detail

template <class T, class Container = std::vector<T>,
          class Compare = std::less<typename Container::value_type>>
class priority_queue {
public:
    using container_type = Container;
    using value_compare = Compare;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;

    priority_queue() : priority_queue(Compare(), Container()) {}
    explicit priority_queue(const Compare& compare) : priority_queue(compare, Container()) {}
    priority_queue(const Compare& compare, const Container& container) : c(container), comp(compare)
    {
        MakeHeap();
    }
    priority_queue(const Compare& compare, Container&& container) : c(std::move(container)), comp(compare)
    {
        MakeHeap();
    }

    // The range goes after what the container already holds, and the whole
    // is made a heap at once, in linear time.
    template <class InputIt>
    priority_queue(InputIt first, InputIt last, const Compare& compare = Compare())
        : priority_queue(first, last, compare, Container())
    {
    }
    template <class InputIt>
    priority_queue(InputIt first, InputIt last, const Compare& compare, const Container& container)
        : priority_queue(first, last, compare, Container(container))
    {
    }
    template <class InputIt>
    priority_queue(InputIt first, InputIt last, const Compare& compare, Container&& container)
        : c(std::move(container)),
          comp(compare)
    {
        c.insert(c.end(), first, last);
        MakeHeap();
    }

    // Allocator-extended, for a queue held in a container that passes its
    // allocator on (std::scoped_allocator_adaptor, pmr).
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    explicit priority_queue(const Alloc& alloc) : c(alloc),
                                                  comp()
    {
    }
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    priority_queue(const Compare& compare, const Alloc& alloc) : c(alloc),
                                                                 comp(compare)
    {
    }
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    priority_queue(const Compare& compare, const Container& container, const Alloc& alloc)
        : c(container, alloc),
          comp(compare)
    {
        MakeHeap();
    }
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    priority_queue(const Compare& compare, Container&& container, const Alloc& alloc)
        : c(std::move(container), alloc),
          comp(compare)
    {
        MakeHeap();
    }
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    priority_queue(const priority_queue& other, const Alloc& alloc)
        : c(other.c, alloc),
          comp(other.comp),
          last_rest(other.last_rest),
          paths_repeat(other.paths_repeat)
    {
    }
    template <class Alloc,
              class = typename std::enable_if<std::uses_allocator<Container, Alloc>::value>::type>
    priority_queue(priority_queue&& other, const Alloc& alloc)
        : c(std::move(other.c), alloc),
          comp(std::move(other.comp)),
          last_rest(other.last_rest),
          paths_repeat(other.paths_repeat)
    {
    }

    bool empty() const { return c.empty(); }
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

    // The top leaves index 0, which becomes a hole; the last element, whose
    // index the shrunk queue no longer has, is placed again from the root
    // down. The queue must not be empty.
    void pop()
    {
        value_type last = std::move(c.back());
        c.pop_back();
        if (!c.empty()) {
            c.begin()[static_cast<Difference>(Sink(last))] = std::move(last);
        }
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

    void MakeHeap() { std::make_heap(c.begin(), c.end(), comp); }

    value_type& At(std::size_t i) { return c.begin()[static_cast<Difference>(i)]; }

    // The new element climbs from the last index: while its parent is
    // strictly smaller, the parent moves down into its place. An equal
    // element stays below its parent, as in MaxHeap's Insert.
    void Climb()
    {
        std::size_t i = c.size() - 1;
        if (i == 0 || !comp(At((i - 1) / 2), At(i))) {
            return;
        }
        value_type value = std::move(At(i));
        do {
            At(i) = std::move(At((i - 1) / 2));
            i = (i - 1) / 2;
        } while (i > 0 && comp(At((i - 1) / 2), value));
        At(i) = std::move(value);
    }

    // Everything below is MaxHeap's faster removal (max_heap.h says why
    // there are two loops and how the chooser picks one), on indices shifted
    // by one: MaxHeap's slot s is index s-1 here, so its slot 1 is index 0,
    // and "key < x" is comp(key, x).
    //
    // Where keys are not cheap to copy, or the order is not one known to be
    // cheap and free of effects, the plain loop alone.
    static constexpr bool kFast = std::is_trivially_copyable<value_type>::value && sizeof(value_type) <= 16 &&
                                  detail::IsPlainOrder<Compare, value_type>::value;

    std::size_t Sink(const value_type& key)
    {
        if (!kFast) {
            return SinkOneLevel(key);
        }
        const std::size_t rest = paths_repeat ? SinkOneLevel(key) : SinkTwoLevels(key);
        // MaxHeap's rest / 2 == last_rest / 2, on its slot numbers.
        paths_repeat = (rest + 1) / 2 == (last_rest + 1) / 2;
        last_rest = rest;
        return rest;
    }

    std::size_t SinkOneLevel(const value_type& key)
    {
        const std::size_t n = c.size();
        std::size_t i = 0;
        for (std::size_t j = 1; j < n; j = 2 * i + 1) {
            if (j + 1 < n && comp(At(j), At(j + 1))) {
                ++j;
            }
            if (!comp(key, At(j))) {
                break;
            }
            At(i) = std::move(At(j));
            i = j;
        }
        return i;
    }

    using Ahead = typename std::conditional<kFast, const value_type, const value_type&>::type;

    std::size_t SinkTwoLevels(const value_type& key)
    {
        const std::size_t n = c.size();
        std::size_t i = 0;
        // While the hole has all four grandchildren, 4i+3 to 4i+6.
        while (4 * i + 6 < n) {
            // The next step reads among 8i+7 to 8i+14, the one after among
            // 16i+15 to 16i+30; only indices inside the container.
            if (8 * i + 14 < n) {
                Prefetch(8 * i + 7);
                Prefetch(8 * i + 14);
            }
            if (16 * i + 30 < n) {
                Prefetch(16 * i + 15);
                Prefetch(16 * i + 30);
            }
            const std::size_t ch = 2 * i + 1;
            Ahead left = At(ch);
            Ahead right = At(ch + 1);
            Ahead g0 = At(2 * ch + 1);
            Ahead g1 = At(2 * ch + 2);
            Ahead g2 = At(2 * ch + 3);
            Ahead g3 = At(2 * ch + 4);

            const auto go_right = static_cast<std::size_t>(comp(left, right));
            const auto in_left = static_cast<std::size_t>(comp(g0, g1));
            const std::size_t in_right = 2 + static_cast<std::size_t>(comp(g2, g3));
            const std::size_t j = ch + go_right;
            const std::size_t k = 2 * ch + 1 + in_left + ((in_right - in_left) & (std::size_t{0} - go_right));
            if (!comp(key, At(j))) {
                return i;
            }
            At(i) = std::move(At(j));
            if (!comp(key, At(k))) {
                return j;
            }
            At(j) = std::move(At(k));
            i = k;
        }
        for (std::size_t j = 2 * i + 1; j < n; j = 2 * i + 1) {
            j += static_cast<std::size_t>(j + 1 < n && comp(At(j), At(j + 1)));
            if (!comp(key, At(j))) {
                break;
            }
            At(i) = std::move(At(j));
            i = j;
        }
        return i;
    }

    void Prefetch(std::size_t i)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(std::addressof(At(i)));
#else
        static_cast<void>(i);
#endif
    }

    // Where the last removal's element came to rest, and whether it was
    // below the same index as the one before it: see Sink.
    std::size_t last_rest = 0;
    bool paths_repeat = false;
};

template <class T, class Container, class Compare>
void swap(priority_queue<T, Container, Compare>& a,
          priority_queue<T, Container, Compare>& b) noexcept(noexcept(a.swap(b)))
{
    a.swap(b);
}

}  // namespace heap

namespace std {
template <class T, class Container, class Compare, class Alloc>
struct uses_allocator<heap::priority_queue<T, Container, Compare>, Alloc>
    : uses_allocator<Container, Alloc>::type {
};
}  // namespace std
