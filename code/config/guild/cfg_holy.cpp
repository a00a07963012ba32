/*
 * Publishes two relic catalogues made with the same record function: the guild relics as
 * `ClubHoly` in ZB, the personal ones as `HOLY` in LB. Before the personal table is stored, three
 * `add_relic_` functions write the growth fields into it. `relic_stage_bonus` reads the stages
 * back from LB, so `load_cfg_holy` has to run first.
 */
#include "code/config/guild/cfg_holy.h"

#include "code/config/builders.h"
#include "code/config/guild/relic_parts.h"

namespace sablecrest {
namespace {

// Relics come in pairs of consecutive ids that share their links. The links are numbered on from pair to pair.
Value links_of(const Relic& relic) {
    const auto link_count = [](const Relic& pair) { return pair.pinzhi - 1; };
    int earlier = 0;
    // The bound leaves out the relic's own pair, whichever of its two ids is asked for. If the
    // first pair has a `pinzhi` of 3, it takes links 1 and 2, and both relics of the next pair
    // start at link 3.
    for (int id = first_personal_relic; id + 1 < relic.id; id += 2) earlier += link_count(relic_by_id(id));
    return ladder(1, link_count(relic), [&](int link) { return earlier + link; });
}

Value relic_record(int id) {
    const Relic& relic = relic_by_id(id);
    const Value name = __(relic.name);
    return record({
        {"anima", relic.anima},
        {"icon", relic.icon},
        {"model", relic.model},
        {"partid", id},
        {"partreq", relic.partreq},
        {"pinzhi", relic.pinzhi},
        {"scale", relic.scale},
        {"sscale", relic.sscale},
        {"wear", 2 * (relic.pinzhi - 2)},
        {"name", name},
        {"smallname", __(relic.smallname)},
        {"story_title", name},
        {"story_desc", __(relic_story(id))},
        {"relation", links_of(relic)},
    });
}

Value id_list(int first, int last) {
    return ladder(1, last - first + 1, [&](int place) { return first + place - 1; });
}

}  // namespace

void load_cfg_holy() {
    ZB.get().set("ClubHoly", record({{"info", ladder(first_guild_relic, last_guild_relic, relic_record)},
                                     {"order", id_list(first_guild_relic, last_guild_relic)}}));

    const Value holy = record({
        {"cltop", 3000},
        {"order", id_list(first_personal_relic, last_personal_relic)},
        {"info", ladder(first_personal_relic, last_personal_relic, relic_record)},
    });
    add_relic_levels(holy);
    add_relic_stages(holy);
    add_relic_tempering(holy);
    LB.get().set("HOLY", holy);
}

Value relic_stage_bonus(int relic_id, int stage) {
    const Value stages = LB["HOLY"]["upjj"][relic_id];
    AttrTotal total;
    // Stops at the first stage without a record, so a `stage` past the last one gives the full
    // sum; 0 adds nothing.
    for (int reached = 1; reached <= stage && stages.has(reached); ++reached) {
        for (const auto& [key, gain] : stages[reached]["attr"].pairs()) {
            // Some stage records carry keys at 0; these don't enter the sum.
            if (gain.number() != 0) total.add(key, gain.number());
        }
    }
    return total.map();
}

}  // namespace sablecrest
