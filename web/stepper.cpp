// SPDX-License-Identifier: MIT
// The engine of heap_stepper.html, compiled to WebAssembly: the real
// heap/max_heap.h and std::priority_queue, run on a key type that reports
// every copy, move and comparison the code makes, so that the page can show
// each move as a step. The page does no heap work of its own: it calls these
// functions and draws what they report.
//
// Each call returns JSON: for every operation, what the code did (events), the
// slots after each of those events, and the bytes the program would have
// written so far, EUC-KR as it stands, in hexadecimal.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"

namespace {

// --- What the code does to its keys ------------------------------------------

enum class Did { CopyNew, Copy, MoveNew, Move, Less, Greater };

const char* Name(Did did)
{
    switch (did) {
    case Did::CopyNew:
        return "copy-new";
    case Did::Copy:
        return "copy";
    case Did::MoveNew:
        return "move-new";
    case Did::Move:
        return "move";
    case Did::Less:
        return "less";
    case Did::Greater:
        return "greater";
    }
    return "?";
}

// For a copy or a move, `to` received `from`'s key; for a comparison, the
// code asked whether `to` is less (or greater) than `from`.
struct Event {
    Did did;
    const void* to;
    const void* from;
    int to_value;
    int from_value;
    bool result;
};

bool recording = false;
std::vector<Event> events;

void Note(Did did, const void* to, const void* from, int to_value, int from_value, bool result)
{
    if (recording) {
        events.push_back(Event{did, to, from, to_value, from_value, result});
    }
}

// While it lives, the keys' copies, moves and comparisons are recorded,
// from an empty list: around one operation, and nothing of the page's own.
class Recording {
public:
    Recording()
    {
        events.clear();
        recording = true;
    }
    ~Recording() { recording = false; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

struct Traced {
    int value = 0;

    Traced() = default;
    explicit Traced(int v) : value(v) {}
    Traced(const Traced& other) : value(other.value)
    {
        Note(Did::CopyNew, this, &other, value, value, false);
    }
    Traced(Traced&& other) noexcept : value(other.value)
    {
        Note(Did::MoveNew, this, &other, value, value, false);
    }
    Traced& operator=(const Traced& other)
    {
        value = other.value;
        Note(Did::Copy, this, &other, value, value, false);
        return *this;
    }
    Traced& operator=(Traced&& other) noexcept
    {
        value = other.value;
        Note(Did::Move, this, &other, value, value, false);
        return *this;
    }
    ~Traced() = default;
};

bool operator<(const Traced& a, const Traced& b)
{
    const bool result = a.value < b.value;
    Note(Did::Less, &a, &b, a.value, b.value, result);
    return result;
}

bool operator>(const Traced& a, const Traced& b)
{
    const bool result = a.value > b.value;
    Note(Did::Greater, &a, &b, a.value, b.value, result);
    return result;
}

std::ostream& operator<<(std::ostream& out, const Traced& t)
{
    return out << t.value;
}

// --- JSON ---------------------------------------------------------------------

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string Array(const std::vector<int>& values)
{
    std::string text = "[";
    for (std::size_t k = 0; k < values.size(); ++k) {
        text += (k == 0 ? "" : ",") + std::to_string(values[k]);
    }
    return text + "]";
}

// A JSON object, field by field. Names and strings are plain ASCII here
// (bytes go as hexadecimal), so nothing needs escaping.
class Object {
public:
    Object& Text(const char* name, const std::string& value) { return Json(name, Quoted(value)); }
    Object& Number(const char* name, long long value) { return Json(name, std::to_string(value)); }
    Object& Flag(const char* name, bool value) { return Json(name, value ? "true" : "false"); }
    // A value already written as JSON.
    Object& Json(const char* name, const std::string& json)
    {
        text_ += text_.empty() ? '{' : ',';
        text_ += Quoted(name) + ':' + json;
        return *this;
    }
    std::string Done() const { return (text_.empty() ? "{" : text_) + '}'; }

private:
    static std::string Quoted(const std::string& text) { return '"' + text + '"'; }
    std::string text_;
};

// Values already written as JSON, as a list.
std::string List(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t k = 0; k < items.size(); ++k) {
        text += (k == 0 ? "" : ",") + items[k];
    }
    return text + "]";
}

// --- Where a key is ----------------------------------------------------------

// The arrays of keys the page draws, and the places outside them it names;
// anything else is one of the code's own temporaries, "aside".
struct Places {
    struct Array {
        const char* name;
        const char* base;
        std::size_t stride;
        std::size_t size;
    };
    struct Named {
        const char* name;
        const void* at;
    };
    std::vector<Array> arrays;
    std::vector<Named> named;

