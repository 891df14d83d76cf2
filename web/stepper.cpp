// SPDX-License-Identifier: MIT
// The engine of heap_stepper.html, compiled to WebAssembly: the real
// heap/max_heap.h and std::priority_queue, run on a key type that reports
// every copy, move and comparison the code makes, so that the page can show
// each move as a step. The page does no heap work of its own: it calls these
// functions and draws what they report. Built natively (native_stepper.cpp),
// the same engine gives the walkthrough its moves and the tests their runs.
//
// The reply (v2), as web-contract.md set it out, with what changed since
// marked "amended". Each entry point returns JSON text, good until the next call.
//
//   heap_reset(capacity)    {"capacity": c}: a new, empty heap
//   heap_insert(key)        one operation
//   heap_remove()           one operation
//   heap_key_buffer(count)  the address of room for `count` keys (int32) in the
//                           module's memory; write them there with
//                           HEAP32.set(keys, address / 4), then call
//   heap_insert_many(count) which inserts them, in order, as heap_insert would:
//                           {"operations": [one operation a key]}
//   heap_build(count)       one operation: MaxHeap::Build over the first
//                           `count` keys of that room, on the current heap
//   heap_change_key(slot, key)  one operation: ChangeKey
//   heap_delete_at(slot)    one operation: DeleteAt
//   heapsort(count)         the free HeapSort over the first `count` keys of
//                           that room, in an array of its own whose slot 1 is
//                           the first key (its slot 0 unused, as the heap's):
//                           {"input": [the keys], "operations": [the build,
//                           then one round for each m from n down to 2]}
//   minqueue_drain()        {"input": [the twelve keys], "operations": [the
//                           build, then one pop a key]}
//   minqueue_run(count)     the same run on the first `count` keys of that room,
//                           the constructor's input in place of the twelve (no
//                           keys: the build alone, without the size line)
//   program_data()          what the two programs run on (programs.h):
//     {"heap": {"capacity": 20, "keys": [the ten keys], "removals": 8},
//      "minqueue": {"keys": [the twelve keys]},
//      "captions": {"initial", "firstRemoval", "laterRemoval", "drain",
//                   "drained": hexadecimal EUC-KR bytes}}
//   source_code()           the code the page shows, cut at build time from
//                           heap/max_heap.h and minqueue_drain/main.cpp by
//                           source_code.py, which fails the build, naming the
//                           statement, when an anchor's statement is gone:
//     {"heap": {"file": "heap/max_heap.h", "functions": [{"name": "Insert",
//      "first": line of lines[0], "lines": ["    void Insert(...", ...]}, ...]},
//      "minqueue": {"file": "minqueue_drain/main.cpp", "functions": [main]},
//      "slots": {...}, "build": {...}, "heapsort": {...},
//      "anchors": {"InsertWhile": {"view": "heap", "views": ["heap"],
//                  "line": 67}, ...}}
//     A part is what one view's code pane shows. "heap": Insert, DeleteMax,
//     Sink, SinkOneLevel; "slots": ChangeKey, DeleteAt, Place, SinkFrom,
//     SinkOneLevel; "build": Build, BuildSlots, SinkFrom, SinkOneLevel;
//     "heapsort": HeapSort, BuildSlots, SinkFrom, Removals::Sink, SinkOneLevel. An anchor's "views"
//     are the parts that show its function, "view" the first of them. Sink and
//     Removals::Sink have "partial": true (amended): their lines stop after the
//     dispatch that sends the traced key, which is not cheap to copy, to
//     SinkOneLevel; nothing after it runs.
//
// An operation:
//   kind         "insert", "remove", "changeKey", "deleteAt", "build" (the heap:
//                heap_build's), "build", "round" (heapsort), "build", "pop"
//                (min-queue)
//   key          insert, changeKey: the key given
//   keys         build (the heap's): the keys given
//   slot         changeKey, deleteAt: the slot given
//   changed      changeKey: what ChangeKey returned; false for a slot outside
//                1..count, and then nothing changed
//   removed      remove, pop, deleteAt: the key that left; null when the heap
//                was empty or (deleteAt) the slot outside 1..count
//   boundary     round: m, the slot the round's largest key goes to; after it
//                slots m..n hold the sorted part, 1..m-1 the heap
//   countBefore, count: keys held before and after (heapsort: the heap's part
//                of the array, 0 before the build); capacity (the heap)
//   before       the slots before the operation (the heap's slot 0 is never
//                used). Left out (amended) when the operation moves no key:
//                Heap Full, Heap Empty, the last pop; the slots are then as
//                the operation before left them.
//   brokenBefore (amended; min-queue view only) beside before: its broken
//                edges, as an event's "broken" below, the heap part being the
//                whole heap the operation starts from.
//   events       what the code did, in order, each with "line", the anchor of
//                the statement that did it (source_code()'s "anchors"):
//     {"did": "copy-new"|"copy"|"move-new"|"move", "to": place, "from": place,
//      "value": key, "slots": [the slots after it], "line": anchor}
//        (-new: a key constructed from another, else an assignment)
//        Min-queue view (amended): also "broken": [[parent, child], ...], after
//        "slots": every edge of the vector's heap part whose child holds a
//        smaller key than its parent (std::greater: a min-heap), 0-based, by
//        child. Only slots that hold a key count: none the constructor has not
//        yet written, none a key was moved out of with nothing put back (a
//        hole). The heap part: during the build, the whole vector, which is no
//        heap at all until make_heap returns (these are the edges left for it
//        to mend); during a pop, every slot but the last, which pop_heap gives
//        the key that leaves and pop_back removes, and which is no part of the
//        heap from the pop's first move on.
//     {"did": "less"|"greater", "a": place, "b": place, "aValue": key,
//      "bValue": key, "result": a < b (a > b), "line": anchor}
//     {"did": "line", "line": anchor}: a statement that ran and touched no key.
//        The header's parts: every statement of the part's functions that
//        runs (Build's, ChangeKey's, DeleteAt's and HeapSort's too), each
//        time it runs (a loop's test each time it is tested), so that the
//        events are the lines that ran, in order. A statement that calls a
//        shown function (DeleteMax's last store, Sink's return) is a line
//        event where it starts; the key it stores once the call returns comes
//        after the called function's events. Sink's `if (!kCheapToCopy)` is
//        settled when compiling, runs no code and has no anchor.
//        Min-queue view: every call main makes on the queue, in order; a call
//        that moved no key (empty, top, size, the last pop) is a line event.
//     place: {"at": "slot", "index": i}, {"at": "argument"} (Insert's x,
//        ChangeKey's key), {"at": "out"} (DeleteMax's and DeleteAt's x),
//        {"at": "input", "index": i} (the min-queue's keys, Build's, from 0),
//        {"at": "aside"} (a temporary of the code's own)
//   counts       {"comparisons": n, "copies": n}: the events' comparisons, and
//                their copies and moves (constructions and assignments)
//   textBefore, textDuring, textAfter: hexadecimal EUC-KR bytes, only what this
//                operation adds to what the program has written:
//     before: what the driver writes before it calls the operation (the
//        initial caption and array, before the first removal that finds a
//        key; in the min-queue view, the key line written before pop)
//     during: what the operation writes itself ("Heap Full", "Heap Empty\n";
//        Build: "Heap Full" for more keys than the capacity, and the heap is
//        left as it was; ChangeKey, DeleteAt and HeapSort write nothing)
//     after:  what the driver writes once it returns (the removed key, its
//        caption and the array; the size line after the last pop)
//   The texts of the program's own run, in order, are its transcript, byte for
//   byte; inserts write nothing but "Heap Full", and a removal from an empty
//   heap writes "Heap Empty\n" and nothing else.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
#include "programs.h"
#include "source_code.h"

