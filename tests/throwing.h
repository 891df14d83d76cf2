// SPDX-License-Identifier: MIT
// Keys whose k-th comparison, or k-th copy or move, throws once: for the tests
// of what an operation cut short by an exception leaves behind. Each key has
// a tag of its own, so that one lost or held twice shows among equal keys.
#pragma once

#include <ostream>
#include <stdexcept>
#include <type_traits>

namespace throwing {

struct Thrown : std::runtime_error {
    Thrown() : std::runtime_error("thrown on purpose") {}
};

enum class Fault { Comparison, Copy };

// The countdown to the one fault armed; nothing throws while it is at zero.
class Faults {
public:
    // The k-th comparison, or copy or move, from now on throws.
    static void Arm(Fault kind, long k)
    {
        Kind() = kind;
        Left() = k;
    }
    static void Disarm() { Left() = 0; }
    static void Count(Fault kind)
    {
        if (Left() > 0 && Kind() == kind && --Left() == 0) {
            throw Thrown();
        }
    }

private:
    static Fault& Kind()
    {
        static Fault kind = Fault::Comparison;
        return kind;
    }
    static long& Left()
    {
        static long left = 0;
        return left;
    }
};

// A key copied and moved alike, each time counted. An assignment that throws
// spoils its target first, as one that gives only the basic guarantee may,
// but never its source: a move that throws is a copy that throws.
struct Key {
    static constexpr int kSpoiled = -1000;
    int value = 0;
    int tag = 0;

    Key() = default;
    Key(int v, int t) : value(v), tag(t) {}
    Key(const Key& other) : value(Counted(other).value), tag(other.tag) {}
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): it throws on purpose
    Key(Key&& other) : Key(static_cast<const Key&>(other)) {}
    Key& operator=(const Key& other)
    {
        Assign(other);
        return *this;
    }
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): it throws on purpose
    Key& operator=(Key&& other)
    {
        Assign(other);
        return *this;
    }
    ~Key() = default;

    friend bool operator<(const Key& a, const Key& b)
    {
        Faults::Count(Fault::Comparison);
        return a.value < b.value;
    }
    friend bool operator==(const Key& a, const Key& b) { return a.value == b.value && a.tag == b.tag; }
    friend std::ostream& operator<<(std::ostream& out, const Key& k)
    {
        return out << k.value << '#' << k.tag;
    }

private:
    static const Key& Counted(const Key& k)
    {
        Faults::Count(Fault::Copy);
        return k;
    }
    void Assign(const Key& other)
    {
        const int v = other.value;
        const int t = other.tag;
        value = kSpoiled;
        tag = kSpoiled;
        Faults::Count(Fault::Copy);
        value = v;
        tag = t;
    }
};

// Trivially copyable and small, so that the headers take their faster loops
// for it; only its comparisons can throw.
struct Cheap {
    int value = 0;
    int tag = 0;

    Cheap() = default;
    Cheap(int v, int t) : value(v), tag(t) {}

    friend bool operator<(const Cheap& a, const Cheap& b)
    {
        Faults::Count(Fault::Comparison);
        return a.value < b.value;
    }
    friend bool operator==(const Cheap& a, const Cheap& b) { return a.value == b.value && a.tag == b.tag; }
    friend std::ostream& operator<<(std::ostream& out, const Cheap& k)
    {
        return out << k.value << '#' << k.tag;
    }
};

// For k = 1, 2, ...: `start`, with nothing armed, then `op` with the k-th
// fault of `kind` armed, and, if it threw, `check`, which may say to stop;
// until `op` gets through. Returns how many times it threw.
template <class Start, class Op, class Check>
long EveryFault(Fault kind, Start start, Op op, Check check)
{
    for (long k = 1;; ++k) {
        start();
        Faults::Arm(kind, k);
        try {
            op();
        } catch (const Thrown&) {
            Faults::Disarm();
            if (check(k)) {
                continue;
            }
            return k;
        }
        Faults::Disarm();
        return k - 1;
    }
}

// Whether a kind of fault can happen to a key type at all.
template <class K>
bool CanThrow(Fault kind)
{
    return kind == Fault::Comparison || !std::is_trivially_copyable<K>::value;
}

}  // namespace throwing
