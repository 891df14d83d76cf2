// SPDX-License-Identifier: MIT
// How the heap uses memory: one allocation at construction, none afterwards,
// and slots that cost nothing until they are written. How the meldable heaps
// do: one allocation a key pushed, and none to merge, pop, move or swap.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <streambuf>

#include <unistd.h>

#include "heap/max_heap.h"
#include "heap/meldable_heap.h"

namespace {
// Only allocations made while counting is on are counted, so GoogleTest's own stay out.
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept
{
    std::free(p);
}

namespace {

// The number of allocations that body() makes.
template <class Body>
long AllocationsIn(Body body)
{
    allocations = 0;
    counting = true;
    body();
    counting = false;
    return allocations;
}

// Swallows the heap's messages without allocating for them.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char* /*text*/, std::streamsize n) override { return n; }
};

TEST(HeapMemory, AllocatesOnceAtConstructionAndNeverAgain)
{
    Discard discard;
    std::streambuf* saved = std::cout.rdbuf(&discard);

    std::optional<MaxHeap<int>> heap;
    EXPECT_EQ(AllocationsIn([&] { heap.emplace(64); }), 1);

    EXPECT_EQ(AllocationsIn([&] {
                  Element<int> out{};
                  for (int round = 0; round < 3; ++round) {
                      for (int key = 0; key < 65; ++key) {  // the last one finds the heap full
                          heap->Insert(Element<int>{(key * 37) % 64});
                      }
                      while (heap->DeleteMax(out) != nullptr) {  // ends on an empty heap
                      }
                  }
              }),
              0);
    std::cout.rdbuf(saved);
}

// Resident set size in bytes, from /proc; 0 where the system does not tell.
long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(HeapMemory, LargeHeapCommitsOnlyTheSlotsItUses)
{
    const long before = ResidentBytes();
    if (before == 0) {
        GTEST_SKIP() << "no /proc/self/statm to read the resident size from";
    }
    try {
        MaxHeap<int> heap(1 << 30);  // 4 GiB of slots
        for (int key = 0; key < 1000; ++key) {
            heap.Insert(Element<int>{key});
        }
        const long grown = ResidentBytes() - before;
        EXPECT_LT(grown, 256L << 20) << "resident size grew by " << grown << " bytes";
    } catch (const std::bad_alloc&) {
        GTEST_SKIP() << "no 4 GiB of address space to reserve (ulimit -v?)";
    }
}

template <class Heap>
class MeldableHeapMemory : public ::testing::Test {
};
using MeldableHeaps = ::testing::Types<heap::leftist_heap<int>, heap::skew_heap<int>>;
TYPED_TEST_SUITE(MeldableHeapMemory, MeldableHeaps);

TYPED_TEST(MeldableHeapMemory, OneAllocationAKeyAndNoneToMergePopMoveOrSwap)
{
    TypeParam a;
    TypeParam b;
    EXPECT_EQ(AllocationsIn([&] {
                  for (int key = 0; key < 1000; ++key) {
                      a.push((key * 37) % 101);
                      b.emplace(key % 2 == 0 ? key : -key);
                  }
              }),
              2000);
    EXPECT_EQ(AllocationsIn([&] { a.merge(b); }), 0);
    TypeParam copy;
    EXPECT_EQ(AllocationsIn([&] { copy = a; }), 2000);
    EXPECT_EQ(AllocationsIn([&] {
                  TypeParam another(copy);
                  another.pop();
              }),
              2000);
    EXPECT_EQ(AllocationsIn([&] {
                  for (int k = 0; k < 500; ++k) {
                      a.pop();
                  }
              }),
              0);
    EXPECT_EQ(AllocationsIn([&] {
                  TypeParam moved(std::move(a));
                  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from heap is empty
                  EXPECT_EQ(moved.size(), 1500U);
                  copy = std::move(moved);
                  EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
                  swap(copy, b);
                  b.clear();
              }),
              0);
}

}  // namespace
