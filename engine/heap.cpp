#include "engine/heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace engine {

void reserve_heap(std::size_t bytes) {
    constexpr std::size_t page = 4096;
    // The block must come from the heap proper, and stay there once it is freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes + page));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    void* const block = std::malloc(bytes);
    void* first_page = block;
    if (block && std::align(page, page, first_page, bytes)) madvise(first_page, bytes / page * page, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace engine
