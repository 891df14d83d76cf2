// SPDX-License-Identifier: MIT
// The engine of heap_stepper.html, compiled to WebAssembly: the real
// heap/max_heap.h and std::priority_queue, run on a key type that reports
// every copy, move and comparison the code makes, so that the page can show
// each move as a step. The page does no heap work of its own: it calls these
// functions and draws what they report. Built natively (native_stepper.cpp),
// the same engine gives the walkthrough its moves and the tests their runs.
//
// This file is the tracing every view shares (stepper.h says what a reply is
// made of); each view's runs are its folder's engine.cpp, which says what its
// actions take and reply. Each entry point returns JSON text, good until the
// next call:
//
//   stepper_buffer(count)   the address of room for `count` arguments (int32)
//                           in the module's memory; write them there with
//                           HEAP32.set(args, address / 4), then call
//   stepper_call(view, action, count)  which runs `action` of `view`'s session
//                           on the first `count` of them, and returns its reply.
//                           Each view keeps a session of its own, made at its
//                           first call. No such view or action, or the wrong
//                           number of arguments: {"error": "..."}, naming it.
//   program_data()          what the two programs run on (programs.h):
//     {"maxheap_walk": {"capacity": 20, "keys": [the ten keys], "removals": 8},
//      "minqueue_drain": {"keys": [the twelve keys]},
//      "meld_walk": {"a": [A's keys], "b": [B's keys], "pops": 3},
//      "captions": {"initial", "firstRemoval", "laterRemoval", "drain",
//                   "drained": hexadecimal EUC-KR bytes}}
//   source_code()           the code the page shows, cut at build time from the
//                           files the code.json files name by source_code.py,
//                           which fails the build, naming the statement, when
//                           an anchor's statement is gone:
//     {"parts": {"<view>": {"file": "heap/max_heap.h", "functions": [{"name":
//      "Insert", "first": line of lines[0], "lines": ["    void Insert(...",
//      ...]}, ...]}, "<view>.<name>": {...}, ...},
//      "anchors": {"InsertWhile": {"parts": ["<view>", ...], "line": 67}, ...}}
//     A part is what one view's code pane shows for an operation: a view's
//     first part is named after its folder, any further one <folder>.<name>.
//     An anchor's "parts" are the parts that show its function. A function
//     with "partial": true is shown only up to a dispatch that sends the
//     traced key, which is not cheap to copy, to the plain loop; nothing after
//     it runs. "readable": {line: text}, the captions' escaped bytes as the
//     Korean they spell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "programs.h"
#include "stepper.h"

// Built for the page, each entry point is kept and exported by its mark.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define STEPPER_ENTRY EMSCRIPTEN_KEEPALIVE
#else
#define STEPPER_ENTRY
#endif

namespace stepper {

namespace {

bool recording = false;
std::vector<Event> events;
Tally* tally = nullptr;

}  // namespace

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

void Note(Did did, const void* to, const void* from, int to_value, int from_value, bool result)
{
    if (recording) {
        events.push_back(Event{did, to, from, to_value, from_value, result});
    }
    if (tally != nullptr) {
        ++(IsComparison(did) ? tally->compared_ : tally->copied_);
    }
}

const std::vector<Event>& Made()
{
    return events;
}

Recording::Recording()
{
    events.clear();
    recording = true;
}

Recording::~Recording()
{
    recording = false;
}

Tally::Tally()
{
    tally = this;
}

Tally::~Tally()
{
    tally = nullptr;
}

long long Tally::Comparisons() const
{
    return compared_;
}

long long Tally::Copies() const
{
    return copied_;
}

Json& Json::Escaped(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    Begin("\"");
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_.push_back('\\');
            out_.push_back(c);
        } else if (byte < 0x20 || byte >= 0x7f) {
            const char escape[] = {'\\', 'u', '0', '0', digits[byte >> 4], digits[byte & 15]};
            out_.insert(out_.end(), std::begin(escape), std::end(escape));
        } else {
            out_.push_back(c);
        }
    }
    return End("\"");
}

Json& Json::Hex(const std::string& bytes)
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

void Places::Of(Json& json, const void* p) const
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

long Places::Slot(const void* p) const
{
    const Array& a = arrays.front();
    const char* c = static_cast<const char*>(p);
    if (a.base != nullptr && c >= a.base && c < a.base + a.stride * a.size) {
        return static_cast<long>(static_cast<std::size_t>(c - a.base) / a.stride);
    }
    return -1;
}

void Lines::Fail(const char* where, const char* wanted)
{
    std::cerr << "stepper: at " << where << " the code did not make " << wanted
              << " as expected; the code no longer runs as its anchors say\n";
    std::abort();
}

namespace {

// The events of one operation, each copy or move with the slots as they are
// after it.
void Events(Json& json, const std::vector<Step>& steps, const Places& places, std::vector<int>& slots,
            Beside* beside)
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
            if (beside != nullptr) {
                beside->Moved(json, slot, places.Slot(e->from), e->did == Did::Move || e->did == Did::MoveNew,
                              slots);
            }
        }
        json.Name("line").Text(source::Name(step.line)).Close();
    }
    json.CloseList();
}

}  // namespace

