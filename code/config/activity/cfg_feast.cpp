/*
 * Publishes the event tables that the feast builders return and answers three lookups on them. The
 * lookups read back through the same Global objects, so load_cfg_feast has to run first. Each
 * lookup turns a score or rank into a key of its table and relies on how that table is ordered or
 * numbered.
 */
#include "code/config/activity/cfg_feast.h"

#include "code/config/activity/feast/families.h"

namespace sablecrest {

void load_cfg_feast() {
    publish("YeWaiFeast", field_map());
    ExpFeast.publish(experience_dungeon());
    CoinFeast.publish(gold_dungeon());
    ShouhuFeast.publish(city_guard());
    BloodFeast.publish(fight_to_the_end());
    ClubFeast.publish(guild_battle());
    IcefireFeast.publish(icefire_rewards());
    publish("FallFeast", fall_rewards());
    TransFeast.publish(divine_weapon_event());
    publish("BBYLFeast", free_gift_event());
    publish("CJLNFeast", title_challenge());
    publish("JCJLFeast", dragon_sealing());
    publish("QRJFeast", flower_giving());
    publish("DHWFeast", boast_market());
    publish("GANENFeast", turkey_hunt());
    ClubAreaFeast.publish(guild_territory());
    publish("xiaofeiphbFeast", spending_ranking());
    hyzzFeast.publish(flying_battle());
    holylightFeast.publish(crystal_defence());
    sixiangFeast.publish(four_symbols_valley());
    yuansuzzFeast.publish(elemental_war());
}

// The band is the number of bounds reached, which must ascend: with bounds 10 and 20, a score of
// 15 gives band 1. A score below the first bound looks up entry 0.
Value blood_score_award(int score) {
    const Value bounds = BloodFeast["scores"];
    int band = 0;
    while (bounds.has(band + 1) && bounds[band + 1].number() <= score) ++band;
    return BloodFeast["scoreaward"][band];
}

// `award2i` lists the first rank of each band, and `award` has only those ranks as keys.
Value flying_battle_rank_award(int rank) {
    // Stays nothing if the rank is better than the first one listed.
    Value band = nothing;
    for (const Value& first_rank : hyzzFeast["award2i"].items()) {
        // Relies on ascending first ranks. If they were 1, 4 and 11, rank 7 would stop at 11 and
        // keep 4.
        if (first_rank.number() > rank) break;
        band = first_rank;
    }
    return hyzzFeast["award"][band];
}

Value valley_power(int arena_rank) {
    const Value powers = sixiangFeast["powerbyrank"];
    // A rank without an entry gets the last one, which is found by length, so the keys must run
    // from 1 without gaps.
    return powers[powers.has(arena_rank) ? arena_rank : powers.length()];
}

}  // namespace sablecrest
