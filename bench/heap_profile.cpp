// Fixed work for one benchmark case, to be counted under cachegrind, whose
// instruction and simulated branch counts do not depend on a noisy machine.
// usage: heap_profile fill_drain|steady PATTERN N CONTENDER ROUNDS
// Profile with two ROUNDS counts and subtract: what remains is the cost of
// the extra rounds alone, without the set-up.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "contenders.h"

namespace {

template <class Queue>
long Run(std::string_view kind, Pattern pattern, int n, int rounds)
{
    Queue queue(n);
    long sum = 0;
    if (kind == "fill_drain") {
        const std::vector<int> keys = Keys(pattern, n);
        for (int r = 0; r < rounds; ++r) {
            sum += FillDrain(queue, keys);
        }
    } else {
        std::size_t next = FillForSteady(queue, pattern, n);
        // A round is n removals and n insertions, as many operations as fill_drain's.
        for (long op = 0; op < static_cast<long>(rounds) * n; ++op) {
            sum += SteadyStep(queue, pattern, next);
        }
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s fill_drain|steady PATTERN N CONTENDER ROUNDS\n", argv[0]);
        return 2;
    }
    const std::string_view kind = argv[1];
    const std::string_view pattern_name = argv[2];
    const int n = std::atoi(argv[3]);
    const std::string_view contender = argv[4];
    const int rounds = std::atoi(argv[5]);

    const Pattern* pattern = nullptr;
    for (const Pattern& p : kPatterns) {
        if (pattern_name == Name(p)) {
            pattern = &p;
        }
    }
    if (pattern == nullptr || (kind != "fill_drain" && kind != "steady") || n <= 0 || rounds < 0) {
        std::fprintf(stderr, "%s: bad arguments\n", argv[0]);
        return 2;
    }
    long sum = 0;
    if (contender == OurHeap::kName) {
        sum = Run<OurHeap>(kind, *pattern, n, rounds);
    } else if (contender == StdQueue::kName) {
        sum = Run<StdQueue>(kind, *pattern, n, rounds);
    } else if (contender == StdHeapAlgorithms::kName) {
        sum = Run<StdHeapAlgorithms>(kind, *pattern, n, rounds);
    } else {
        std::fprintf(stderr, "%s: unknown contender %s\n", argv[0], argv[4]);
        return 2;
    }
    std::printf("%ld\n", sum);
    return 0;
}
