// SPDX-License-Identifier: MIT
// heap::leftist_heap and heap::skew_heap: priority queues made of linked
// nodes, so that two of them merge in O(log n) (amortised, in a skew heap)
// by relinking, where a binary heap in an array must move every key of one
// into the other. The top is
// the largest key under Compare, as in std::priority_queue: std::greater
// gives the textbooks' min trees. One node is allocated a key, in push and
// emplace; merge and pop allocate nothing.
//
// Both are defined by one operation, meld(a, b) of two trees:
//   - If either is empty, the result is the other.
//   - If comp(a.key, b.key), b's root is strictly higher and a and b trade
//     places: on equal keys the first tree's root stays.
//   - a.right = meld(a.right, b).
//   - leftist: if s(a.left) < s(a.right), a's children trade places; then
//     s(a) = s(a.right) + 1, where s(empty) = 0. s is the length of the
//     right path, which the swap keeps the shorter one: at most
//     floor(log2(n + 1)) nodes.
//   - skew: a's children always trade places.
// push(x) melds the root with a node of x, pop() melds the root's children,
// and a.merge(b) melds a's root with b's, leaving b empty.
//
// A leftist meld recurses along the two right paths, short as they are; a
// skew heap's right path can be as long as the heap, so its meld is a loop,
// and so are copying and destroying either heap: no operation takes more
// than O(log n) of the stack, whatever the order the keys came in.
//
// Should a comparison throw, push, emplace, pop and merge leave both heaps
// as they were. A leftist meld writes nothing until the comparisons below
// it are done; a skew meld relinks on its way down, and each node it
// passes notes which tree it came from, so that the trees can be put back.
// A copy whose key's copy throws leaves no heap and nothing behind. Valid
// C++11 and later, with exceptions or without.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "priority_queue.h"

// empty() is [[nodiscard]] where the language has the attribute, as std's is.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#define HEAP_MELDABLE_HEAP_NODISCARD [[nodiscard]]
#else
#define HEAP_MELDABLE_HEAP_NODISCARD
#endif

namespace heap {

namespace detail {
template <class T, class Compare, class Trace, bool Skew>
class MeldableHeap;
}  // namespace detail

// A node of either heap, as a reader sees it: read-only, and at the same
// address from the push that made it to the pop that frees it, so that a
// reader can tell nodes apart as they move.
template <class T>
class meld_node {
public:
    meld_node(const meld_node&) = delete;
    meld_node& operator=(const meld_node&) = delete;
    meld_node(meld_node&&) = delete;
    meld_node& operator=(meld_node&&) = delete;

    const T& key() const noexcept { return key_; }
    const meld_node* left() const noexcept { return left_; }
    const meld_node* right() const noexcept { return right_; }
    // A leftist tree's s-value; 0 in a skew heap, which keeps none.
    int s() const noexcept { return s_; }

private:
    template <class, class, class, bool>
    friend class detail::MeldableHeap;

    struct Made {};
    template <class... Args>
    explicit meld_node(Made /*made*/, unsigned char s, Args&&... args)
        : key_(std::forward<Args>(args)...),
          s_(s)
    {
    }
    ~meld_node() = default;

