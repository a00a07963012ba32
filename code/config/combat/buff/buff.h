// How a buff is written: its kind, duration, amounts and text, and the table that collects the families.
#pragma once

#include <span>

#include "code/config/builders.h"

namespace sablecrest {

// Whether a buff counts as harmful, and its direction mark. The two need not agree with each other or with the amounts.
struct Bearing {
    ValueView isdebuff{};
    ValueView ret{};
};

inline constexpr Bearing boon{false, "up"};
inline constexpr Bearing boon_down{false, "down"};
inline constexpr Bearing boon_unmarked{false};
inline constexpr Bearing bane{true, "down"};
inline constexpr Bearing bane_up{true, "up"};
inline constexpr Bearing bane_unmarked{true};

// The skill slots that a buff blocks. Slot 1 is the normal attack.
struct SkillSlots {
    int first = 0;
    int last = 0;
};

// What a buff does and how it looks.
struct BuffKind {
    ValueView op{};
    Bearing bearing{};
    ValueView icon{};
    ValueView pfx{};
    ValueView isnotp{};  // true: amounts are in the attribute's own unit; otherwise they multiply the holder's value
    ValueView share{};   // the `es` of a kind that takes one number
    ValueView attr{};    // what a heal is a share of: "hpmax" or "hp"
    SkillSlots skill{};
    ValueView isbs{};      // belongs to the transformations (bianshen)
    ValueView isjiansu{};  // slows
    ValueView isjingu{};   // confines

    constexpr BuffKind bs() const { return changed(&BuffKind::isbs, true); }
    constexpr BuffKind slowing(bool slows = true) const { return changed(&BuffKind::isjiansu, slows); }
    constexpr BuffKind showing(ValueView effect) const { return changed(&BuffKind::pfx, effect); }
    // Some multipliers spell out `isnotp` as false.
    constexpr BuffKind spelt_out() const { return changed(&BuffKind::isnotp, false); }

private:
    constexpr BuffKind changed(ValueView BuffKind::*field, ValueView value) const {
        BuffKind copy = *this;
        copy.*field = value;
        return copy;
    }
};

// Attribute changes by multipliers: 0.1 is +10 %, and 50 is fifty times the holder's value.
constexpr BuffKind scaled(Bearing bearing, ValueView icon = {}) {
    return {.op = "attr", .bearing = bearing, .icon = icon};
}

// Attribute changes in the attributes' own units. Speed counts against a base of 60.
constexpr BuffKind flat(Bearing bearing, ValueView icon = {}) {
    return {.op = "attr", .bearing = bearing, .icon = icon, .isnotp = true};
}

// A negative share takes life.
constexpr BuffKind heal(Bearing bearing, ValueView icon, ValueView share, ValueView of = {}) {
    return {.op = "heal", .bearing = bearing, .icon = icon, .share = share, .attr = of};
}

constexpr BuffKind silence(SkillSlots slots) {
    return {.op = "chenmo", .bearing = bane_unmarked, .icon = "debuff2", .skill = slots};
}

inline constexpr BuffKind haste = flat(boon, "buff13");
inline constexpr BuffKind slow = flat(bane, "buff13");
inline constexpr BuffKind invincible{"wudi", boon_unmarked, "buff4"};
inline constexpr BuffKind immune{"nodebuff", boon_unmarked, "buff19"};
inline constexpr BuffKind confused{"fanxiang", bane_unmarked, "debuff2"};
inline constexpr BuffKind paralysed{"mabi", bane_unmarked, "debuff2"};
inline constexpr BuffKind rooted{"jingubianshen", bane_up, "buff10", ""};
inline constexpr BuffKind chained = rooted.showing("bianshen_suolian");
inline constexpr BuffKind stunned{
    .op = "xuanyun", .bearing = bane_up, .icon = "buff10", .pfx = "", .skill = {1, 5}, .isjingu = true};

// A text is translated, and then formatted if it has values. The values are for show: many differ from `es` and `t`.
struct BuffText {
    ValueView text{};
    ValueView first{};
    ValueView second{};
};

// A constexpr row, or the argument of `BuffTable::add`: it owns nothing.
struct Buff {
    ValueView key;
    BuffKind kind;
    ValueView t{};  // milliseconds
    Fields es{};
    BuffText desc{};
    Fields more{};  // further fields, and `id` and `uid` (the group) where they are not the key
};

inline constexpr Field no_group{"uid", {}};

class BuffTable {
public:
    // A key that is already taken is a programming error.
    void add(const Buff& buff);
    void add_all(std::span<const Buff> buffs);
    // The same record, `id` and all, under a second key.
    void repeat(int key, int original);

    const Value& table() const { return table_; }

private:
    void store(ValueView key, ValueView buff);

    Value table_ = Value::table();
};

constexpr double seconds(int milliseconds) {
    return milliseconds / 1000.0;
}

constexpr double percent(double points) {
    return points / 100;
}

// Texts that are translated with their duration written in.
std::string lasting(std::string_view effect, int milliseconds);  // "攻击提升，持续3秒"
std::string invincible_for(int milliseconds);                    // "2.5秒无敌！"

}  // namespace sablecrest
