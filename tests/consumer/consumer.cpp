// Uses the installed header as a heap user would, at whatever standard this
// is built with, and checks what it sees. Built with NDEBUG: no assert helps.
#include <heap/max_heap.h>

#include <climits>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

namespace {

int failures = 0;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::cerr << "FAIL (C++ " << __cplusplus << "): " << what << '\n';
        ++failures;
    }
}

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

}  // namespace

int main()
{
    Check(ThrowsBadLength(-1), "capacity -1 throws bad_array_new_length");
    Check(ThrowsBadLength(INT_MIN), "capacity INT_MIN throws bad_array_new_length");

    std::ostringstream written;
    std::streambuf* saved = std::cout.rdbuf(written.rdbuf());

    MaxHeap<int> heap(20);
    Check(heap.empty() && !heap.full() && heap.top() == nullptr, "a new heap is empty");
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
        written << out.key << ' ';
        heap.display();
    }
    Check(written.str() == " [22,20,8,15,9,2,5,3,11,3, ] \n"
                           "22  [20,15,8,11,9,2,5,3,3, ] \n20  [15,11,8,3,9,2,5,3, ] \n"
                           "15  [11,9,8,3,3,2,5, ] \n11  [9,5,8,3,3,2, ] \n9  [8,5,2,3,3, ] \n"
                           "8  [5,3,2,3, ] \n5  [3,3,2, ] \n3  [3,2, ] \n",
          "the demonstration's arrays");

    written.str("");
    MaxHeap<int> one(1);
    one.Insert(Element<int>{7});
    Check(one.full() && one.size() == 1, "a heap of one is full");
    one.Insert(Element<int>{8});
    out.key = -1;
    Check(one.DeleteMax(out) == &out && out.key == 7, "the first key stays, the second is refused");
    Check(one.DeleteMax(out) == nullptr && out.key == 7, "an empty heap returns null and leaves out alone");
    Check(written.str() == "Heap FullHeap Empty\n", "the two messages");

    std::cout.rdbuf(saved);
    if (failures == 0) {
        std::cout << "ok: C++ " << __cplusplus << '\n';
    }
    return failures == 0 ? 0 : 1;
}