    meld_node* left_ = nullptr;
    meld_node* right_ = nullptr;
    T key_;
    // At most 64: a right path of floor(log2(n + 1)) nodes.
    unsigned char s_;
    // s of the left child, kept here so that a leftist meld need not read
    // the left child, a node it otherwise never touches: a cache miss a
    // level. It takes the padding after s_ where there is some (int keys).
    unsigned char left_s_ = 0;
    // Scratch, meaningful only within one operation: a skew meld's note of
    // the tree a node came from, a copy's note of which subtree it is in.
    unsigned char mark_ = 0;
};

// The tracing hook. A heap calls its Trace parameter's members at each step
// of a meld, on the nodes themselves; this one, the default, does nothing,
// and a heap with it is a heap without one: its members are empty inline
// functions, and it takes no room in the heap. A hook is called on the heap
// it belongs to (trace() gives it back) and must not throw; one of a user's
// may derive from this one and declare only the events it wants.
//
// The events, in the order they come. N is const meld_node<T>, each node
// given by reference or, where it may be empty, by pointer:
//   node_made(N& x)            push or emplace has made x, not yet melded.
//   pops(N& root)              pop takes root out; its children are melded
//                              next, and it is freed when that is done.
//   meld_begins(N* a, N* b)    a meld of the trees under a and b, in that
//                              order: push's is (root, x), pop's (root's
//                              left, root's right), a.merge(b)'s (a's root,
//                              b's root).
//   Then, for each level of the meld, from the roots down the right paths:
//   compared(N& a, N& b, bool higher)   comp(a.key, b.key) gave higher;
//                              a is the first tree's root at this level.
//   stays(N& root, N& other)   root stays root of this level's meld (b's if
//                              higher, a's otherwise: on a tie, the first),
//                              and other is the tree melded below it.
//   leftist, on the way down:
//     descends(N& root, N* sub, N& other)   the meld goes on with
//                              meld(sub, other), sub being root's right.
//   skew, on the way down, where the loop does it all:
//     relinked(N& parent, N* root)   the level above's parent takes this
//                              level's root as its left child, in the slot
//                              its swap left for it (not for the top level,
//                              whose root is the meld's).
//     children_swapped(N& root)      the unconditional swap, done before the
//                              descent: root's old right, which is melded
//                              next, is now its left.
//     descends(N& root, N* sub, N& other)   the meld goes on with
//                              meld(sub, other), sub being root's left.
//   At the bottom, where one of the two is empty:
//     meets_empty(N* rest)     rest (the other one, or null) is this level's
//                              meld; then, skew only, relinked(parent,
//                              rest) for the last parent.
//   leftist, on the way back up, for each root from the lowest:
//     relinked(N& root, N* right)   root's right is now the inner meld.
//     s_compared(N& root, int left, int right, bool swap)   s(root.left)
//                              and s(root.right), and whether left < right.
//     children_swapped(N& root)     only where swap was true.
//     s_written(N& root, int s)     s(root) = s(root.right) + 1.
//   meld_ends(N* root)         the meld is done; root is its whole tree.
//
// Each event comes after what it names is done: the nodes it names have the
// links and s it leaves them with. So a reader that copies the two trees at
// meld_begins and applies each relink, swap and s written has the meld's
// whole picture at every event. Read from the nodes themselves during a
// meld, a leftist tree is stale above the level being relinked (a node can
// be reached from its old parent and from its new one until the old one is
// relinked in turn); a skew meld's is the two trees until the first
// descends, then the tree under the first root that stayed and the one
// under the last descends' other. Until meld_ends,
// the heap's root() is the one it had before. A comparison that throws ends
// the events with no meld_ends: the trees are as meld_begins saw them.
// Copies, clear() and destruction call no hook.
struct no_meld_trace {
    template <class Node>
    static void node_made(const Node& /*x*/)
    {
    }
    template <class Node>
    static void pops(const Node& /*root*/)
    {
    }
    template <class Node>
    static void meld_begins(const Node* /*a*/, const Node* /*b*/)
    {
    }
    template <class Node>
    static void compared(const Node& /*a*/, const Node& /*b*/, bool /*higher*/)
    {
    }
    template <class Node>
    static void stays(const Node& /*root*/, const Node& /*other*/)
    {
    }
    template <class Node>
    static void descends(const Node& /*root*/, const Node* /*sub*/, const Node& /*other*/)
    {
    }
    template <class Node>
    static void meets_empty(const Node* /*rest*/)
    {
    }
    template <class Node>
    static void relinked(const Node& /*parent*/, const Node* /*child*/)
    {
    }
    template <class Node>
    static void s_compared(const Node& /*root*/, int /*left*/, int /*right*/, bool /*swap*/)
    {
    }
    template <class Node>
    static void children_swapped(const Node& /*root*/)
    {
    }
    template <class Node>
    static void s_written(const Node& /*root*/, int /*s*/)
    {
    }
    template <class Node>
    static void meld_ends(const Node* /*root*/)
    {
    }
};

namespace detail {

// Whether a class may not be derived from, where that can be asked; where
// it cannot, every class may be final, and none is derived from.
#if __cplusplus >= 201402L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201402L)
template <class T>
struct IsFinal : std::is_final<T> {
};
#elif defined(__GNUC__) || defined(__clang__)
template <class T>
struct IsFinal : std::integral_constant<bool, __is_final(T)> {
};
#else
template <class T>
struct IsFinal : std::true_type {
};
#endif

// Holds a T, an empty one as a base, where it takes no room. Tag tells two
// of the same type apart.
template <class T, int Tag, bool = std::is_empty<T>::value && !IsFinal<T>::value>
class Held : T {
public:
    Held() = default;
    explicit Held(const T& value) : T(value) {}
    T& Get() noexcept { return *this; }
    const T& Get() const noexcept { return *this; }
};
template <class T, int Tag>
class Held<T, Tag, false> {
public:
    Held() : value() {}
    explicit Held(const T& v) : value(v) {}
    T& Get() noexcept { return value; }
    const T& Get() const noexcept { return value; }

private:
    T value;
};

// Runs an undo as it leaves its scope, unless dismissed; where nothing can
// throw (Armed false), it keeps nothing of it.
template <class F, bool Armed>
class OnExit {
public:
    explicit OnExit(F undo) : run(std::move(undo)) {}
    OnExit(OnExit&& other) noexcept : run(std::move(other.run)), armed(other.armed) { other.armed = false; }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    OnExit& operator=(OnExit&&) = delete;
    ~OnExit()
    {
        if (Armed && armed) {
            Quietly(run);
        }
    }
    void Dismiss() noexcept { armed = false; }

private:
    F run;
    bool armed = true;
};
template <bool Armed, class F>
OnExit<F, Armed> OnThrow(F undo)
{
    return OnExit<F, Armed>(std::move(undo));
}

// What the two heaps share: all but the meld.
template <class T, class Compare, class Trace, bool Skew>
class MeldableHeap {
public:
    using value_type = T;
    using value_compare = Compare;
    using trace_type = Trace;
    using node_type = meld_node<T>;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;

