// SPDX-License-Identifier: MIT
// The tracing hook: the events the header's comment promises, in its order,
// for the worked meld of A and B and for a push and a pop, written
// out by hand from the rules; and, on random scripts, a replay that keeps
// its own copy of the links from the events alone and finds, at each
// event, the nodes it names as the event says, and at the end of each
// meld the whole tree as the replay has it.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "heap/meldable_heap.h"

namespace {

// Writes each event as a line of its name and its nodes' keys, "." for none.
struct Recorder {
    using Node = heap::meld_node<int>;
    std::vector<std::string> lines;

    static std::string Name(const Node* n) { return n == nullptr ? "." : std::to_string(n->key()); }
    void Add(const std::string& event, std::initializer_list<std::string> parts)
    {
        std::string line = event;
        for (const std::string& part : parts) {
            line += ' ' + part;
        }
        lines.push_back(line);
    }
    void node_made(const Node& x) { Add("node_made", {Name(&x)}); }
    void pops(const Node& root) { Add("pops", {Name(&root)}); }
    void meld_begins(const Node* a, const Node* b) { Add("meld_begins", {Name(a), Name(b)}); }
    void compared(const Node& a, const Node& b, bool higher)
    {
        Add("compared", {Name(&a), Name(&b), higher ? "1" : "0"});
    }
    void stays(const Node& root, const Node& other) { Add("stays", {Name(&root), Name(&other)}); }
    void descends(const Node& root, const Node* sub, const Node& other)
    {
        Add("descends", {Name(&root), Name(sub), Name(&other)});
    }
    void meets_empty(const Node* rest) { Add("meets_empty", {Name(rest)}); }
    void relinked(const Node& parent, const Node* child) { Add("relinked", {Name(&parent), Name(child)}); }
    void s_compared(const Node& root, int left, int right, bool swap)
    {
        Add("s_compared", {Name(&root), std::to_string(left), std::to_string(right), swap ? "1" : "0"});
    }
    void children_swapped(const Node& root) { Add("children_swapped", {Name(&root)}); }
    void s_written(const Node& root, int s) { Add("s_written", {Name(&root), std::to_string(s)}); }
    void meld_ends(const Node* root) { Add("meld_ends", {Name(root)}); }
};

template <class Heap>
Heap Pushed(std::initializer_list<int> keys)
{
    Heap heap;
    for (const int key : keys) {
        heap.push(key);
    }
    heap.trace().lines.clear();
    return heap;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// The A and B, min-first, melded: what A's hook sees.
template <template <class, class, class> class Heap>
std::string MergeOfTheWorkedTrees()
{
    using Tested = Heap<int, std::greater<int>, Recorder>;
    auto a = Pushed<Tested>({4, 8, 2, 8, 10, 6});
    auto b = Pushed<Tested>({5, 3, 9, 3, 7});
    a.merge(b);
    return Lines(a.trace().lines);
}

// Worked from the rules, a line a step.
TEST(MeldableHeapTrace, LeftistMergeOfTheWorkedTrees)
{
    EXPECT_EQ(MergeOfTheWorkedTrees<heap::leftist_heap>(),
              "meld_begins 2 3\n"
              "compared 2 3 0\n"  // 2 is not below 3: A's root stays
              "stays 2 3\n"
              "descends 2 6 3\n"  // meld(A's right, B)
              "compared 6 3 1\n"  // B's 3 is higher
              "stays 3 6\n"
              "descends 3 5 6\n"
              "compared 5 6 0\n"
              "stays 5 6\n"
              "descends 5 . 6\n"
              "meets_empty 6\n"       // meld(empty, 6) = 6
              "relinked 5 6\n"        // and back up:
              "s_compared 5 0 1 1\n"  // s(left) 0 < s(right) 1
              "children_swapped 5\n"
              "s_written 5 1\n"
              "relinked 3 5\n"
              "s_compared 3 2 1 0\n"  // 2 >= 1: no swap
              "s_written 3 2\n"
              "relinked 2 3\n"
              "s_compared 2 1 2 1\n"
              "children_swapped 2\n"
              "s_written 2 2\n"
              "meld_ends 2\n");
}

TEST(MeldableHeapTrace, SkewMergeOfTheWorkedTrees)
{
    EXPECT_EQ(MergeOfTheWorkedTrees<heap::skew_heap>(),
              "meld_begins 2 3\n"
              "compared 2 3 0\n"
              "stays 2 3\n"           // the top level: no parent to relink
              "children_swapped 2\n"  // its old right, 4, is now its left
              "descends 2 4 3\n"
              "compared 4 3 1\n"
              "stays 3 4\n"
              "relinked 2 3\n"  // into 2's left, the slot the swap left
              "children_swapped 3\n"
              "descends 3 3 4\n"  // B's root's old right, the other 3
              "compared 3 4 0\n"
              "stays 3 4\n"
              "relinked 3 3\n"
              "children_swapped 3\n"
              "descends 3 . 4\n"
              "meets_empty 4\n"
              "relinked 3 4\n"
              "meld_ends 2\n");
}

TEST(MeldableHeapTrace, PushAndPop)
{
    auto leftist = Pushed<heap::leftist_heap<int, std::less<int>, Recorder>>({2});
    leftist.push(1);
    leftist.pop();
    EXPECT_EQ(Lines(leftist.trace().lines), "node_made 1\n"
                                            "meld_begins 2 1\n"
                                            "compared 2 1 0\n"
                                            "stays 2 1\n"
                                            "descends 2 . 1\n"
                                            "meets_empty 1\n"
                                            "relinked 2 1\n"
                                            "s_compared 2 0 1 1\n"
                                            "children_swapped 2\n"
                                            "s_written 2 1\n"
                                            "meld_ends 2\n"
                                            "pops 2\n"
                                            "meld_begins 1 .\n"
                                            "meets_empty 1\n"
                                            "meld_ends 1\n");
    auto skew = Pushed<heap::skew_heap<int, std::less<int>, Recorder>>({2});
    skew.push(1);
    skew.pop();
    EXPECT_EQ(Lines(skew.trace().lines), "node_made 1\n"
                                         "meld_begins 2 1\n"
                                         "compared 2 1 0\n"
                                         "stays 2 1\n"
                                         "children_swapped 2\n"
                                         "descends 2 . 1\n"
                                         "meets_empty 1\n"
                                         "relinked 2 1\n"
                                         "meld_ends 2\n"
                                         "pops 2\n"
                                         "meld_begins 1 .\n"
                                         "meets_empty 1\n"
                                         "meld_ends 1\n");
}

// A key with a tag, so that the tie rule shows in which node stays.
struct Key {
    int value;
    int tag;
    friend bool operator<(const Key& a, const Key& b) { return a.value < b.value; }
};

// What an engine would do: keep the links itself, from the events alone,
// and check each event against the nodes as they are.
template <bool Skew>
class Replay {
public:
    using Node = heap::meld_node<Key>;

    void meld_begins(const Node* a, const Node* b)
    {
        links.clear();
        Read(a);
        Read(b);
        last_compared = {nullptr, nullptr};
    }
    void compared(const Node& a, const Node& b, bool higher)
    {
        EXPECT_EQ(higher, a.key().value < b.key().value);
        last_compared = {&a, &b};
        last_higher = higher;
    }
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the hook's own signature
    void stays(const Node& root, const Node& other)
    {
        ASSERT_NE(last_compared.first, nullptr) << "stays comes after compared";
        EXPECT_EQ(&root, last_higher ? last_compared.second : last_compared.first)
            << "the first tree's root stays";
        EXPECT_EQ(&other, last_higher ? last_compared.first : last_compared.second);
        last_compared = {nullptr, nullptr};
        ++levels;
    }
    void descends(const Node& root, const Node* sub, const Node& /*other*/)
    {
        EXPECT_EQ(sub, Skew ? links.at(&root).left : links.at(&root).right);
        Check(root);
    }
    void relinked(const Node& parent, const Node* child)
    {
        (Skew ? links.at(&parent).left : links.at(&parent).right) = child;
        Check(parent);
    }
    void s_compared(const Node& root, int left, int right, bool swap)
    {
        ASSERT_FALSE(Skew);
        EXPECT_EQ(left, S(links.at(&root).left));
        EXPECT_EQ(right, S(links.at(&root).right));
        EXPECT_EQ(swap, left < right);
    }
    void children_swapped(const Node& root)
    {
        Links& l = links.at(&root);
        std::swap(l.left, l.right);
        Check(root);
    }
    void s_written(const Node& root, int s)
    {
        links.at(&root).s = s;
        Check(root);
    }
    // The whole tree, node by node, is what the events said.
    void meld_ends(const Node* root)
    {
        std::size_t seen = 0;
        std::vector<const Node*> todo{root};
        while (!todo.empty()) {
            const Node* node = todo.back();
            todo.pop_back();
            if (node != nullptr) {
                Check(*node);
                ++seen;
                todo.push_back(node->left());
                todo.push_back(node->right());
            }
        }
        EXPECT_EQ(seen, links.size());
        ++melds;
    }
    template <class N>
    void node_made(const N& /*x*/)
    {
    }
    template <class N>
    void pops(const N& /*root*/)
    {
    }
    template <class N>
    void meets_empty(const N* /*rest*/)
    {
    }

    long melds = 0;
    long levels = 0;

private:
    struct Links {
        const Node* left;
        const Node* right;
        int s;
    };
    int S(const Node* n) const { return n == nullptr ? 0 : links.at(n).s; }
    void Read(const Node* root)
    {
        std::vector<const Node*> todo{root};
        while (!todo.empty()) {
            const Node* node = todo.back();
            todo.pop_back();
            if (node != nullptr) {
                links[node] = Links{node->left(), node->right(), node->s()};
                todo.push_back(node->left());
                todo.push_back(node->right());
            }
        }
    }
    void Check(const Node& node) const
    {
        const Links& l = links.at(&node);
        EXPECT_EQ(node.left(), l.left);
        EXPECT_EQ(node.right(), l.right);
        EXPECT_EQ(node.s(), l.s);
    }

    std::map<const Node*, Links> links;
    std::pair<const Node*, const Node*> last_compared{nullptr, nullptr};
    bool last_higher = false;
};

template <class Heap>
void ReplayScripts()
{
    std::mt19937 rng(38);
    Heap heaps[3];
    int tag = 0;
    for (int op = 0; op < 3000 && !::testing::Test::HasFailure(); ++op) {
        Heap& heap = heaps[rng() % 3];
        const unsigned roll = rng() % 10;
        if (roll < 5) {
            heap.push(Key{static_cast<int>(rng() % 4), ++tag});
        } else if (roll < 8) {
            if (!heap.empty()) {
                heap.pop();
            }
        } else {
            heap.merge(heaps[rng() % 3]);
        }
    }
    long levels = 0;
    for (const Heap& heap : heaps) {
        EXPECT_GT(heap.trace().melds, 100);
        levels += heap.trace().levels;
    }
    EXPECT_GT(levels, 3000) << "the melds hardly went down: little was checked";
}

TEST(MeldableHeapTrace, AReplayOfTheEventsIsTheTree)
{
    ReplayScripts<heap::leftist_heap<Key, std::less<Key>, Replay<false>>>();
    ReplayScripts<heap::skew_heap<Key, std::less<Key>, Replay<true>>>();
}

// The default hook takes no room: a heap is its root and its count.
TEST(MeldableHeapTrace, TheDefaultHookTakesNoRoom)
{
    EXPECT_EQ(sizeof(heap::leftist_heap<int>), sizeof(void*) + sizeof(std::size_t));
    EXPECT_EQ(sizeof(heap::skew_heap<int, std::greater<int>>), sizeof(void*) + sizeof(std::size_t));
}

}  // namespace
