// The expedition (yuanzheng): six buffs to choose from at each of fifteen stages, and the all-attribute set.
#include "code/config/combat/buff/buff.h"
#include "code/config/global/cfg_attr.h"

namespace sablecrest {
namespace {

// A choice's text is the attribute catalogue's label of its first attribute and "+", unless it has one of its own.
struct Choice {
    int base;
    Literal name;
    BuffKind kind;
    Literal own_text;
    Cells attributes;
};

// clang-format off
constexpr Choice choices[] = {
    // base name   kind                            own text             attributes
    {6000, "利刃", scaled(boon, "buff_yz_liren"),  {},                  {"attbasic"}},
    {6100, "元素", scaled(boon, "buff_yz_yuansu"), {},                  {"attelement"}},
    {6200, "守护", scaled(boon, "buff_yz_shouhu"), "防御提升+",         {"magdef", "phydef"}},
    {6300, "滋养", scaled(boon, "buff_yz_ziyang"), "生命提升+",         {"hp"}},
    {6400, "狂暴", flat(boon, "buff_yz_kuangbao"), "自身元素触发概率+", {"erateup"}},
    {6500, "软甲", flat(boon, "buff_yz_xuruo"),    "敌方元素触发概率-", {"eratedown"}},
};
// clang-format on

constexpr int stages = 15;
constexpr int duration = 100000;

int stage_points(int stage) {
    if (stage <= 9) return 3;
    return stage <= 13 ? 5 : 10;
}

std::string text_of(const Choice& choice) {
    if (!choice.own_text.empty()) return std::string(choice.own_text);
    return concat(attr_label(choice.attributes.begin()->text()), "+");
}

// Every stage has a group of its own, so that the choices add up.
void add_stage(BuffTable& buffs, const Choice& choice, int stage) {
    const int key = choice.base + stage;
    const int points = stage_points(stage);
    const double amount = choice.kind.isnotp ? points : percent(points);
    buffs.add({.key = key,
               .kind = choice.kind,
               .t = duration,
               .desc = {concat(text_of(choice), points, "%")},
               .more = {{"es", attr_map(choice.attributes, amount)}, {"uid", key - 4000}, {"name", __(choice.name)}}});
}

void add_all_attribute_set(BuffTable& buffs) {
    for (int n = 1; n <= 6; ++n) {
        const int points = n == 1 ? 1 : 10 * (n - 1);
        const double v = percent(points);
        buffs.add({.key = 7000 + n,
                   .kind = scaled(boon, "buff_yz_xuruo"),
                   .t = duration,
                   .es = {{"attbasic", v}, {"attelement", v}, {"hp", v}, {"magdef", v}, {"phydef", v}},
                   .desc = {concat("攻击、元素、防御、生命+", points, "%")},
                   .more = {{"uid", 2600 + n}}});
    }
}

}  // namespace

void add_expedition_buffs(BuffTable& buffs) {
    for (const Choice& choice : choices) {
        for (int stage = 1; stage <= stages; ++stage) add_stage(buffs, choice, stage);
    }
    add_all_attribute_set(buffs);
}

}  // namespace sablecrest
