/*
 * Expands lines of levels into battle effect records, one record for each id. EffectTable::add
 * first fetches the target table and skill list, which do not vary by level and are cached by key,
 * then builds a record for each level. Level::of picks that level's value from each list, and the
 * helpers for buffs, hits and chance build on it. Parts a line does not use come back as an empty
 * Value, while fields that must be there without content get EMPTY.
 */
#include "code/config/combat/effects/effect_table.h"

namespace sablecrest::effects {
namespace {

// One level of a line, counted from 0.
struct Level {
    int index;
    int count;

    // No values give nothing, and a single value serves every level. Otherwise there must be
    // exactly one for each level: {0.5, 1, 1.5, 2, 2.5, 3} gives 1.5 at index 2, and is refused on
    // a line of five levels.
    ValueView of(ByLevel values) const {
        if (values.size() <= 1) return values.size() == 1 ? *values.begin() : nothing;
        require(std::ssize(values) == count, "a battle effect needs one value for each level");
        return values.begin()[index];
    }
};

Value or_empty(ValueView term) {
    return term ? Value(term) : EMPTY.get();
}

Value list_of_one(ValueView entry) {
    return entry ? list({entry}) : Value();
}

Value buff_list(BuffRefs buffs, Level level) {
    if (std::empty(buffs)) return {};
    return list_of(buffs, [&](const BuffRef& buff) {
        return record({{"id", buff.id + buff.step * level.index}, {"target", buff.target}});
    });
}

// A fraction of the damage takes precedence over a share, so a hit that sets both keeps only the
// damage.
Value scale_term(const AttrHit& hit, Level level) {
    if (hit.damage) return record({{"damage", hit.damage}});
    if (hit.share.attr.empty()) return {};
    return record({{hit.share.party, hit.share.attr}, {"percent", level.of(hit.share.percent)}});
}

Value hit_record(const AttrHit& hit, Level level) {
    const Value term = scale_term(hit, level);
    // The amount goes under `up` when the owner is the target and under `down` when the opponent
    // is, and the opposite side gets EMPTY. A bare hit has neither.
    const auto term_if_on = [&](Literal side) { return when(!hit.bare, or_empty(when(hit.target == side, term))); };
    const Value cap = hit.capped ? record({{"BuChaoGuo_NiDe_ZuiDa_XueLiang_De_10pct", 1}}) : Value();
    return record({
        {"attr", hit.attr},
        {"num", level.of(hit.points)},
        {"numpercent", level.of(hit.percent)},
        {"target", hit.target},
        {"FUCKING_special_processing", cap},
        {"up", term_if_on(self)},
        {"down", term_if_on(other)},
        {"desc", hit.desc},
    });
}

Value hit_list(std::initializer_list<AttrHit> hits, Level level) {
    if (std::empty(hits)) return {};
    return list_of(hits, [&](const AttrHit& hit) { return hit_record(hit, level); });
}

Value effect_chance(const Line& line, Level level) {
    return record(
        {{"base", level.of(line.chance)}, {"up", or_empty(line.chance_up)}, {"down", or_empty(line.chance_down)}});
}

Value battle_effect_record(const Line& line, Level level, ValueView targets, ValueView skills) {
    // A cooldown of 0 is still a number, so `cdtarget` is written for it; only a line with no
    // cooldown goes without. The life limit is stored negated, 30 as -30.
    Value effect = record({
        {"cd", line.cooldown.ms},
        {"cdtarget", when(line.cooldown.ms.is_number(), line.cooldown.runs_on)},
        {"chufa", line.trigger},
        {"for_all_stage", when(line.for_all_stage, true)},
        {"targettype", targets},
        {"skilllist", skills},
        {"pos", effect_chance(line, level)},
        {"buffs", buff_list(line.buffs, level)},
        {"delbuffs", buff_list(line.removed_buffs, level)},
        {"attrs", hit_list(line.hits, level)},
        {"attr_cond_me", list_of_one(line.own_condition)},
        {"attr_cond_other", list_of_one(line.other_condition)},
        {"hp_cond_me", line.below_life_percent > 0 ? record({{"hp", -line.below_life_percent}}) : Value()},
        {"diyeffect", list_of_one(line.custom)},
        {"desc", __(level.of(line.desc))},
    });
    if (!line.empty_list.empty()) effect.set(line.empty_list, EMPTY.get());
    return effect;
}

Value target_class_table(Literal only_against) {
    const Value entries = ladder(0, 2, [](int) { return 100; });
    const Value classes =
        only_against.empty() ? attr_map({"flame", "thunder", "frozen"}, entries) : record({{only_against, entries}});
    return record({{"player", classes}});
}

}  // namespace

Value texts(ValueView for_self, ValueView for_other) {
    return record({{self, __(for_self)}, {other, __(for_other)}});
}

Value attr_condition(Literal attr, Literal comparison, int value) {
    return list({attr, comparison, value});
}

Value custom_effect(Literal id, Fields param) {
    return record({{"id", id}, {"param", record(param)}});
}

// Level 1 has the line's own id and later levels follow on. A clash stops the load instead of
// letting one effect replace another.
void EffectTable::add(const Line& line) {
    const Value targets = shared_targets(line);
    const Value skills = shared_skills(line);
    for (int index = 0; index < line.levels; ++index) {
        const int id = line.id + index;
        if (records_.has(id)) fail_with("battle effect {#1} is written twice", {id});
        records_.set(id, battle_effect_record(line, {index, line.levels}, targets, skills));
    }
}

void EffectTable::add_single_buff(const SingleBuffLine& line, int chance) {
    add({.id = line.id,
         .levels = line.levels,
         .cooldown = {15000},
         .chance = {chance},
         .buffs = {line.buff},
         .desc = {line.desc}});
}

Value EffectTable::shared_skills(const Line& line) const {
    // Line::skills defaults to the class skills, so without this a line set off by id would carry
    // their list.
    const Skills skills = line.trigger == by_id ? Skills::none : line.skills;
    const int key = static_cast<int>(skills);
    if (!skill_lists_.has(key)) skill_lists_.set(key, skill_list(skills));
    return skill_lists_[key];
}

Value EffectTable::shared_targets(const Line& line) const {
    // The key is the class restriction, so lines with the same one, or with none, use one table
    // built on first need.
    if (!target_tables_.has(line.only_against))
        target_tables_.set(line.only_against, target_class_table(line.only_against));
    return target_tables_[line.only_against];
}

}  // namespace sablecrest::effects
