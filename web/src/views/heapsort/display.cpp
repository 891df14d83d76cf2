// SPDX-License-Identifier: MIT
// The free HeapSort on int keys, for this view's tests: `native_display VIEW
// KEYS...` sorts each list of keys, <key>,<key>,..., in an array of its own,
// and writes it as display() writes a heap's slots.
#include <vector>

#include "heap/max_heap.h"
#include "tests/display.h"

namespace {

bool Sort(const std::vector<std::string>& lists)
{
    for (const std::string& list : lists) {
        std::vector<Element<int>> keys = display::Keys(list);
        HeapSort(keys.data(), keys.data() + keys.size());
        display::Line(keys.data(), keys.data() + keys.size());
    }
    return true;
}

const display::Command command(VIEW_ID, Sort);

}  // namespace
