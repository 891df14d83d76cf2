// SPDX-License-Identifier: MIT
// What every view's run (src/views/<id>/engine.cpp) is made of: a key type
// that reports each copy, move and comparison the code makes, the statements
// those events are tied to, the reply's JSON, the capture of what the code
// writes, and the registry that sends each call to its view's actions.
//
// Every reply is JSON text. An operation, the unit the page steps through, is
// an object with these fields, and those its view adds (its engine.cpp says):
//   kind         what ran: "insert", "build", "round", "pop" and so on
//   countBefore, count: keys held before and after
//   before       the slots before the operation (a heap's slot 0 is never
//                used). Left out when the operation moves no key; the slots
//                are then as the operation before left them.
//   events       what the code did, in order, each with "line", the anchor of
//                the statement that did it (source_code()'s "anchors"):
//     {"did": "copy-new"|"copy"|"move-new"|"move", "to": place, "from": place,
//      "value": key, "slots": [the slots after it], "line": anchor}
//        (-new: a key constructed from another, else an assignment)
//     {"did": "less"|"greater", "a": place, "b": place, "aValue": key,
//      "bValue": key, "result": a < b (a > b), "line": anchor}
//     {"did": "line", "line": anchor}: a statement that ran and touched no key.
//        Where the view shows the code that runs, every statement of its
//        functions that runs, each time it runs (a loop's test each time it
//        is tested), so that the events are the lines that ran, in order. A
//        statement that calls a shown function is a line event where it
//        starts; the key it stores once the call returns comes after the
//        called function's events.
//     place: {"at": "slot", "index": i}, {"at": "aside"} (a temporary of the
//        code's own), or a place the view names: {"at": name} or
//        {"at": name, "index": i} (from 0)
//   counts       {"comparisons": n, "copies": n}: the events' comparisons, and
//                their copies and moves (constructions and assignments)
//   textBefore, textDuring, textAfter: hexadecimal EUC-KR bytes, only what this
//                operation adds to what the program has written: what the
//                driver writes before it calls the operation, what the
//                operation writes itself, and what the driver writes once it
//                returns. The texts of a program's own run, in order, are its
//                transcript, byte for byte.
// A call that cannot be answered (no such view or action, wrong arguments)
// replies {"error": "what was wrong"}.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "source_code.h"

namespace stepper {

using source::Anchor;

// --- What the code does to its keys ------------------------------------------

enum class Did { CopyNew, Copy, MoveNew, Move, Less, Greater };

const char* Name(Did did);

inline bool IsComparison(Did did)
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

void Note(Did did, const void* to, const void* from, int to_value, int from_value, bool result);

// The events recorded since the last Recording began.
const std::vector<Event>& Made();

// While it lives, the keys' copies, moves and comparisons are recorded,
// from an empty list: around one operation, and nothing of the page's own.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

// While it lives, the keys' comparisons and copies (moves among them) are
// only counted, not recorded: a count over thousands of keys keeps no list.
class Tally {
public:
    Tally();
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    long long Comparisons() const;
    long long Copies() const;

private:
    friend void Note(Did did, const void* to, const void* from, int to_value, int from_value, bool result);
    long long compared_ = 0;
    long long copied_ = 0;
};

// Not cheap to copy, so that the header takes its plain loops, whose every
// statement the page shows.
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

inline bool operator<(const Traced& a, const Traced& b)
{
    const bool result = a.value < b.value;
    Note(Did::Less, &a, &b, a.value, b.value, result);
    return result;
}

inline bool operator>(const Traced& a, const Traced& b)
{
    const bool result = a.value > b.value;
    Note(Did::Greater, &a, &b, a.value, b.value, result);
    return result;
}

inline std::ostream& operator<<(std::ostream& out, const Traced& t)
{
    return out << t.value;
}

// --- Where a key is ----------------------------------------------------------

// The arrays of keys the page draws, the first of them the slots, and the
// places outside them it names; anything else is one of the code's own
// temporaries, "aside".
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
    void Of(Json& json, const void* p) const;
    // The slot p is, or -1.
    long Slot(const void* p) const;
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
// code no longer runs as the anchors say, and the page must not guess.
class Lines {
public:
    Lines(const std::vector<Event>& made, const Places& places) : made_(made), places_(places) {}

    // A statement that touched no key.
    void Ran(Anchor line) { steps_.push_back(Step{line, nullptr}); }
    // The next event is a `did`, made by `line`.
    void Made(Anchor line, Did did)
    {
        if (!Next(did)) {
            Fail(source::Name(line), Name(did));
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
            Fail(source::Name(line), "a comparison");
        }
        return made_[next_].result;
    }
    // Whether the next event compares a key in a slot with another.
    bool NextComparesSlots() const { return Next(Did::Less) && places_.Slot(made_[next_].to) >= 0; }

    std::vector<Step> Done() const
    {
        if (next_ != made_.size()) {
            Fail(steps_.empty() ? "the start" : source::Name(steps_.back().line), "no more events");
        }
        return steps_;
    }

private:
    [[noreturn]] static void Fail(const char* where, const char* wanted);

    const std::vector<Event>& made_;
    const Places& places_;
    std::size_t next_ = 0;
    std::vector<Step> steps_;
};

// --- An operation's reply ------------------------------------------------------

// What the program writes around one operation, and during it.
struct Texts {
    std::string before;
    std::string during;
    std::string after;
};

// What a view reports beside the slots, where it reports more: a field after
// "before", and one after each move's "slots".
class Beside {
public:
    Beside() = default;
    Beside(const Beside&) = default;
    Beside& operator=(const Beside&) = default;

    virtual void Before(Json& json, const std::vector<int>& slots) const = 0;
    // A key copied or moved into slot `to` from slot `from` (-1: no slot).
    virtual void Moved(Json& json, long to, long from, bool move, const std::vector<int>& slots) = 0;

protected:
    ~Beside() = default;
};

// The fields every operation ends with, and its end: before (if it moved a
// key), the events, their counts and the texts. `steps` are the operation's:
// all the events just recorded, or the part of them that one operation made.
// `slots` holds each slot's key as the events tell it, and is brought up to
// date; so is `beside`, where the view reports more.
void Finish(Json& json, const std::vector<Step>& steps, const Places& places, std::vector<int>& slots,
            const Texts& texts, Beside* beside = nullptr);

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
    static std::ostringstream& Stream();
    std::ostringstream& text_;
    std::streambuf* saved_;
};

// --- The views' actions ----------------------------------------------------------

// An action's arguments, as the caller wrote them into stepper_buffer's room.
using Args = std::span<const std::int32_t>;

// An action that takes any number of arguments (a list of keys).
inline constexpr int kAny = -1;

struct Action {
    const char* name;
    int arguments;  // how many it takes, or kAny
    void (*run)(Json& json, Args args);
};

// Registers a view's actions under its id, the name of its folder (the build
// defines VIEW_ID): one static object in each engine.cpp. A view keeps its
// state (its session) where its actions find it, made at its first call, so
// that no view touches another's.
class View {
public:
    View(const char* id, std::initializer_list<Action> actions);
};

// The reply of a call that cannot be answered: {"error": message}.
void Error(Json& json, std::string_view message);

}  // namespace stepper
