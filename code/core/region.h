// Where the loading builds the configuration: one stretch of memory, handed out in order and given back whole.
#pragma once

#include <cstddef>

namespace sablecrest::region {

// While the region is open, every table, text and function that a Value makes is placed in it, and the handles to
// those count no references: nothing placed there is freed by itself. When the last opening closes, every table
// placed so far is sealed, which freezes it, and what was asked to be done at the seal is done.
class Opened {
public:
    Opened();
    ~Opened();
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
};

namespace detail {
inline char* start = nullptr;
inline char* sealed_end = nullptr;
inline char* end = nullptr;
inline int openings = 0;
// Why nothing is placed now: 1 while no opening is open, and 1 for each `Outside` alive.
inline int held_back = 1;
}  // namespace detail

inline bool holds(const void* place) {
    return place >= detail::start && place < detail::end;
}

// Placed before the region last closed.
inline bool sealed(const void* place) {
    return place >= detail::start && place < detail::sealed_end;
}

inline bool is_open() {
    return detail::openings > 0;
}

// While one lives, nothing is placed: what is made for an owner outside the region, such as a table that a static
// holds, stays outside it too, so that nothing that owner frees later, even after the region is given back, is a placed
// block.
class Outside {
public:
    explicit Outside(bool holding = true) : holding_(holding) {
        if (holding_) ++detail::held_back;
    }
    ~Outside() {
        if (holding_) --detail::held_back;
    }
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;

private:
    bool holding_;
};

// From the open region, or from the heap when none is open, it is full, or an `Outside` lives.
void* allocate(std::size_t bytes);
// From the open region, or nothing when none is open, it is full, or an `Outside` lives.
void* place(std::size_t bytes);
// Gives a block back to the heap; one that the region holds stays where it is.
void release(void* block) noexcept;
// A placed value that owns blocks outside the region is destroyed when the region is given back.
void destroy_when_dropped(void (*destroy)(void*), void* value);
// Is done to a placed value when the last opening closes, after the seal.
void when_sealed(void (*seal)(void*), void* value);
// Destroys what was asked to be, and gives the whole region back. Nothing placed in it may be read again.
void drop();
// The bytes placed since the region was last given back.
std::size_t used();

}  // namespace sablecrest::region
