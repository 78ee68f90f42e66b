// A benchmark main whose heap is in a steady state for every case: freed
// memory stays in the process and buffers up to 32 MB come from the heap, so
// no case pays for pages the previous iteration handed back to the kernel.
#ifndef WEXLOR_BENCH_STEADY_HEAP_H
#define WEXLOR_BENCH_STEADY_HEAP_H

#include <benchmark/benchmark.h>

#include <malloc.h>

inline int SteadyHeapBenchmarkMain(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#endif
