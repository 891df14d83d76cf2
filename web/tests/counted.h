// SPDX-License-Identifier: MIT
// A key of its own that only counts, kept apart from the engine: no events
// and no JSON. native_counts runs the header and std::priority_queue on it,
// and the engine's tests hold the engine's counts to these.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace counted {

inline long comparisons = 0;
inline long copies = 0;

// Not trivially copyable, as the engine's key is not: it takes the same loops.
struct Counted {
    int value = 0;

    Counted() = default;
    explicit Counted(int v) : value(v) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted(Counted&& other) noexcept : value(other.value) { ++copies; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        ++copies;
        return *this;
    }
    Counted& operator=(Counted&& other) noexcept
    {
        value = other.value;
        ++copies;
        return *this;
    }
    ~Counted() = default;
};

inline bool operator<(const Counted& a, const Counted& b)
{
    ++comparisons;
    return a.value < b.value;
}

inline bool operator>(const Counted& a, const Counted& b)
{
    ++comparisons;
    return a.value > b.value;
}

inline std::ostream& operator<<(std::ostream& out, const Counted& c)
{
    return out << c.value;
}

// <key>,<key>,... as keys.
inline std::vector<Counted> Keys(const std::string& list)
{
    std::vector<Counted> keys;
    std::istringstream items(list);
    for (std::string key; std::getline(items, key, ',');) {
        keys.emplace_back(std::atoi(key.c_str()));
    }
    return keys;
}

inline void Start()
{
    comparisons = 0;
    copies = 0;
}

// One line: "comparisons copies | keys", the keys written as display() writes
// them (" [9,8, ] ") or as a list (" 9 8"), and written out as "| 9 8".
inline void Report(std::ostream& out, std::string keys = "")
{
    for (char& c : keys) {
        c = c == ',' ? ' ' : c;
    }
    const std::size_t open = keys.find('[');
    const std::size_t close = keys.find(']');
    keys = open == std::string::npos ? keys : keys.substr(open + 1, close - open - 1);
    out << comparisons << ' ' << copies << " |" << keys.substr(0, keys.find_last_not_of(' ') + 1) << '\n';
}

// What a view alone runs, counted: `native_counts VIEW ARGUMENT...` calls
// `run` with the arguments, which writes its lines to std::cout, or returns
// false for arguments it does not take. One static object in the view's
// counts.cpp, under its id (the build defines VIEW_ID).
class Command {
public:
    Command(const char* view, bool (*run)(const std::vector<std::string>& args));
};

}  // namespace counted
