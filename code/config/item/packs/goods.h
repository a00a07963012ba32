// What packs hold, and how their descriptions list it.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

// One entry of a pack. Some descriptions disagree with the contents, and stay so because they are translation keys.
struct Good {
    ValueView id;           // an item id or "coin" or "diamond"; a bare name where only a description tells of it
    int num = 1;            // 0: not granted
    ValueView called = {};  // the description's name for it, if not the usual one
    ValueView stated = {};  // the description's count, if not `num`
};
inline constexpr int unlisted = 0;  // as `stated`: the description leaves the entry out

using Goods = std::initializer_list<Good>;  // in rows
using GoodsView = std::span<const Good>;

// The untranslated name by which descriptions usually call an item or a currency. Any other text is its own name.
std::string goods_name(ValueView id);

// The items that descriptions name from a list rather than by a rule: by their records' names, and the few that
// they call by a shorter one.
struct NamedGood {
    int id;
    Literal name;
};
std::span<const NamedGood> names_as_recorded();
std::span<const NamedGood> shortened_names();

// The `param` that grants every entry ("addgqdl"), and the one that offers them to choose from ("ntoone").
Value granting(GoodsView goods, Fields more = {});
Value offering(GoodsView goods);

// What `text_of` gives for each row, joined. Empty texts are left out.
template <class Rows, class TextOf>
std::string joined(const Rows& rows, Literal separator, TextOf text_of) {
    std::string whole;
    for (const auto& row : rows) {
        const std::string text = text_of(row);
        if (!whole.empty() && !text.empty()) whole += separator;
        whole += text;
    }
    return whole;
}

std::string entry_text(const Good& good);                           // 怒魂*10; empty if unlisted
std::string listed(GoodsView goods, Literal separator = "、");      // 怒魂*10、升星石*2
std::string each_green(GoodsView goods, Literal separator = "、");  // every entry in a span of its own

// The steps of green (`green_shade`) of a list's entries, in their order.
using Shades = std::initializer_list<int>;
inline constexpr Shades rising_shades = {0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr Shades shuffled_shades = {0, 1, 2, 4, 5, 6, 7, 3};
std::string in_shades(GoodsView goods, Shades shades);  // joined by "/"

// The two sets of materials that several choice boxes offer.
inline constexpr Goods common_materials = {{36, 2},     {300200, 1}, {323001, 5}, {86, 5},
                                           {323000, 5}, {5, 2},      {80, 2},     {776, 1}};
inline constexpr Goods rare_materials = {{37, 5},       {300003, 12}, {300006, 12}, {54, 25},
                                         {320001, 200}, {53, 8},      {81, 12},     {46, 5}};

inline constexpr Goods holiday_gift = {{"diamond", 100}, {"coin", 200'000}};
inline constexpr Goods flying_wing_fragments = {{91001}, {91002}, {91003}};

}  // namespace sablecrest
