#include "code/core/table_storage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "code/core/format.h"
#include "code/core/serialize.h"

namespace sablecrest {
namespace {

constexpr std::size_t largest_unindexed = 8;

// Its address differs from run to run and seeds the hash, so a sender cannot prepare keys that collide.
const char hash_anchor = 0;

std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    const auto product = static_cast<__uint128_t>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

template <class Word>
std::uint64_t load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

[[gnu::always_inline]] inline std::uint64_t hash(ValueView key) {
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15;
    const std::uint64_t seed = mix(reinterpret_cast<std::uintptr_t>(&hash_anchor), odd);
    const auto stir = [seed](std::uint64_t state, std::uint64_t word) { return mix(state ^ word ^ seed, odd); };
    if (key.is_number()) return mix(stir(0, std::bit_cast<std::uint64_t>(key.number_or() + 0.0)), odd);  // -0 is 0
    if (!key.is_text()) return stir(0, reinterpret_cast<std::uintptr_t>(key.identity()));

    const std::string_view text = key.text_or();
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t state = size * seed;
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) state = stir(state, load<std::uint64_t>(bytes + at));
        return stir(state, load<std::uint64_t>(bytes + size - 8));
    }
    if (size >= 4) return stir(state, load<std::uint32_t>(bytes) << 32 | load<std::uint32_t>(bytes + size - 4));
    std::uint64_t word = 0;
    for (const unsigned char byte : text) word = word << 8 | byte;
    return stir(state, word);
}

// Field names are mostly the very same literal, or differ at their first or last letter.
[[gnu::always_inline]] inline bool same_key(const ValueView& a, const ValueView& b) {
    if (!b.is_text()) return a == b;
    const std::string_view x = a.text_or(), y = b.text_or();
    if (!a.is_text() || x.size() != y.size()) return false;
    return x.data() == y.data() || x.empty() || (x.front() == y.front() && x.back() == y.back() && x == y);
}

// The key as a place counted from 0 in a list of `size` entries, or SIZE_MAX if it is none of them.
std::size_t list_place(ValueView key, std::size_t size) {
    const double position = key.number_or(0);
    if (!(position >= 1 && position <= static_cast<double>(size))) return SIZE_MAX;
    const auto whole = static_cast<std::int64_t>(position);
    return static_cast<double>(whole) == position ? whole - 1 : SIZE_MAX;
}

}  // namespace

Table::Table(std::size_t list_room, std::size_t keyed_room) {
    const region::Outside outside(!placed_);
    list_.reserve(list_room);
    keyed_.reserve(keyed_room);
    rebuild_index();
}

Table::Table(const Table& other, std::size_t more_keyed_room)
    : count_(other.count_), has_keyed_numbers_(other.has_keyed_numbers_) {
    const region::Outside outside(!placed_);
    list_.assign(other.list_.begin(), other.list_.end());
    keyed_.reserve(other.keyed_.size() + more_keyed_room);
    keyed_.assign(other.keyed_.begin(), other.keyed_.end());
    if (placed_) {
        for (const Value& item : list_) keep_if_counting(item);
        for (const Entry& entry : keyed_) {
            keep_if_counting(entry.key);
            keep_if_counting(entry.value);
        }
    }
    if (!other.index_ || other.index_size() < keyed_.capacity() * 2) {
        rebuild_index();
        return;
    }
    index_bits_ = other.index_bits_;
    make_index();
    std::copy_n(other.index_.get(), index_size(), index_.get());
}

const Value* Table::find(ValueView key) const {
    if (const std::size_t place = list_place(key, list_.size()); place != absent) return &list_[place];
    const std::size_t place = keyed_place(key);
    return place == absent ? nullptr : &keyed_[place].value;
}

void Table::set(ValueView key, ValueView given) {
    if (is_frozen()) refuse(key, given);
    require(!key.is_nothing() && !std::isnan(key.number_or()), "a table key cannot be nothing or NaN");
    const region::Outside outside(!placed_);
    Value value = given;
    if (placed_) {
        keep_if_counting(key);
        keep_if_counting(value);
    }
    const std::size_t place = list_place(key, list_.size() + 1);
    if (place < list_.size()) {
        set_in_list(place, std::move(value));
    } else if (place == absent) {
        set_keyed(key, std::move(value));
    } else if (!value.is_nothing()) {
        append(std::move(value));
    }
}

