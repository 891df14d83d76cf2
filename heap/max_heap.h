// SPDX-License-Identifier: MIT
// A maximum-first priority queue and its binary-heap implementation.
//
// The heap lives in one array whose root is slot 1, so that the parent of
// slot i is i/2 and its children are 2i and 2i+1. Slot 0 is never used.
// Every parent's key is at least as large as its children's, so the largest
// key is always in slot 1. Keys are compared with < alone. Valid C++11 and later.
#pragma once

#include <cstddef>
#include <iostream>
#include <memory>
#include <new>
#include <type_traits>

template <class Type>
struct Element {
    Type key;
};

template <class Type>
class MaxPQ {
public:
    virtual void Insert(const Element<Type>& x) = 0;
    virtual Element<Type>* DeleteMax(Element<Type>& x) = 0;

protected:
    // Protected and non-virtual: a heap is used through a MaxPQ&, but deleting
    // it through a MaxPQ* does not compile.
    ~MaxPQ() = default;
};

// Final: with no virtual destructor above it, a class derived from the heap
// could not be safely destroyed through a MaxHeap either.
template <class Type>
class MaxHeap final : public MaxPQ<Type> {
public:
    // new[] without () default-initialises: a large heap commits no memory it
    // has not used. A negative capacity throws std::bad_array_new_length.
    explicit MaxHeap(int max_count)
        : slots(new Element<Type>[SlotCount(max_count)]),
          count(0),
          capacity(max_count),
          last_rest(0),
          paths_repeat(false)
    {
    }

    // One heap, one slot array: a copy would have to share it or silently duplicate it.
    MaxHeap(const MaxHeap&) = delete;
    MaxHeap& operator=(const MaxHeap&) = delete;
    ~MaxHeap() = default;

    // The new key starts in the first free slot and climbs: while its parent
    // is strictly smaller, the parent moves down into the key's slot. Keys
    // move into the free slot instead of being swapped, one copy a level.
    void Insert(const Element<Type>& x) override
    {
        if (count == capacity) {
            HeapFull();
            return;
        }
        // Unsigned indices: i/2 is a shift, and no index can overflow near INT_MAX.
        auto i = static_cast<std::size_t>(++count);
        // Strictly smaller: an equal key stays below its parent.
        while (i > 1 && slots[i / 2].key < x.key) {
            slots[i] = slots[i / 2];
            i /= 2;
        }
        slots[i] = x;
    }

    // The largest element leaves slot 1, which becomes a hole. The last
    // element must move as well, since the shrunk heap no longer has its
    // slot: it is placed again from the root down, where it fits.
    Element<Type>* DeleteMax(Element<Type>& x) override
    {
        if (count == 0) {
            HeapEmpty();
            return nullptr;
        }
        x = slots[1];
        const Element<Type> last = slots[static_cast<std::size_t>(count)];
        --count;
        slots[Sink(last.key)] = last;
        return &x;
    }

    void display() const
    {
        std::cout << " [";
        const auto n = static_cast<std::size_t>(count);
        for (std::size_t i = 1; i <= n; ++i) {
            std::cout << slots[i].key << ',';
        }
        std::cout << " ] \n";
    }

    // Ask before you call: these let a caller avoid "Heap Full" and "Heap Empty".
    int size() const { return count; }
    bool empty() const { return count == 0; }
    bool full() const { return count == capacity; }
    // The largest element, left in place; null on an empty heap. The pointer
    // is good until the next Insert or DeleteMax.
    const Element<Type>* top() const { return count == 0 ? nullptr : &slots[1]; }

private:
    void HeapFull() const { std::cout << "Heap Full"; }
    void HeapEmpty() const { std::cout << "Heap Empty\n"; }

    // The slot where `key` comes to rest, the hole starting in slot 1.
    //
    // Both loops below do the same thing and leave every key in the same
    // slot; they differ only in speed. Which one is faster depends on whether
    // the processor's branch predictor can guess the path, and the slot where
    // a removal's key came to rest spells its path from the root (slot s/2 is
    // the one above s). When the last two removals came to rest below the same
    // slot, their paths differ in one step at most, the next one likely follows
    // them, and the plain loop's branches are guessed; otherwise the two-level
    // loop, which chooses without branching, beats a predictor that guesses wrong.
    //
    // Keys that are not cheap to copy always take the plain loop: the faster
    // one pays off only when keys can be read ahead into registers.
    std::size_t Sink(const Type& key)
    {
        if (!kCheapToCopy) {
            return SinkOneLevel(key);
        }
        const std::size_t rest = paths_repeat ? SinkOneLevel(key) : SinkTwoLevels(key);
        paths_repeat = rest / 2 == last_rest / 2;
        last_rest = rest;
        return rest;
    }

