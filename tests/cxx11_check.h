// SPDX-License-Identifier: MIT
// What the C++11 programs built without exceptions share: a check that
// counts its failures where a test framework would throw, the program's
// result from them, and an order on keys that can only be moved.
#pragma once

#include <cstdio>
#include <memory>

namespace cxx11 {

inline int& Failures()
{
    static int failures = 0;
    return failures;
}

inline void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++Failures();
    }
}

// main's result: 0, and "ok" written, where every check held.
inline int Result()
{
    if (Failures() != 0) {
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

struct ByValue {
    bool operator()(const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) const { return *a < *b; }
};

}  // namespace cxx11
