// SPDX-License-Identifier: MIT
// A run of heap/meldable_heap.h's heaps for a view that draws nodes and links:
// two heaps, A and B, of int under std::greater (min-first, as meld_walk
// builds them), each operation's events read from the header's own tracing
// hook. A run is a script of operations, as the actions take it:
//   0, key   push key into A        1, key   push key into B
//   2        pop A                  3        merge B into A
// A pop of an empty A is refused, naming the operation.
// The reply: {"script": [the script], "operations": [...]}, each operation
// with the fields every operation has (stepper.h), and
//   kind         "push", "pop" or "merge"
//   tree         push: 0 (A) or 1 (B)
//   key          push: the key; removed: pop's key
//   sizes        [keys in A, keys in B] after it; sizesBefore, before it
//   before       the trees it starts from (src/forest.js says the form)
//   events       the hook's, in order, as src/forest.js reads them: "made"
//                (a copy-new of the key into its node), "took", "begins",
//                "compare" (did "greater": comp(a.key, b.key), a the first
//                tree's root), "stays", "descend", "rest", "link", "sCompared",
//                "swap", "s", "root"; and line events that touch nothing
//   places       {"at": "node", "index": id}, a node's id being the order
//                the run made it in, from 0; {"at": "argument"}: push's key
//   texts        the program's run only: after the last push into B, the
//                lines of A and B; after the merge, A's; after each pop, the
//                key and A, as meld_walk writes them
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "heap/meldable_heap.h"
#include "programs.h"
#include "stepper.h"

namespace stepper::meld {

using Node = heap::meld_node<int>;

// The lines of the header each event is tied to: those of a heap's own meld.
struct MeldLines {
    Anchor empty;        // the test that finds one of the two empty
    Anchor rest;         // the other one taken
    Anchor higher;       // comp(a.key, b.key)
    Anchor swap_roots;   // a and b trade places
    Anchor descend;      // the meld goes on down
    Anchor relink;       // a link written
    Anchor relink_last;  // the link written once one of the two is empty
    Anchor swap;         // the children trade places
    Anchor s_test;       // leftist: s(left) < s(right)
    Anchor s_write;      // leftist: s(a) written
    Anchor done;         // the meld's result returned
    // The statements that run between the hook's reports, and touch no key:
    std::vector<Anchor> start;             // the meld's locals, before its first test
    std::vector<Anchor> after_swap_roots;  // once a and b have traded places
    std::vector<Anchor> first_root;        // where the root that stays heads the path, no link written
    std::vector<Anchor> before_link;       // before a link is written on the way down
    std::vector<Anchor> before_swap;       // before the children trade places
    std::vector<Anchor> after_swap;        // the rest of the children's swap
    std::vector<Anchor> before_s_test;     // leftist: the s-values read
    std::vector<Anchor> before_descend;    // before the meld goes on down
    std::vector<Anchor> before_rest;       // once one of the two is found empty
};

// One event as the hook gives it, with its nodes' ids (-1: none).
struct Event {
    enum Kind {
        Made,
        Took,
        Begins,
        Compared,
        Stays,
        Descends,
        Empty,
        Relinked,
        SCompared,
        Swapped,
        SWritten,
        Ends,
        Line
    };
    Kind kind;
    int a = -1;
    int b = -1;
    int c = -1;
    int x = 0;
    int y = 0;
    bool flag = false;
    Anchor line{};
};

// What the hook saw during one operation, the nodes named by id.
class Recorder {
public:
    int Id(const Node* node) const
    {
        if (node == nullptr) {
            return -1;
        }
        const auto found = ids_.find(node);
        return found == ids_.end() ? -1 : found->second;
    }
    int Made(const Node* node)
    {
        ids_[node] = next_;
        return next_++;
    }
    void Forget(int id)
    {
        for (auto it = ids_.begin(); it != ids_.end(); ++it) {
            if (it->second == id) {
                ids_.erase(it);
                return;
            }
        }
    }
    void Add(const Event& event) { events_.push_back(event); }
    std::vector<Event>& Events() { return events_; }

private:
    std::map<const Node*, int> ids_;
    int next_ = 0;
    std::vector<Event> events_;
};

// The header's tracing hook, writing to a recorder.
struct Trace {
    Recorder* to = nullptr;

