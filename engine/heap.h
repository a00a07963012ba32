// Preparing the heap for a burst of small allocations.
#pragma once

#include <cstddef>

namespace engine {

// Grows the heap by `bytes` at once and asks for huge pages there, which spares the start thousands of page faults.
// Only a hint: memory is still taken as it is used, and where the system has no such pages nothing changes.
void reserve_heap(std::size_t bytes);

}  // namespace engine
