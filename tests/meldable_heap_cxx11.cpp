// SPDX-License-Identifier: MIT
// heap::leftist_heap and heap::skew_heap as a project that turns exceptions
// off uses them: C++11, -fno-exceptions, strict warnings as errors (see
// CMakeLists.txt). Every member is instantiated, for a key that can be
// copied and one that can only be moved, under a comparator that is a class,
// a final one and a function, and with a hook of the user's; what they give
// is checked.
#include <cstddef>
#include <functional>
#include <memory>

#include "cxx11_check.h"
#include "heap/meldable_heap.h"

namespace {

using cxx11::ByValue;
using cxx11::Check;
struct Final final {
    bool operator()(int a, int b) const { return a > b; }
};
bool Before(int a, int b)
{
    return a < b;
}

// Counts the meld's levels and ends.
struct Count : heap::no_meld_trace {
    int levels = 0;
    int melds = 0;
    void stays(const heap::meld_node<int>& /*root*/, const heap::meld_node<int>& /*other*/) { ++levels; }
    void meld_ends(const heap::meld_node<int>* /*root*/) { ++melds; }
};

template <class Heap>
void Every(const typename Heap::value_compare& order, const char* name)
{
    Heap a(order);
    const int keys[] = {5, 3, 11, 3, 15, 2, 8, 22, 20, 9};
    for (const int key : keys) {
        a.push(key);
    }
    const int lvalue = 1;
    a.push(lvalue);
    a.emplace(4);
    Heap b(a);
    Check(a.size() == 12 && !a.empty() && b.top() == a.top(), name);
    a.merge(b);
    Check(a.size() == 24 && b.empty() && b.root() == nullptr, name);
    Heap c(order);
    c = a;
    Heap d(std::move(c));
    c = std::move(d);
    swap(c, b);
    Check(b.size() == 24 && c.empty(), name);
    b.swap(c);
    Check(c.size() == 24 && b.empty(), name);
    int previous = a.top();
    bool ordered = true;
    while (!a.empty()) {
        ordered = ordered && !order(previous, a.top());
        previous = a.top();
        a.pop();
    }
    Check(ordered, name);
    c.clear();
    Check(c.empty() && c.size() == 0 && c.root() == nullptr, name);
}

template <class Heap>
void MoveOnly(const char* name)
{
    Heap heap;
    heap.push(std::unique_ptr<int>(new int(3)));
    heap.emplace(new int(7));
    heap.push(std::unique_ptr<int>(new int(5)));
    Heap other(std::move(heap));
    Heap more;
    more.emplace(new int(6));
    other.merge(more);
    Check(*other.top() == 7 && other.size() == 4, name);
    other.pop();
    Check(*other.top() == 6, name);
}

}  // namespace

int main()
{
    Every<heap::leftist_heap<int>>({}, "leftist, std::less");
    Every<heap::skew_heap<int>>({}, "skew, std::less");
    Every<heap::leftist_heap<int, Final>>({}, "leftist, a final order");
    Every<heap::skew_heap<int, Final>>({}, "skew, a final order");
    Every<heap::leftist_heap<int, bool (*)(int, int)>>(Before, "leftist, a function");
    Every<heap::skew_heap<int, bool (*)(int, int)>>(Before, "skew, a function");
    Every<heap::leftist_heap<int, std::less<int>, Count>>({}, "leftist, a hook");
    Every<heap::skew_heap<int, std::less<int>, Count>>({}, "skew, a hook");
    MoveOnly<heap::leftist_heap<std::unique_ptr<int>, ByValue>>("leftist, move-only keys");
    MoveOnly<heap::skew_heap<std::unique_ptr<int>, ByValue>>("skew, move-only keys");

    heap::skew_heap<int, std::less<int>, Count> counted;
    counted.push(1);
    counted.push(2);
    const heap::skew_heap<int, std::less<int>, Count>& seen = counted;
    Check(seen.trace().melds == 2 && seen.trace().levels == 1, "the hook saw two melds and one level");
    const heap::meld_node<int>* root = seen.root();
    Check(root->key() == 2 && root->left()->key() == 1 && root->right() == nullptr && root->s() == 0,
          "the tree, read through root()");

    return cxx11::Result();
}