// Names the refused write. A table or a function is named by its kind: a record printed whole would say too much.
void Table::refuse(ValueView key, ValueView value) {
    const auto name = [](ValueView written) {
        std::string out;
        if (written.is_text()) {
            append_quoted(out, written.text_or());
        } else {
            out = written.is_table() || written.is_function() ? concat("a ", written.kind_name()) : tostring(written);
        }
        return out;
    };
    if (value.is_nothing()) fail(concat("cannot remove ", name(key), " from a read-only table"));
    fail(concat("cannot store ", name(value), " at ", name(key), " in a read-only table"));
}

void Table::set_in_list(std::size_t place, Value&& value) {
    count_ += list_[place].is_nothing() - value.is_nothing();
    std::swap<ValueView>(list_[place], value);
    while (!list_.empty() && list_.back().is_nothing()) list_.pop_back();
}

// The keyed part never holds the position right after the list: positions stored early move over here.
void Table::append(Value&& value) {
    ++count_;
    list_.push_back(std::move(value));
    while (has_keyed_numbers_) {
        const std::size_t next = keyed_place(list_.size() + 1);
        if (next == absent || keyed_[next].value.is_nothing()) break;
        list_.push_back(std::move(keyed_[next].value));
    }
}

inline void Table::set_keyed(ValueView key, Value&& value) {
    std::uint32_t* const slot = index_ ? &index_slot(key) : nullptr;
    if (const std::size_t place = slot ? place_in(*slot) : scan_for(key); place != absent) {
        count_ += keyed_[place].value.is_nothing() - value.is_nothing();
        std::swap<ValueView>(keyed_[place].value, value);
        return;
    }
    if (value.is_nothing()) return;
    has_keyed_numbers_ |= key.is_number();
    ++count_;
    if (keyed_.size() < keyed_.capacity()) {
        keyed_.push_back({key, std::move(value)});
        if (slot) *slot = keyed_.size();
    } else {
        grow_keyed({key, std::move(value)});
    }
}

inline std::size_t Table::keyed_place(ValueView key) const {
    return index_ ? place_in(index_slot(key)) : scan_for(key);
}

inline std::size_t Table::scan_for(ValueView key) const {
    for (std::size_t place = 0; place < keyed_.size(); ++place) {
        if (same_key(keyed_[place].key, key)) return place;
    }
    return absent;
}

// The slot that holds the key, or the free one that would take it.
inline std::uint32_t& Table::index_slot(ValueView key) const {
    const std::size_t mask = index_size() - 1;
    std::size_t slot = hash(key) & mask;
    while (index_[slot] != 0 && !same_key(keyed_[index_[slot] - 1].key, key)) slot = (slot + 1) & mask;
    return index_[slot];
}

// Removed entries keep their place, so that a walk may remove; they are dropped when a new key needs the room.
void Table::grow_keyed(Entry added) {
    std::erase_if(keyed_, [](const Entry& entry) { return entry.value.is_nothing(); });
    keyed_.reserve(std::max<std::size_t>(4, keyed_.size() * 2));
    keyed_.push_back(std::move(added));
    rebuild_index();
}

void Table::rebuild_index() {
    if (keyed_.capacity() <= largest_unindexed) return;
    index_bits_ = std::bit_width(keyed_.capacity() * 2 - 1);
    make_index();
    std::fill_n(index_.get(), index_size(), 0);
    for (std::size_t place = 0; place < keyed_.size(); ++place) index_slot(keyed_[place].key) = place + 1;
}

void Table::make_index() {
    index_.reset(static_cast<std::uint32_t*>(region::allocate(index_size() * sizeof(std::uint32_t))));
}

// A placed table is never destroyed by itself; one that holds a handle that counts must be, or that handle's value
// would never be freed. Such a handle may be to a table from outside the region, which the seal does not reach: it is
// frozen with the table that holds it.
void Table::keep_if_counting(ValueView stored) {
    if (kept_ || stored.storage_ != ValueView::Storage::counted) return;
    kept_ = true;
    region::destroy_when_dropped([](void* table) { static_cast<Table*>(table)->~Table(); }, this);
    region::when_sealed([](void* table) { static_cast<Table*>(table)->freeze_held(); }, this);
}

void Table::freeze_held() const {
    for (const Value& item : list_) {
        if (item.is_table()) item.freeze();
    }
    for (const auto& [key, value] : keyed_) {
        if (key.is_table()) key.freeze();
        if (value.is_table()) value.freeze();
    }
}

}  // namespace sablecrest
