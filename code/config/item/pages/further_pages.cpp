// The provisional pages. They hold just the items that other tables name and the live pages lack.
// Provisional: the records' fields, but their ids and what they repeat of another table (a wing's name, a mount's
// quality), and but the names of the dragon crystal 11200, the refining stone 30001, the pets of 200006 to 200020, the
// pet stones 300001 to 300006, 320000, the seal 320001, 400102, the wines 17011 to 17013, the token 341276 and the
// packs 13066, 341017 and 360004. Pet 100015's icon and fragment count are supplied too. The packs of page 9 and the
// valley's two chests name no drop table.
#include "code/config/guild/relic_names.h"
#include "code/config/item/base/families.h"
#include "code/config/item/events/families.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/materials/families.h"

namespace sablecrest {

void load_cfg_item3() {
    const Catalogue page;
    add_high_gems(page, 4342, 4356);
    add_provisional_materials(page, {5011, 11400});
}

void load_cfg_item4() {
    const Catalogue page;
    add_equipment_stages(page);
    add_equipment_fragments(page, {12211, 12228});
    add_equipment_fragments(page, {12316});
}

void load_cfg_item5() {
    add_refinement_materials(Catalogue());
}

void load_cfg_item6() {
    add_wing_fragments(Catalogue(), {10100, 10200, 20100, 20200, 20300, 20400, 30100, 30200, 30300, 40100, 40200, 40210,
                                     40220, 40230, 40300});
}

void load_cfg_item7() {
    add_pet_fragments(Catalogue(), {200006, 200007, 200008, 200009, 200010, 200011, 200012, 200013, 200014, 200015,
                                    200016, 200017, 200018, 200020});
}

void load_cfg_item8() {
    add_provisional_materials(Catalogue(), {300001, 400201});
}

void load_cfg_item9() {
    const Catalogue page;
    add_battle_glories(page, {20071});
    add_battle_glories(page, {20081});
    add_provisional_tokens(page, {8001, 650323});
    add_festival_letters(page, {341020, 341023});
}

void load_cfg_item20() {
    const Catalogue page;
    add_wing_fragments(page, {30700});
    for (int wing = 40540; wing <= 40800; wing += 10) add_wing_fragments(page, {wing});
    add_battle_wing_fragment(page);
    add_remaining_immortal_dust(page);
}

void load_cfg_item21() {
    const Catalogue page;
    add_mount_fragments(page, {400016, 400054});
    add_war_mount_fragments(page);
}

void load_cfg_item22() {
    const Catalogue page;
    add_transformation_fragments(page, {50013, 50021});
    add_transformation_treasures(page);
}

void load_cfg_item23() {
    const Catalogue page;
    add_relic_fragments(page, {first_guild_relic, last_guild_relic});
    add_bonus_titles(page, {30090, 30097});
}

}  // namespace sablecrest
