// SPDX-License-Identifier: MIT
// heap::priority_queue as a project that turns exceptions off uses it: C++11,
// -fno-exceptions, strict warnings as errors (see CMakeLists.txt), and once
// more in libstdc++'s debug mode. Every member is instantiated, for a key
// that can be copied, for one that can only be moved and for vector<bool>'s
// proxies, and what they give is checked.
#include <functional>
#include <memory>
#include <vector>

#include "cxx11_check.h"
#include "heap/priority_queue.h"

namespace {

using cxx11::ByValue;
using cxx11::Check;

// A comparator that takes its address away: debug mode's heap algorithms
// need it, and an empty queue must run none of them.
struct NoAddress {
    bool operator()(int a, int b) const { return a < b; }
    void operator&() const = delete;
};

// Sees the protected members, as a class derived from std's does.
struct Open : heap::priority_queue<int, std::vector<int>, std::greater<int>> {
    Open(const int* first, const int* last) : priority_queue(first, last) {}
    const std::vector<int>& Keys() const { return c; }
    bool Before(int a, int b) const { return comp(a, b); }
};

}  // namespace

int main()
{
    const int keys[] = {5, 3, 11, 3, 15, 2, 8, 22, 20, 9};
    heap::priority_queue<int> q(keys, keys + 10);
    q.push(21);
    const int lvalue = 1;
    q.push(lvalue);
    q.emplace(4);
    Check(q.size() == 13 && !q.empty() && q.top() == 22, "thirteen keys, 22 on top");
    int previous = q.top();
    bool ordered = true;
    while (!q.empty()) {
        ordered = ordered && q.top() <= previous;
        previous = q.top();
        q.pop();
    }
    Check(ordered, "the keys leave largest first");

    heap::priority_queue<int> a(std::less<int>(), std::vector<int>(keys, keys + 3));
    heap::priority_queue<int> b;
    swap(a, b);
    Check(a.empty() && b.size() == 3 && b.top() == 11, "swap exchanges the contents");

    const Open open(keys, keys + 10);
    Check(open.Keys().size() == 10 && open.Keys()[0] == 2 && open.Before(3, 2), "c and comp, smallest first");

    heap::priority_queue<std::unique_ptr<int>, std::vector<std::unique_ptr<int>>, ByValue> moves;
    moves.push(std::unique_ptr<int>(new int(3)));
    moves.emplace(new int(7));
    moves.push(std::unique_ptr<int>(new int(5)));
    Check(*moves.top() == 7, "move-only keys, 7 on top");
    moves.pop();
    Check(*moves.top() == 5 && moves.size() == 2, "then 5");

    heap::priority_queue<int, std::vector<int>, NoAddress> no_address;
    no_address.push(2);
    no_address.emplace(5);
    no_address.pop();
    Check(no_address.size() == 1 && no_address.top() == 2, "a comparator without an address");

    heap::priority_queue<bool> bits;
    bits.push(false);
    bits.push(true);
    bits.push(false);
    Check(bits.top(), "true on top of the bits");
    bits.pop();
    Check(!bits.top() && bits.size() == 2, "then false");

    return cxx11::Result();
}
