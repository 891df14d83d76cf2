// SPDX-License-Identifier: MIT
// Fixed work for one benchmark case, to be counted under cachegrind, whose
// instruction and simulated branch counts do not depend on a noisy machine.
// usage: heap_profile KIND KEYS N CONTENDER OPERATIONS
// Profile with two OPERATIONS counts and subtract: what remains is the cost of
// the extra operations alone, without the set-up.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workloads.h"

namespace {

template <class Queue, class Workload>
long Run(Workload workload, long operations)
{
    Queue queue(workload.Capacity());
    workload.SetUp(queue);
    long sum = 0;
    for (long done = 0; done < operations; done += workload.OperationsPerStep()) {
        sum += workload.Step(queue);
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s KIND KEYS N CONTENDER OPERATIONS\n", argv[0]);
        return 2;
    }
    const std::string_view kind = argv[1];
    const std::string_view keys = argv[2];
    const int n = std::atoi(argv[3]);
    const std::string_view contender = argv[4];
    const long operations = std::atol(argv[5]);

    bool found = false;
    long sum = 0;
    ForEachCase([&](std::string_view k, std::string_view p, int size, auto workload) {
        if (k != kind || p != keys || size != n) {
            return;
        }
        found = true;
        if (contender == OurHeap::kName) {
            sum = Run<OurHeap>(workload, operations);
        } else if (contender == StdQueue::kName) {
            sum = Run<StdQueue>(workload, operations);
        } else if (contender == StdHeapAlgorithms::kName) {
            sum = Run<StdHeapAlgorithms>(workload, operations);
        } else {
            found = false;
        }
    });
    if (!found || operations < 0) {
        std::fprintf(stderr, "%s: no case %s %s %s %s\n", argv[0], argv[1], argv[2], argv[3], argv[4]);
        return 2;
    }
    std::printf("%ld\n", sum);
    return 0;
}