    MeldableHeap() = default;
    explicit MeldableHeap(const Compare& compare, const Trace& trace = Trace()) : parts(compare, trace) {}
    MeldableHeap(const MeldableHeap& other) : parts(other.parts.Comp(), other.parts.Tracer())
    {
        parts.root = Copy(other.parts.root);
        parts.count = other.parts.count;
    }
    MeldableHeap(MeldableHeap&& other) noexcept(
        std::is_nothrow_move_constructible<Compare>::value&& std::is_nothrow_move_constructible<Trace>::value)
        : parts(std::move(other.parts))
    {
    }
    MeldableHeap& operator=(const MeldableHeap& other)
    {
        if (this != &other) {
            MeldableHeap copy(other);
            swap(copy);
        }
        return *this;
    }
    MeldableHeap& operator=(MeldableHeap&& other) noexcept(
        std::is_nothrow_move_assignable<Compare>::value&& std::is_nothrow_move_assignable<Trace>::value)
    {
        if (this != &other) {
            clear();
            parts = std::move(other.parts);
        }
        return *this;
    }
    ~MeldableHeap() { Destroy(parts.root); }

    HEAP_MELDABLE_HEAP_NODISCARD bool empty() const noexcept { return parts.root == nullptr; }
    size_type size() const noexcept { return parts.count; }
    // The largest key; the heap must not be empty.
    const_reference top() const { return parts.root->key_; }
    // The tree, for reading: null when the heap is empty.
    const node_type* root() const noexcept { return parts.root; }

