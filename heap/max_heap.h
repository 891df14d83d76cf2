// SPDX-License-Identifier: MIT
// A maximum-first priority queue and its binary-heap implementation.
//
// The heap lives in one array whose root is slot 1, so that the parent of
// slot i is i/2 and its children are 2i and 2i+1. Slot 0 is never used.
// Every parent's key is at least as large as its children's, so the largest
// key is always in slot 1. Keys are compared with < alone. Valid C++11 and later.
//
// Should a comparison or a copy of a key throw, no key is lost and none is
// held twice, and the heap is a heap: Insert, DeleteMax and DeleteAt leave it
// as it was (and DeleteMax's and DeleteAt's x may hold the key they took);
// ChangeKey places the new key all the same, and Build leaves the heap empty,
// having overwritten the old keys before it compares. HeapSort, should a
// comparison throw, leaves every key in the array once, in no particular
// order. Undo, below, says how.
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
          capacity(max_count)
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
        // Should a comparison or a copy throw, undo moves the keys back up and count back down.
        Undo undo(*this, i);
        // Strictly smaller: an equal key stays below its parent.
        while (i > 1 && slots[i / 2].key < x.key) {
            slots[i] = slots[i / 2];
            i /= 2;
        }
        slots[i] = x;
        undo.Dismiss();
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
        // Should a comparison or a copy throw, undo moves the keys back, x's into slot 1.
        Undo undo(*this, 1, x);
        slots[Sink(last.key)] = last;
        undo.Dismiss();
        return &x;
    }

private:
    // Slot s of a heap whose slot 1 is `first`. HeapSort's array has no slot
    // 0, so no pointer before `first` is ever formed. A sink says, through
    // `where`, which slot its hole is in as it leaves, for an Undo (below).
    class Slots {
    public:
        explicit Slots(Element<Type>* first, std::size_t* hole = nullptr) : one(first), where(hole) {}
        // Written as one + slot - 1, not one[slot - 1], for speed alone: see
        // docs/benchmarks.md.
        Element<Type>& operator[](std::size_t slot) const { return *(one + slot - 1); }

        void SayHole(std::size_t slot) const
        {
            if (where != nullptr) {
                *where = slot;
            }
        }
        std::size_t Hole(std::size_t otherwise) const { return where != nullptr ? *where : otherwise; }
        // Points this view, and its copies from now on, at `cell`; returns where it pointed.
        std::size_t* SayHoleTo(std::size_t* cell)
        {
            std::size_t* const was = where;
            where = cell;
            return was;
        }

    private:
        Element<Type>* one;
        std::size_t* where;
    };

    // The plain algorithm: the hole starts in slot i of a heap of n. While
    // its larger child (the left one of two equal) is strictly larger than
    // `key`, that child moves up into the hole, and the hole moves down to its
    // slot. An equal child stops the key. Returns the slot where `key` comes
    // to rest.
    static std::size_t SinkOneLevel(Slots heap, std::size_t n, const Type& key, std::size_t i)
    {
        // Should a comparison or a copy throw, this tells the caller's undo where the hole is.
        const Report report(heap, i);
        for (std::size_t j = 2 * i; j <= n; j = 2 * i) {
            if (j < n && heap[j].key < heap[j + 1].key) {
                ++j;
            }
            if (!(key < heap[j].key)) {
                break;
            }
            heap[i] = heap[j];
            i = j;
        }
        return i;
    }

