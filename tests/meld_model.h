// SPDX-License-Identifier: MIT
// The meld of leftist trees and skew heaps written the plain way, as the
// rules read, recursively and on trees that own their subtrees: the
// reference the tests and the fuzzer hold the header to, node for node.
// Its recursion is as deep as the trees' right paths: for small trees only.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

template <class Key, class Compare>
class MeldModel {
public:
    explicit MeldModel(bool skew) : skew_(skew) {}
    MeldModel(const MeldModel& other) : skew_(other.skew_), root_(Clone(other.root_.get())) {}
    MeldModel(MeldModel&&) noexcept = default;
    MeldModel& operator=(MeldModel other) noexcept
    {
        skew_ = other.skew_;
        root_ = std::move(other.root_);
        return *this;
    }
    ~MeldModel() = default;

    bool Empty() const { return root_ == nullptr; }
    const Key& Top() const { return root_->key; }
    void Push(const Key& key) { root_ = Meld(std::move(root_), Tree(new Node{key, 1, nullptr, nullptr})); }
    void Pop()
    {
        Tree old = std::move(root_);
        root_ = Meld(std::move(old->left), std::move(old->right));
    }
    void Merge(MeldModel& other) { root_ = Meld(std::move(root_), std::move(other.root_)); }

    // The tree as meld_tree.h's TreeText writes a heap's.
    std::string Text() const
    {
        std::ostringstream out;
        Write(out, root_.get());
        return out.str();
    }

private:
    struct Node;
    using Tree = std::unique_ptr<Node>;
    struct Node {
        Key key;
        int s;
        Tree left;
        Tree right;
    };

    static Tree Clone(const Node* node)
    {
        return node == nullptr
                   ? nullptr
                   : Tree(new Node{node->key, node->s, Clone(node->left.get()), Clone(node->right.get())});
    }

    static int S(const Tree& t) { return t == nullptr ? 0 : t->s; }

    Tree Meld(Tree a, Tree b)
    {
        if (a == nullptr) {
            return b;
        }
        if (b == nullptr) {
            return a;
        }
        if (Compare()(a->key, b->key)) {
            std::swap(a, b);
        }
        a->right = Meld(std::move(a->right), std::move(b));
        if (skew_) {
            std::swap(a->left, a->right);
        } else {
            if (S(a->left) < S(a->right)) {
                std::swap(a->left, a->right);
            }
            a->s = S(a->right) + 1;
        }
        return a;
    }

    void Write(std::ostream& out, const Node* node) const
    {
        if (node == nullptr) {
            out << '.';
            return;
        }
        out << '(' << node->key;
        if (!skew_) {
            out << ' ' << node->s;
        }
        out << ' ';
        Write(out, node->left.get());
        out << ' ';
        Write(out, node->right.get());
        out << ')';
    }

    bool skew_;
    Tree root_;
};
