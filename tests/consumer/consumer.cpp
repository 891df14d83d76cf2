// SPDX-License-Identifier: MIT
// Uses the installed header as a heap user would, at whatever standard and
// with whatever warnings this is built with, and checks what it sees. Built
// with NDEBUG: no assert helps.
#include <heap/max_heap.h>
#include <heap/priority_queue.h>

#include <climits>
#include <functional>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

int failures = 0;

// A failed check is counted and the run goes on, so one run reports every mismatch it reaches. The
// report goes to std::cerr because std::cout is redirected into a string during most checks.
void Check(bool ok, const char* what)
{
    if (!ok) {
        std::cerr << "FAIL (C++ " << __cplusplus << "): " << what << '\n';
        ++failures;
    }
}

// The insertion is inside the try as well, so the exception counts whether it comes from the
// constructor or from the first use. An exception of another type is not caught here and leaves
// the function.
bool ThrowsBadLength(int capacity)
{
    try {
        MaxHeap<int> heap(capacity);
        heap.Insert(Element<int>{5});
    } catch (const std::bad_array_new_length&) {
        return true;
    }
    return false;
}

// Every member a user can call, for one key type: of three keys in ascending
// order, the two larger go into a heap of two, through the interface and
// directly, and the third is refused.
template <class Key>
void UseEveryMember(const Key (&ascending)[3], std::ostringstream& written)
{
    const Key& low = ascending[0];
    const Key& middle = ascending[1];
    const Key& high = ascending[2];
    MaxHeap<Key> heap(2);
    // Calls through this reference take the MaxPQ interface to the same heap, so the insertions
    // and removals below mix both routes on one set of keys.
    MaxPQ<Key>& queue = heap;
    // NOLINTNEXTLINE(readability-container-size-empty): size() is under test too
    Check(heap.empty() && !heap.full() && heap.size() == 0 && heap.top() == nullptr, "a new heap is empty");
    queue.Insert(Element<Key>{middle});
    heap.Insert(Element<Key>{high});
    Check(heap.full() && heap.size() == 2, "two keys fill a heap of two");
    // Keys are compared only with <, so equality is spelled as neither being less than the other.
    // A Key needs just < and << here.
    const Element<Key>* top = heap.top();
    Check(top != nullptr && !(top->key < high) && !(high < top->key), "the larger key is on top");

    // The caller must already have pointed std::cout at this stream. Emptying it before an
    // operation leaves only that operation's message to compare.
    written.str("");
    heap.Insert(Element<Key>{low});
    Check(written.str() == "Heap Full", "a third key is refused");

    // Expected text goes through the same kind of stream with default formatting, so each key type
    // prints as it does in the heap: for the int keys, " [2147483647,0, ] \n".
    std::ostringstream expected;
    expected << " [" << high << ',' << middle << ", ] \n";
    written.str("");
    heap.display();
    Check(written.str() == expected.str(), "display writes the keys in slot order");

    Element<Key> out{low};
    Check(queue.DeleteMax(out) == &out && !(out.key < high) && !(high < out.key), "the largest leaves first");
    Check(heap.DeleteMax(out) == &out && !(out.key < middle) && !(middle < out.key), "then the next");
    written.str("");
    // The previous removal left middle in out, so finding it still there shows that the refused
    // call wrote nothing.
    Check(heap.DeleteMax(out) == nullptr && !(out.key < middle) && !(middle < out.key),
          "an empty heap returns null and leaves out alone");
    Check(written.str() == "Heap Empty\n" && heap.empty(), "and says so");

    // The lesson's other operations: a build refused, then one that fits.
    const Element<Key> three[] = {{low}, {middle}, {high}};
    written.str("");
    heap.Build(three, three + 3);
    Check(written.str() == "Heap Full" && heap.empty(), "a build beyond the capacity is refused");
    heap.Build(three, three + 2);
    top = heap.top();
    Check(heap.full() && top != nullptr && !(top->key < middle), "a build of two puts the larger on top");
    // After the build, slot 1 holds middle and slot 2 holds low. Raising slot 2 to high must carry
    // it past middle to the root. The earlier top pointer is read again on purpose: it refers to
    // the root's slot and must show the new key.
    Check(heap.ChangeKey(2, high) && top != nullptr && !(top->key < high), "a changed key climbs");
    Check(!heap.ChangeKey(3, low) && !heap.ChangeKey(0, low), "a slot outside the heap changes nothing");
    Check(heap.DeleteAt(1, out) == &out && !(out.key < high) && heap.size() == 1,
          "DeleteAt removes at a slot");
    Check(heap.DeleteAt(2, out) == nullptr, "DeleteAt refuses a slot outside the heap");

    Element<Key> sorted[] = {{high}, {low}, {middle}};
    HeapSort(sorted, sorted + 3);
    // One-sided comparisons are enough for a permutation of three distinct keys: only high passes
    // in the last place, which leaves only middle for the second and low for the first.
    Check(!(sorted[0].key < low) && !(sorted[1].key < middle) && !(sorted[2].key < high),
          "HeapSort sorts ascending");
}

