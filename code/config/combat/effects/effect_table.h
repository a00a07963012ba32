// How battle effects are written: a line of levels under consecutive ids, which becomes one record a level.
#pragma once

#include "code/config/builders.h"
#include "code/config/combat/effects/skill_lists.h"

namespace sablecrest::effects {

// The fighter that carries the effect, and the other party of the exchange.
inline constexpr Literal self = "self";
inline constexpr Literal other = "other";

// Trigger points (chufa). At the three of defence, the skill that counts is the attacker's.
inline constexpr Literal after_attack = "afteratk";
inline constexpr Literal before_defence = "beforedef";
inline constexpr Literal during_defence = "duringdef";
inline constexpr Literal after_defence = "afterdef";
inline constexpr Literal by_id = "";  // never at an exchange: a skill or feature sets it off

inline constexpr int always = 1000;

// A value for each level, or a single one for them all.
using ByLevel = Cells;

struct Cooldown {
    ValueView ms = {};
    Literal runs_on = self;
};

struct BuffRef {
    int id;  // at level 1
    Literal target;
    int step = 1;  // from one level's id to the next
};
inline constexpr int at_every_level = 0;  // as a step
using BuffRefs = std::initializer_list<BuffRef>;

// So many percent of an attribute of one party; here both `hp` and `hpmax` mean its maximum life.
struct ScaleTerm {
    Literal party = {};
    Literal attr = {};
    ByLevel percent = {};
};

// A direct change of an attribute, with one of four amounts. The first two act by their sign; the last two raise the
// owner's attribute and lower the opponent's.
struct AttrHit {
    Literal attr;
    Literal target;
    ByLevel points = {0};
    ByLevel percent = {0};  // of the attribute itself; `{nothing}` leaves the field out
    ScaleTerm share = {};
    ValueView damage = {};  // a fraction of the damage of the exchange
    ValueView desc = {};    // see `texts`
    bool bare = false;      // written without its empty `up` and `down`
    bool capped = false;    // at 10% of a maximum life
};

struct Line {
    int id = 0;  // of level 1
    int levels = 1;
    Literal trigger = after_attack;
    Skills skills = Skills::class_skills;  // none where the trigger is `by_id`
    Literal only_against = {};             // a class; otherwise all three
    bool for_all_stage = false;
    Cooldown cooldown = {};
    ByLevel chance = {always};   // per mille
    ValueView chance_up = {};    // names an attribute of the owner
    ValueView chance_down = {};  // names an attribute of the opponent
    ValueView own_condition = {};
    ValueView other_condition = {};
    int below_life_percent = 0;  // of the owner
    BuffRefs buffs = {};
    BuffRefs removed_buffs = {};
    std::initializer_list<AttrHit> hits = {};
    ValueView custom = {};
    Literal empty_list = {};  // a field that the records carry with no entry
    ByLevel desc = {};
};

// The commonest line: one buff after a class skill, at most every 15 seconds.
struct SingleBuffLine {
    int id;
    int levels;
    BuffRef buff;
    Literal desc;
};

// What each side is shown of a hit. An empty text shows nothing, as does an absent one.
Value texts(ValueView for_self, ValueView for_other = {});

// The comparison is ">", "<", or "%<" for below a percentage of the maximum.
Value attr_condition(Literal attr, Literal comparison, int value);

// An effect that the battle logic carries out by its own code.
Value custom_effect(Literal id, Fields param = {});

class EffectTable {
public:
    void add(const Line& line);
    void add_single_buff(const SingleBuffLine& line, int chance);
    const Value& records() const { return records_; }

private:
    Value shared_skills(const Line& line) const;
    Value shared_targets(const Line& line) const;

    Value records_ = Value::table();
    Value skill_lists_ = Value::table();
    Value target_tables_ = Value::table();
};

}  // namespace sablecrest::effects