    void push(const value_type& value) { Insert(value); }
    void push(value_type&& value) { Insert(std::move(value)); }
    template <class... Args>
    void emplace(Args&&... args)
    {
        Insert(std::forward<Args>(args)...);
    }

    // The heap must not be empty.
    void pop()
    {
        Node* const old = parts.root;
        Tracer().pops(static_cast<const Node&>(*old));
        parts.root = MeldRoots(old->left_, old->right_);
        --parts.count;
        delete old;
    }

    // Moves every key of other into this heap, which other leaves empty.
    void merge(MeldableHeap& other)
    {
        if (&other == this) {
            return;
        }
        parts.root = MeldRoots(parts.root, other.parts.root);
        parts.count += other.parts.count;
        other.parts.root = nullptr;
        other.parts.count = 0;
    }

    void swap(MeldableHeap& other) noexcept(NothrowSwappable<Compare, Trace>::value)
    {
        using std::swap;
        swap(parts.Comp(), other.parts.Comp());
        swap(parts.Tracer(), other.parts.Tracer());
        swap(parts.root, other.parts.root);
        swap(parts.count, other.parts.count);
    }

    void clear() noexcept
    {
        Destroy(parts.root);
        parts.root = nullptr;
        parts.count = 0;
    }

    trace_type& trace() noexcept { return Tracer(); }
    const trace_type& trace() const noexcept { return parts.Tracer(); }

private:
    using Node = meld_node<T>;

    // Where the comparison cannot throw (int under std::less), a skew meld
    // keeps no note of where its nodes came from.
    static constexpr bool MayThrow() { return !NothrowOrder<Compare, T>::value; }

    // The order and the hook take no room where they are empty.
    struct Parts : Held<Compare, 0>, Held<Trace, 1> {
        Parts() = default;
        Parts(const Compare& compare, const Trace& trace) : Held<Compare, 0>(compare), Held<Trace, 1>(trace)
        {
        }
        Parts(const Parts&) = delete;
        Parts& operator=(const Parts&) = delete;
        Parts(Parts&& other) noexcept(std::is_nothrow_move_constructible<Compare>::value&&
                                          std::is_nothrow_move_constructible<Trace>::value)
            : Held<Compare, 0>(static_cast<Held<Compare, 0>&&>(other)),
              Held<Trace, 1>(static_cast<Held<Trace, 1>&&>(other)),
              root(other.root),
              count(other.count)
        {
            other.root = nullptr;
            other.count = 0;
        }
        Parts& operator=(Parts&& other) noexcept(
            std::is_nothrow_move_assignable<Compare>::value&& std::is_nothrow_move_assignable<Trace>::value)
        {
            Comp() = std::move(other.Comp());
            Tracer() = std::move(other.Tracer());
            root = other.root;
            count = other.count;
            other.root = nullptr;
            other.count = 0;
            return *this;
        }
        ~Parts() = default;

        Compare& Comp() noexcept { return Held<Compare, 0>::Get(); }
        const Compare& Comp() const noexcept { return Held<Compare, 0>::Get(); }
        Trace& Tracer() noexcept { return Held<Trace, 1>::Get(); }
        const Trace& Tracer() const noexcept { return Held<Trace, 1>::Get(); }

        Node* root = nullptr;
        size_type count = 0;
    };

    Trace& Tracer() noexcept { return parts.Tracer(); }

    template <class... Args>
    void Insert(Args&&... args)
    {
        Node* const made = new Node(typename Node::Made(), static_cast<unsigned char>(Skew ? 0 : 1),
                                    std::forward<Args>(args)...);
        Tracer().node_made(static_cast<const Node&>(*made));
        // Should a comparison throw, the new node goes, and the heap is as it was.
        auto undo = OnThrow<true>([made] { delete made; });
        parts.root = MeldRoots(parts.root, made);
        undo.Dismiss();
        ++parts.count;
    }

