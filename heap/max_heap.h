// A maximum-first priority queue and its binary-heap implementation.
//
// The heap lives in one array whose root is slot 1, so that the parent of
// slot i is i/2 and its children are 2i and 2i+1. Slot 0 is never used.
// Valid C++11 and later.
#pragma once

#include <cstddef>
#include <iostream>
#include <memory>
#include <new>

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
    // Non-virtual on purpose, so the interface stays a bare virtual table;
    // protected, so that deleting through a MaxPQ* does not compile.
    ~MaxPQ() = default;
};

// Final: with no virtual destructor above it, a class derived from the heap
// could not be safely destroyed through a MaxHeap either.
template <class Type>
class MaxHeap final : public MaxPQ<Type> {
public:
    // new[] without () default-initialises: a large heap commits no memory it
    // has not used. A negative capacity throws std::bad_array_new_length.
    explicit MaxHeap(int capacity)
        : slots(new Element<Type>[SlotCount(capacity)]),
          count(0),
          capacity(capacity)
    {
    }

    // One heap, one slot array: a copy would have to share it or silently duplicate it.
    MaxHeap(const MaxHeap&) = delete;
    MaxHeap& operator=(const MaxHeap&) = delete;
    ~MaxHeap() = default;

    void Insert(const Element<Type>& x) override
    {
        if (count == capacity) {
            HeapFull();
            return;
        }
        // Unsigned indices: i/2 is a shift, and no index can overflow near INT_MAX.
        auto i = static_cast<std::size_t>(++count);
        // Strictly greater: an equal key stays below its parent.
        while (i > 1 && x.key > slots[i / 2].key) {
            slots[i] = slots[i / 2];
            i /= 2;
        }
        slots[i] = x;
    }

    Element<Type>* DeleteMax(Element<Type>& x) override
    {
        if (count == 0) {
            HeapEmpty();
            return nullptr;
        }
        x = slots[1];
        const Element<Type> last = slots[count];
        --count;

        const auto n = static_cast<std::size_t>(count);
        std::size_t i = 1;
        std::size_t j = 2;
        while (j <= n) {
            // Of two equal children the left one, slot j, is taken.
            if (j < n && slots[j].key < slots[j + 1].key) {
                ++j;
            }
            if (last.key >= slots[j].key) {
                break;
            }
            slots[i] = slots[j];
            i = j;
            j *= 2;
        }
        slots[i] = last;
        return &x;
    }

    void display() const
    {
        std::cout << " [";
        for (int i = 1; i <= count; ++i) {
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

    static std::size_t SlotCount(int capacity)
    {
        // The same error new[] gives for a length it cannot take, in every build.
        if (capacity < 0) {
            throw std::bad_array_new_length();
        }
        // Counted in size_t: capacity + 1 would overflow int at INT_MAX.
        return static_cast<std::size_t>(capacity) + 1;
    }

    std::unique_ptr<Element<Type>[]> slots;
    int count;
    int capacity;
};
