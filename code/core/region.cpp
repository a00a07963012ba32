#include "code/core/region.h"

#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace sablecrest::region {
namespace {

// Address space only: a page is taken when it is first written, and a huge page where the system allows it.
constexpr std::size_t reserved = std::size_t{1} << 30;
constexpr std::size_t alignment = 8;

char* next = nullptr;

struct Kept {
    void (*act)(void*);
    void* value;
};
constinit std::vector<Kept> kept;
constinit std::vector<Kept> to_seal;

}  // namespace

Opened::Opened() {
    if (detail::openings++ > 0) return;
    --detail::held_back;
    if (detail::start) return;
    void* const block =
        mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return;
    madvise(block, reserved, MADV_HUGEPAGE);
    detail::start = detail::sealed_end = next = static_cast<char*>(block);
    detail::end = detail::start + reserved;
}

Opened::~Opened() {
    if (--detail::openings > 0) return;
    ++detail::held_back;
    detail::sealed_end = next;
    for (const Kept& value : std::exchange(to_seal, {})) value.act(value.value);
}

void* place(std::size_t bytes) {
    bytes = (bytes + alignment - 1) & ~(alignment - 1);
    if (detail::held_back > 0 || static_cast<std::size_t>(detail::end - next) < bytes) return nullptr;
    return std::exchange(next, next + bytes);
}

void* allocate(std::size_t bytes) {
    void* const placed = place(bytes);
    return placed ? placed : ::operator new(bytes);
}

void release(void* block) noexcept {
    if (!holds(block)) ::operator delete(block);
}

void destroy_when_dropped(void (*destroy)(void*), void* value) {
    kept.push_back({destroy, value});
}

void when_sealed(void (*seal)(void*), void* value) {
    to_seal.push_back({seal, value});
}

void drop() {
    for (const Kept& value : std::exchange(kept, {})) value.act(value.value);
    to_seal.clear();
    if (!detail::start) return;
    munmap(detail::start, reserved);
    detail::start = detail::sealed_end = detail::end = next = nullptr;
}

std::size_t used() {
    return static_cast<std::size_t>(next - detail::start);
}

}  // namespace sablecrest::region
