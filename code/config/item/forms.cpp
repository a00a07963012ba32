/*
 * Turns short C++ descriptions of an item's contents, bonuses and links into the nested records of
 * the catalogue, and composes the stock phrases of its texts. Rolls and certain contents take one
 * path: each becomes an entry through `roll_entry`, the entries are listed, and `pack_of` puts the
 * list under "a" beside any further fields. The random pick joins that path at the end with an
 * entry of its own. No state is kept between calls, so the order of calls is free.
 */
#include "code/config/item/forms.h"

namespace sablecrest {
namespace {

// The further fields go in first and "a" is set last, so `more` must not bring an "a" of its own.
Value pack_of(ValueView entries, Fields more) {
    Value param = record(more);
    param.set("a", entries);
    return param;
}

}  // namespace

Value preview(Literal caty, int id) {
    return record({{"caty", caty}, {"id", id}});
}

Value drop_param(int drop, ValueView spop) {
    return record({{"drop", drop}, {"spop", spop}});
}

Value roll_entry(const Roll& roll) {
    // Also keeps the loop below within bounds, since it advances through `ids` once for each
    // weight.
    require(roll.weights.size() == 0 || roll.weights.size() == roll.ids.size(), "a roll needs a weight for each id");
    const Value ids = set_of(roll.ids);
    const ValueView* id = roll.ids.begin();
    // Ids and weights are paired by position: ids {16011, 16012} with weights {3, 1} store 3 under
    // 16011 and 1 under 16012. Without weights the loop does nothing and the values from `set_of`
    // stand.
    for (const int weight : roll.weights) ids.set(*id++, weight);
    return record({{"n", roll.n}, {"p", roll.p}, {"ids", ids}});
}

Value rolls_param(Rolls rolls, Fields more) {
    return pack_of(list_of(rolls, roll_entry), more);
}

Value contents_param(Amounts certain_contents, Fields more) {
    // A certain amount is a roll with a single id, so its draws can fall on nothing else. {86,
    // 500} becomes `n` 500, `ids` holding 86 alone, and `p` left at `certain_chance`. The amount
    // is narrowed to int and has to fit one.
    const auto entry = [](const Amount& amount) {
        return roll_entry({{amount.id}, static_cast<int>(amount.num.integer())});
    };
    return pack_of(list_of(certain_contents, entry), more);
}

// The map goes in as it is, past the count check of `roll_entry`, so the caller pairs ids and
// weights.
Value random_pick_param(ValueView weights) {
    return pack_of(list({record({{"n", 1}, {"p", certain_chance}, {"ids", weights}})}), {});
}

Value choice_param(Cells ids, int count) {
    return attr_map(ids, count);
}

Value attr_entry(ValueView key, ValueView value) {
    return record({{"k", key}, {"v", value}});
}

// Even a single bonus is wrapped in a list. `desc` is translated here, so pass it untranslated.
Value bonus_param(const Bonus& bonus) {
    return list({record({{"k", bonus.k},
                         {"v", bonus.v},
                         {"u", bonus.u},
                         {"pxa", list(bonus.pxa)},
                         {"pxn", bonus.pxn},
                         {"desc", __(bonus.desc)}})});
}

Value turn_to_feast(Literal feastname) {
    return with(turn_to("wonder_activity"), {{"feastname", feastname}, {"isfeast", true}});
}

// Translates the prompt itself, so callers pass the raw text.
Value turn_to_divine_weapon(int weapon_id, Literal prompt) {
    return record({{"conduse", "issb?use:sbto"}, {"sbid", weapon_id}, {"tishi", __(prompt)}});
}

std::string level_caption(ValueView word, int level) {
    return concat(word, "(Lv.", level, ")");
}

std::string synthesis_text(int next_level, ValueView kind) {
    return concat("可合成为", next_level, "级", kind, "。");
}

std::string fragment_hint(ValueView kind) {
    return orange(concat("可通过合成功能合出“1级", kind, "”。"));
}

std::string in_wan(std::int64_t amount) {
    constexpr int wan = 10'000;
    // 500000 gives 50万, while 15000 stays 15000. The lower bound is there for zero, which also
    // divides evenly and would otherwise read 0万.
    return amount >= wan && amount % wan == 0 ? concat(amount / wan, "万") : tostring(amount);
}

Literal chinese_numeral(int number) {
    static constexpr Literal numerals[] = {"一", "二", "三", "四",   "五",   "六",  "七",
                                           "八", "九", "十", "十一", "十二", "十三"};
    // The numerals start at one, so 13 reads place 12. A tier 14 fails here until the array is
    // extended.
    require(number >= 1 && number <= std::ssize(numerals), "no such numeral");
    return numerals[number - 1];
}

std::string counted(Amounts goods, Literal separator, Literal times) {
    std::string text;
    // The separator is left out while the text is still empty, so it stands only between entries.
    // An empty list gives an empty string.
    for (const auto& [name, count] : goods) text += concat(text.empty() ? Literal() : separator, name, times, count);
    return text;
}

std::string wide_span(std::string_view colour, ValueView text) {
    return open_wide_span(colour, text) + "</font>";
}

// Leaves the span open: the caller has to append the closing tag, as `wide_span` does.
std::string open_wide_span(std::string_view colour, ValueView text) {
    return concat("<font  color=\"", colour, "\">", text);
}

std::string green_shade(int step) {
    // The step is written in decimal with two digits: 7 gives #20ff07 and 12 gives #20ff12. From
    // 100 on the colour would have a digit too many.
    return format("#20ff%02d", step);
}

}  // namespace sablecrest