    void node_made(const Node& x) const { to->Add({Event::Made, to->Made(&x), -1, -1, x.key(), x.s()}); }
    void pops(const Node& root) const { to->Add({Event::Took, to->Id(&root), -1, -1, root.key()}); }
    void meld_begins(const Node* a, const Node* b) const { to->Add({Event::Begins, to->Id(a), to->Id(b)}); }
    void compared(const Node& a, const Node& b, bool higher) const
    {
        to->Add({Event::Compared, to->Id(&a), to->Id(&b), -1, a.key(), b.key(), higher});
    }
    void stays(const Node& root, const Node& other) const
    {
        to->Add({Event::Stays, to->Id(&root), to->Id(&other), -1, root.key(), other.key()});
    }
    void descends(const Node& root, const Node* sub, const Node& other) const
    {
        to->Add({Event::Descends, to->Id(&root), to->Id(sub), to->Id(&other)});
    }
    void meets_empty(const Node* rest) const { to->Add({Event::Empty, to->Id(rest)}); }
    void relinked(const Node& parent, const Node* child) const
    {
        to->Add({Event::Relinked, to->Id(&parent), to->Id(child)});
    }
    void s_compared(const Node& root, int left, int right, bool swap) const
    {
        to->Add({Event::SCompared, to->Id(&root), -1, -1, left, right, swap});
    }
    void children_swapped(const Node& root) const { to->Add({Event::Swapped, to->Id(&root)}); }
    void s_written(const Node& root, int s) const { to->Add({Event::SWritten, to->Id(&root), -1, -1, s}); }
    void meld_ends(const Node* root) const { to->Add({Event::Ends, to->Id(root)}); }
};

// A tree as meld_walk writes it: (key s left right), or (key left right)
// without s-values, "." for an empty subtree.
inline void Write(std::ostream& out, const Node* node, bool s_values)
{
    if (node == nullptr) {
        out << '.';
        return;
    }
    out << '(' << node->key() << ' ';
    if (s_values) {
        out << node->s() << ' ';
    }
    Write(out, node->left(), s_values);
    out << ' ';
    Write(out, node->right(), s_values);
    out << ')';
}

template <class Heap>
class Run {
public:
    Run(const MeldLines& lines, bool skew) : lines_(lines), skew_(skew)
    {
        for (Heap& heap : heaps_) {
            heap.trace().to = &recorder_;
        }
    }

    // Why the script cannot be run, or null: an operation it cannot spell, or
    // a pop of an empty A (told from the sizes alone, before anything runs).
    static const char* Refused(const std::vector<int>& script)
    {
        std::size_t sizes[2] = {0, 0};
        for (std::size_t k = 0; k < script.size(); ++k) {
            const int code = script[k];
            if (code < 0 || code > 3 || (code <= 1 && k + 1 >= script.size())) {
                return "the script holds an operation it cannot spell";
            }
            if (code <= 1) {
                ++sizes[code];
                ++k;
            } else if (code == 2 && sizes[0]-- == 0) {
                return "a pop of an empty A";
            } else if (code == 3) {
                sizes[0] += sizes[1];
                sizes[1] = 0;
            }
        }
        return nullptr;
    }