    Node* MeldRoots(Node* a, Node* b)
    {
        static_assert(Orders<Compare, T>::value,
                      "a meldable heap's comparator must take two keys and give a bool: keys are ordered by "
                      "it alone");
        Tracer().meld_begins(static_cast<const Node*>(a), static_cast<const Node*>(b));
        Node* const root = Meld(a, b, std::integral_constant<bool, Skew>());
        Tracer().meld_ends(static_cast<const Node*>(root));
        return root;
    }

    // True where comp(a.key, b.key): b's root is strictly higher.
    bool Higher(const Node& a, const Node& b)
    {
        const bool higher = parts.Comp()(a.key_, b.key_);
        Tracer().compared(a, b, higher);
        return higher;
    }

    // The leftist meld, as the rules read: nothing is written until the
    // inner meld is back, so a comparison that throws finds both trees as
    // they were.
    Node* Meld(Node* a, Node* b, std::false_type /*skew*/)
    {
        if (a == nullptr || b == nullptr) {
            Node* const rest = a != nullptr ? a : b;
            Tracer().meets_empty(static_cast<const Node*>(rest));
            return rest;
        }
        if (Higher(*a, *b)) {
            std::swap(a, b);
        }
        Tracer().stays(static_cast<const Node&>(*a), static_cast<const Node&>(*b));
        Tracer().descends(static_cast<const Node&>(*a), static_cast<const Node*>(a->right_),
                          static_cast<const Node&>(*b));
        Node* const right_tree = Meld(a->right_, b, std::false_type());
        a->right_ = right_tree;
        Tracer().relinked(static_cast<const Node&>(*a), static_cast<const Node*>(right_tree));
        // The inner meld's root, never empty as b is not, has just been
        // read or written: its s costs no miss.
        const int left = a->left_s_;
        const int right = right_tree->s_;
        Tracer().s_compared(static_cast<const Node&>(*a), left, right, left < right);
        int s = right;
        if (left < right) {
            a->right_ = a->left_;
            a->left_ = right_tree;
            a->left_s_ = static_cast<unsigned char>(right);
            s = left;
            Tracer().children_swapped(static_cast<const Node&>(*a));
        }
        a->s_ = static_cast<unsigned char>(s + 1);
        Tracer().s_written(static_cast<const Node&>(*a), s + 1);
        return a;
    }

    // The skew meld as a loop: each root that stays is linked into the
    // slot its parent's swap left for it, and swaps its own children at
    // once, so that its old right, the subtree melded next, is the slot's
    // owner until the next root is chosen. The path so far hangs from
    // `first`, each node's left the next one's, and the last node's left is
    // `a`.
    Node* Meld(Node* a, Node* b, std::true_type /*skew*/)
    {
        Node* first = nullptr;
        Node* parent = nullptr;
        bool a_second = false;  // whether a comes from the second tree
        // Should a comparison throw, each node on the path goes back to its
        // own tree: its children trade places again, and it becomes the
        // right child of the last node from its tree, or that tree's root.
        auto undo = OnThrow<MayThrow()>([&] {
            Node* roots[2] = {nullptr, nullptr};
            Node** ends[2] = {&roots[0], &roots[1]};
            for (Node* node = first; node != nullptr && node != a;) {
                Node* const next = node->left_;
                const int tree = node->mark_;
                *ends[tree] = node;
                node->left_ = node->right_;
                ends[tree] = &node->right_;
                node = next;
            }
            *ends[a_second ? 1 : 0] = a;
            *ends[a_second ? 0 : 1] = b;
        });
        while (a != nullptr && b != nullptr) {
            if (Higher(*a, *b)) {
                std::swap(a, b);
                a_second = !a_second;
            }
            Tracer().stays(static_cast<const Node&>(*a), static_cast<const Node&>(*b));
            if (parent == nullptr) {
                first = a;
            } else {
                parent->left_ = a;
                Tracer().relinked(static_cast<const Node&>(*parent), static_cast<const Node*>(a));
            }
            if (MayThrow()) {
                a->mark_ = a_second ? 1 : 0;
            }
            Node* const sub = a->right_;
            a->right_ = a->left_;
            a->left_ = sub;
            Tracer().children_swapped(static_cast<const Node&>(*a));
            Tracer().descends(static_cast<const Node&>(*a), static_cast<const Node*>(sub),
                              static_cast<const Node&>(*b));
            parent = a;
            a = sub;
        }
        undo.Dismiss();
        Node* const rest = a != nullptr ? a : b;
        Tracer().meets_empty(static_cast<const Node*>(rest));
        if (parent == nullptr) {
            return rest;
        }
        parent->left_ = rest;
        Tracer().relinked(static_cast<const Node&>(*parent), static_cast<const Node*>(rest));
        return first;
    }

