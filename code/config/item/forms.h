// The forms that recur all over the catalogue: `param` by use action, the rarer forms of `turn`, and stock phrases.
#pragma once

#include <span>
#include <type_traits>

#include "code/config/item/catalogue.h"
#include "code/config/item/use.h"

namespace sablecrest {

// Whether each row's `id` is greater than the one before it.
template <class Row, std::size_t N>
constexpr bool by_rising_id(const Row (&rows)[N]) {
    for (std::size_t i = 1; i < N; ++i) {
        if (rows[i].id <= rows[i - 1].id) return false;
    }
    return true;
}

// The rows that `rows_in` takes. While it lives, a failure of `fail_with` begins with the item whose row was reached
// last, so that a reference of a row that names nothing fails with both ids (code/core/format.h).
template <class Row>
class RowsIn {
public:
    explicit RowsIn(std::span<const Row> rows) : rows_(rows) {}

    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Row* at, const RowsIn* of) : at_(at), of_(of) {}
        const Row& operator*() const { return of_->reach(*at_); }
        const Row* operator->() const { return &**this; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return {at_++, of_}; }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const Row* at_ = nullptr;
        const RowsIn* of_ = nullptr;
    };

    Iterator begin() const { return {rows_.data(), this}; }
    Iterator end() const { return {rows_.data() + rows_.size(), this}; }
    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    const Row& operator[](std::size_t place) const { return reach(rows_[place]); }
    const Row& front() const { return reach(rows_.front()); }
    operator std::span<const Row>() const { return rows_; }

private:
    const Row& reach(const Row& row) const {
        referrer_.name(row.id);
        return row;
    }

    std::span<const Row> rows_;
    mutable Referrer referrer_{"item"};
};

// The rows of the table whose `id` lies in the stretch. Only the ends are trimmed, so the table must stand by
// rising id, and a table that doesn't fails to compile.
template <const auto& rows>
RowsIn<std::remove_cvref_t<decltype(rows[0])>> rows_in(IdRange ids) {
    static_assert(by_rising_id(rows), "the rows of this table must stand by rising id");
    std::span<const std::remove_cvref_t<decltype(rows[0])>> taken = rows;
    while (!taken.empty() && taken.front().id < ids.first) taken = taken.subspan(1);
    while (!taken.empty() && taken.back().id > ids.last) taken = taken.first(taken.size() - 1);
    return RowsIn(taken);
}

// `spop`: what a tap on the item's slot previews. `caty` is "wing", "pet", "bianshen" or "bianshenequip".
Value preview(Literal caty, int id);

// "adddj": the server draws the contents from a drop table. Drop ids are a numbering of their own, not item ids.
Value drop_param(int drop, ValueView spop = {});

// "addgqdl": with the chance `p`, `n` of one of `ids`. Written {{86}, 500} or {{16011, 16012}, 1, 50'000}.
struct Roll {
    Cells ids;
    int n = 1;
    int p = certain_chance;
    std::initializer_list<int> weights = {};  // one for each id; all 1 if left out
};
using Rolls = std::initializer_list<Roll>;

Value roll_entry(const Roll& roll);

// `more` holds the further fields: `spop`, `panduan2`, `tt`.
Value rolls_param(Rolls rolls, Fields more = {});
Value contents_param(Amounts certain_contents, Fields more = {});
Value random_pick_param(ValueView weights);  // for certain, one item drawn from a map of id to weight

// "ntoone": the player picks `count` of one of the items. For options of unequal counts, see `count_map`.
Value choice_param(Cells ids, int count = 1);

// One attribute entry, {k, v}.
Value attr_entry(ValueView key, ValueView value);

// The bonus of a legacy glyph or a rune. Its power is `pxn` times the player's weighted attributes `pxa`.
struct Bonus {
    ValueView k;
    double v;
    Literal u = "db";
    Cells pxa;
    double pxn;
    ValueView desc;  // composed, and not yet translated
};
Value bonus_param(const Bonus& bonus);

// The `turn` to a page of the activities screen. Other additions are made with `with(turn_to(...), ...)`.
Value turn_to_feast(Literal feastname);

// The `turn` of an item that activates a divine weapon and, once that is active, is used after a prompt.
Value turn_to_divine_weapon(int weapon_id, Literal prompt);

std::string level_caption(ValueView word, int level);        // 物伤(Lv.1)
std::string synthesis_text(int next_level, ValueView kind);  // 可合成为2级物伤雕文。
std::string fragment_hint(ValueView kind);  // in orange, 可通过合成功能合出“1级物伤雕文”。
std::string in_wan(std::int64_t amount);    // whole ten thousands as 50万, other amounts as they are
Literal chinese_numeral(int number);        // 一 to 十三

// 怒魂*10、升星石*2. Each `id` here is the name to show.
std::string counted(Amounts goods, Literal separator = "、", Literal times = "*");

// For the descriptions that close a span which they never opened.
inline constexpr Literal end_tag = "</font>";

// A span whose tag has two blanks after "font". It reads like any other but makes a different translation key.
std::string wide_span(std::string_view colour, ValueView text);
std::string open_wide_span(std::string_view colour, ValueView text);

// "#20ff00", "#20ff01" ...: the greens in which some packs list their entries.
std::string green_shade(int step);

}  // namespace sablecrest
