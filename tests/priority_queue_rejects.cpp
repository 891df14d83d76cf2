// SPDX-License-Identifier: MIT
// Code heap::priority_queue must refuse, one case to a compilation (REJECT=1
// to 8): where std refuses it as well, or where std would give a wrong
// result, or where only a message of the header's own says what is wrong
// (the test looks for it). REJECT=0 is what the cases are next to, and must
// compile.
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "heap/priority_queue.h"

struct Key {
    int value;
    friend bool operator<(Key a, Key b) { return a.value < b.value; }
};

// A sequence that cannot shrink at its end.
struct NoPopBack : std::vector<int> {
    void pop_back() = delete;
};

int main()
{
    const std::vector<int> keys = {3, 7};
#if REJECT == 0
    heap::priority_queue<int, std::deque<int>> deque;
    heap::priority_queue<Key> ordered;
    ordered.push(Key{1});
    heap::priority_queue<std::string, std::vector<std::string>, std::less<std::string>> strings;
    strings.push("a");
    heap::priority_queue<int> ranged(keys.begin(), keys.end());
    const bool none = ranged.empty();
    static_cast<void>(deque);
    static_cast<void>(none);
#elif REJECT == 1
    heap::priority_queue<double, std::vector<int>> q;  // std gives top 2 after push(2.75)
    q.push(2.75);
#elif REJECT == 2
    heap::priority_queue<int, std::list<int>> q;
    q.push(1);
#elif REJECT == 3
    heap::priority_queue<int, NoPopBack> q;
    static_cast<void>(q);
#elif REJECT == 4
    struct Unordered {
        int value;
    };
    heap::priority_queue<Unordered> q;
    q.push(Unordered{1});
#elif REJECT == 5
    heap::priority_queue<int, std::vector<int>, std::less<std::string>> q;
    q.push(1);
#elif REJECT == 6
    heap::priority_queue<int> b = {1, 2};  // no range: std refuses it too
    static_cast<void>(b);
#elif REJECT == 7
    heap::priority_queue<int> a(3, 7);  // nor two ints
    static_cast<void>(a);
#elif REJECT == 8
    heap::priority_queue<int> q(keys.begin(), keys.end());
    q.empty();  // from C++17 on, a warning, as std's
#endif
}
