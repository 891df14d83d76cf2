// SPDX-License-Identifier: MIT
// A libFuzzer target: the input is a script of insertions and removals on a
// heap of a capacity it names, and after every operation every slot, the
// result and the messages must be what the plain one-level algorithm gives.
// Keys are tagged with the number of their insertion, so that two equal keys
// in each other's slots are told apart. The script runs on a heap of int keys,
// which the sink copies as it reads ahead, and on one of string keys, which
// it refers to in place.
//
// The script, a byte at a time:
//   first byte                  the capacity, 0 to 255
//   0x00 to 0xBF                insert the key byte % 24 (many ties)
//   0xC0 to 0xDF                insert 16 to 128 keys at once: ascending,
//                               descending, all equal, or in a scrambled order
//   0xE0 to 0xFF                remove the largest key 1 to 32 times
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "heap/max_heap.h"
#include "plain_heap.h"

namespace {

void MakeValue(int k, int& value)
{
    value = k;
}
// Digits that sort as the ints do, for keys from -1000 to 1000.
void MakeValue(int k, std::string& value)
{
    value = std::to_string(k + 100000);
}

[[noreturn]] void Fail(const char* what, const std::string& got, const std::string& wanted)
{
    std::cerr << "mismatch: " << what << "\n got:    " << got << "\n wanted: " << wanted << '\n';
    std::abort();
}

template <class Value>
class Script {
public:
    explicit Script(int capacity) : capacity_(capacity), heap_(capacity) {}

    void Insert(int k)
    {
        Tagged<Value> key{{}, ++serial_};
        MakeValue(k, key.value);
        const bool full = static_cast<int>(plain_.Size()) == capacity_;
        heap_.Insert(Element<Tagged<Value>>{key});
        Expect("Insert's message", Written(), full ? "Heap Full" : "");
        if (!full) {
            plain_.Insert(key);
        }
        Compare();
    }

    void Remove()
    {
        Element<Tagged<Value>> out{{{}, -1}};
        const Element<Tagged<Value>>* max = heap_.DeleteMax(out);
        if (plain_.Size() == 0) {
            Expect("DeleteMax's message", Written(), "Heap Empty\n");
            if (max != nullptr || out.key.serial != -1) {
                Fail("an empty heap's DeleteMax", "a result", "null, and its argument untouched");
            }
        } else {
            Expect("DeleteMax's message", Written(), "");
            if (max != &out) {
                Fail("DeleteMax's result", "not its argument", "its argument");
            }
            std::ostringstream got;
            std::ostringstream wanted;
            got << out.key;
            wanted << plain_.Top();
            Expect("the key removed", got.str(), wanted.str());
            plain_.DeleteMax();
        }
        Compare();
    }

private:
    std::string Written()
    {
        std::string text = written_.str();
        written_.str("");
        return text;
    }

    static void Expect(const char* what, const std::string& got, const std::string& wanted)
    {
        if (got != wanted) {
            Fail(what, got, wanted);
        }
    }

    void Compare()
    {
        heap_.display();
        Expect("the slots", Written(), plain_.Display());
        const bool empty = plain_.Size() == 0;
        if (heap_.size() != static_cast<int>(plain_.Size()) || heap_.empty() != empty ||
            heap_.full() != (heap_.size() == capacity_) || (heap_.top() == nullptr) != empty) {
            Fail("size, empty, full or top", std::to_string(heap_.size()), std::to_string(plain_.Size()));
        }
    }

    struct Capture {
        explicit Capture(std::ostringstream& into) : saved(std::cout.rdbuf(into.rdbuf())) {}
        ~Capture() { std::cout.rdbuf(saved); }
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::streambuf* saved;
    };

    int capacity_;
    int serial_ = 0;
    std::ostringstream written_;
    Capture capture_{written_};
    MaxHeap<Tagged<Value>> heap_;
    PlainHeap<Tagged<Value>> plain_;
};

enum class Bulk { Ascending, Descending, Equal, Scrambled };

// The j-th key of one bulk insertion.
int BulkKey(Bulk pattern, int j)
{
    switch (pattern) {
    case Bulk::Ascending:
        return j;  // each climbs to the root
    case Bulk::Descending:
        return -j;  // none climbs
    case Bulk::Equal:
        return 0;
    case Bulk::Scrambled:
        break;
    }
    return (j * 37) % 11;  // with ties
}

template <class Value>
void Run(const std::uint8_t* data, std::size_t size)
{
    Script<Value> script(data[0]);
    for (std::size_t at = 1; at < size; ++at) {
        const int op = data[at];
        if (op < 0xC0) {
            script.Insert(op % 24);
        } else if (op < 0xE0) {
            const int count = (((op >> 2) & 7) + 1) * 16;
            for (int j = 0; j < count; ++j) {
                script.Insert(BulkKey(static_cast<Bulk>(op & 3), j));
            }
        } else {
            for (int n = op - 0xE0; n >= 0; --n) {
                script.Remove();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Run<int>(data, size);
    Run<std::string>(data, size);
    return 0;
}
