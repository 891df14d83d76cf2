// SPDX-License-Identifier: MIT
// The rest of each timing suite's main, once its cases are registered: the
// build is written into the results, so that the tables can name it.
#pragma once

#include <benchmark/benchmark.h>

inline int RunRegistered(int argc, char** argv)
{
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