    // A copy in preorder, without a stack: a node on the way down holds the
    // way back up in its right, and in its left the original (mark 0) until
    // its left subtree is copied, then that copy (mark 1). `up` is the
    // deepest unfinished node, `made` the subtree finished last.
    static Node* Copy(const Node* original)
    {
        Node* up = nullptr;
        Node* made = nullptr;
        // Should a key's copy throw, the unfinished nodes are finished as
        // they stand, and all of it goes.
        auto undo = OnThrow<true>([&] {
            while (up != nullptr) {
                Node* const above = up->right_;
                if (up->mark_ == 0) {
                    up->left_ = made;
                    up->right_ = nullptr;
                } else {
                    up->right_ = made;
                }
                made = up;
                up = above;
            }
            Destroy(made);
        });
        for (const Node* from = original;;) {
            if (from != nullptr) {
                made = nullptr;
                Node* const node = new Node(typename Node::Made(), from->s_, from->key_);
                node->left_s_ = from->left_s_;
                node->mark_ = 0;
                node->left_ = const_cast<Node*>(from);  // never written through
                node->right_ = up;
                up = node;
                from = from->left_;
            } else if (up == nullptr) {
                break;
            } else if (up->mark_ == 0) {
                from = up->left_->right_;
                up->left_ = made;
                up->mark_ = 1;
                made = nullptr;
            } else {
                Node* const above = up->right_;
                up->right_ = made;
                made = up;
                up = above;
            }
        }
        undo.Dismiss();
        return made;
    }

    // Rotates each left child up until the root has none, then frees the
    // root: O(n), and no stack.
    static void Destroy(Node* root) noexcept
    {
        while (root != nullptr) {
            Node* const left = root->left_;
            if (left != nullptr) {
                root->left_ = left->right_;
                left->right_ = root;
                root = left;
            } else {
                Node* const right = root->right_;
                delete root;
                root = right;
            }
        }
    }

    Parts parts;
};

}  // namespace detail

template <class T, class Compare = std::less<T>, class Trace = no_meld_trace>
class leftist_heap : public detail::MeldableHeap<T, Compare, Trace, false> {
    using Base = detail::MeldableHeap<T, Compare, Trace, false>;

public:
    using Base::Base;
};

template <class T, class Compare = std::less<T>, class Trace = no_meld_trace>
class skew_heap : public detail::MeldableHeap<T, Compare, Trace, true> {
    using Base = detail::MeldableHeap<T, Compare, Trace, true>;

public:
    using Base::Base;
};

template <class T, class Compare, class Trace>
void swap(leftist_heap<T, Compare, Trace>& a,
          leftist_heap<T, Compare, Trace>& b) noexcept(noexcept(a.swap(b)))
{
    a.swap(b);
}
template <class T, class Compare, class Trace>
void swap(skew_heap<T, Compare, Trace>& a, skew_heap<T, Compare, Trace>& b) noexcept(noexcept(a.swap(b)))
{
    a.swap(b);
}

}  // namespace heap

#undef HEAP_MELDABLE_HEAP_NODISCARD
