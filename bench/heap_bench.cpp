// SPDX-License-Identifier: MIT
// MaxHeap<int> against std::priority_queue<int> and std::push_heap/pop_heap,
// each over storage reserved once, on the same fresh keys.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "workloads.h"

namespace {

template <class Queue, class Workload>
void Case(benchmark::State& state, Workload workload)
{
    Queue queue(workload.Capacity());
    workload.SetUp(queue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(workload.Step(queue));
    }
    state.SetItemsProcessed(state.iterations() * workload.OperationsPerStep());
}

template <class Queue>
void Register()
{
    ForEachCase([](std::string_view kind, std::string_view keys, int n, auto workload) {
        const std::string name = std::string(kind) + "/" + std::string(keys) + "/" + std::to_string(n) + "/" +
                                 std::string(Queue::kName);
        benchmark::RegisterBenchmark(name.c_str(), Case<Queue, decltype(workload)>, workload);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    Register<OurHeap>();
    Register<StdQueue>();
    Register<StdHeapAlgorithms>();
    benchmark::AddCustomContext("compiler", HEAP_BENCH_COMPILER);
    benchmark::AddCustomContext("build_type", HEAP_BENCH_BUILD_TYPE);
    benchmark::AddCustomContext("flags", HEAP_BENCH_FLAGS);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
