// SPDX-License-Identifier: MIT
// MaxHeap<int> against std::priority_queue<int> and std::push_heap/pop_heap,
// each over storage reserved once, on the same fresh keys; and Build and
// HeapSort against std::make_heap, and std::make_heap with std::sort_heap.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "run_registered.h"
#include "workloads.h"

namespace {

// Times the workloads handed out by ForEachCase and ForEachTimedCase on three contenders and
// reports operations per second. Register pairs one contender with each workload under its own
// name; the library later calls Case or TimedCase with a copy of that workload. Both set the queue
// up before the loop, so that cost stays out of the timing.
template <class Queue, class Workload>
void Case(benchmark::State& state, Workload workload)
{
    Queue queue(workload.Capacity());
    workload.SetUp(queue);
    for (auto _ : state) {
        benchmark::DoNotOptimize(workload.Step(queue));
    }
    // Such a total is reported as it stands; only a per-step figure is scaled by the iterations.
    if constexpr (requires { workload.operations; }) {
        state.SetItemsProcessed(workload.operations);
    } else {
        state.SetItemsProcessed(state.iterations() * workload.OperationsPerStep());
    }
}

// A case whose step times itself.
template <class Queue, class Workload>
void TimedCase(benchmark::State& state, Workload workload)
{
    Queue queue(workload.Capacity());
    workload.SetUp(queue);
    for (auto _ : state) {
        // Step returns seconds here, which count as the case's time because it is registered with
        // UseManualTime.
        state.SetIterationTime(workload.Step(queue));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * workload.OperationsPerStep());
}

// For example, "fill_drain", "few", 1024 and "MaxHeap" give "fill_drain/few/1024/MaxHeap".
std::string Name(std::string_view kind, std::string_view keys, int n, std::string_view contender)
{
    return std::string(kind) + "/" + std::string(keys) + "/" + std::to_string(n) + "/" +
           std::string(contender);
}

template <class Queue>
void Register()
{
    ForEachCase([](std::string_view kind, std::string_view keys, int n, auto workload) {
        benchmark::RegisterBenchmark(Name(kind, keys, n, Queue::kName).c_str(),
                                     Case<Queue, decltype(workload)>, workload);
    });
    ForEachTimedCase([](std::string_view kind, std::string_view keys, int n, auto workload) {
        benchmark::RegisterBenchmark(Name(kind, keys, n, Queue::kName).c_str(),
                                     TimedCase<Queue, decltype(workload)>, workload)
            ->UseManualTime();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // Registration must come first: RunRegistered runs only the cases known by then.
    Register<OurHeap>();
    Register<StdQueue>();
    Register<StdHeapAlgorithms>();
    return RunRegistered(argc, argv);
}
