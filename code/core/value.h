// Value, the dynamic datum of configuration tables, player state, requests, replies and pushes.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/error.h"

namespace sablecrest {

using engine::Error;
using engine::fail;
using engine::require;

// A text written in the source. It outlives every Value, so a Value points at it where it would copy a string_view.
struct Literal : std::string_view {
    constexpr Literal() : std::string_view("") {}
    template <std::size_t N>
    constexpr Literal(const char (&text)[N]) : std::string_view(text, N - 1) {}
    template <std::size_t N>
    Literal(char (&buffer)[N]) = delete;
};

// The head of whatever Values share by reference.
struct Counted {
    std::uint32_t references = 1;
};

class Items;
class Pairs;
class Table;
class Value;

// Is to Value what string_view is to string: reads it all, owns nothing, and must not outlive what it was made from.
// Use it for parameters, and for cells of constexpr rows that may be a number, a text or absent (`{}`).
class ValueView {
public:
    enum class Kind : std::uint8_t { nothing, flag, number, text, table, function };

    constexpr ValueView() noexcept = default;
    constexpr ValueView(std::nullopt_t) noexcept {}
    template <std::same_as<bool> Flag>
    constexpr ValueView(Flag flag) noexcept : number_(flag), kind_(Kind::flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> && !std::same_as<Number, char>)  //
        constexpr ValueView(Number number) noexcept
        : number_(static_cast<double>(number)), kind_(Kind::number) {}
    constexpr ValueView(Literal text) noexcept : ValueView(text, Storage::plain) {}
    template <std::size_t N>
    constexpr ValueView(const char (&text)[N]) noexcept : chars_(text), size_(N - 1), kind_(Kind::text) {}
    template <std::size_t N>
    ValueView(char (&buffer)[N]) = delete;
    constexpr ValueView(std::string_view text) noexcept : ValueView(text, Storage::borrowed) {}
    ValueView(const std::string& text) noexcept : ValueView(text, Storage::borrowed) {}
    template <std::same_as<const char*> Pointer>
    constexpr ValueView(const Pointer& text) noexcept : ValueView(text, Storage::borrowed) {}
    template <class T>
    requires std::convertible_to<const T&, ValueView>  //
    constexpr ValueView(const std::optional<T>& maybe) noexcept : ValueView(maybe ? ValueView(*maybe) : ValueView()) {}

    constexpr Kind kind() const { return kind_; }
    std::string_view kind_name() const;
    constexpr bool is_nothing() const { return kind_ == Kind::nothing; }
    constexpr bool is_flag() const { return kind_ == Kind::flag; }
    constexpr bool is_number() const { return kind_ == Kind::number; }
    constexpr bool is_text() const { return kind_ == Kind::text; }
    constexpr bool is_table() const { return kind_ == Kind::table; }
    constexpr bool is_function() const { return kind_ == Kind::function; }

    // "Is set": everything but nothing and false, so 0, "" and the empty table are set.
    constexpr explicit operator bool() const { return is_flag() ? number_ != 0 : !is_nothing(); }

    // For data we trust: the wrong kind is a programming error.
    double number() const { return is_number() ? number_ : (wrong_kind("number"), 0); }
    std::int64_t integer() const;  // cut toward zero and held within ±2^53
    std::string_view text() const { return is_text() ? text_or() : (wrong_kind("string"), std::string_view()); }

    // For data from outside: the wrong kind gives the fallback. A text of digits is not a number.
    constexpr double number_or(double fallback = 0) const { return is_number() ? number_ : fallback; }
    std::int64_t integer_or(std::int64_t fallback = 0) const { return is_number() ? integer() : fallback; }
    std::string_view text_or(std::string_view fallback = "") const {
        if (!is_text()) return fallback;
        return {storage_ == Storage::counted ? reinterpret_cast<const char*>(counted_ + 1) : chars_, size_};
    }

    // Reading a table. Anything else reads as an empty one, so a path through an absent value gives absent.
    Value operator[](ValueView key) const;
    bool has(ValueView key) const;
    int length() const;   // the last position of the list part, which runs from 1
    int count() const;    // all entries
    Items items() const;  // the values at 1, 2, ... up to the first gap
    Pairs pairs() const;  // every entry: the list part, then the other keys in the order in which they were stored

    // Writing a table, which every handle to it sees. Storing nothing removes the entry, even during a walk.
    void set(ValueView key, ValueView value) const;
    void push(ValueView value) const;
    // Makes any later write to this table, or to a table inside it, an `Error` that names the write.
    void freeze() const;
    bool is_frozen() const;
    // How many handles share this table, text or function. Those that the loading placed (code/core/region.h) last as
    // long as the configuration, so their handles count none.
    std::uint32_t references() const { return storage_ == Storage::counted ? counted_->references : 0; }

