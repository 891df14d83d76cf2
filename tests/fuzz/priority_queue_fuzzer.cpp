// SPDX-License-Identifier: MIT
// A libFuzzer target for heap::priority_queue: the input is a script of
// pushes and pops, and after every operation its top, size and emptiness
// must be std::priority_queue's. A queue that starts empty must also hold
// every key at the index where the plain one-level algorithm puts it (index
// i against its slot i+1). The script runs on int keys tagged with their
// insertion's number, which the faster sink copies as it reads ahead; on
// ints ordered by greater, held to the plain algorithm on the negated keys;
// and on tagged strings, which take the plain loop.
//
// The script is script.h's; its first byte, 0x00 to 0x7F, starts the queue
// empty, and 0x80 to 0xFF starts it from a range of (byte & 0x7F) * 4 keys.
// Removing from an empty queue does nothing.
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
#include "plain_heap.h"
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

// Each kind of key: how it is made from a script's key and numbered, and the
// key the plain algorithm, which orders by < alone, is given for it.
struct TaggedInts {
    using Key = Tagged<int>;
    using Compare = std::less<Key>;
    static Key Make(int k, int serial) { return {k, serial}; }
    static Key ForPlain(const Key& key) { return key; }
};
struct IntsByGreater {
    using Key = int;
    using Compare = std::greater<int>;
    static Key Make(int k, int /*serial*/) { return k; }
    static Key ForPlain(const Key& key) { return -key; }
};
struct TaggedStrings {
    using Key = Tagged<std::string>;
    using Compare = std::less<Key>;
    // Digits that sort as the ints do, for keys from -1000 to 1000.
    static Key Make(int k, int serial) { return {std::to_string(k + 100000), serial}; }
    static Key ForPlain(const Key& key) { return key; }
};

template <class Kind>
class Script {
public:
    using Key = typename Kind::Key;
    using Compare = typename Kind::Compare;

    // The plain algorithm is followed only from an empty start: a range is
    // made a heap by make_heap, whose layout it does not reproduce.
    explicit Script(int range)
        : start_(Range(range)),
          ours_(start_.begin(), start_.end()),
          theirs_(start_.begin(), start_.end()),
          follow_plain_(range == 0)
    {
    }

    void Insert(int k)
    {
        const Key key = Kind::Make(k, ++serial_);
        ours_.push(key);
        theirs_.push(key);
        if (follow_plain_) {
            plain_.Insert(Kind::ForPlain(key));
        }
        Check();
    }

    void Remove()
    {
        if (theirs_.empty()) {
            return;
        }
        ours_.pop();
        theirs_.pop();
        if (follow_plain_) {
            plain_.DeleteMax();
        }
        Check();
    }

private:
    // The container, seen as a derived class sees it.
    struct Open : heap::priority_queue<Key, std::vector<Key>, Compare> {
        using heap::priority_queue<Key, std::vector<Key>, Compare>::priority_queue;
        std::string Display() const
        {
            std::ostringstream line;
            line << " [";
            for (const Key& key : this->c) {
                line << Kind::ForPlain(key) << ',';
            }
            line << " ] \n";
            return line.str();
        }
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
        if (follow_plain_ && ours_.Display() != plain_.Display()) {
            Fail("the slots", ours_.Display(), plain_.Display());
        }
    }

    int serial_ = 0;
    std::vector<Key> start_;
    Open ours_;
    std::priority_queue<Key, std::vector<Key>, Compare> theirs_;
    bool follow_plain_;
    PlainHeap<Key> plain_;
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
