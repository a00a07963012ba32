// The seals (lingyin; `qianzhui` in the tables) that a dark enchantment draws, and the combinations that they form.
#include "code/config/equip/darkfm/tables.h"
#include "code/config/global/cfg_attr.h"

namespace sablecrest {
namespace {

// clang-format off
//                                 quality 2    3    4   5  6
constexpr int ordinary_weights[] =      {500, 250,  25,  4, 0};
// A weight applies to each seal of its quality, so a quality with more seals is drawn more often
// than the number alone suggests. The ordinary draw has weight 0 for the highest quality.
constexpr int supreme_weights[] =       {800, 600, 200, 50, 6};

// A bonus of one attribute is named by the attribute catalogue's label, unless it has `own_label`.
struct Bonus { Literal own_label; Cells keys; bool percent; };
// The value goes to every key in full and is not divided. A value of 5 gives 5 to `attbasicupp`
// and 5 to `elementsup`.
constexpr Bonus final_damage       {"最终伤害",  {"attbasicupp", "elementsup"},                     true};
constexpr Bonus final_reduction    {"最终免伤",  {"attbasicdownp", "elementsdown"},                 true};
// With a single key the label can come from the attribute catalogue, so the first field stays
// empty.
constexpr Bonus critical_damage    {{},          {"criticalage"},                                   true};
constexpr Bonus critical_reduction {{},          {"anticriticalage"},                               true};
constexpr Bonus life_percent       {{},          {"hpper"},                                         true};
constexpr Bonus attack_percent     {{},          {"attbasicper"},                                   true};
constexpr Bonus element_percent    {{},          {"attelementper"},                                 true};
// A bonus with several keys needs a label of its own, since the catalogue would supply only the
// name of the first key.
constexpr Bonus defence_percent    {"基础防御",  {"magdefper", "phydefper"},                        true};
constexpr Bonus resistance_percent {"元素防御",  {"flamedefper", "frozendefper", "thunderdefper"},  true};
constexpr Bonus life               {{},          {"hp"},                                            false};
// Has the same label as `defence_percent`. Only the percent sign in the text tells the two apart.
constexpr Bonus defence            {"基础防御",  {"magdef", "phydef"},                              false};
constexpr Bonus resistance         {"元素防御",  {"flamedef", "frozendef", "thunderdef"},           false};
constexpr Bonus critical_and_tough {"暴击/韧性", {"critical", "tough"},                             false};
constexpr Bonus dodge_and_hit      {"闪避/命中", {"dodge", "hit"},                                  false};
constexpr Bonus block_and_break    {"格挡/破档", {"antiblock", "block"},                            false};

// `listed_under` is for display, and a combination's `need` decides: 302 and 303 also count for combination 6.
struct Seal { int id; Literal name; const Bonus& bonus; int value; Cells listed_under; Literal supreme_name = {}; };
// The numbers in `listed_under` are positions in `combinations`, counted from 1. Inserting or
// moving a combination means renumbering them here.
constexpr Seal seals[] = {
    // id name        bonus               value  listed under, and the name in the supreme draw if another
    {601, "英魂之灵", final_damage,           5, {1, 3}},
    {602, "荣耀之灵", final_reduction,        5, {1, 3}},
    {603, "神明之灵", critical_damage,       20, {2, 3}},
    {604, "狂暴之灵", critical_reduction,    20, {2, 3}},
    {501, "降临之灵", life_percent,           5, {4}},
    {502, "流云之灵", attack_percent,         2, {4}},
    {503, "风仙之灵", element_percent,        2, {4},    "风际之灵"},  // the one seal with two names
    {504, "冥乱之灵", defence_percent,        5, {4}},
    {505, "多肢之灵", resistance_percent,     5, {4}},
    {401, "苍炎之灵", life_percent,           2, {5}},
    {402, "葬花之灵", attack_percent,         1, {5}},
    {403, "求生之灵", element_percent,        1, {5}},
    {404, "狂乱之灵", defence_percent,        2, {5, 6}},
    {405, "灰蛊之灵", resistance_percent,     2, {5, 6}},
    {301, "冥神之灵", life,               30000, {7}},
    {302, "馨月之灵", defence,             1000, {7}},
    {303, "升阳之灵", resistance,          1000, {7}},
    {304, "星核之灵", critical_and_tough,   500, {8}},
    {305, "河洛之灵", dodge_and_hit,        500, {8}},
    {306, "多事之灵", block_and_break,      500, {8}},
    {201, "北斗之灵", critical_and_tough,   200, {9}},
    {202, "火烈之灵", dodge_and_hit,        200, {9}},
    {203, "天命之灵", block_and_break,      200, {9}},
};

// Only the combinations give these.
constexpr Bonus final_lessening {"最终减免", final_reduction.keys, true};
// One value is given to each of the secondary attributes, so the label has to name them all.
constexpr Bonus secondary       {"暴击/韧性/闪避/命中/格挡/破档", secondary_attributes, false};
constexpr Bonus everything      {"全属性", {"attbasicper", "attelementper", "hpper", "magdefper", "phydefper",
                                            "flamedefper", "frozendefper", "thunderdefper"}, true};

// `bonus` is a reference to one of the constants above, so the same bonus can serve seals and
// combinations with different values.
struct Gain { const Bonus& bonus; int value; };
// `of_each` is the number of copies needed of every seal in the list, not a total.
struct Combination { Cells seals; int of_each; std::initializer_list<Gain> gains; };
// The position is the combination's number for `listed_under` and for `active_seal_combinations`.
// Seals 601 to 604 held twice each meet the first three rows together, and
// `seal_combination_bonus` adds all three.
constexpr Combination combinations[] = {
    // seals                    of each  gains
    {{601, 602},                2,       {{final_damage, 8}, {final_lessening, 8}}},
    {{603, 604},                2,       {{critical_damage, 30}, {critical_reduction, 30}}},
    {{601, 602, 603, 604},      1,       {{everything, 15}}},
    {{501, 502, 503, 504, 505}, 1,       {{everything, 8}}},
    {{401, 402, 403, 404, 405}, 1,       {{everything, 3}}},
    {{302, 303, 404, 405},      1,       {{defence_percent, 3}, {resistance_percent, 5}}},
    {{301, 302, 303},           1,       {{life_percent, 1}, {defence_percent, 1}, {resistance_percent, 1}}},
    {{304, 305, 306},           1,       {{secondary, 1000}}},
    {{201, 202, 203},           1,       {{secondary, 400}}},
};
// clang-format on

// A combination names seals, and a seal the combinations, by position, under which it is listed.
constexpr bool seals_and_combinations_name_each_other() {
    // Something that is not a number reads as 0, which is no seal's id, so it fails the check too.
    for (const Combination& combination : combinations) {
        for (const ValueView seal : combination.seals) {
            if (!has_row(seals, seal.number_or(0))) return false;
        }
    }
    // Only the range of the position is checked, not whether that combination needs the seal. The
    // two directions are therefore independent, which lets 302 count for combination 6 without
    // being listed there.
    for (const Seal& seal : seals) {
        for (const ValueView place : seal.listed_under) {
            if (place.number_or(0) < 1 || place.number_or(0) > std::ssize(combinations)) return false;
        }
    }
    return true;
}
// Runs at compile time, so a mistyped id or position stops the build.
static_assert(seals_and_combinations_name_each_other(), "a combination must name seals, and a seal combinations");

// Gives texts such as "最终伤害+5%". The catalogue is asked for the first key only, and only when the
// bonus has no label of its own.
std::string bonus_text(const Bonus& bonus, int value) {
    const Literal label = bonus.own_label.empty() ? attr_label(bonus.keys.begin()->text()) : bonus.own_label;
    return concat(label, "+", value, bonus.percent ? "%" : "");
}

// Builds what the rules test (`need`), what they add up (`attr`) and what the player reads
// (`desc`) from one row.
Value combination_record(const Combination& combination) {
    const Value attr = Value::table();
    std::string text;
    for (const auto& [bonus, value] : combination.gains) {
        // `set` replaces, so a key that occurred in two gains of one combination would keep only
        // the later value. The gains of a combination must therefore have different keys.
        for (const ValueView key : bonus.keys) attr.set(key, value);
        // The heading goes before the first gain, and a comma before each later one.
        text += concat(text.empty() ? "组合激活后：" : ", ", bonus_text(bonus, value));
    }
    // `need` maps each seal to the same count. The first combination becomes 601: 2 and 602: 2,
    // which `is_met` compares with the seals held.
    return record({{"need", attr_map(combination.seals, combination.of_each)}, {"attr", attr}, {"desc", __(text)}});
}

}  // namespace

// The seals are keyed by id, so the key drawn from the pool is itself the seal that an enchantment
// stores. The grade changes the weights and, for one seal, the name.
Value seal_pool(DarkGrade grade) {
    const auto& weights = grade == DarkGrade::supreme ? supreme_weights : ordinary_weights;
    return keyed_by(seals, &Seal::id, [&](const Seal& seal) {
        const int quality = seal_quality(seal.id);
        // The other name is used only in the supreme pool. A seal with an empty `supreme_name`
        // keeps its usual name in both.
        const bool renamed = grade == DarkGrade::supreme && !seal.supreme_name.empty();
        // The weight arrays begin at the lowest quality, so that is subtracted to get the index.
        return record({{"gg", weights[quality - lowest_dark_quality]},
                       {"icon", concat("heianfm_", quality - 1)},
                       {"quality", quality},
                       {"name", __(renamed ? seal.supreme_name : seal.name)},
                       {"attr", attr_map(seal.bonus.keys, seal.value)},
                       {"desc", __(bonus_text(seal.bonus, seal.value))},
                       {"jiacheng", list(seal.listed_under)}});
    });
}

// The order of `combinations` is kept, since the position serves as the key by which the rules
// look a combination up.
Value seal_combinations() {
    return list_of(combinations, combination_record);
}

}  // namespace sablecrest
