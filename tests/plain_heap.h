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

    void Insert(const Key& x)
    {
        slots_.push_back(x);
        std::size_t i = slots_.size() - 1;
        while (i > 1 && slots_[i / 2] < x) {
            slots_[i] = slots_[i / 2];
            i /= 2;
        }
        slots_[i] = x;
    }

    void DeleteMax()
    {
        const Key last = slots_.back();
        slots_.pop_back();
        const std::size_t n = slots_.size() - 1;
        std::size_t i = 1;
        std::size_t j = 2;
        while (j <= n) {
            if (j < n && slots_[j] < slots_[j + 1]) {
                ++j;
            }
            if (!(last < slots_[j])) {
                break;
            }
            slots_[i] = slots_[j];
            i = j;
            j *= 2;
        }
        if (i <= n) {
            slots_[i] = last;
        }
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