void Finish(Json& json, const std::vector<Step>& steps, const Places& places, std::vector<int>& slots,
            const Texts& texts, Beside* beside)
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
        if (beside != nullptr) {
            beside->Before(json, slots);
        }
    }
    json.Name("events");
    Events(json, steps, places, slots, beside);
    json.Name("counts").Open().Name("comparisons").Number(comparisons).Name("copies").Number(copies).Close();
    json.Name("textBefore").Hex(texts.before).Name("textDuring").Hex(texts.during);
    json.Name("textAfter").Hex(texts.after).Close();
}

std::ostringstream& Capture::Stream()
{
    static std::ostringstream stream;
    return stream;
}

namespace {

struct Registered {
    std::string id;
    std::vector<Action> actions;
};

// Filled while the views' static objects are made, before main.
std::vector<Registered>& Views()
{
    static std::vector<Registered> views;
    return views;
}

}  // namespace

View::View(const char* id, std::initializer_list<Action> actions)
{
    Views().push_back(Registered{id, actions});
}

void Error(Json& json, std::string_view message)
{
    json.Open().Name("error").Escaped(message).Close();
}

namespace {

std::vector<std::int32_t> arguments;  // stepper_buffer's room
std::vector<char> reply;

// The reply, ended for C.
const char* Reply()
{
    reply.push_back('\0');
    return reply.data();
}

// "1 argument", "2 arguments".
std::string Counted(int n, const std::string& what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// The view registered as `id`, or null.
const Registered* Find(std::string_view id)
{
    const auto found =
        std::find_if(Views().begin(), Views().end(), [&](const Registered& r) { return r.id == id; });
    return found == Views().end() ? nullptr : &*found;
}

// The view's `action`, on `count` arguments, or the error that stops it.
void Call(Json& json, const Registered& registered, std::string_view action, int count)
{
    const auto found = std::find_if(registered.actions.begin(), registered.actions.end(),
                                    [&](const Action& a) { return a.name == action; });
    const std::string named = "view \"" + registered.id + "\"";
    if (found == registered.actions.end()) {
        Error(json, named + " has no action \"" + std::string(action) + "\"");
        return;
    }
    if (count < 0 || static_cast<std::size_t>(count) > arguments.size()) {
        Error(json, named + ", " + found->name + ": " + Counted(count, "argument") +
                        ", but stepper_buffer holds " + std::to_string(arguments.size()));
        return;
    }
    if (found->arguments != kAny && found->arguments != count) {
        Error(json, named + ", " + found->name + " takes " + Counted(found->arguments, "argument") +
                        ", not " + std::to_string(count));
        return;
    }
    found->run(json, Args(arguments.data(), static_cast<std::size_t>(count)));
}

std::vector<int> Ints(std::span<const int> values)
{
    return {values.begin(), values.end()};
}

}  // namespace

}  // namespace stepper

// The page's entry points.
extern "C" {

STEPPER_ENTRY std::int32_t* stepper_buffer(int count)
{
    stepper::arguments.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    return stepper::arguments.data();
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a view, then its action, as the page calls it
STEPPER_ENTRY const char* stepper_call(const char* view, const char* action, int count)
{
    stepper::reply.clear();
    stepper::Json json(stepper::reply);
    const std::string_view id = view == nullptr ? "" : view;
    const stepper::Registered* registered = stepper::Find(id);
    if (registered == nullptr) {
        stepper::Error(json, "there is no view \"" + std::string(id) + "\"");
    } else {
        stepper::Call(json, *registered, action == nullptr ? "" : action, count);
    }
    return stepper::Reply();
}

STEPPER_ENTRY const char* program_data()
{
    using stepper::Ints;
    stepper::reply.clear();
    stepper::Json json(stepper::reply);
    json.Open().Name("maxheap_walk").Open().Name("capacity").Number(program::kCapacity);
    json.Name("keys").Numbers(Ints(program::kKeys)).Name("removals").Number(program::kRemovals).Close();
    json.Name("minqueue_drain").Open().Name("keys").Numbers(Ints(program::kQueueKeys)).Close();
    json.Name("meld_walk")
        .Open()
        .Name("a")
        .Numbers(Ints(program::kMeldA))
        .Name("b")
        .Numbers(Ints(program::kMeldB));
    json.Name("pops").Number(program::kMeldPops).Close();
    json.Name("captions").Open().Name("initial").Hex(program::kInitial);
    json.Name("firstRemoval").Hex(program::kFirstRemoval).Name("laterRemoval").Hex(program::kLaterRemoval);
    json.Name("drain").Hex(program::kDrain).Name("drained").Hex(program::kDrained).Close().Close();
    return stepper::Reply();
}

STEPPER_ENTRY const char* source_code()
{
    return source::kReply;
}
}
