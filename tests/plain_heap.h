// SPDX-License-Identifier: MIT
// The heap's algorithm written the plain way, one level at a time, as a
// learner first writes it: the reference that the tests and the fuzzer
// hold the header to, slot by slot.
#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

template <class Key>
class PlainHeap {
public:
    std::size_t Size() const { return slots_.size() - 1; }
    const Key& Top() const { return slots_[1]; }
    const Key& At(std::size_t slot) const { return slots_[slot]; }

    void Insert(const Key& x)
    {
        slots_.push_back(x);
        Climb(slots_.size() - 1, x);
    }

    void DeleteMax()
    {
        const Key last = slots_.back();
        slots_.pop_back();
        if (Size() > 0) {
            Sink(1, last);
        }
    }

    // The keys in slots 1 to n as given, then each parent sinks, from the
    // last one back to the root.
    void Build(const std::vector<Key>& keys)
    {
        slots_.resize(1);
        slots_.insert(slots_.end(), keys.begin(), keys.end());
        for (std::size_t i = Size() / 2; i >= 1; --i) {
            const Key x = slots_[i];
            Sink(i, x);
        }
    }

    // False for a slot outside 1 to Size(), changing nothing.
    bool ChangeKey(long slot, const Key& key)
    {
        if (slot < 1 || slot > static_cast<long>(Size())) {
            return false;
        }
        Fix(static_cast<std::size_t>(slot), key);
        return true;
    }

    // False for a slot outside 1 to Size(), leaving `out` alone.
    bool DeleteAt(long slot, Key& out)
    {
        if (slot < 1 || slot > static_cast<long>(Size())) {
            return false;
        }
        const auto i = static_cast<std::size_t>(slot);
        out = slots_[i];
        const Key last = slots_.back();
        slots_.pop_back();
        if (i <= Size()) {
            Fix(i, last);
        }
        return true;
    }

    // Heapsort as written from the heap: build, then remove the largest key
    // n times, each into the slot the heap gives up.
    static std::vector<Key> Sorted(const std::vector<Key>& keys)
    {
        PlainHeap heap;
        heap.Build(keys);
        std::vector<Key> sorted(keys.size());
        for (std::size_t m = keys.size(); m >= 1; --m) {
            sorted[m - 1] = heap.Top();
            heap.DeleteMax();
        }
        return sorted;
    }

    std::string Display() const
    {
        std::ostringstream line;
        line << " [";
        for (std::size_t i = 1; i < slots_.size(); ++i) {
            line << slots_[i] << ',';
        }
        line << " ] \n";
        return line.str();
    }

private:
    // A key put into slot i climbs if its parent is strictly smaller, and
    // otherwise sinks.
    void Fix(std::size_t i, const Key& x)
    {
        if (i > 1 && slots_[i / 2] < x) {
            Climb(i, x);
        } else {
            Sink(i, x);
        }
    }

    void Climb(std::size_t i, const Key& x)
    {
        while (i > 1 && slots_[i / 2] < x) {
            slots_[i] = slots_[i / 2];
            i /= 2;
        }
        slots_[i] = x;
    }

    // The hole is slot i; the larger child, the left of two equal, moves up
    // while it is strictly larger than x.
    void Sink(std::size_t i, const Key& x)
    {
        const std::size_t n = Size();
        std::size_t j = 2 * i;
        while (j <= n) {
            if (j < n && slots_[j] < slots_[j + 1]) {
                ++j;
            }
            if (!(x < slots_[j])) {
                break;
            }
            slots_[i] = slots_[j];
            i = j;
            j *= 2;
        }
        slots_[i] = x;
    }

    std::vector<Key> slots_ = std::vector<Key>(1);  // slot 0 unused
};

// A key ordered by its value alone, and printed with the serial number of
// its insertion too, so that the display tells apart equal keys in swapped
// slots. Over int it is copied into registers; over std::string the heap
// refers to it in place.
template <class Value>
struct Tagged {
    Value value;
    int serial;
    friend bool operator<(const Tagged& a, const Tagged& b) { return a.value < b.value; }
    friend std::ostream& operator<<(std::ostream& out, const Tagged& t)
    {
        return out << t.value << '#' << t.serial;
    }
};
