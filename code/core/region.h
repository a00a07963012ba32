// Where the loading builds the configuration: one stretch of memory, handed out in order and given back whole.
#pragma once

#include <cstddef>

namespace sablecrest::region {

// While the region is open, every table, text and function that a Value makes is placed in it, and the handles to
// those count no references: nothing placed there is freed by itself. When the last opening closes, every table
// placed so far is frozen.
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
inline int outside = 0;
}  // namespace detail

inline bool holds(const void* place) {
    return place >= detail::start && place < detail::end;
}

// Placed before the region last closed.
inline bool sealed(const void* place) {
    return place >= detail::start && place < detail::sealed_end;
}

// Keeps what is made for an owner that the region does not hold out of it while this lives, so that nothing the owner
// frees later is a placed block. A table outside the region may be freed after the region is given back.
class Outside {
public:
    explicit Outside(const void* owner) : kept_(!holds(owner)) { detail::outside += kept_; }
    ~Outside() { detail::outside -= kept_; }
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;

private:
    bool kept_;
};

// From the open region, or from the heap when none is open, it is full, or an `Outside` lives.
void* allocate(std::size_t bytes);
// From the open region, or nothing when none is open, it is full, or an `Outside` lives.
void* place(std::size_t bytes);
// Gives a block back to the heap; one that the region holds stays where it is.
void release(void* block) noexcept;
// A placed value that owns blocks outside the region is destroyed when the region is given back.
void destroy_when_dropped(void (*destroy)(void*), void* value);
// Destroys what was asked to be, and gives the whole region back. Nothing placed in it may be read again.
void drop();
// The bytes placed since the region was last given back.
std::size_t used();

}  // namespace sablecrest::region
