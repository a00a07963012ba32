// The constants module: CCC, the loose constants, the currencies and the skill maps. Each family is a file in glb/.
#include "code/config/global/cfg_glb.h"

#include "code/config/global/glb/families.h"
#include "code/config/names.h"

namespace sablecrest {

int get_player_quality(std::int64_t rank) {
    const Value ranks = JINJIE_LEVELS.get();
    const Value entry = ranks[rank == 0 ? 1 : rank];
    return static_cast<int>((entry ? entry : ranks[ranks.length()])["colorquality"].integer());
}

void load_cfg_glb() {
    // Replaces the table as a whole, so the modules that add keys to it must load later.
    const Value constants = Value::table();
    CCC.publish(constants);
    glb::add_general(constants);
    glb::add_growth(constants);
    glb::add_screens(constants);
    glb::add_tycoon_rankings(constants);
    glb::add_treasure_palace(constants);
    glb::add_channels(constants);
    glb::add_random_names(constants);

    glb::publish_loose_constants();
    glb::publish_currencies();
    glb::publish_skill_maps();
    glb::publish_display_tables();
}

}  // namespace sablecrest
