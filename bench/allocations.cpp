/*
 * Replaces the global `new` and `delete` of the program it is linked into with versions over
 * `malloc` and `free`, and counts the allocations in one shared counter. A `CountAllocations`
 * notes that counter when it is made and reports the growth when it is destroyed, so its scope
 * decides what is counted. Frees are not subtracted.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    if (void* block = std::aligned_alloc(static_cast<std::size_t>(alignment), size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

CountAllocations::CountAllocations(benchmark::State& state) : state_(state), before_(allocations) {}

CountAllocations::~CountAllocations() {
    // Worked out before the counter is stored, as the new map entry may itself allocate.
    const auto made = static_cast<double>(allocations - before_);
    // Divided by the iterations: 500 allocations over 1,000 iterations show as 0.5.
    state_.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
