// SPDX-License-Identifier: MIT
// Melds two leftist trees, pops three keys, then does the same with skew
// heaps, writing each tree in preorder. The output is ASCII.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "heap/meldable_heap.h"

namespace {

// (key s left right) for a leftist tree, (key left right) for a skew heap,
// . for an empty subtree. Recursive: the trees here hold eleven keys.
template <class Node>
void WriteTree(const Node* node, bool with_s)
{
    if (node == nullptr) {
        std::cout << '.';
        return;
    }
    std::cout << '(' << node->key();
    if (with_s) {
        std::cout << ' ' << node->s();
    }
    std::cout << ' ';
    WriteTree(node->left(), with_s);
    std::cout << ' ';
    WriteTree(node->right(), with_s);
    std::cout << ')';
}

template <class Heap>
void WriteLine(const std::string& caption, const Heap& heap, bool with_s)
{
    std::cout << caption << ": ";
    WriteTree(heap.root(), with_s);
    std::cout << '\n';
}

template <class Heap>
void Walk(const std::string& kind, bool with_s)
{
    Heap a;
    for (int key : {4, 8, 2, 8, 10, 6}) {
        a.push(key);
    }
    Heap b;
    for (int key : {5, 3, 9, 3, 7}) {
        b.push(key);
    }
    WriteLine(kind + " A", a, with_s);
    WriteLine(kind + " B", b, with_s);

    a.merge(b);
    WriteLine(kind + " A.merge(B)", a, with_s);

    for (int round = 0; round < 3; ++round) {
        const int key = a.top();
        a.pop();
        WriteLine(kind + " pop " + std::to_string(key), a, with_s);
    }
}

}  // namespace

int main()
{
    // Min-first, as the textbooks draw them.
    Walk<heap::leftist_heap<int, std::greater<int>>>("leftist", true);
    Walk<heap::skew_heap<int, std::greater<int>>>("skew", false);

    // The text may still sit in the buffer; only a flush tells whether it was written.
    if (!std::cout.flush()) {
        std::cerr << "meld_walk: cannot write to standard output\n";
        return EXIT_FAILURE;
    }
    return 0;
}
