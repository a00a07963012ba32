/*
 * Publishes the wing tables and holds the rules for reading them. load_cfg_change fills
 * cfg_change, cfg_nuyi_bx and several smaller globals, and has to run before wing_fragments_taken
 * and spread_effect_at, which look into the first two. listed_wings draws on the wing list
 * instead, and link_in_force judges only the values it is given.
 */
#include "code/config/wing/cfg_change.h"

#include <algorithm>

#include "code/config/builders.h"
#include "code/config/names.h"
#include "code/config/wing/nuyi/tables.h"
#include "code/config/wing/wing_names.h"
#include "code/core/table_ext.h"

namespace sablecrest {

void load_cfg_change() {
    cfg_change.publish(record({
        {"lvs", nuyi::levels()},
        {"addition", list({2, 4, 6, 8, 10, 15})},
        {"xianqian", list({500, 1500, 5000, 20000, 50000, 100000})},
        {"apx", list({0.1, 0.15, 0.2, 0.25, 0.3, 0.35})},
        {"evolution", nuyi::evolution()},
        {"nuyiwar", nuyi::war_ranks()},
        {"zy_texiao", nuyi::spread_effects()},
    }));
    cfg_nuyi_bx.publish(nuyi::catalogue());
    publish("cfg_nuyi_wanneng", record());

    // By star rank: the quality whose colour it takes, its multiplier and its name prefix.
    publish("cfg_nuyicolor", list({3, 4, 4, 5, 5, 6}));
    publish("cfg_nuyistar_x", list({1, 1.2, 1.5, 2.5, 4, 6}));
    publish("cfg_wingStarName", list({"", __("精美·"), __("稀有·"), __("高贵·"), __("神圣·"), __("至尊·")}));

    publish("cfg_nuyi_shuxing", list({"hp", "attbasic", "attelement", "phydef", "magdef", "critical", "tough", "dodge",
                                      "hit", "block", "antiblock"}));
    publish("cfg_nuyilianjie", nuyi::links());
    publish("cfg_nuyiextra", nuyi::extras());
}

std::vector<int> listed_wings() {
    std::vector<int> ids;
    for (const WingInfo& wing : all_wings()) ids.push_back(wing.id);
    // The stable sort leaves wings of equal `order` as all_wings lists them, so ids ascend among
    // equals only if they do so there.
    std::ranges::stable_sort(ids, {}, [](int id) { return wing_info(id).order; });
    return ids;
}

int wing_fragments_taken(int wing_id, int star) {
    const Value wing = cfg_nuyi_bx.get()[wing_id];
    // `partreq` pays for the activation, and the ranks from 2 up add their own cost. Star 3 takes
    // `partreq` plus entries 2 and 3, star 1 takes `partreq` alone, and a missing entry counts as
    // 0.
    std::int64_t fragments = wing["partreq"].integer();
    for (int rank = 2; rank <= star; ++rank) fragments += wing["starparam"][rank].integer_or(0);
    return static_cast<int>(fragments);
}

Value spread_effect_at(int rank) {
    const Value rows = cfg_change.get()["zy_texiao"];
    return rows[table::max_but_limit(rows, rank, "openlv")];
}

bool link_in_force(ValueView link, ValueView levels) {
    // A wing that `levels` does not hold counts as level 0.
    for (const auto& [wing_id, level] : link["relation"].pairs()) {
        if (!(levels[wing_id].number_or(0) >= level.number())) return false;  // a NaN level falls short
    }
    // A missing link gives the loop nothing to reject, so it has to be turned down here.
    return link.is_table();
}

}  // namespace sablecrest
