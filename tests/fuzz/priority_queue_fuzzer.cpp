// SPDX-License-Identifier: MIT
// A libFuzzer target for heap::priority_queue: the input is a script of
// pushes and pops, and after every operation its top, size and emptiness
// must be std::priority_queue's, and its container a heap under its order.
// The script runs on int keys tagged with their insertion's number and on
// ints ordered by greater, which take the faster sink, and on tagged strings,
// which take the path of fewest comparisons.
//
// The script is script.h's; its first byte, 0x00 to 0x7F, starts the queue
// empty, and 0x80 to 0xFF starts it from a range of (byte & 0x7F) * 4 keys.
// Removing from an empty queue does nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "heap/priority_queue.h"
#include "plain_heap.h"  // Tagged
#include "script.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& got, const std::string& wanted)
{
    std::cerr << "mismatch: " << what << "\n got:    " << got << "\n wanted: " << wanted << '\n';
    std::abort();
}

template <class Key>
std::string Text(const Key& key)
{
    std::ostringstream text;
    text << key;
    return text.str();
}

// Each kind of key: how it is made from a script's key and numbered.
struct TaggedInts {
    using Key = Tagged<int>;
    using Compare = std::less<Key>;
    static Key Make(int k, int serial) { return {k, serial}; }
};
struct IntsByGreater {
    using Key = int;
    using Compare = std::greater<int>;
    static Key Make(int k, int /*serial*/) { return k; }
};
struct TaggedStrings {
    using Key = Tagged<std::string>;
    using Compare = std::less<Key>;
    // Digits that sort as the ints do, for keys from -1000 to 1000.
    static Key Make(int k, int serial) { return {std::to_string(k + 100000), serial}; }
};

template <class Kind>
class Script {
public:
    using Key = typename Kind::Key;
    using Compare = typename Kind::Compare;

    explicit Script(int range)
        : start_(Range(range)),
          ours_(start_.begin(), start_.end()),
          theirs_(start_.begin(), start_.end())
    {
    }

    void Insert(int k)
    {
        const Key key = Kind::Make(k, ++serial_);
        ours_.push(key);
        theirs_.push(key);
        Check();
    }

    void Remove()
    {
        if (theirs_.empty()) {
            return;
        }
        ours_.pop();
        theirs_.pop();
        Check();
    }

private:
    // The container, seen as a derived class sees it.
    struct Open : heap::priority_queue<Key, std::vector<Key>, Compare> {
        using heap::priority_queue<Key, std::vector<Key>, Compare>::priority_queue;
        bool IsHeap() const { return std::is_heap(this->c.begin(), this->c.end(), this->comp); }
    };

    std::vector<Key> Range(int n)
    {
        std::vector<Key> keys;
        keys.reserve(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            keys.push_back(Kind::Make((j * 37) % 23, ++serial_));
        }
        return keys;
    }

    void Check()
    {
        if (ours_.size() != theirs_.size() || ours_.empty() != theirs_.empty()) {
            Fail("size or empty", std::to_string(ours_.size()), std::to_string(theirs_.size()));
        }
        // Equal keys may stand in either's place: the top is compared by value.
        if (!theirs_.empty()) {
            const Compare order;
            if (order(ours_.top(), theirs_.top()) || order(theirs_.top(), ours_.top())) {
                Fail("the top", Text(ours_.top()), Text(theirs_.top()));
            }
        }
        if (!ours_.IsHeap()) {
            Fail("the heap order", "broken", "kept");
        }
    }

    int serial_ = 0;
    std::vector<Key> start_;
    Open ours_;
    std::priority_queue<Key, std::vector<Key>, Compare> theirs_;
};

template <class Kind>
void Run(const std::uint8_t* data, std::size_t size)
{
    Script<Kind> script(data[0] < 0x80 ? 0 : (data[0] & 0x7F) * 4);
    Play(data, size, script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Run<TaggedInts>(data, size);
    Run<IntsByGreater>(data, size);
    Run<TaggedStrings>(data, size);
    return 0;
}
