// The battle effects by id: what a fighter carries beside its skills, to fire during an exchange of blows.
// Provisional: the live table has two further runs of effects, which are not here.
#include "code/config/combat/cfg_battleeffect.h"

#include "code/config/combat/effects/families.h"

namespace sablecrest {

void load_cfg_battleeffect() {
    using namespace effects;
    EffectTable table;
    add_class_pairs(table);
    add_mecha(table);
    add_mount_talents(table);
    add_war_mounts(table);
    add_flying_wing_stars(table);
    add_awakening_skills(table);
    add_awakening_talents(table);
    add_transformations(table);
    add_pet_skills(table);
    add_energy_shield(table);
    add_wings(table);
    add_heavy_strike_and_kings_might(table);
    add_graded_lines(table);
    add_strike_and_control_lines(table);
    add_boost_and_drain_lines(table);
    add_slowing(table);
    cfg_battleeffect.publish(table.records());
}

}  // namespace sablecrest