    // The script's operations; `program` adds meld_walk's lines to its texts.
    void Reply(Json& json, const std::vector<int>& script, bool program)
    {
        if (const char* why = Refused(script)) {
            Error(json, why);
            return;
        }
        json.Open().Name("script").Numbers(script).Name("operations").OpenList();
        std::size_t pushes_b = 0;
        for (std::size_t k = 0; k < script.size(); ++k) {
            pushes_b += script[k] == 1 ? 1 : 0;
            k += script[k] <= 1 ? 1 : 0;
        }
        for (std::size_t k = 0; k < script.size(); ++k) {
            const int code = script[k];
            Texts texts;
            Begin(json);
            if (code <= 1) {
                const int key = script[++k];
                json.Name("kind").Text("push").Name("tree").Number(code).Name("key").Number(key);
                heaps_[code].push(key);
                if (program && code == 1 && --pushes_b == 0) {
                    texts.after = Caption("A") + Tree(0) + Caption("B") + Tree(1);
                }
            } else if (code == 2) {
                const int key = heaps_[0].top();
                json.Name("kind").Text("pop").Name("removed").Number(key);
                heaps_[0].pop();
                if (program) {
                    texts.after = Caption("pop " + std::to_string(key)) + Tree(0);
                }
            } else {
                json.Name("kind").Text("merge");
                heaps_[0].merge(heaps_[1]);
                if (program) {
                    texts.after = Caption("A.merge(B)") + Tree(0);
                }
            }
            End(json, code, texts);
        }
        json.CloseList().Close();
    }

private:
    std::string Caption(const std::string& what) const
    {
        return std::string(skew_ ? "skew " : "leftist ") + what + ": ";
    }
    std::string Tree(int k) const
    {
        std::ostringstream out;
        Write(out, heaps_[k].root(), !skew_);
        out << '\n';
        return out.str();
    }

    void Begin(Json& json)
    {
        recorder_.Events().clear();
        json.Open().Name("sizesBefore").OpenList();
        json.Number(static_cast<long long>(heaps_[0].size()))
            .Number(static_cast<long long>(heaps_[1].size()))
            .CloseList();
        json.Name("countBefore")
            .Number(static_cast<long long>(heaps_[0].size()) + static_cast<long long>(heaps_[1].size()));
        json.Name("before").Open().Name("roots").OpenList();
        for (const Heap& heap : heaps_) {
            Id(json, recorder_.Id(heap.root()));
        }
        json.CloseList().Name("nodes").OpenList();
        for (const Heap& heap : heaps_) {
            Nodes(json, heap.root());
        }
        json.CloseList().Close();
    }

    void Nodes(Json& json, const Node* root) const
    {
        std::vector<const Node*> stack;
        if (root != nullptr) {
            stack.push_back(root);
        }
        while (!stack.empty()) {
            const Node* node = stack.back();
            stack.pop_back();
            json.OpenList().Number(recorder_.Id(node)).Number(node->key());
            if (skew_) {
                json.Null();
            } else {
                json.Number(node->s());
            }
            Id(json, recorder_.Id(node->left()));
            Id(json, recorder_.Id(node->right()));
            json.CloseList();
            for (const Node* child : {node->right(), node->left()}) {
                if (child != nullptr) {
                    stack.push_back(child);
                }
            }
        }
    }

    static void Id(Json& json, int id)
    {
        if (id < 0) {
            json.Null();
        } else {
            json.Number(id);
        }
    }
    static void Place(Json& json, int id)
    {
        json.Open().Name("at").Text("node").Name("index").Number(id).Close();
    }
    void Plain(Json& json, Anchor line) const
    {
        json.Open().Name("did").Text("line").Name("line").Text(source::Name(line)).Close();
    }
    Json& Said(Json& json, Anchor line) const
    {
        return json.Open().Name("did").Text("line").Name("line").Text(source::Name(line));
    }

    // What an operation's events carry over from one to the next, as End writes them.
    struct Walk {
        int code;
        int tree;                 // where the meld's result goes
        Anchor call;              // the meld's own line
        const char* const* role;  // what is melded, named
        long long comparisons = 0;
        long long copies = 0;
        bool higher = false;
        bool stayed = false;
        bool met_empty = false;
        bool linked = false;  // a link written since the last root stayed
        int took = -1;
    };

