// SPDX-License-Identifier: MIT
// The writer of the engine's replies, whose form stepper.h gives.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace stepper {

// JSON written straight into one buffer, in order: a long paste makes a lot
// of it. (A vector, not a string: the library keeps std::string's appends
// compiled in itself, where they cannot be inlined, and they cost twice as
// much.) Names and strings are plain ASCII here (bytes go as hexadecimal), so
// nothing needs escaping but what a caller named. One flag is enough for the
// commas: after an opening bracket or a name none is due, after any value one is.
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
    // Any text, such as a name a caller gave, escaped where JSON needs it.
    Json& Escaped(std::string_view text);
    // Bytes as a string of hexadecimal digits.
    Json& Hex(const std::string& bytes);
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

}  // namespace stepper
