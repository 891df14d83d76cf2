// SPDX-License-Identifier: MIT
// A MaxHeap of traced keys, one operation at a time, writing what maxheap_walk
// writes around its own: the session of each view that drives a heap. Its
// operations, besides the fields every operation has (stepper.h):
//   kind         "insert", "remove", "changeKey", "deleteAt" or "build"
//   key          insert, changeKey: the key given
//   keys         build: the keys given
//   slot         changeKey, deleteAt: the slot given
//   changed      changeKey: what ChangeKey returned; false for a slot outside
//                1..count, and then nothing changed
//   removed      remove, deleteAt: the key that left; null when the heap was
//                empty or (deleteAt) the slot outside 1..count
//   capacity     the heap's
//   places       "argument" (Insert's x, ChangeKey's key), "out" (DeleteMax's
//                and DeleteAt's x), "input" with an index (Build's keys, from 0)
//   texts        before: the initial caption and array, before the first
//                removal that finds a key; during: "Heap Full", "Heap Empty\n"
//                (Build: "Heap Full" for more keys than the capacity, and the
//                heap is left as it was; ChangeKey and DeleteAt write
//                nothing); after: the removed key, its caption and the array.
//                Inserts write nothing but "Heap Full", and a removal from an
//                empty heap writes "Heap Empty\n" and nothing else.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "heap/max_heap.h"
#include "max_heap_lines.h"
#include "programs.h"
#include "stepper.h"

namespace stepper {

class Walk {
public:
    // Before its first reset, a heap of capacity 0.
    Walk() { Reset(0); }

    void Reset(int new_capacity)
    {
        capacity_ = new_capacity;
        heap_ = std::make_unique<MaxHeap<Traced>>(capacity_);
        const std::size_t size = static_cast<std::size_t>(capacity_) + 1;
        places_ = Places{{{"slot", nullptr, sizeof(Element<Traced>), size}}, {}};
        slots_.assign(size, 0);
        removals_ = 0;
    }

    // {"capacity": c}, or an error for a capacity below 0.
    void Reset(Json& json, int new_capacity)
    {
        if (new_capacity < 0) {
            Error(json, "a heap's capacity cannot be " + std::to_string(new_capacity));
            return;
        }
        Reset(new_capacity);
        json.Open().Name("capacity").Number(capacity_).Close();
    }

    void Insert(Json& json, int key)
    {
        const Element<Traced> x{Traced(key)};
        places_.named = {{"argument", &x}};
        const int count_before = heap_->size();
        Texts texts;
        texts.during = Recorded([&] { heap_->Insert(x); });
        json.Open().Name("kind").Text("insert").Name("key").Number(key);
        Report(json, count_before, texts,
               [&](Lines& lines) { InsertLines(lines, count_before == capacity_); });
    }

    void Remove(Json& json)
    {
        const int count_before = heap_->size();
        Texts texts;
        // maxheap_walk shows the heap once, before its first removal.
        if (count_before > 0 && removals_ == 0) {
            texts.before = program::kInitial + Display() + "\n\n";
        }
        Element<Traced> out{Traced(0)};
        places_.named = {{"out", &out}};
        const Element<Traced>* max = nullptr;
        texts.during = Recorded([&] { max = heap_->DeleteMax(out); });
        json.Open().Name("kind").Text("remove").Name("removed");
        if (max != nullptr) {
            ++removals_;
            // Appended piece by piece: GCC 12 warns of an overlap (-Wrestrict) that a chain of + cannot have.
            texts.after = removals_ == 1 ? "" : "\n";
            texts.after += std::to_string(max->key.value);
            texts.after += removals_ == 1 ? program::kFirstRemoval : program::kLaterRemoval;
            texts.after += Display();
            json.Number(max->key.value);
        } else {
            json.Null();
        }
        Report(json, count_before, texts, [&](Lines& lines) { DeleteMaxLines(lines, count_before == 0); });
    }

    // Build writes "Heap Full" for more keys than the capacity, and nothing else.
    void Build(Json& json, const std::vector<int>& keys)
    {
        std::vector<Element<Traced>> input(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k) {
            input[k].key.value = keys[k];
        }
        places_.named.clear();
        places_.arrays.push_back(
            {"input", reinterpret_cast<const char*>(input.data()), sizeof(Element<Traced>), input.size()});
        const int count_before = heap_->size();
        Texts texts;
        texts.during = Recorded([&] { heap_->Build(input.data(), input.data() + input.size()); });
        json.Open().Name("kind").Text("build").Name("keys").Numbers(keys);
        const auto room = static_cast<std::size_t>(capacity_);
        Report(json, count_before, texts, [&](Lines& lines) { BuildLines(lines, keys.size(), room); });
        places_.arrays.pop_back();
    }

    void ChangeKey(Json& json, int slot, int key)
    {
        const Traced given(key);
        places_.named = {{"argument", &given}};
        const int count_before = heap_->size();
        bool changed = false;
        Texts texts;
        texts.during = Recorded([&] { changed = heap_->ChangeKey(slot, given); });
        json.Open().Name("kind").Text("changeKey").Name("slot").Number(slot).Name("key").Number(key);
        json.Name("changed").Flag(changed);
        const auto at = static_cast<std::size_t>(slot);
        Report(json, count_before, texts, [&](Lines& lines) { ChangeKeyLines(lines, changed, at); });
    }

    void DeleteAt(Json& json, int slot)
    {
        Element<Traced> out{Traced(0)};
        places_.named = {{"out", &out}};
        const int count_before = heap_->size();
        const Element<Traced>* removed = nullptr;
        Texts texts;
        texts.during = Recorded([&] { removed = heap_->DeleteAt(slot, out); });
        json.Open().Name("kind").Text("deleteAt").Name("slot").Number(slot).Name("removed");
        if (removed != nullptr) {
            json.Number(removed->key.value);
        } else {
            json.Null();
        }
        const auto at = static_cast<std::size_t>(slot);
        const auto before = static_cast<std::size_t>(count_before);
        Report(json, count_before, texts,
               [&](Lines& lines) { DeleteAtLines(lines, removed != nullptr, at, before); });
    }

private:
    std::string Display() const
    {
        const Capture capture;
        heap_->display();
        return capture.Text();
    }

    // Runs one operation of the heap's with the events recorded, and returns
    // what it wrote.
    template <class Operation>
    std::string Recorded(Operation operation)
    {
        const Capture capture;
        {
            const Recording recording_it;
            operation();
        }
        // The slots' addresses, read through the one window the heap has onto them.
        if (places_.arrays.front().base == nullptr && heap_->top() != nullptr) {
            places_.arrays.front().base = reinterpret_cast<const char*>(heap_->top() - 1);
        }
        return capture.Text();
    }

    // The rest of an operation's report, its kind and key already written.
    template <class Tie>
    void Report(Json& json, int count_before, const Texts& texts, Tie tie)
    {
        Lines lines(Made(), places_);
        tie(lines);
        json.Name("countBefore").Number(count_before).Name("count").Number(heap_->size());
        json.Name("capacity").Number(capacity_);
        Finish(json, lines.Done(), places_, slots_, texts);
    }

    int capacity_ = 0;
    std::unique_ptr<MaxHeap<Traced>> heap_;
    Places places_;
    std::vector<int> slots_;  // each slot's key, as far as the events tell
    int removals_ = 0;        // those that found a key
};

}  // namespace stepper