    void Plain(Json& json, const std::vector<Anchor>& lines) const
    {
        for (const Anchor line : lines) {
            Plain(json, line);
        }
    }

    void WriteBegins(Json& json, const Event& e, const Walk& walk) const
    {
        if (walk.code <= 1) {
            Plain(json, Anchor::MeldInsertUndo);
        } else if (walk.code == 3) {
            Plain(json, Anchor::MeldMergeSelf);
        }
        Said(json, walk.call).Name("begins").Open().Name("trees").OpenList();
        if (walk.code != 2) {
            json.Number(walk.tree);
        }
        if (walk.code == 3) {
            json.Number(1);
        }
        json.CloseList().Name("parts").OpenList();
        for (int k = 0; k < 2; ++k) {
            json.OpenList();
            Id(json, k == 0 ? e.a : e.b);
            json.Text(k == 0 && walk.code <= 1 ? (walk.code == 0 ? "A" : "B") : walk.role[k]).CloseList();
        }
        json.CloseList().Close().Close();
        Plain(json, Anchor::MeldRootsMeld);
        Plain(json, lines_.start);
    }

    void WriteEvent(Json& json, const Event& e, Walk& walk) const
    {
        switch (e.kind) {
        case Event::Made:
            ++walk.copies;
            json.Open().Name("did").Text("copy-new").Name("to");
            Place(json, e.a);
            json.Name("from").Open().Name("at").Text("argument").Close().Name("value").Number(e.x);
            json.Name("made").Open().Name("node").Number(e.a).Name("key").Number(e.x).Name("s");
            S(json, e.y).Close().Name("line").Text(source::Name(Anchor::InsertMade)).Close();
            break;
        case Event::Took:
            walk.took = e.a;
            Said(json, Anchor::PopOld)
                .Name("took")
                .Open()
                .Name("node")
                .Number(e.a)
                .Name("key")
                .Number(e.x)
                .Close()
                .Close();
            break;
        case Event::Begins:
            WriteBegins(json, e, walk);
            break;
        case Event::Compared:
            ++walk.comparisons;
            walk.higher = e.flag;
            Plain(json, lines_.empty);
            json.Open().Name("did").Text("greater").Name("a");
            Place(json, e.a);
            json.Name("b");
            Place(json, e.b);
            json.Name("aValue").Number(e.x).Name("bValue").Number(e.y).Name("result").Flag(e.flag);
            json.Name("line").Text(source::Name(lines_.higher)).Close();
            break;
        case Event::Stays:
            walk.stayed = true;
            walk.linked = false;
            Said(json, walk.higher ? lines_.swap_roots : lines_.higher)
                .Name("stays")
                .Open()
                .Name("node")
                .Number(e.a);
            json.Name("other")
                .Number(e.b)
                .Name("tie")
                .Flag(e.x == e.y)
                .Name("swapped")
                .Flag(walk.higher)
                .Close()
                .Close();
            if (walk.higher) {
                Plain(json, lines_.after_swap_roots);
            }
            break;
        case Event::Descends:
            Plain(json, lines_.before_descend);
            Said(json, lines_.descend).Name("descend").Open().Name("node").Number(e.a).Name("sub");
            Id(json, e.b);
            json.Name("other").Number(e.c).Close().Close();
            break;
        case Event::Empty:
            walk.met_empty = true;
            Said(json, lines_.empty).Name("rest").Open().Name("node");
            Id(json, e.a);
            json.Close().Close();
            Plain(json, lines_.before_rest);
            if (!skew_) {
                Plain(json, lines_.rest);
            }
            break;
        case Event::Relinked:
            if (!walk.met_empty) {
                Plain(json, lines_.before_link);
                walk.linked = true;
            }
            Said(json, walk.met_empty ? lines_.relink_last : lines_.relink)
                .Name("link")
                .Open()
                .Name("node")
                .Number(e.a)
                .Name("side")
                .Text(skew_ ? "left" : "right");
            json.Name("to");
            Id(json, e.b);
            json.Close().Close();
            break;
        case Event::SCompared:
            Plain(json, lines_.before_s_test);
            Said(json, lines_.s_test)
                .Name("sCompared")
                .Open()
                .Name("node")
                .Number(e.a)
                .Name("left")
                .Number(e.x);
            json.Name("right").Number(e.y).Name("swap").Flag(e.flag).Close().Close();
            break;
        case Event::Swapped:
            if (!walk.linked) {
                Plain(json, lines_.first_root);
            }
            Plain(json, lines_.before_swap);
            Said(json, lines_.swap).Name("swap").Number(e.a).Close();
            Plain(json, lines_.after_swap);
            break;
        case Event::SWritten:
            Said(json, lines_.s_write)
                .Name("s")
                .Open()
                .Name("node")
                .Number(e.a)
                .Name("value")
                .Number(e.x)
                .Close()
                .Close();
            Plain(json, lines_.done);
            break;
        case Event::Ends:
            // The skew loop returns the path it hung, or the rest where no root stayed.
            if (skew_) {
                Plain(json, walk.stayed ? lines_.done : lines_.rest);
            }
            Said(json, Anchor::MeldRootsReturn).Name("root").Open().Name("tree").Number(walk.tree).Name("to");
            Id(json, e.a);
            json.Close().Close();
            break;
        case Event::Line:
            Plain(json, e.line);
            break;
        }
    }

