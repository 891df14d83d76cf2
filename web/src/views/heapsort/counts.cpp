// SPDX-License-Identifier: MIT
// The free HeapSort, counted apart from the engine, for the Heapsort view's tests:
// `native_counts <view> KEYS...` sorts each list of keys, <key>,<key>,... (an
// empty one too), in an array of its own, and writes its line: the counts,
// then the sorted keys.
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "heap/max_heap.h"
#include "tests/counted.h"

namespace {

bool Sort(const std::vector<std::string>& lists)
{
    for (const std::string& list : lists) {
        const std::vector<counted::Counted> keys = counted::Keys(list);
        std::vector<Element<counted::Counted>> elements(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k) {
            elements[k].key.value = keys[k].value;
        }
        counted::Start();
        HeapSort(elements.data(), elements.data() + elements.size());
        std::ostringstream sorted;
        for (const Element<counted::Counted>& e : elements) {
            sorted << ' ' << e.key.value;
        }
        counted::Report(std::cout, sorted.str());
    }
    return true;
}

const counted::Command command(VIEW_ID, Sort);

}  // namespace
