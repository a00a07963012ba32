// How a Value's table is stored. Only Value uses this.
#pragma once

#include <memory>
#include <vector>

#include "code/core/value.h"

namespace sablecrest {

// A list part for the positions 1..n, and a keyed part that keeps its entries in the order stored.
// A small keyed part is searched from end to end; a larger one gets a hash index beside it.
class Table : public Counted {
public:
    Table(std::size_t list_room, std::size_t keyed_room);
    Table(const Table& other, std::size_t more_keyed_room);

    static Table* of(ValueView value) { return value.is_table() ? static_cast<Table*>(value.counted_) : nullptr; }

    const Value* find(ValueView key) const;
    void set(ValueView key, ValueView value);
    void freeze() { frozen_ = true; }
    bool is_frozen() const { return frozen_; }

    // Both hold nothing where an entry was removed.
    const std::vector<Value>& list() const { return list_; }
    const std::vector<Entry>& keyed() const { return keyed_; }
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

    int count_ = 0;
    std::vector<Value> list_;
    std::vector<Entry> keyed_;
    std::unique_ptr<std::uint32_t[]> index_;  // open addressing; a slot holds a keyed place + 1, or 0 when free
    std::uint8_t index_bits_ = 0;
    bool frozen_ = false;
    bool has_keyed_numbers_ = false;
};

}  // namespace sablecrest