// Built for the page, each entry point is kept and exported by its mark, so
// that a new one (a new view's) needs no line in the build.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define STEPPER_ENTRY EMSCRIPTEN_KEEPALIVE
#else
#define STEPPER_ENTRY
#endif

namespace {

using source::Anchor;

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

bool IsComparison(Did did)
{
    return did == Did::Less || did == Did::Greater;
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

// JSON written straight into one buffer, in order: a long paste makes a lot
// of it. (A vector, not a string: the library keeps std::string's appends
// compiled in itself, where they cannot be inlined, and they cost twice as
// much.) Names and strings are plain ASCII here (bytes go as hexadecimal), so
// nothing needs escaping. One flag is enough for the commas: after an opening
// bracket or a name none is due, after any value one is.
class Json {
public:
    explicit Json(std::vector<char>& out) : out_(out) {}

    Json& Open() { return Begin("{"); }
    Json& Close() { return End("}"); }
    Json& OpenList() { return Begin("["); }
    Json& CloseList() { return End("]"); }
    // A field's name; its value comes next.
    template <std::size_t N>
    Json& Name(const char (&name)[N])
    {
        Begin("\"");
        Put(name);
        Put("\":");
        return *this;
    }

    Json& Number(long long value)
    {
        char digits[24];
        char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        Begin("").out_.insert(out_.end(), digits, end);
        return End("");
    }
    Json& Text(const char* text)
    {
        Begin("\"").out_.insert(out_.end(), text, text + std::strlen(text));
        return End("\"");
    }
    // Bytes as a string of hexadecimal digits.
    Json& Hex(const std::string& bytes)
    {
        static const char digits[] = "0123456789abcdef";
        Begin("\"");
        const std::size_t at = out_.size();
        out_.resize(at + 2 * bytes.size());
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const auto c = static_cast<unsigned char>(bytes[k]);
            out_[at + 2 * k] = digits[c >> 4];
            out_[at + 2 * k + 1] = digits[c & 15];
        }
        return End("\"");
    }
    Json& Flag(bool value) { return value ? Literal("true") : Literal("false"); }
    Json& Null() { return Literal("null"); }
    Json& Numbers(const std::vector<int>& values)
    {
        OpenList();
        for (const int value : values) {
            Number(value);
        }
        return CloseList();
    }

private:
    template <std::size_t N>
    void Put(const char (&text)[N])
    {
        out_.insert(out_.end(), text, text + N - 1);
    }
    // The start of a value (or of a name): a comma if one is due.
    template <std::size_t N>
    Json& Begin(const char (&text)[N])
    {
        if (comma_) {
            Put(",");
        }
        Put(text);
        comma_ = false;
        return *this;
    }
    // The end of a value: a comma is due before the next.
    template <std::size_t N>
    Json& End(const char (&text)[N])
    {
        Put(text);
        comma_ = true;
        return *this;
    }
    template <std::size_t N>
    Json& Literal(const char (&text)[N])
    {
        return Begin(text).End("");
    }

    std::vector<char>& out_;
    bool comma_ = false;
};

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
    void Of(Json& json, const void* p) const
    {
        json.Open().Name("at");
        const char* c = static_cast<const char*>(p);
        for (const Array& a : arrays) {
            if (a.base != nullptr && c >= a.base && c < a.base + a.stride * a.size) {
                const auto index = static_cast<long long>(static_cast<std::size_t>(c - a.base) / a.stride);
                json.Text(a.name).Name("index").Number(index).Close();
                return;
            }
        }
        for (const Named& n : named) {
            if (n.at == p) {
                json.Text(n.name).Close();
                return;
            }
        }
        json.Text("aside").Close();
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

// --- Which statement did it ----------------------------------------------------

// One event as the page gets it: something the code did to a key, or a
// statement that ran and touched none.
struct Step {
    Anchor line;
    const Event* event;  // null: the statement touched no key
};

// Goes through one operation's events as the code that made them runs,
// statement by statement: each event is tied to the statement that made it,
// and the statements between them that touched no key are put in their
// place. An event the code could not have made there stops the engine: the
// header no longer runs as the anchors say, and the page must not guess.
class Lines {
public:
    Lines(const std::vector<Event>& made, const Places& places) : made_(made), places_(places) {}

    // A statement that touched no key.
    void Ran(Anchor line) { steps_.push_back(Step{line, nullptr}); }
    // The next event is a `did`, made by `line`.
    void Made(Anchor line, Did did)
    {
        if (!Next(did)) {
            Fail(line, Name(did));
        }
        steps_.push_back(Step{line, &made_[next_++]});
    }
    // A call that made every event left; one that made none still ran.
    void Call(Anchor line)
    {
        if (next_ == made_.size()) {
            Ran(line);
        }
        while (next_ < made_.size()) {
            steps_.push_back(Step{line, &made_[next_++]});
        }
    }

    bool Next(Did did) const { return next_ < made_.size() && made_[next_].did == did; }
    // How many steps so far.
    std::size_t Size() const { return steps_.size(); }
    // The result of the comparison that comes next.
    bool NextResult(Anchor line) const
    {
        if (next_ == made_.size() || !IsComparison(made_[next_].did)) {
            Fail(line, "a comparison");
        }
        return made_[next_].result;
    }
    // Whether the next event compares a key in a slot with another.
    bool NextComparesSlots() const { return Next(Did::Less) && places_.Slot(made_[next_].to) >= 0; }

    std::vector<Step> Done() const
    {
        if (next_ != made_.size()) {
            Fail(steps_.empty() ? Anchor::InsertFull : steps_.back().line, "no more events");
        }
        return steps_;
    }

private:
    [[noreturn]] static void Fail(Anchor line, const char* wanted)
    {
        std::cerr << "stepper: at " << source::Name(line) << " the code did not make " << wanted
                  << " as expected; the header no longer runs as its anchors say\n";
        std::abort();
    }

    const std::vector<Event>& made_;
    const Places& places_;
    std::size_t next_ = 0;
    std::vector<Step> steps_;
};

// Insert, statement by statement.
void InsertLines(Lines& lines, bool full)
{
    lines.Ran(Anchor::InsertFull);
    if (full) {
        lines.Ran(Anchor::InsertHeapFull);
        lines.Ran(Anchor::InsertReturn);
        return;
    }
    lines.Ran(Anchor::InsertCount);
    lines.Ran(Anchor::InsertUndo);
    for (;;) {
        // At the root, i > 1 is false and no key is compared.
        if (!lines.Next(Did::Less)) {
            lines.Ran(Anchor::InsertWhile);
            break;
        }
        const bool climbs = lines.NextResult(Anchor::InsertWhile);
        lines.Made(Anchor::InsertWhile, Did::Less);
        if (!climbs) {
            break;
        }
        lines.Made(Anchor::InsertParentDown, Did::Copy);
        lines.Ran(Anchor::InsertUp);
    }
    lines.Made(Anchor::InsertPlace, Did::Copy);
    lines.Ran(Anchor::InsertDismiss);
}

// SinkOneLevel, from the hole's slot down, statement by statement.
void SinkOneLevelLines(Lines& lines)
{
    lines.Ran(Anchor::SinkReport);
    for (;;) {
        lines.Ran(Anchor::SinkFor);
        // Past the last slot, j <= n is false: nothing is compared again.
        if (!lines.Next(Did::Less)) {
            break;
        }
        if (lines.NextComparesSlots()) {
            const bool right = lines.NextResult(Anchor::SinkChildren);
            lines.Made(Anchor::SinkChildren, Did::Less);
            if (right) {
                lines.Ran(Anchor::SinkRight);
            }
        } else {
            lines.Ran(Anchor::SinkChildren);  // a lone child: j < n is false
        }
        const bool sinks = lines.NextResult(Anchor::SinkStop);
        lines.Made(Anchor::SinkStop, Did::Less);
        if (!sinks) {
            lines.Ran(Anchor::SinkBreak);
            break;
        }
        lines.Made(Anchor::SinkChildUp, Did::Copy);
        lines.Ran(Anchor::SinkDown);
    }
    lines.Ran(Anchor::SinkReturn);
}

// DeleteMax, with Sink and SinkOneLevel, statement by statement.
void DeleteMaxLines(Lines& lines, bool empty)
{
    lines.Ran(Anchor::DeleteMaxEmpty);
    if (empty) {
        lines.Ran(Anchor::DeleteMaxHeapEmpty);
        lines.Ran(Anchor::DeleteMaxReturnNull);
        return;
    }
    lines.Made(Anchor::DeleteMaxOut, Did::Copy);
    lines.Made(Anchor::DeleteMaxLast, Did::CopyNew);
    lines.Ran(Anchor::DeleteMaxCount);
    lines.Ran(Anchor::DeleteMaxUndo);
    lines.Ran(Anchor::DeleteMaxPlace);  // calls Sink; the key is stored once it returns
    // Sink's test of kCheapToCopy is settled when compiling: no code of it runs.
    lines.Ran(Anchor::SinkPlain);
    SinkOneLevelLines(lines);
    lines.Made(Anchor::DeleteMaxPlace, Did::Copy);
    lines.Ran(Anchor::DeleteMaxDismiss);
    lines.Ran(Anchor::DeleteMaxReturn);
}

// --- Heap order, for the min-queue view --------------------------------------

// Which slots of the min-queue's vector hold a key, as the events tell it, and
// the edges among them that break a min-heap's order: the reply's "broken".
class Order {
public:
    explicit Order(std::size_t size) : holds_(size, false) {}

    // How many slots, from the first, are the heap part: in `before`, and after each event.
    struct Span {
        std::size_t before;
        std::size_t during;
    };
    void Heap(Span span) { span_ = span; }
    // A key copied or moved into slot `to` from slot `from` (-1: no slot);
    // a move leaves no key behind.
    void Moved(long to, long from, bool move)
    {
        if (from >= 0 && move) {
            holds_[static_cast<std::size_t>(from)] = false;
        }
        if (to >= 0) {
            holds_[static_cast<std::size_t>(to)] = true;
        }
    }
    void BrokenBefore(Json& json, const std::vector<int>& slots) const { Edges(json, slots, span_.before); }
    void Broken(Json& json, const std::vector<int>& slots) const { Edges(json, slots, span_.during); }

private:
    void Edges(Json& json, const std::vector<int>& slots, std::size_t heap) const
    {
        json.OpenList();
        for (std::size_t child = 1; child < heap && child < slots.size(); ++child) {
            const std::size_t parent = (child - 1) / 2;
            if (holds_[parent] && holds_[child] && slots[child] < slots[parent]) {
                json.OpenList()
                    .Number(static_cast<long long>(parent))
                    .Number(static_cast<long long>(child))
                    .CloseList();
            }
        }
        json.CloseList();
    }

    std::vector<bool> holds_;
    Span span_{0, 0};
};

// Place, with the key's hole in slot i: the climb, or SinkFrom and SinkOneLevel.
void PlaceLines(Lines& lines, std::size_t i)
{
    lines.Ran(Anchor::PlaceUndo);
    // At the root, i > 1 is false and no key is compared.
    const bool climbs = i > 1 && lines.NextResult(Anchor::PlaceClimbs);
    if (i > 1) {
        lines.Made(Anchor::PlaceClimbs, Did::Less);
    } else {
        lines.Ran(Anchor::PlaceClimbs);
    }
    if (!climbs) {
        lines.Ran(Anchor::PlaceSink);  // calls SinkFrom; i is set once it returns
        lines.Ran(Anchor::SinkFromPlain);
        SinkOneLevelLines(lines);
    }
    for (bool up = climbs; up;) {
        lines.Made(Anchor::PlaceParentDown, Did::Copy);
        lines.Ran(Anchor::PlaceUp);
        i /= 2;
        up = i > 1 && lines.NextResult(Anchor::PlaceWhile);
        if (i > 1) {
            lines.Made(Anchor::PlaceWhile, Did::Less);
        } else {
            lines.Ran(Anchor::PlaceWhile);
        }
    }
    lines.Made(Anchor::PlaceStore, Did::Copy);
    lines.Ran(Anchor::PlaceDismiss);
}

// ChangeKey, with Place, for a slot inside the heap or not.
void ChangeKeyLines(Lines& lines, bool inside, std::size_t slot)
{
    lines.Ran(Anchor::ChangeKeyOutside);
    if (!inside) {
        lines.Ran(Anchor::ChangeKeyRefused);
        return;
    }
    lines.Ran(Anchor::ChangeKeyUndo);
    lines.Made(Anchor::ChangeKeyPlace, Did::CopyNew);  // the new key's element, then Place
    PlaceLines(lines, slot);
    lines.Ran(Anchor::ChangeKeyDismiss);
    lines.Ran(Anchor::ChangeKeyReturn);
}

// DeleteAt, with Place unless the slot was the last one.
void DeleteAtLines(Lines& lines, bool inside, std::size_t slot, std::size_t count_before)
{
    lines.Ran(Anchor::DeleteAtOutside);
    if (!inside) {
        lines.Ran(Anchor::DeleteAtRefused);
        return;
    }
    lines.Ran(Anchor::DeleteAtSlot);
    lines.Made(Anchor::DeleteAtOut, Did::Copy);
    lines.Made(Anchor::DeleteAtLast, Did::CopyNew);
    lines.Ran(Anchor::DeleteAtCount);
    lines.Ran(Anchor::DeleteAtUndo);
    lines.Ran(Anchor::DeleteAtWasLast);
    if (slot < count_before) {
        lines.Ran(Anchor::DeleteAtPlace);
        PlaceLines(lines, slot);
    }
    lines.Ran(Anchor::DeleteAtDismiss);
    lines.Ran(Anchor::DeleteAtReturn);
}

// BuildSlots over a heap of n: each parent from n/2 up to the root, sunk.
void BuildSlotsLines(Lines& lines, std::size_t n)
{
    for (std::size_t i = n / 2; i >= 1; --i) {
        lines.Ran(Anchor::BuildSlotsFor);
        lines.Made(Anchor::BuildSlotsAside, Did::CopyNew);
        lines.Ran(Anchor::BuildSlotsUndo);
        lines.Ran(Anchor::BuildSlotsPlace);  // calls SinkFrom; the key is stored once it returns
        lines.Ran(Anchor::SinkFromPlain);
        SinkOneLevelLines(lines);
        lines.Made(Anchor::BuildSlotsPlace, Did::Copy);
        lines.Ran(Anchor::BuildSlotsDismiss);
    }
    lines.Ran(Anchor::BuildSlotsFor);
}

// Build of n keys into a heap of `capacity`: counted, then laid and sunk, or Heap Full.
void BuildLines(Lines& lines, std::size_t n, std::size_t capacity)
{
    // The keys are counted up to the first one past the capacity.
    const std::size_t counted = std::min(n, capacity + 1);
    lines.Ran(Anchor::BuildCounted);
    for (std::size_t k = 0;; ++k) {
        lines.Ran(Anchor::BuildCount);
        if (k == counted) {
            break;
        }
        lines.Ran(Anchor::BuildFull);
        if (k == capacity) {
            lines.Ran(Anchor::BuildHeapFull);
            lines.Ran(Anchor::BuildReturn);
            return;
        }
    }
    lines.Ran(Anchor::BuildUndo);
    lines.Ran(Anchor::BuildSlot);
    for (std::size_t k = 0; k < n; ++k) {
        lines.Ran(Anchor::BuildLay);
        lines.Made(Anchor::BuildLayKey, Did::Copy);
    }
    lines.Ran(Anchor::BuildLay);
    lines.Ran(Anchor::BuildSize);
    lines.Ran(Anchor::BuildSink);
    BuildSlotsLines(lines, n);
    lines.Ran(Anchor::BuildDismiss);
    lines.Ran(Anchor::BuildRemovals);
}

// HeapSort of n keys; `rounds` gets where each round's statements start.
void HeapSortLines(Lines& lines, std::size_t n, std::vector<std::size_t>& rounds)
{
    lines.Ran(Anchor::HeapSortSize);
    lines.Ran(Anchor::HeapSortSlots);
    lines.Ran(Anchor::HeapSortBuild);
    BuildSlotsLines(lines, n);
    lines.Ran(Anchor::HeapSortRemovals);
    for (std::size_t m = n; m > 1; --m) {
        rounds.push_back(lines.Size());
        lines.Ran(Anchor::HeapSortFor);
        lines.Made(Anchor::HeapSortTop, Did::CopyNew);
        lines.Made(Anchor::HeapSortEnd, Did::CopyNew);
        lines.Ran(Anchor::HeapSortUndo);
        lines.Ran(Anchor::HeapSortPlace);  // calls the removals' Sink; the key is stored once it returns
        // As in Sink, the test of kCheapToCopy runs no code.
        lines.Ran(Anchor::RemovalsSinkPlain);
        SinkOneLevelLines(lines);
        lines.Made(Anchor::HeapSortPlace, Did::Copy);
        lines.Ran(Anchor::HeapSortDismiss);
        lines.Made(Anchor::HeapSortStore, Did::Copy);
    }
    lines.Ran(Anchor::HeapSortFor);
}

// The events of one operation, each copy or move with the slots as they are
// after it: `slots` holds each slot's key as the events tell it, and is
// brought up to date; so is `order`, where the view reports it.
void Events(Json& json, const std::vector<Step>& steps, const Places& places, std::vector<int>& slots,
            Order* order)
{
    json.OpenList();
    for (const Step& step : steps) {
        json.Open().Name("did");
        const Event* e = step.event;
        if (e == nullptr) {
            json.Text("line");
        } else if (IsComparison(e->did)) {
            json.Text(Name(e->did)).Name("a");
            places.Of(json, e->to);
            json.Name("b");
            places.Of(json, e->from);
            json.Name("aValue").Number(e->to_value).Name("bValue").Number(e->from_value);
            json.Name("result").Flag(e->result);
        } else {
            const long slot = places.Slot(e->to);
            if (slot >= 0) {
                slots[static_cast<std::size_t>(slot)] = e->from_value;
            }
            json.Text(Name(e->did)).Name("to");
            places.Of(json, e->to);
            json.Name("from");
            places.Of(json, e->from);
            json.Name("value").Number(e->from_value).Name("slots").Numbers(slots);
            if (order != nullptr) {
                order->Moved(slot, places.Slot(e->from), e->did == Did::Move || e->did == Did::MoveNew);
                json.Name("broken");
                order->Broken(json, slots);
            }
        }
        json.Name("line").Text(source::Name(step.line)).Close();
    }
    json.CloseList();
}

// What the program writes around one operation, and during it.
struct Texts {
    std::string before;
    std::string during;
    std::string after;
};

// The fields every operation ends with, and its end: before (if it moved a
// key), the events, their counts and the texts. `steps` are the operation's:
// all the events just recorded, or the part of them that one operation made;
// `order`, the heap order where the view reports it.
void Finish(Json& json, const std::vector<Step>& steps, const Places& places, std::vector<int>& slots,
            const Texts& texts, Order* order = nullptr)
{
    long long comparisons = 0;
    long long copies = 0;
    for (const Step& step : steps) {
        if (step.event != nullptr) {
            ++(IsComparison(step.event->did) ? comparisons : copies);
        }
    }
    if (comparisons + copies > 0) {
        json.Name("before").Numbers(slots);
        if (order != nullptr) {
            json.Name("brokenBefore");
            order->BrokenBefore(json, slots);
        }
    }
    json.Name("events");
    Events(json, steps, places, slots, order);
    json.Name("counts").Open().Name("comparisons").Number(comparisons).Name("copies").Number(copies).Close();
    json.Name("textBefore").Hex(texts.before).Name("textDuring").Hex(texts.during);
    json.Name("textAfter").Hex(texts.after).Close();
}

// While it lives, what std::cout is given lands in Text(). One stream serves
// every capture, one at a time: a stream is dear to make, and a long paste
// would make one a key.
class Capture {
public:
    Capture() : text_(Stream()), saved_(std::cout.rdbuf(text_.rdbuf())) { text_.str(""); }
    ~Capture() { std::cout.rdbuf(saved_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string Text() const { return text_.str(); }

private:
    static std::ostringstream& Stream()
    {
        static std::ostringstream stream;
        return stream;
    }
    std::ostringstream& text_;
    std::streambuf* saved_;
};

// --- maxheap_walk, one operation at a time -------------------------------------

struct Walk {
    int capacity = 0;
    std::unique_ptr<MaxHeap<Traced>> heap;
    Places places;
    std::vector<int> slots;  // each slot's key, as far as the events tell
    int removals = 0;        // those that found a key

    void Reset(int new_capacity)
    {
        capacity = new_capacity;
        heap = std::make_unique<MaxHeap<Traced>>(capacity);
        const std::size_t size = static_cast<std::size_t>(capacity) + 1;
        places = Places{{{"slot", nullptr, sizeof(Element<Traced>), size}}, {}};
        slots.assign(size, 0);
        removals = 0;
    }

    std::string Display() const
    {
        Capture capture;
        heap->display();
        return capture.Text();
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
        // The slots' addresses, read through the one window the heap has onto them.
        if (places.arrays.front().base == nullptr && heap->top() != nullptr) {
            places.arrays.front().base = reinterpret_cast<const char*>(heap->top() - 1);
        }
        return capture.Text();
    }

    // The rest of an operation's report, its kind and key already written.
    template <class Tie>
    void Report(Json& json, int count_before, const Texts& texts, Tie tie)
    {
        Lines lines(events, places);
        tie(lines);
        json.Name("countBefore").Number(count_before).Name("count").Number(heap->size());
        json.Name("capacity").Number(capacity);
        Finish(json, lines.Done(), places, slots, texts);
    }

    void Insert(Json& json, int key)
    {
        const Element<Traced> x{Traced(key)};
        places.named = {{"argument", &x}};
        const int count_before = heap->size();
        Texts texts;
        texts.during = Recorded([&] { heap->Insert(x); });
        json.Open().Name("kind").Text("insert").Name("key").Number(key);
        Report(json, count_before, texts,
               [&](Lines& lines) { InsertLines(lines, count_before == capacity); });
    }

    void Remove(Json& json)
    {
        const int count_before = heap->size();
        Texts texts;
        // maxheap_walk shows the heap once, before its first removal.
        if (count_before > 0 && removals == 0) {
            texts.before = program::kInitial + Display() + "\n\n";
        }
        Element<Traced> out{Traced(0)};
        places.named = {{"out", &out}};
        const Element<Traced>* max = nullptr;
        texts.during = Recorded([&] { max = heap->DeleteMax(out); });
        json.Open().Name("kind").Text("remove").Name("removed");
        if (max != nullptr) {
            ++removals;
            // Appended piece by piece: GCC 12 warns of an overlap (-Wrestrict) that a chain of + cannot have.
            texts.after = removals == 1 ? "" : "\n";
            texts.after += std::to_string(max->key.value);
            texts.after += removals == 1 ? program::kFirstRemoval : program::kLaterRemoval;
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
        places.named.clear();
        places.arrays.push_back(
            {"input", reinterpret_cast<const char*>(input.data()), sizeof(Element<Traced>), input.size()});
        const int count_before = heap->size();
        Texts texts;
        texts.during = Recorded([&] { heap->Build(input.data(), input.data() + input.size()); });
        json.Open().Name("kind").Text("build").Name("keys").Numbers(keys);
        const auto room = static_cast<std::size_t>(capacity);
        Report(json, count_before, texts, [&](Lines& lines) { BuildLines(lines, keys.size(), room); });
        places.arrays.pop_back();
    }

    void ChangeKey(Json& json, int slot, int key)
    {
        const Traced given(key);
        places.named = {{"argument", &given}};
        const int count_before = heap->size();
        bool changed = false;
        Texts texts;
        texts.during = Recorded([&] { changed = heap->ChangeKey(slot, given); });
        json.Open().Name("kind").Text("changeKey").Name("slot").Number(slot).Name("key").Number(key);
        json.Name("changed").Flag(changed);
        const auto at = static_cast<std::size_t>(slot);
        Report(json, count_before, texts, [&](Lines& lines) { ChangeKeyLines(lines, changed, at); });
    }

    void DeleteAt(Json& json, int slot)
    {
        Element<Traced> out{Traced(0)};
        places.named = {{"out", &out}};
        const int count_before = heap->size();
        const Element<Traced>* removed = nullptr;
        Texts texts;
        texts.during = Recorded([&] { removed = heap->DeleteAt(slot, out); });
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
};

Walk walk;
std::vector<std::int32_t> keys_given;  // the keys written into heap_key_buffer's room
std::vector<char> reply;

// The reply, ended for C.
const char* Reply()
{
    reply.push_back('\0');
    return reply.data();
}

// --- minqueue_drain, all of it ------------------------------------------------

// The adaptor's container is protected; a class derived from it may name it.
struct MinQueue : std::priority_queue<Traced, std::vector<Traced>, std::greater<Traced>> {
    template <class It>
    MinQueue(It first, It last) : priority_queue(first, last)
    {
    }
    const std::vector<Traced>& Slots() const { return c; }
};

// The whole run, as minqueue_drain's main makes it: the queue built from the
// input (the program's twelve keys, or a learner's), then each removal with
// the calls around it.
void Drain(Json& json, const std::vector<int>& input)
{
    const std::vector<Traced> keys(input.begin(), input.end());

    MinQueue pq = [&] {
        const Recording recording_it;
        return MinQueue(keys.begin(), keys.end());
    }();

    const std::size_t size = pq.size();
    Places places{{{"slot", reinterpret_cast<const char*>(pq.Slots().data()), sizeof(Traced), size},
                   {"input", reinterpret_cast<const char*>(keys.data()), sizeof(Traced), size}},
                  {}};
    std::vector<int> slots(size, 0);
    Order order(size);
    json.Open().Name("input").Numbers(input).Name("operations").OpenList();
    {
        Lines lines(events, places);
        lines.Call(Anchor::MainBuild);
        json.Open().Name("kind").Text("build").Name("countBefore").Number(0);
        json.Name("count").Number(static_cast<long long>(size));
        order.Heap({.before = size, .during = size});
        Finish(json, lines.Done(), places, slots, Texts{}, &order);
    }

    while (!pq.empty()) {
        const int top = pq.top().value;
        const auto count_before = static_cast<long long>(pq.size());
        std::ostringstream line;
        line << program::kDrain << std::setw(4) << top << '\n';
        Texts texts{line.str(), "", ""};
        {
            const Recording recording_it;
            pq.pop();
        }
        Lines lines(events, places);
        lines.Ran(Anchor::MainWhile);
        lines.Ran(Anchor::MainTop);
        lines.Call(Anchor::MainPop);  // the last pop moves no key
        if (pq.empty()) {
            lines.Ran(Anchor::MainWhile);
            lines.Ran(Anchor::MainSize);
            std::ostringstream size_line;
            size_line << program::kDrained << pq.size() << '\n';
            texts.after = size_line.str();
        }
        json.Open().Name("kind").Text("pop").Name("removed").Number(top);
        json.Name("countBefore").Number(count_before).Name("count").Number(static_cast<long long>(pq.size()));
        order.Heap({.before = static_cast<std::size_t>(count_before), .during = pq.size()});
        Finish(json, lines.Done(), places, slots, texts, &order);
    }
    json.CloseList().Close();
}

// --- HeapSort, all of it ----------------------------------------------------------

// The free HeapSort over the keys, in an array of their own whose slot 0, as
// the heap's, is not used: the build, then one operation a round.
void Sort(Json& json, const std::vector<int>& keys)
{
    const std::size_t n = keys.size();
    std::vector<Element<Traced>> array(n + 1);
    std::vector<int> slots(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        array[k + 1].key.value = keys[k];
        slots[k + 1] = keys[k];
    }
    {
        const Recording recording_it;
        HeapSort(array.data() + 1, array.data() + 1 + n);
    }
    const Places places{
        {{"slot", reinterpret_cast<const char*>(array.data()), sizeof(Element<Traced>), n + 1}}, {}};
    Lines lines(events, places);
    std::vector<std::size_t> rounds;
    HeapSortLines(lines, n, rounds);
    const std::vector<Step> steps = lines.Done();
    json.Open().Name("input").Numbers(keys).Name("operations").OpenList();
    // The loop's last test, which ends it, goes with the last round.
    for (std::size_t r = 0; r <= rounds.size(); ++r) {
        const std::size_t from = r == 0 ? 0 : rounds[r - 1];
        const std::size_t to = r < rounds.size() ? rounds[r] : steps.size();
        json.Open().Name("kind");
        if (r == 0) {
            json.Text("build").Name("countBefore").Number(0).Name("count").Number(static_cast<long long>(n));
        } else {
            const auto m = static_cast<long long>(n + 1 - r);
            json.Text("round")
                .Name("boundary")
                .Number(m)
                .Name("countBefore")
                .Number(m)
                .Name("count")
                .Number(m - 1);
        }
        const auto first = steps.begin() + static_cast<std::ptrdiff_t>(from);
        Finish(json, std::vector<Step>(first, steps.begin() + static_cast<std::ptrdiff_t>(to)), places, slots,
               Texts{});
    }
    json.CloseList().Close();
}

// The first `count` keys of heap_key_buffer's room, no more than it holds.
std::vector<int> Given(int count)
{
    const std::size_t n = count < 0 ? 0 : std::min(keys_given.size(), static_cast<std::size_t>(count));
    return {keys_given.begin(), keys_given.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

// The page's entry points.
extern "C" {

STEPPER_ENTRY const char* heap_reset(int capacity)
{
    walk.Reset(capacity);
    reply.clear();
    Json(reply).Open().Name("capacity").Number(capacity).Close();
    return Reply();
}

STEPPER_ENTRY const char* heap_insert(int key)
{
    reply.clear();
    Json json(reply);
    walk.Insert(json, key);
    return Reply();
}

STEPPER_ENTRY const char* heap_remove()
{
    reply.clear();
    Json json(reply);
    walk.Remove(json);
    return Reply();
}

STEPPER_ENTRY std::int32_t* heap_key_buffer(int count)
{
    keys_given.assign(static_cast<std::size_t>(count), 0);
    return keys_given.data();
}

// The first `count` keys of heap_key_buffer's room, no more than it holds.
STEPPER_ENTRY const char* heap_insert_many(int count)
{
    reply.clear();
    Json json(reply);
    json.Open().Name("operations").OpenList();
    for (std::size_t k = 0; k < keys_given.size() && k < static_cast<std::size_t>(count); ++k) {
        walk.Insert(json, keys_given[k]);
    }
    json.CloseList().Close();
    return Reply();
}

STEPPER_ENTRY const char* minqueue_drain()
{
    reply.clear();
    Json json(reply);
    Drain(json, std::vector<int>(std::begin(program::kQueueKeys), std::end(program::kQueueKeys)));
    return Reply();
}

STEPPER_ENTRY const char* minqueue_run(int count)
{
    reply.clear();
    Json json(reply);
    Drain(json, Given(count));
    return Reply();
}

STEPPER_ENTRY const char* heap_build(int count)
{
    reply.clear();
    Json json(reply);
    walk.Build(json, Given(count));
    return Reply();
}

STEPPER_ENTRY const char* heap_change_key(int slot, int key)
{
    reply.clear();
    Json json(reply);
    walk.ChangeKey(json, slot, key);
    return Reply();
}

STEPPER_ENTRY const char* heap_delete_at(int slot)
{
    reply.clear();
    Json json(reply);
    walk.DeleteAt(json, slot);
    return Reply();
}

STEPPER_ENTRY const char* heapsort(int count)
{
    reply.clear();
    Json json(reply);
    Sort(json, Given(count));
    return Reply();
}

STEPPER_ENTRY const char* program_data()
{
    reply.clear();
    Json json(reply);
    json.Open().Name("heap").Open().Name("capacity").Number(program::kCapacity);
    json.Name("keys").Numbers(std::vector<int>(std::begin(program::kKeys), std::end(program::kKeys)));
    json.Name("removals").Number(program::kRemovals).Close();
    json.Name("minqueue").Open().Name("keys");
    json.Numbers(std::vector<int>(std::begin(program::kQueueKeys), std::end(program::kQueueKeys))).Close();
    json.Name("captions").Open().Name("initial").Hex(program::kInitial);
    json.Name("firstRemoval").Hex(program::kFirstRemoval).Name("laterRemoval").Hex(program::kLaterRemoval);
    json.Name("drain").Hex(program::kDrain).Name("drained").Hex(program::kDrained).Close().Close();
    return Reply();
}

STEPPER_ENTRY const char* source_code()
{
    return source::kReply;
}
}
