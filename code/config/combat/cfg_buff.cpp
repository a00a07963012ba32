// The buffs and debuffs by key, one family a file under buff/. Other tables name the key, never the field `id`.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {

// The families are declared here and not through a header, so a new one needs both a declaration
// here and a call in load_cfg_buff. A family that is declared but never called still compiles, and
// its buffs are then simply absent.
void add_state_buffs(BuffTable& buffs);
void add_duel_buffs(BuffTable& buffs);
void add_battle_set_buffs(BuffTable& buffs);
void add_activity_buffs(BuffTable& buffs);
void add_expedition_buffs(BuffTable& buffs);
void add_skill_effect_buffs(BuffTable& buffs);
void add_proc_buffs(BuffTable& buffs);
void add_talent_buffs(BuffTable& buffs);
void add_skill_level_buffs(BuffTable& buffs);
void add_modifier_buffs(BuffTable& buffs);
void add_tier_buffs(BuffTable& buffs);
void add_flying_wing_buffs(BuffTable& buffs);
void add_mount_buffs(BuffTable& buffs);
void add_wedding_ring_buffs(BuffTable& buffs);
void add_transformation_buffs(BuffTable& buffs);
void add_transformation_skill_buffs(BuffTable& buffs);

// All families fill the same local table, and it is published once, after the last call. A call
// placed below the publish would come too late to be part of what is handed over here.
void load_cfg_buff() {
    BuffTable buffs;
    add_state_buffs(buffs);
    add_duel_buffs(buffs);
    add_battle_set_buffs(buffs);
    add_activity_buffs(buffs);
    add_expedition_buffs(buffs);
    add_skill_effect_buffs(buffs);
    add_proc_buffs(buffs);
    add_talent_buffs(buffs);
    add_skill_level_buffs(buffs);
    add_modifier_buffs(buffs);
    add_tier_buffs(buffs);
    add_flying_wing_buffs(buffs);
    add_mount_buffs(buffs);
    add_wedding_ring_buffs(buffs);
    add_transformation_buffs(buffs);
    add_transformation_skill_buffs(buffs);
    publish("cfg_buff", buffs.table());
}

}  // namespace sablecrest