    Value call(std::initializer_list<ValueView> arguments) const;
    template <class... Arguments>
    Value operator()(const Arguments&... arguments) const;

    // Names a table or a function for as long as it lives.
    const void* identity() const { return is_table() || is_function() ? counted_ : nullptr; }

    // Tables and functions are equal only to themselves; see `same_content`.
    friend bool operator==(ValueView a, ValueView b) {
        if (a.kind_ != b.kind_ || a.size_ != b.size_) return false;
        if (a.is_text()) return a.text_or() == b.text_or();
        return a.kind_ > Kind::text ? a.counted_ == b.counted_ : a.number_ == b.number_;
    }

private:
    friend class Table;
    friend class Value;

    // Placed: a table or function in the loading's region, which outlives every handle, so that none counts.
    enum class Storage : std::uint8_t { plain, placed, borrowed, counted };

    constexpr ValueView(std::string_view text, Storage storage) noexcept
        : chars_(text.data()), size_(static_cast<std::uint32_t>(text.size())), kind_(Kind::text), storage_(storage) {}

    [[noreturn]] void wrong_kind(const char* expected) const;
    Table& table() const;

    union {
        double number_ = 0;  // also a flag, as 0 or 1
        const char* chars_;
        Counted* counted_;
    };
    std::uint32_t size_ = 0;  // of a text
    Kind kind_ = Kind::nothing;
    Storage storage_ = Storage::plain;
};

// Nothing, a flag, a number, a text, a table or a function, in 16 bytes. Copies share texts, tables and functions.
class Value : public ValueView {
public:
    constexpr Value() noexcept = default;
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Value> && std::is_constructible_v<ValueView, T> &&
             !requires { typename std::remove_cvref_t<T>::ConvertsToValue; })  //
        Value(T&& source)
    noexcept : ValueView(std::forward<T>(source)) {
        if (storage_ >= Storage::borrowed) acquire();
    }
    Value(const Value& other) noexcept : ValueView(other) {
        if (storage_ == Storage::counted) ++counted_->references;
    }
    Value(Value&& other) noexcept : ValueView(std::exchange<ValueView, ValueView>(other, {})) {}
    Value& operator=(Value other) noexcept {
        std::swap<ValueView>(*this, other);
        return *this;
    }
    ~Value() {
        if (storage_ == Storage::counted) release();
    }

    // A new empty table, with room for so many list entries and so many other keys.
    static Value table(std::size_t list_room = 0, std::size_t keyed_room = 0);
    // A new table with the same entries; nested tables are shared.
    static Value copy_of(ValueView table, std::size_t more_keyed_room = 0);
    // Takes over a new table's or function's first reference.
    static Value adopt(Kind kind, Counted* counted);
    // The one empty table, frozen from the start.
    static Value frozen_empty();

private:
    void acquire() noexcept;
    void release() noexcept;
};

static_assert(sizeof(Value) == 16);

inline constexpr ValueView nothing{};

template <class... Arguments>
Value ValueView::operator()(const Arguments&... arguments) const {
    return call({ValueView(arguments)...});
}

struct Entry {
    Value key;
    Value value;
};

struct WalkEnd {};

// `for (const auto& [key, value] : table.pairs())`. A walk keeps its table alive.
class Pairs {
public:
    explicit Pairs(ValueView table) : table_(table) { ++*this; }

    Pairs begin() const { return *this; }
    WalkEnd end() const { return {}; }
    const Entry& operator*() const { return entry_; }
    Pairs& operator++();
    bool operator==(WalkEnd) const { return entry_.key.is_nothing(); }

private:
    Value table_;
    Entry entry_;
    std::size_t list_place_ = 0;
    std::size_t keyed_place_ = 0;
};

// `for (const Value& item : list.items())`.
class Items {
public:
    explicit Items(ValueView list) : list_(list), item_(list[1]) {}

    Items begin() const { return *this; }
    WalkEnd end() const { return {}; }
    const Value& operator*() const { return item_; }
    Items& operator++() {
        item_ = list_[++position_];
        return *this;
    }
    bool operator==(WalkEnd) const { return item_.is_nothing(); }

private:
    Value list_;
    Value item_;
    int position_ = 1;
};

// Equal values, or tables whose entries are so, at every depth.
bool same_content(ValueView a, ValueView b);

}  // namespace sablecrest