    // The operation's events, as the page reads them, then its sizes, counts and texts.
    void End(Json& json, int code, const Texts& texts)
    {
        static const char* const roles[3][2] = {{"tree", "new"}, {"left", "right"}, {"A", "B"}};
        Walk walk{code, code == 1 ? 1 : 0,
                  code <= 1   ? Anchor::InsertMeld
                  : code == 2 ? Anchor::PopMeld
                              : Anchor::MergeMeld,
                  roles[code <= 1 ? 0 : code - 1]};
        json.Name("events").OpenList();
        for (const Event& e : recorder_.Events()) {
            WriteEvent(json, e, walk);
        }
        if (code <= 1) {
            Plain(json, {Anchor::MeldInsertDismiss, Anchor::MeldInsertCount});
        } else if (code == 2) {
            Plain(json, {Anchor::MeldPopCount, Anchor::PopDelete});
            recorder_.Forget(walk.took);
        } else {
            Plain(json, {Anchor::MeldMergeCount, Anchor::MergeEmpty, Anchor::MeldMergeOtherCount});
        }
        json.CloseList();
        json.Name("sizes").OpenList();
        json.Number(static_cast<long long>(heaps_[0].size()))
            .Number(static_cast<long long>(heaps_[1].size()))
            .CloseList();
        json.Name("count").Number(static_cast<long long>(heaps_[0].size()) +
                                  static_cast<long long>(heaps_[1].size()));
        json.Name("counts")
            .Open()
            .Name("comparisons")
            .Number(walk.comparisons)
            .Name("copies")
            .Number(walk.copies)
            .Close();
        json.Name("textBefore").Hex(texts.before).Name("textDuring").Hex(texts.during);
        json.Name("textAfter").Hex(texts.after).Close();
    }
    Json& S(Json& json, int s) const { return skew_ ? json.Null() : json.Number(s); }

    const MeldLines& lines_;
    bool skew_;
    Recorder recorder_;
    Heap heaps_[2];
};

// meld_walk's script: A and B pushed, B merged into A, then the pops.
inline std::vector<int> ProgramScript()
{
    std::vector<int> script;
    for (const int key : program::kMeldA) {
        script.insert(script.end(), {0, key});
    }
    for (const int key : program::kMeldB) {
        script.insert(script.end(), {1, key});
    }
    script.push_back(3);
    script.insert(script.end(), static_cast<std::size_t>(program::kMeldPops), 2);
    return script;
}

}  // namespace stepper::meld
