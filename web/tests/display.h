// SPDX-License-Identifier: MIT
// What a view's display.cpp adds to native_display: a command under the
// view's id, whose arrays it writes as display() writes the heap's.
#pragma once

#include <string>
#include <vector>

#include "heap/max_heap.h"

namespace display {

using Run = bool (*)(const std::vector<std::string>& args);

// Made as a static object of a view's display.cpp: `native_display VIEW ARG...` runs `run`.
struct Command {
    Command(const char* view, Run run);
};

// "5,3,11" as elements.
std::vector<Element<int>> Keys(const std::string& list);

// The elements of [first, last) on one line, as display() writes a heap's slots.
void Line(const Element<int>* first, const Element<int>* last);

}  // namespace display