    // {"at":"slot","index":k}, {"at":"argument"}, {"at":"aside"} and so on.
    std::string Of(const void* p) const
    {
        const char* c = static_cast<const char*>(p);
        for (const Array& a : arrays) {
            if (a.base != nullptr && c >= a.base && c < a.base + a.stride * a.size) {
                const auto index = static_cast<long long>(static_cast<std::size_t>(c - a.base) / a.stride);
                return Object().Text("at", a.name).Number("index", index).Done();
            }
        }
        for (const Named& n : named) {
            if (n.at == p) {
                return Object().Text("at", n.name).Done();
            }
        }
        return Object().Text("at", "aside").Done();
    }

    // The slot p is, or -1.
    long Slot(const void* p) const
    {
        const Array& a = arrays.front();
        const char* c = static_cast<const char*>(p);
        if (a.base != nullptr && c >= a.base && c < a.base + a.stride * a.size) {
            return static_cast<long>(static_cast<std::size_t>(c - a.base) / a.stride);
        }
        return -1;
    }
};

// The events of one operation as JSON, each copy or move with the slots as
// they are after it: `slots` holds each slot's key as the events tell it, and
// is brought up to date.
std::string Events(const Places& places, std::vector<int>& slots)
{
    std::vector<std::string> items;
    for (const Event& e : events) {
        Object item;
        item.Text("did", Name(e.did));
        if (e.did == Did::Less || e.did == Did::Greater) {
            item.Json("a", places.Of(e.to))
                .Json("b", places.Of(e.from))
                .Number("aValue", e.to_value)
                .Number("bValue", e.from_value)
                .Flag("result", e.result);
        } else {
            const long slot = places.Slot(e.to);
            if (slot >= 0) {
                slots[static_cast<std::size_t>(slot)] = e.from_value;
            }
            item.Json("to", places.Of(e.to))
                .Json("from", places.Of(e.from))
                .Number("value", e.from_value)
                .Json("slots", Array(slots));
        }
        items.push_back(item.Done());
    }
    return List(items);
}

// While it lives, what std::cout is given lands in `text`.
class Capture {
public:
    Capture() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    ~Capture() { std::cout.rdbuf(saved_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// --- maxheap_walk, one operation at a time -------------------------------------

const char kInitial[] = "\xC3\xCA\xB1\xE2 Heap, ";             // "초기 Heap, "
const char kFirstRemoval[] = " \xC1\xA6\xB0\xC5 \xC8\xC4 \n";  // " 제거 후 \n"
const char kLaterRemoval[] = " \xC1\xA6\xB0\xC5 \xC8\xC4\n";   // " 제거 후\n"

struct Walk {
    int capacity = 0;
    std::unique_ptr<MaxHeap<Traced>> heap;
    Places places;
    std::vector<int> slots;  // each slot's key, as far as the events tell
    int removals = 0;
    std::string written;  // what the program has written so far

    void Reset(int new_capacity)
    {
        capacity = new_capacity;
        heap = std::make_unique<MaxHeap<Traced>>(capacity);
        const std::size_t size = static_cast<std::size_t>(capacity) + 1;
        places = Places{{{"slot", nullptr, sizeof(Element<Traced>), size}}, {}};
        slots.assign(size, 0);
        removals = 0;
        written.clear();
    }

    std::string Display() const
    {
        Capture capture;
        heap->display();
        return capture.Text();
    }

    // Before the first removal, the program would end with the initial
    // caption and the array.
    std::string Transcript() const
    {
        return removals == 0 ? written + kInitial + Display() + "\n\n" : written;
    }

    // Runs one operation of the heap's with the events recorded, and returns
    // what it wrote.
    template <class Operation>
    std::string Recorded(Operation operation)
    {
        Capture capture;
        {
            const Recording recording_it;
            operation();
        }
        return capture.Text();
    }

    // What one operation did, and the transcript after it.
    std::string Report(Object report, int count_before, const std::string& message)
    {
        // The slots' addresses, read through the one window the heap has onto them.
        if (places.arrays.front().base == nullptr && heap->top() != nullptr) {
            places.arrays.front().base = reinterpret_cast<const char*>(heap->top() - 1);
        }
        const std::string before = Array(slots);
        return report.Number("countBefore", count_before)
            .Number("count", heap->size())
            .Number("capacity", capacity)
            .Json("before", before)
            .Json("events", Events(places, slots))
            .Text("message", Hex(message))
            .Text("display", Hex(Display()))
            .Text("transcript", Hex(Transcript()))
            .Done();
    }

    std::string Insert(int key)
    {
        const Element<Traced> x{Traced(key)};
        places.named = {{"argument", &x}};
        const int count_before = heap->size();
        const std::string message = Recorded([&] { heap->Insert(x); });
        written += message;
        return Report(Object().Text("kind", "insert").Number("key", key), count_before, message);
    }

    std::string Remove()
    {
        if (removals == 0) {
            written += kInitial + Display() + "\n\n";
        }
        ++removals;
        Element<Traced> out{Traced(0)};
        places.named = {{"out", &out}};
        const int count_before = heap->size();
        const Element<Traced>* max = nullptr;
        const std::string message = Recorded([&] { max = heap->DeleteMax(out); });
        written += message;
        Object report;
        report.Text("kind", "remove");
        if (max != nullptr) {
            written += (removals == 1 ? "" : "\n") + std::to_string(max->key.value) +
                       (removals == 1 ? kFirstRemoval : kLaterRemoval);
            report.Number("removed", max->key.value);
        } else {
            report.Json("removed", "null");
        }
        written += Display();
        return Report(report, count_before, message);
    }
};

Walk walk;
std::string reply;

// --- minqueue_drain, all of it ------------------------------------------------

// The adaptor's container is protected; a class derived from it may name it.
struct MinQueue : std::priority_queue<Traced, std::vector<Traced>, std::greater<Traced>> {
    template <class It>
    MinQueue(It first, It last) : priority_queue(first, last)
    {
    }
    const std::vector<Traced>& Slots() const { return c; }
};

// The whole run: the queue built from the twelve keys, then each removal.
std::string Drain()
{
    const Traced keys[] = {Traced(45), Traced(31), Traced(6), Traced(27),  Traced(71), Traced(30),
                           Traced(62), Traced(99), Traced(3), Traced(134), Traced(90), Traced(32)};
    std::vector<int> input;
    for (const Traced& key : keys) {
        input.push_back(key.value);
    }

    MinQueue pq = [&] {
        const Recording recording_it;
        return MinQueue(std::begin(keys), std::end(keys));
    }();

    const std::size_t size = pq.size();
    Places places{{{"slot", reinterpret_cast<const char*>(pq.Slots().data()), sizeof(Traced), size},
                   {"input", reinterpret_cast<const char*>(&keys[0]), sizeof(Traced), size}},
                  {}};
    std::vector<int> slots(size, 0);
    std::vector<std::string> operations;
    operations.push_back(Object()
                             .Text("kind", "build")
                             .Number("countBefore", 0)
                             .Number("count", static_cast<long long>(size))
                             .Json("before", Array(slots))
                             .Json("events", Events(places, slots))
                             .Text("transcript", "")
                             .Done());

    std::ostringstream written;
    while (!pq.empty()) {
        const int top = pq.top().value;
        // " 끝까지 뽑아내기 "
        written << " \xB3\xA1\xB1\xEE\xC1\xF6 \xBB\xCC\xBE\xC6\xB3\xBB\xB1\xE2 " << std::setw(4) << top
                << '\n';
        const std::string before_pop = written.str();  // the program writes the key, then pops it
        const auto count_before = static_cast<long long>(pq.size());
        {
            const Recording recording_it;
            pq.pop();
        }
        if (pq.empty()) {
            // "\n 모두 뽑아낸 뒤의 pq size =  "
            written << "\n \xB8\xF0\xB5\xCE \xBB\xCC\xBE\xC6\xB3\xBD \xB5\xDA\xC0\xC7 pq size =  "
                    << pq.size() << '\n';
        }
        const std::string before = Array(slots);
        operations.push_back(Object()
                                 .Text("kind", "pop")
                                 .Number("removed", top)
                                 .Number("countBefore", count_before)
                                 .Number("count", static_cast<long long>(pq.size()))
                                 .Json("before", before)
                                 .Json("events", Events(places, slots))
                                 .Text("transcriptBefore", Hex(before_pop))
                                 .Text("transcript", Hex(written.str()))
                                 .Done());
    }
    return Object().Json("input", Array(input)).Json("operations", List(operations)).Done();
}

}  // namespace

// The page's entry points, kept by the link's EXPORTED_FUNCTIONS.
extern "C" {

const char* heap_reset(int capacity)
{
    walk.Reset(capacity);
    reply = Object().Number("capacity", capacity).Text("transcript", Hex(walk.Transcript())).Done();
    return reply.c_str();
}

const char* heap_insert(int key)
{
    reply = walk.Insert(key);
    return reply.c_str();
}

const char* heap_remove()
{
    reply = walk.Remove();
    return reply.c_str();
}

const char* minqueue_drain()
{
    reply = Drain();
    return reply.c_str();
}
}
