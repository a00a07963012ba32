/*
 * Publishes the milestone tables and looks up the bonus that a growth feature has reached.
 * `load_cfg_addition` has to run before `growth_bonus`, which reads the published globals. What a
 * measure means depends on the feature: a position among the milestones, a direct index, or the
 * flames for which a milestone is searched.
 */
#include "code/config/equip/cfg_addition.h"

#include "code/config/equip/addition/tables.h"
#include "code/config/names.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

constexpr Global FUWEN_ADDITION{"FUWEN_ADDITION"};

// Counts from 1 in the order of `kpairs`: with the keys 10, 15 and 20, position 2 gives the value
// at 15. Zero, a negative position or one past the end gives nothing.
Value at_key_position(ValueView milestones, int position) {
    for (const Entry& milestone : kpairs(milestones)) {
        if (--position == 0) return milestone.value;
    }
    return {};
}

Value enchantment_bonus(int flames) {
    const Value milestones = FUMO_ADDITION.get();
    return milestones[table::max_but_limit(milestones, flames, "k")]["attr"];
}

}  // namespace

void load_cfg_addition() {
    publish_set_bonuses();
    FUWEN_ADDITION.publish(rune_grade_effects());
    publish("JULING_ADDITION", spirit_orb_texts());
    SKILL_EFFECT.publish(skill_level_effects());
}

Value growth_bonus(std::string_view feature, int measure) {
    if (feature == "qianghua") return at_key_position(QIANGHUA_ADDITION.get(), measure);
    if (feature == "duanzao") return at_key_position(DUANZAO_ADDITION.get(), measure);
    if (feature == "shengxing") return SHENGXING_ADDITION.get()[measure];
    if (feature == "fuwen") return FUWEN_ADDITION[measure];
    if (feature == "fumo") return enchantment_bonus(measure);
    return {};
}

}  // namespace sablecrest
