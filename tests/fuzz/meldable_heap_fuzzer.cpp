// SPDX-License-Identifier: MIT
// A libFuzzer target for heap::leftist_heap and heap::skew_heap: the input
// is a script of pushes, pops, merges and copies over four heaps of each,
// and after every byte of it each heap it touched must be meld_model.h's
// plain meld node for node, tags and s-values included; each pop's key
// must be the model's. Keys are tagged
// with the number of their push, so that the tie rule shows.
//
// The script is script.h's, on the heap chosen last; its first byte is not
// used, and it spends 0xB0 to 0xBF on operations of its own:
//   0xB0 to 0xB3                the heap op % 4 is the one later operations act on
//   0xB4 to 0xB7                merge heap op % 4 into it
//   0xB8 to 0xBF                copy heap op % 4 over it
// A push onto a heap of 1,024 keys, or a merge that would make one larger,
// is left out: the model's recursion is as deep as its trees.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "heap/meldable_heap.h"
#include "meld_model.h"
#include "meld_tree.h"
#include "plain_heap.h"
#include "script.h"

namespace {

using Key = Tagged<int>;
constexpr std::size_t kMost = 1024;

template <class Heap>
class Script {
public:
    using Model = MeldModel<Key, std::less<Key>>;

    explicit Script(bool skew) : skew_(skew), models_{Model(skew), Model(skew), Model(skew), Model(skew)} {}

    void Insert(int k)
    {
        if (heaps_[at_].size() < kMost) {
            const Key key{k, ++serial_};
            heaps_[at_].push(key);
            models_[at_].Push(key);
            touched_[at_] = true;
        }
    }
    void Remove()
    {
        if (!heaps_[at_].empty()) {
            if (heaps_[at_].top().serial != models_[at_].Top().serial) {
                Fail("the top", at_);
            }
            heaps_[at_].pop();
            models_[at_].Pop();
            touched_[at_] = true;
        }
    }
    void Own(int op)
    {
        const int other = op % 4;
        if (op < 0xB4) {
            at_ = other;
        } else if (op < 0xB8) {
            if (other != at_ && heaps_[at_].size() + heaps_[other].size() <= kMost) {
                heaps_[at_].merge(heaps_[other]);
                models_[at_].Merge(models_[other]);
                touched_[other] = true;
                touched_[at_] = true;
            }
        } else {
            heaps_[at_] = heaps_[other];
            models_[at_] = models_[other];
            touched_[at_] = true;
        }
    }

    void Check()
    {
        for (int h = 0; h < 4; ++h) {
            if (touched_[h] && TreeText(heaps_[h].root(), !skew_) != models_[h].Text()) {
                Fail("the tree", h);
            }
            touched_[h] = false;
        }
    }

private:
    [[noreturn]] void Fail(const char* what, int h)
    {
        std::cerr << "mismatch: " << what << " of heap " << h << (skew_ ? " (skew)" : " (leftist)")
                  << "\n got:    " << TreeText(heaps_[h].root(), !skew_) << "\n wanted: " << models_[h].Text()
                  << '\n';
        std::abort();
    }

    bool skew_;
    Heap heaps_[4];
    Model models_[4];
    bool touched_[4] = {false, false, false, false};
    int at_ = 0;
    int serial_ = 0;
};

template <class Heap>
void Run(const std::uint8_t* data, std::size_t size, bool skew)
{
    Script<Heap> script(skew);
    for (std::size_t at = 1; at < size; ++at) {
        const int op = data[at];
        if (op < 0xB0) {
            script.Insert(op % 24);
        } else if (op < 0xC0) {
            script.Own(op);
        } else {
            PlayMany(op, script);
        }
        script.Check();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Run<heap::leftist_heap<Key>>(data, size, false);
    Run<heap::skew_heap<Key>>(data, size, true);
    return 0;
}