    // The plain algorithm: while the hole's larger child (the left one of two
    // equal) is strictly larger than `key`, that child moves up into the hole,
    // and the hole moves down to its slot. An equal child stops the key.
    std::size_t SinkOneLevel(const Type& key)
    {
        const auto n = static_cast<std::size_t>(count);
        std::size_t i = 1;
        for (std::size_t j = 2; j <= n; j = 2 * i) {
            if (j < n && slots[j].key < slots[j + 1].key) {
                ++j;
            }
            if (!(key < slots[j].key)) {
                break;
            }
            slots[i] = slots[j];
            i = j;
        }
        return i;
    }

    // Small and trivially copyable, like int: keys read ahead fit in registers.
    static constexpr bool kCheapToCopy = std::is_trivially_copyable<Type>::value && sizeof(Type) <= 16;
    using Ahead = typename std::conditional<kCheapToCopy, const Type, const Type&>::type;

    // The same, two levels a step while the hole has all four grandchildren.
    // Their keys are read with the children's, before either choice is known,
    // so that a step waits on memory once rather than twice; and each choice
    // is made without a branch, which keys in no order would mispredict.
    std::size_t SinkTwoLevels(const Type& key)
    {
        const auto n = static_cast<std::size_t>(count);
        std::size_t i = 1;
        while (4 * i + 3 <= n) {
            // Whichever way this step goes, the next one reads keys among slots
            // 8i to 8i+7 and 16i to 16i+15: ask for them now, or a heap larger
            // than the core's caches waits for them one step at a time. Only
            // slots in the heap: past the array lies memory that is not the
            // heap's, or none at all.
            if (8 * i + 7 <= n) {
                Prefetch(8 * i);
                Prefetch(8 * i + 7);
            }
            if (16 * i + 15 <= n) {
                Prefetch(16 * i);
                Prefetch(16 * i + 15);
            }
            const std::size_t c = 2 * i;
            Ahead left = slots[c].key;
            Ahead right = slots[c + 1].key;
            Ahead g0 = slots[2 * c].key;
            Ahead g1 = slots[2 * c + 1].key;
            Ahead g2 = slots[2 * c + 2].key;
            Ahead g3 = slots[2 * c + 3].key;

            // Both pairs of grandchildren are compared now, before the first
            // choice is known: in_left is where the larger of the left child's
            // two stands among the four (0 or 1), in_right the same under the
            // right child (2 or 3), and 0 - go_right, all ones when the right
            // child won, picks one without a branch. Written as a choice
            // between keys (go_right ? g2 : g0), it became a branch in one
            // compiler's code and a second load in another's, each a wait the
            // step was meant to avoid; a test reads both compilers' code.
            const auto go_right = static_cast<std::size_t>(left < right);
            const auto in_left = static_cast<std::size_t>(g0 < g1);
            const std::size_t in_right = 2 + static_cast<std::size_t>(g2 < g3);
            const std::size_t j = c + go_right;
            const std::size_t k = 2 * c + in_left + ((in_right - in_left) & (std::size_t{0} - go_right));
            if (!(key < slots[j].key)) {
                return i;
            }
            slots[i] = slots[j];
            if (!(key < slots[k].key)) {
                return j;
            }
            slots[j] = slots[k];
            i = k;
        }
        // The last level or two, one at a time; a lone child has no sibling to beat.
        for (std::size_t j = 2 * i; j <= n; j = 2 * i) {
            j += static_cast<std::size_t>(j < n && slots[j].key < slots[j + 1].key);
            if (!(key < slots[j].key)) {
                break;
            }
            slots[i] = slots[j];
            i = j;
        }
        return i;
    }

    // A hint to start loading a slot's cache line. Where the compiler has no
    // such builtin it does nothing: the result is the same either way.
    void Prefetch(std::size_t slot) const
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&slots[slot]);
#else
        static_cast<void>(slot);
#endif
    }

    static std::size_t SlotCount(int max_count)
    {
        // The same error new[] gives for a length it cannot take, in every build.
        if (max_count < 0) {
            throw std::bad_array_new_length();
        }
        // Counted in size_t: max_count + 1 would overflow int at INT_MAX.
        return static_cast<std::size_t>(max_count) + 1;
    }

    std::unique_ptr<Element<Type>[]> slots;
    int count;
    int capacity;
    // Where the last removal's key came to rest, and whether it was where the
    // one before it came to rest: see Sink.
    std::size_t last_rest;
    bool paths_repeat;
};