// The drop-in for std::priority_queue, smallest first, from a range and then by push.
void UseThePriorityQueue()
{
    const int keys[] = {5, 3, 11, 3, 15};
    // The range constructor orders five keys at once, then push and emplace each make one key
    // climb, so both ways of building feed the same drain.
    heap::priority_queue<int, std::vector<int>, std::greater<int>> queue(keys, keys + 5);
    queue.push(1);
    queue.emplace(8);
    std::ostringstream order;
    while (!queue.empty()) {
        order << queue.top() << ' ';
        queue.pop();
    }
    Check(order.str() == "1 3 3 5 8 11 15 ", "heap::priority_queue drains smallest first under greater");
}

}  // namespace

int main()
{
    Check(ThrowsBadLength(-1), "capacity -1 throws bad_array_new_length");
    Check(ThrowsBadLength(INT_MIN), "capacity INT_MIN throws bad_array_new_length");

    UseThePriorityQueue();

    std::ostringstream written;
    std::streambuf* saved = std::cout.rdbuf(written.rdbuf());

    UseEveryMember<int>({-3, 0, INT_MAX}, written);
    // 1LL << 40 does not fit in 32 bits, so a key narrowed to int on the way would show up.
    UseEveryMember<long long>({LLONG_MIN, 1, 1LL << 40}, written);
    UseEveryMember<double>({-0.5, 0.25, 2.5}, written);
    UseEveryMember<unsigned char>({'a', 'b', 'c'}, written);
    UseEveryMember<std::string>({"apple", "banana", "cherry"}, written);

    written.str("");
    MaxHeap<int> heap(20);
    const int keys[] = {5, 3, 11, 3, 15, 2, 8, 22, 20, 9};
    for (int key : keys) {
        heap.Insert(Element<int>{key});
    }
    Check(heap.size() == 10 && heap.top() != nullptr && heap.top()->key == 22, "ten keys, 22 on top");
    heap.display();
    Element<int> out{};
    for (int n = 0; n < 8; ++n) {
        const Element<int>* max = heap.DeleteMax(out);
        Check(max == &out, "DeleteMax returns its argument");
        // This writes straight to the buffer std::cout now shares, so each removed key lands just
        // before the array displayed after it.
        written << out.key << ' ';
        heap.display();
    }
    // In the first removal 22 leaves and the last key, 3, sinks from the root: 20, 15 and 11 each
    // move up a level, and 3 rests in slot 9, giving 20,15,8,11,9,2,5,3,3.
    Check(written.str() == " [22,20,8,15,9,2,5,3,11,3, ] \n"
                           "22  [20,15,8,11,9,2,5,3,3, ] \n20  [15,11,8,3,9,2,5,3, ] \n"
                           "15  [11,9,8,3,3,2,5, ] \n11  [9,5,8,3,3,2, ] \n9  [8,5,2,3,3, ] \n"
                           "8  [5,3,2,3, ] \n5  [3,3,2, ] \n3  [3,2, ] \n",
          "the demonstration's arrays");

    // The original buffer must be back before the result is printed, and before written is
    // destroyed while std::cout still points into it.
    std::cout.rdbuf(saved);
    if (failures == 0) {
        std::cout << "ok: C++ " << __cplusplus << '\n';
    }
    // The count itself would be a poor exit status: where only the low eight bits are kept, 256
    // failures would read as success.
    return failures == 0 ? 0 : 1;
}
