// SPDX-License-Identifier: MIT
// A meldable heap's tree written as meld_walk writes it, in preorder:
// "(key s left right)" for a leftist tree, "(key left right)" for a skew
// heap, "." for an empty subtree. Written by a loop: the tests' trees can be
// a million nodes deep.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "heap/meldable_heap.h"

template <class Node, class Write>
std::string TreeText(const Node* root, bool with_s, Write write)
{
    std::ostringstream out;
    // What is left to write, last first: a node, or a closing parenthesis (null with a flag).
    std::vector<std::pair<const Node*, bool>> todo{{root, false}};
    bool first = true;
    while (!todo.empty()) {
        const std::pair<const Node*, bool> next = todo.back();
        todo.pop_back();
        if (next.second) {
            out << ')';
            continue;
        }
        if (!first) {
            out << ' ';
        }
        first = false;
        if (next.first == nullptr) {
            out << '.';
            continue;
        }
        out << '(';
        write(out, next.first->key());
        if (with_s) {
            out << ' ' << next.first->s();
        }
        todo.emplace_back(nullptr, true);
        todo.emplace_back(next.first->right(), false);
        todo.emplace_back(next.first->left(), false);
    }
    return out.str();
}

template <class Node>
std::string TreeText(const Node* root, bool with_s)
{
    return TreeText(root, with_s, [](std::ostream& out, const decltype(root->key())& key) { out << key; });
}
