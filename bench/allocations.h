// Counts heap allocations, so that a benchmark can show that it makes none.
#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

// Make one just before the timed loop: it reports the allocations an iteration as the counter "allocations".
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state);
    ~CountAllocations();

private:
    benchmark::State& state_;
    std::size_t before_;
};
