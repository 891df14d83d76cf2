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
//   0x00 to 0xAF                insert the key byte % 24 (many ties)
//   0xB0 to 0xBF                by op % 4, with the bytes after it as operands
//                               (0 where the input has ended):
//                               0  ChangeKey: a slot byte, then the key byte % 24
//                               1  DeleteAt: a slot byte
//                               2  Build from a count byte's keys
//                               3  HeapSort a count byte's keys, on an array of
//                                  their own, checked against the plain sort
//                               A slot byte is slot byte % (size + 2), so 0 and
//                               size + 1 come up too, or -1 for 0xFF. The keys
//                               of a count are the bulk patterns below by
//                               (op / 4) % 4, the scrambled one being instead
//                               the bytes of the input from the count on, % 24.
//   0xC0 to 0xDF                insert 16 to 128 keys at once: ascending,
//                               descending, all equal, or in a scrambled order
//   0xE0 to 0xFF                remove the largest key 1 to 32 times
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"
#include "plain_heap.h"
#include "script.h"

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
        const Tagged<Value> key = Key(k);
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
            Expect("the key removed", Shown(out.key), Shown(plain_.Top()));
            plain_.DeleteMax();
        }
        Compare();
    }

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a slot, then a key, as the heap's own
    void ChangeKey(int slot, int k)
    {
        const Tagged<Value> key = Key(k);
        const bool changed = heap_.ChangeKey(slot, key);
        if (changed != plain_.ChangeKey(slot, key)) {
            Fail("ChangeKey's result", changed ? "true" : "false", changed ? "false" : "true");
        }
        Compare();
    }

    void DeleteAt(int slot)
    {
        Element<Tagged<Value>> out{{{}, -1}};
        Tagged<Value> wanted{{}, -1};
        const Element<Tagged<Value>>* removed = heap_.DeleteAt(slot, out);
        const bool ok = plain_.DeleteAt(slot, wanted);
        if (removed != (ok ? &out : nullptr)) {
            Fail("DeleteAt's result", removed == nullptr ? "null" : "a result", ok ? "its argument" : "null");
        }
        Expect("the key removed at the slot", Shown(out.key), Shown(wanted));
        Compare();
    }

    void Build(const std::vector<int>& keys)
    {
        const std::vector<Tagged<Value>> tagged = Keys(keys);
        const std::vector<Element<Tagged<Value>>> elements = Elements(tagged);
        const bool full = static_cast<int>(keys.size()) > capacity_;
        heap_.Build(elements.begin(), elements.end());
        Expect("Build's message", Written(), full ? "Heap Full" : "");
        if (!full) {
            plain_.Build(tagged);
        }
        Compare();
    }

    // Sorts an array of its own; the heap is not involved.
    void Sort(const std::vector<int>& keys)
    {
        const std::vector<Tagged<Value>> tagged = Keys(keys);
        std::vector<Element<Tagged<Value>>> elements = Elements(tagged);
        HeapSort(elements.data(), elements.data() + elements.size());
        std::string got;
        std::string wanted;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            got += Shown(elements[i].key) + ",";
        }
        for (const Tagged<Value>& key : PlainHeap<Tagged<Value>>::Sorted(tagged)) {
            wanted += Shown(key) + ",";
        }
        Expect("HeapSort's slots", got, wanted);
        Expect("HeapSort's messages", Written(), "");
    }

    int Size() const { return heap_.size(); }

private:
    Tagged<Value> Key(int k)
    {
        Tagged<Value> key{{}, ++serial_};
        MakeValue(k, key.value);
        return key;
    }

    std::vector<Tagged<Value>> Keys(const std::vector<int>& keys)
    {
        std::vector<Tagged<Value>> tagged;
        tagged.reserve(keys.size());
        for (int k : keys) {
            tagged.push_back(Key(k));
        }
        return tagged;
    }

    static std::vector<Element<Tagged<Value>>> Elements(const std::vector<Tagged<Value>>& keys)
    {
        std::vector<Element<Tagged<Value>>> elements;
        elements.reserve(keys.size());
        for (const Tagged<Value>& key : keys) {
            elements.push_back(Element<Tagged<Value>>{key});
        }
        return elements;
    }

    static std::string Shown(const Tagged<Value>& key)
    {
        std::ostringstream text;
        text << key;
        return text.str();
    }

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

// One of the operations 0xB0 to 0xBF, at data[at], with its operands: returns
// the position of its last byte.
template <class Value>
std::size_t Lesson(Script<Value>& script, const std::uint8_t* data, std::size_t size, std::size_t at)
{
    const int op = data[at];
    auto operand = [&] { return ++at < size ? data[at] : 0; };
    const int kind = op % 4;
    if (kind < 2) {
        const int byte = operand();
        const int slot = byte == 0xFF ? -1 : byte % (script.Size() + 2);
        if (kind == 0) {
            script.ChangeKey(slot, operand() % 24);
        } else {
            script.DeleteAt(slot);
        }
        return at;
    }
    const auto pattern = static_cast<Bulk>((op / 4) % 4);
    const int count = operand();
    std::vector<int> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) {
        keys.push_back(pattern == Bulk::Scrambled ? data[(at + static_cast<std::size_t>(j)) % size] % 24
                                                  : BulkKey(pattern, j));
    }
    if (kind == 2) {
        script.Build(keys);
    } else {
        script.Sort(keys);
    }
    return at;
}

template <class Value>
void Run(const std::uint8_t* data, std::size_t size)
{
    Script<Value> script(data[0]);
    for (std::size_t at = 1; at < size; ++at) {
        const int op = data[at];
        if (op < 0xB0) {
            script.Insert(op % 24);
        } else if (op < 0xC0) {
            at = Lesson(script, data, size, at);
        } else {
            PlayMany(op, script);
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