public:
    // Replaces the heap's contents with [first, last), in that order in slots
    // 1 to n, then sinks each parent from the last one (n/2) up to the root:
    // below each, both subtrees are heaps already. O(n) moves in all. More
    // elements than the capacity: "Heap Full", and the heap is left as it was.
    template <class ForwardIterator>
    void Build(ForwardIterator first, ForwardIterator last)
    {
        std::size_t n = 0;
        for (ForwardIterator it = first; it != last; ++it) {
            if (n++ == static_cast<std::size_t>(capacity)) {
                HeapFull();
                return;
            }
        }
        // Should a comparison or a copy throw, undo empties the heap: its old keys are overwritten.
        Undo undo(*this);
        std::size_t slot = 1;
        for (; first != last; ++first) {
            slots[slot++] = *first;
        }
        count = static_cast<int>(n);
        BuildSlots(Heap(), n);
        undo.Dismiss();
        removals = Removals();  // these contents have seen no removal
    }

    // Gives the element in `slot` the new key: it climbs if its parent is now
    // strictly smaller, and otherwise sinks. A slot outside 1 to size()
    // changes nothing and returns false.
    bool ChangeKey(int slot, const Type& key)
    {
        if (slot < 1 || slot > count) {
            return false;
        }
        // Should a comparison or a copy throw, the old key may be gone: undo places the new one anyway.
        Replace undo(*this, slot, key);
        Place(static_cast<std::size_t>(slot), Element<Type>{key});
        undo.Dismiss();
        return true;
    }

    // Removes the element in `slot` into `x`. The last element takes its
    // place and climbs or sinks from there. A slot outside 1 to size()
    // returns null and leaves `x` untouched.
    Element<Type>* DeleteAt(int slot, Element<Type>& x)
    {
        if (slot < 1 || slot > count) {
            return nullptr;
        }
        const auto i = static_cast<std::size_t>(slot);
        x = slots[i];
        const Element<Type> last = slots[static_cast<std::size_t>(count)];
        --count;
        // Should a comparison or a copy throw, undo puts x's key back into slot i.
        Undo undo(*this, i, x);
        if (i <= static_cast<std::size_t>(count)) {  // otherwise the last element itself left
            Place(i, last);
        }
        undo.Dismiss();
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
    // is good until the next call that changes the heap.
    const Element<Type>* top() const { return count == 0 ? nullptr : &slots[1]; }

private:
    template <class Key>
    friend void HeapSort(Element<Key>* first, Element<Key>* last);

    // What the header asks of a key type, said where it is first used.
    template <class Key>
    static auto Compares(int) -> decltype(static_cast<void>(static_cast<bool>(std::declval<const Key&>() <
                                                                              std::declval<const Key&>())),
                                          std::true_type());
    template <class Key>
    static std::false_type Compares(...);
    static_assert(
        std::is_default_constructible<Type>::value,
        "the heap's key type needs a default constructor: the slots are made before any key is put in them");
    static_assert(std::is_copy_constructible<Type>::value && std::is_copy_assignable<Type>::value,
                  "the heap's key type must be copyable: keys are copied from slot to slot");
    static_assert(decltype(Compares<Type>(0))::value,
                  "the heap's key type needs operator<, giving a bool: keys are compared with < alone");

    void HeapFull() const { std::cout << "Heap Full"; }
    void HeapEmpty() const { std::cout << "Heap Empty\n"; }

    Slots Heap() { return Slots(&slots[1], &sink_hole); }

    // Puts `x` into the hole in slot i: it climbs as Insert's key does if its
    // parent is strictly smaller, and otherwise sinks as DeleteMax's does.
    void Place(std::size_t i, const Element<Type>& x)
    {
        // Should a comparison or a copy throw, undo moves the keys back and the hole back to slot i.
        Undo undo(Heap(), i);
        if (i > 1 && slots[i / 2].key < x.key) {
            do {
                slots[i] = slots[i / 2];
                i /= 2;
            } while (i > 1 && slots[i / 2].key < x.key);
        } else {
            i = SinkFrom(Heap(), static_cast<std::size_t>(count), x.key, i);
        }
        slots[i] = x;
        undo.Dismiss();
    }

    // The build that MaxHeap::Build and HeapSort share: each parent, from the
    // last one up to the root, sinks into the heaps below it.
    static void BuildSlots(Slots heap, std::size_t n)
    {
        for (std::size_t i = n / 2; i >= 1; --i) {
            const Element<Type> x = heap[i];
            // Should a comparison or a copy throw, undo moves the keys back, x into slot i.
            Undo undo(heap, i, x);
            heap[SinkFrom(heap, n, x.key, i)] = x;
            undo.Dismiss();
        }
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
    std::size_t sink_hole = 0;  // where a sink through Heap() says its hole is, for an Undo

    // ---- Faster removal for keys cheap to copy --------------------------
    //
    // Everything below leaves every key in the slot SinkOneLevel would; it
    // differs only in speed. docs/benchmarks.md has the measurements.

    // Small and trivially copyable, like int: keys read ahead fit in registers.
    // Other keys always take the plain loop, which copies one a level.
    static constexpr bool kCheapToCopy = std::is_trivially_copyable<Type>::value && sizeof(Type) <= 16;
    using Ahead = typename std::conditional<kCheapToCopy, const Type, const Type&>::type;

    // DeleteMax's sink, from the root.
    std::size_t Sink(const Type& key)
    {
        if (!kCheapToCopy) {
            return SinkOneLevel(Heap(), static_cast<std::size_t>(count), key, 1);
        }
        return removals.Sink(Heap(), static_cast<std::size_t>(count), key);
    }

    // A sink from any slot: Build, ChangeKey and DeleteAt, whose paths do not
    // repeat the way a run of removals' do.
    static std::size_t SinkFrom(Slots heap, std::size_t n, const Type& key, std::size_t i)
    {
        return kCheapToCopy ? SinkTwoLevels(heap, n, key, i) : SinkOneLevel(heap, n, key, i);
    }

    // Chooses a loop for each removal from the root. Whether the plain loop
    // or the two-level one is faster depends on whether the branch predictor
    // can guess the path, and the slot where a removal's key came to rest
    // spells its path (slot s/2 is the one above s). When the last two came
    // to rest below the same slot, their paths differ in one step at most,
    // the next one likely follows them, and the plain loop's branches are
    // guessed; otherwise the two-level loop, which does not branch on keys,
    // beats a predictor that guesses wrong.
    class Removals {
    public:
        std::size_t Sink(Slots heap, std::size_t n, const Type& key)
        {
            if (!kCheapToCopy) {
                return SinkOneLevel(heap, n, key, 1);
            }
            const std::size_t rest =
                paths_repeat ? SinkOneLevel(heap, n, key, 1) : SinkTwoLevels(heap, n, key, 1);
            paths_repeat = rest / 2 == last_rest / 2;
            last_rest = rest;
            return rest;
        }

    private:
        std::size_t last_rest = 0;
        bool paths_repeat = false;
    };
    Removals removals;

    // The plain loop, two levels a step while the hole has all four
    // grandchildren.
    static std::size_t SinkTwoLevels(Slots heap, std::size_t n, const Type& key, std::size_t i)
    {
        // As SinkOneLevel's. A step that returns j leaves it saying i: a key
        // cheap to copy is trivially copied, so nothing can throw after it.
        const Report report(heap, i);
        while (4 * i + 3 <= n) {
            // Whichever way this step goes, the next one reads keys among slots
            // 8i to 8i+7 and 16i to 16i+15: ask for them now, or a heap larger
            // than the core's caches waits for them one step at a time. Only
            // slots in the heap: past it lies memory that is not the heap's.
            if (8 * i + 7 <= n) {
                Prefetch(heap, 8 * i);
                Prefetch(heap, 8 * i + 7);
            }
            if (16 * i + 15 <= n) {
                Prefetch(heap, 16 * i);
                Prefetch(heap, 16 * i + 15);
            }
            // All six keys are read before either choice is known, so that a
            // step waits on memory once rather than twice.
            const std::size_t c = 2 * i;
            Ahead left = heap[c].key;
            Ahead right = heap[c + 1].key;
            Ahead g0 = heap[2 * c].key;
            Ahead g1 = heap[2 * c + 1].key;
            Ahead g2 = heap[2 * c + 2].key;
            Ahead g3 = heap[2 * c + 3].key;

            // Each choice without a branch, which keys in no order would
            // mispredict: in_left is where the larger of the left child's
            // two stands among the four (0 or 1), in_right the same under
            // the right child (2 or 3), and the mask 0 - go_right, all ones
            // when the right child won, picks one of them.
            const auto go_right = static_cast<std::size_t>(left < right);
            const auto in_left = static_cast<std::size_t>(g0 < g1);
            const std::size_t in_right = 2 + static_cast<std::size_t>(g2 < g3);
            const std::size_t j = c + go_right;
            const std::size_t k = 2 * c + in_left + ((in_right - in_left) & (std::size_t{0} - go_right));
            if (!(key < heap[j].key)) {
                return i;
            }
            heap[i] = heap[j];
            if (!(key < heap[k].key)) {
                return j;
            }
            heap[j] = heap[k];
            i = k;
        }
        // The last level or two, one at a time; a lone child has no sibling to beat.
        for (std::size_t j = 2 * i; j <= n; j = 2 * i) {
            j += static_cast<std::size_t>(j < n && heap[j].key < heap[j + 1].key);
            if (!(key < heap[j].key)) {
                break;
            }
            heap[i] = heap[j];
            i = j;
        }
        return i;
    }

    // A hint to start loading a slot's cache line. Where the compiler has no
    // such builtin it does nothing: the result is the same either way.
    static void Prefetch(Slots heap, std::size_t slot)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&heap[slot]);
#else
        static_cast<void>(heap);
        static_cast<void>(slot);
#endif
    }

    // ---- Should a comparison or a copy throw ------------------------------
    //
    // An operation moves keys one level at a time along one path of the
    // tree, into the hole that the key it places, held aside, leaves. Should
    // a comparison or a copy throw part-way, the operation's Undo, made where
    // the moves begin, runs as the exception leaves: each key on the path
    // between the slot the hole started from and the slot it had reached
    // goes back one level, to where it was, and what the operation had
    // taken out goes back in. A climb's hole is its own index; a sink says
    // where its hole is as it leaves (Report). Once done, the operation
    // dismisses its Undo: unless something threw, none of this runs, and it
    // copies no key. Should a copy throw again while Undo copies, it stops
    // there, since an exception must not leave a destructor, and the heap
    // may then hold a key twice.

    // Whether a comparison or a copy of a key can throw at all. Where neither
    // can (int), nothing of the undo is kept: not even where a sink's hole is.
    template <class Key>
    static auto NothrowLess(int)
        -> std::integral_constant<bool, noexcept(std::declval<const Key&>() < std::declval<const Key&>())>;
    template <class Key>
    static std::false_type NothrowLess(...);
    static constexpr bool kMayThrow = !decltype(NothrowLess<Type>(0))::value ||
                                      !std::is_nothrow_copy_constructible<Element<Type>>::value ||
                                      !std::is_nothrow_copy_assignable<Element<Type>>::value;

    // Puts back what a climb or a sink from `start` had moved before its hole
    // got to `hole`: each key between them goes back one level, and the hole
    // is at `start` again. A hole above `start` is a climb's, whose keys had
    // moved down; one below it, a sink's, whose keys had moved up.
    static void MoveBack(Slots heap, std::size_t start, std::size_t hole)
    {
        while (hole < start) {
            std::size_t below = start;  // the slot under the hole, on the way to start
            while (below / 2 != hole) {
                below /= 2;
            }
            heap[hole] = heap[below];
            hole = below;
        }
        for (; hole > start; hole /= 2) {
            heap[hole] = heap[hole / 2];
        }
    }

    class Undo {
    public:
        // Insert's climb from the new slot i: count goes back down too.
        Undo(MaxHeap& heap, const std::size_t& i) : Undo(heap.Heap(), i, &i, nullptr)
        {
            owner = &heap;
            count_back = heap.count - 1;
        }
        // DeleteMax's and DeleteAt's sink from `slot`: x, which left it, goes
        // back in, and count back up.
        Undo(MaxHeap& heap, std::size_t slot, const Element<Type>& x) : Undo(heap.Heap(), slot, nullptr, &x)
        {
            owner = &heap;
            count_back = heap.count + 1;
        }
        // Build's: the old keys are overwritten by then, and the heap is left empty.
        explicit Undo(MaxHeap& heap) : Undo(heap.Heap(), 1, nullptr, nullptr) { owner = &heap; }
        // Place's climb or sink from slot i: the hole goes back to i, for its caller.
        Undo(Slots heap, const std::size_t& i) : Undo(heap, i, &i, nullptr) {}
        // BuildSlots' and HeapSort's sink from `slot`, which says its hole to
        // this Undo through `heap` while it lives: x, which left the slot, goes
        // back in.
        Undo(Slots& heap, std::size_t slot, const Element<Type>& x) : Undo(heap, slot, nullptr, &x, &hole)
        {
            if (kMayThrow) {
                caller = &heap;
                caller_had = heap.SayHoleTo(&hole);
            }
        }
        Undo(const Undo&) = delete;
        Undo& operator=(const Undo&) = delete;
        ~Undo()
        {
            if (caller != nullptr) {
                caller->SayHoleTo(caller_had);
            }
            if (!kMayThrow || !armed) {
                return;
            }
            try {
                MoveBack(view, start, climb != nullptr && *climb < start ? *climb : view.Hole(start));
                view.SayHole(start);
                if (refill != nullptr) {
                    view[start] = *refill;
                }
                if (owner != nullptr) {
                    owner->count = count_back;
                }
            } catch (...) {  // one exception is already on its way out
            }
        }
        void Dismiss() { armed = false; }

    private:
        Undo(Slots heap, std::size_t slot, const std::size_t* i, const Element<Type>* x,
             std::size_t* cell = nullptr)
            : view(heap),
              start(slot),
              climb(i),
              refill(x)
        {
            if (kMayThrow && cell != nullptr) {
                view.SayHoleTo(cell);
            }
            if (kMayThrow) {
                view.SayHole(start);
            }
        }

        Slots view;
        std::size_t start;
        const std::size_t* climb;     // a climb's index, which is its hole
        const Element<Type>* refill;  // what goes back into `start`
        MaxHeap* owner = nullptr;     // whose count goes back to count_back
        int count_back = 0;
        std::size_t hole = 0;     // where a sink says its hole is, if the heap has no place for it
        Slots* caller = nullptr;  // the view pointed at `hole`, and where it pointed before
        std::size_t* caller_had = nullptr;
        bool armed = true;
    };

    // ChangeKey's: once a key has moved into the slot its old key is gone, so
    // the new key is placed all the same. Should that throw too, Place's own
    // Undo puts back its moves, and the new key is left in the slot.
    class Replace {
    public:
        Replace(MaxHeap& heap, int slot, const Type& key)
            : owner(heap),
              at(static_cast<std::size_t>(slot)),
              new_key(key)
        {
        }
        Replace(const Replace&) = delete;
        Replace& operator=(const Replace&) = delete;
        ~Replace()
        {
            if (!armed) {
                return;
            }
            try {
                owner.Place(at, Element<Type>{new_key});
            } catch (...) {
                try {
                    owner.slots[at] = Element<Type>{new_key};
                } catch (...) {  // one exception is already on its way out
                }
            }
        }
        void Dismiss() { armed = false; }

    private:
        MaxHeap& owner;
        std::size_t at;
        const Type& new_key;
        bool armed = true;
    };

    // Says, as a sink leaves, by a return or by an exception, which slot its
    // hole is in: the caller's Undo moves the keys back from there.
    class Report {
    public:
        Report(Slots heap, const std::size_t& i) : view(heap), hole(i) {}
        Report(const Report&) = delete;
        Report& operator=(const Report&) = delete;
        ~Report()
        {
            if (kMayThrow) {
                view.SayHole(hole);
            }
        }

    private:
        Slots view;
        const std::size_t& hole;
    };
};

// Sorts [first, last) by key, ascending, in place and with no allocation:
// `first` is slot 1 of a heap of them all. The heap is built as Build builds
// it; then each round is DeleteMax's own moves, and the largest key goes to
// the slot the shrunk heap gives up, at its end.
template <class Type>
void HeapSort(Element<Type>* first, Element<Type>* last)
{
    using Heap = MaxHeap<Type>;
    const auto n = static_cast<std::size_t>(last - first);
    typename Heap::Slots heap(first);
    Heap::BuildSlots(heap, n);
    typename Heap::Removals removals;
    for (std::size_t m = n; m > 1; --m) {
        const Element<Type> x = heap[1];
        const Element<Type> end = heap[m];
        // Should a comparison or a copy throw, undo moves the keys back, x into slot 1.
        typename Heap::Undo undo(heap, 1, x);
        heap[removals.Sink(heap, m - 1, end.key)] = end;
        undo.Dismiss();
        heap[m] = x;
    }
}
