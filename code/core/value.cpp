/*
 * Carries out table access, walks, calls and the ownership of what Values share. A handle either
 * counts a reference to its block or points at placed memory, which it never counts. `adopt` and
 * `acquire` settle which it is, and `release` frees a counted block by its kind. Reading anything
 * but a table gives an empty result, while writing to it fails.
 */
#include "code/core/value.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "code/core/function.h"
#include "code/core/region.h"
#include "code/core/table_storage.h"

namespace sablecrest {
namespace {

struct Function : Counted {
    FunctionBody body;

    static void* operator new(std::size_t bytes) { return region::allocate(bytes); }
    static void operator delete(void* place) noexcept { region::release(place); }
};

}  // namespace

std::string_view ValueView::kind_name() const {
    // Indexed by `Kind`, so the order must follow that enum: `Kind::flag` is 1 and gives
    // "boolean".
    constexpr std::string_view names[] = {"nil", "boolean", "number", "string", "table", "function"};
    return names[static_cast<int>(kind_)];
}

void ValueView::wrong_kind(const char* expected) const {
    fail(std::string(expected) + " expected, got " + std::string(kind_name()));
}

std::int64_t ValueView::integer() const {
    const double value = number();
    // NaN would pass through the clamp, and casting it is undefined, so it becomes 0 first. The
    // clamp keeps the cast in range: 1e300 gives 2^53, and -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -0x1p53, 0x1p53));
}

Table& ValueView::table() const {
    if (!is_table()) wrong_kind("table");
    return *Table::of(*this);
}

Value ValueView::operator[](ValueView key) const {
    const Value* found = is_table() ? table().find(key) : nullptr;
    return found ? *found : Value();
}

bool ValueView::has(ValueView key) const {
    return !(*this)[key].is_nothing();
}

int ValueView::length() const {
    return is_table() ? static_cast<int>(table().list().size()) : 0;
}

int ValueView::count() const {
    return is_table() ? table().count() : 0;
}

Items ValueView::items() const {
    return Items(*this);
}

Pairs ValueView::pairs() const {
    return Pairs(*this);
}

void ValueView::set(ValueView key, ValueView value) const {
    table().set(key, value);
}

void ValueView::push(ValueView value) const {
    set(length() + 1, value);
}

void ValueView::freeze() const {
    Table& held = table();
    if (held.is_frozen()) return;
    // Marked before the descent, so a table that contains itself ends the recursion at the check
    // above.
    held.freeze();
    for (const auto& [key, value] : pairs()) {
        if (key.is_table()) key.freeze();
        if (value.is_table()) value.freeze();
    }
}

bool ValueView::is_frozen() const {
    return is_table() && table().is_frozen();
}

Value ValueView::call(std::initializer_list<ValueView> arguments) const {
    return call_with(*this, {{arguments.begin(), arguments.size()}});
}

Value Value::table(std::size_t list_room, std::size_t keyed_room) {
    return adopt(Kind::table, new Table(list_room, keyed_room));
}

Value Value::copy_of(ValueView table, std::size_t more_keyed_room) {
    return adopt(Kind::table, new Table(table.table(), more_keyed_room));
}

Value Value::adopt(Kind kind, Counted* counted) {
    Value value;
    value.counted_ = counted;
    value.kind_ = kind;
    // The count starts at 1, which stands for this handle, so it is not raised here.
    value.storage_ = region::holds(counted) ? Storage::placed : Storage::counted;
    return value;
}

Value Value::frozen_empty() {
    static Table empty(0, 0);
    empty.freeze();
    Value value = adopt(Kind::table, &empty);
    // The static table was not made with `new`, so no handle may count it and bring `release` to
    // delete it.
    value.storage_ = Storage::placed;
    return value;
}

// A borrowed text is copied into the region, or into one block, right behind its count.
void Value::acquire() noexcept {
    if (storage_ == Storage::counted) {
        ++counted_->references;
    } else if (size_ == 0) {
        chars_ = "";
        storage_ = Storage::plain;
    } else if (void* const placed = region::place(size_)) {
        chars_ = static_cast<const char*>(std::memcpy(placed, chars_, size_));
        storage_ = Storage::plain;
    } else {
        auto* block = new (::operator new(sizeof(Counted) + size_)) Counted;
        // The text starts right after the count, where `text_or` looks for it. Copy before setting
        // `counted_`, which shares its storage with `chars_`.
        std::memcpy(static_cast<void*>(block + 1), chars_, size_);
        counted_ = block;
        storage_ = Storage::counted;
    }
}

void Value::release() noexcept {
    if (--counted_->references > 0) return;
    // `Counted` has no virtual destructor, so the kind must pick the type to delete. A text's
    // block is raw memory and goes back as such.
    if (is_table()) {
        delete static_cast<Table*>(counted_);
    } else if (is_function()) {
        delete static_cast<Function*>(counted_);
    } else {
        ::operator delete(counted_);
    }
}

Pairs& Pairs::operator++() {
    if (const Table* table = Table::of(table_)) {
        while (list_place_ < table->list().size()) {
            // The place moves on before it is used as the key, so index 0 is given as key 1.
            // Places are checked against the current sizes at each step, and entries emptied
            // during the walk are skipped.
            const Value& item = table->list()[list_place_++];
            if (item.is_nothing()) continue;
            entry_ = {list_place_, item};
            return *this;
        }
        while (keyed_place_ < table->keyed().size()) {
            const Entry& entry = table->keyed()[keyed_place_++];
            if (entry.value.is_nothing()) continue;
            entry_ = entry;
            return *this;
        }
    }
    // An entry without a key is what `operator==` takes as the end.
    entry_ = {};
    return *this;
}

bool same_content(ValueView a, ValueView b) {
    if (a == b) return true;
    // With equal counts, finding each entry of `a` in `b` is enough, since `b` has no room for
    // another. A key missing from `b` reads as nothing and so differs.
    if (!a.is_table() || !b.is_table() || a.count() != b.count()) return false;
    for (const auto& [key, value] : a.pairs()) {
        if (!same_content(value, b[key])) return false;
    }
    return true;
}

Value function(FunctionBody body) {
    auto* const made = new Function{{}, std::move(body)};
    // Handles to a placed function never reach `release`, so the destructor of its body is left to
    // the region.
    if (region::holds(made)) {
        region::destroy_when_dropped([](void* placed) { static_cast<Function*>(placed)->~Function(); }, made);
    }
    return Value::adopt(Value::Kind::function, made);
}

Value call_with(ValueView function, Arguments arguments) {
    if (!function.is_function()) fail("function expected, got " + std::string(function.kind_name()));
    const Value kept = function;  // the body may drop the last other handle to itself
    // `identity` gives the address of the `Counted` part, so the cast goes through that type
    // before `Function`.
    return static_cast<const Function*>(static_cast<const Counted*>(kept.identity()))->body(arguments);
}

}  // namespace sablecrest
