// How a Value's table is stored. Only Value uses this.
#pragma once

#include <memory>
#include <vector>

#include "code/core/region.h"
#include "code/core/value.h"

namespace sablecrest {

// Puts a table's blocks in the region while it is open, and leaves them there when they are given back. A table
// outside the region keeps its blocks and the texts it copies outside too (`region::Outside`).
template <class T>
struct Placed {
    using value_type = T;

    Placed() = default;
    template <class U>
    Placed(const Placed<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(region::allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { region::release(block); }
    friend bool operator==(Placed, Placed) { return true; }
};

struct Unplace {
    void operator()(void* block) const noexcept { region::release(block); }
};

// A list part for the positions 1..n, and a keyed part that keeps its entries in the order stored.
// A small keyed part is searched from end to end; a larger one gets a hash index beside it.
class Table : public Counted {
public:
    using List = std::vector<Value, Placed<Value>>;
    using Keyed = std::vector<Entry, Placed<Entry>>;

    static void* operator new(std::size_t bytes) { return region::allocate(bytes); }
    static void operator delete(void* place) noexcept { region::release(place); }

    Table(std::size_t list_room, std::size_t keyed_room);
    Table(const Table& other, std::size_t more_keyed_room);

    static Table* of(ValueView value) { return value.is_table() ? static_cast<Table*>(value.counted_) : nullptr; }

    const Value* find(ValueView key) const;
    void set(ValueView key, ValueView value);
    void freeze() { frozen_ = true; }
    bool is_frozen() const { return frozen_ || region::sealed(this); }

    // Both hold nothing where an entry was removed.
    const List& list() const { return list_; }
    const Keyed& keyed() const { return keyed_; }
    int count() const { return count_; }

private:
    static constexpr std::size_t absent = SIZE_MAX;

    [[noreturn]] static void refuse(ValueView key, ValueView value);

    void set_in_list(std::size_t place, Value&& value);
    void append(Value&& value);
    void set_keyed(ValueView key, Value&& value);
    std::size_t keyed_place(ValueView key) const;
    std::size_t scan_for(ValueView key) const;
    std::uint32_t& index_slot(ValueView key) const;
    static std::size_t place_in(std::uint32_t slot) { return slot == 0 ? absent : slot - 1; }
    void grow_keyed(Entry added);
    void rebuild_index();
    std::size_t index_size() const { return std::size_t{1} << index_bits_; }

    void make_index();
    void keep_if_counting(ValueView stored);
    void freeze_held() const;

    int count_ = 0;
    List list_;
    Keyed keyed_;
    // Open addressing: a slot holds a keyed place + 1, or 0 when free.
    std::unique_ptr<std::uint32_t[], Unplace> index_;
    std::uint8_t index_bits_ = 0;
    bool frozen_ = false;
    const bool placed_ = region::holds(this);
    bool kept_ = false;  // placed, and holds a handle that counts: to be destroyed when the region is given back
    bool has_keyed_numbers_ = false;
};

}  // namespace sablecrest
