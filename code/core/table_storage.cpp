#include "code/core/table_storage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

std::uint64_t hash(ValueView key) {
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

// The key as a place counted from 0 in a list of `size` entries, or `size` or more if it is none of them.
std::size_t list_place(ValueView key, std::size_t size) {
    const double position = key.number_or(0);
    if (!(position >= 1 && position <= static_cast<double>(size))) return SIZE_MAX;
    const auto whole = static_cast<std::int64_t>(position);
    return static_cast<double>(whole) == position ? whole - 1 : SIZE_MAX;
}

}  // namespace

Table::Table(std::size_t list_room, std::size_t keyed_room) {
    list_.reserve(list_room);
    keyed_.reserve(keyed_room);
    rebuild_index();
}

Table::Table(const Table& other, std::size_t more_keyed_room)
    : count_(other.count_), list_(other.list_), has_keyed_numbers_(other.has_keyed_numbers_) {
    keyed_.reserve(other.keyed_.size() + more_keyed_room);
    keyed_.assign(other.keyed_.begin(), other.keyed_.end());
    rebuild_index();
}

const Value* Table::find(ValueView key) const {
    if (const std::size_t place = list_place(key, list_.size()); place != absent) return &list_[place];
    const std::size_t place = keyed_place(key);
    return place == absent ? nullptr : &keyed_[place].value;
}

void Table::set(ValueView key, Value value) {
    require(!frozen_, "the table is read-only");
    require(!key.is_nothing() && !std::isnan(key.number_or()), "a table key cannot be nothing or NaN");
    const std::size_t place = list_place(key, list_.size() + 1);
    if (place < list_.size()) {
        set_in_list(place, std::move(value));
    } else if (place == absent) {
        set_keyed(key, std::move(value));
    } else if (!value.is_nothing()) {
        append(std::move(value));
    }
}

void Table::set_in_list(std::size_t place, Value value) {
    count_ += list_[place].is_nothing() - value.is_nothing();
    std::swap(list_[place], value);
    while (!list_.empty() && list_.back().is_nothing()) list_.pop_back();
}

// The keyed part never holds the position right after the list: positions stored early move over here.
void Table::append(Value value) {
    ++count_;
    list_.push_back(std::move(value));
    while (has_keyed_numbers_) {
        const std::size_t next = keyed_place(list_.size() + 1);
        if (next == absent || keyed_[next].value.is_nothing()) break;
        list_.push_back(std::move(keyed_[next].value));
    }
}

void Table::set_keyed(ValueView key, Value value) {
    if (const std::size_t place = keyed_place(key); place != absent) {
        count_ += keyed_[place].value.is_nothing() - value.is_nothing();
        std::swap(keyed_[place].value, value);
        return;
    }
    if (value.is_nothing()) return;
    Entry entry{key, std::move(value)};  // before making room, which may drop the entry that `key` looks into
    if (keyed_.size() == keyed_.capacity()) make_keyed_room();
    has_keyed_numbers_ |= entry.key.is_number();
    keyed_.push_back(std::move(entry));
    ++count_;
    if (index_) add_to_index(keyed_.size() - 1);
}

std::size_t Table::keyed_place(ValueView key) const {
    if (!index_) {
        for (std::size_t place = 0; place < keyed_.size(); ++place) {
            if (keyed_[place].key == key) return place;
        }
        return absent;
    }
    const std::size_t mask = index_size() - 1;
    for (std::size_t slot = hash(key) & mask; index_[slot] != 0; slot = (slot + 1) & mask) {
        if (keyed_[index_[slot] - 1].key == key) return index_[slot] - 1;
    }
    return absent;
}

// Removed entries keep their place, so that a walk may remove; they are dropped when a new key needs the room.
void Table::make_keyed_room() {
    std::erase_if(keyed_, [](const Entry& entry) { return entry.value.is_nothing(); });
    keyed_.reserve(std::max<std::size_t>(4, keyed_.size() * 2));
    rebuild_index();
}

void Table::rebuild_index() {
    if (keyed_.capacity() <= largest_unindexed) return;
    index_bits_ = std::bit_width(keyed_.capacity() * 2 - 1);
    index_ = std::make_unique<std::uint32_t[]>(index_size());
    for (std::size_t place = 0; place < keyed_.size(); ++place) add_to_index(place);
}

void Table::add_to_index(std::size_t place) {
    const std::size_t mask = index_size() - 1;
    std::size_t slot = hash(keyed_[place].key) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = place + 1;
}

}  // namespace sablecrest
