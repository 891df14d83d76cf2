// MaxHeap<int> against std::priority_queue<int> and std::push_heap/pop_heap,
// each over storage reserved once, on the same keys.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "contenders.h"

namespace {

// Insert n keys, then remove all n; the queue is built once, outside the timing.
template <class Queue>
void FillDrainCase(benchmark::State& state, Pattern pattern, int n)
{
    const std::vector<int> keys = Keys(pattern, n);
    Queue queue(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillDrain(queue, keys));
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

// At size n, one removal and one insertion per iteration.
template <class Queue>
void SteadyCase(benchmark::State& state, Pattern pattern, int n)
{
    Queue queue(n);
    std::size_t next = FillForSteady(queue, pattern, n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SteadyStep(queue, pattern, next));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

template <class Queue>
void Register()
{
    for (Pattern pattern : kPatterns) {
        for (int n : {1 << 10, 1 << 16, 1 << 20}) {
            const std::string suffix =
                std::string(Name(pattern)) + "/" + std::to_string(n) + "/" + std::string(Queue::kName);
            benchmark::RegisterBenchmark(("fill_drain/" + suffix).c_str(), FillDrainCase<Queue>, pattern, n);
            benchmark::RegisterBenchmark(("steady/" + suffix).c_str(), SteadyCase<Queue>, pattern, n);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Register<OurHeap>();
    Register<StdQueue>();
    Register<StdHeapAlgorithms>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
