/*
 * Builds the reward tables of the coin and diamond draws and answers two questions about them. The
 * section builders pass their runs through prize_pool, whose yulan and sort fields pool_preview
 * later reads back. Only the coin section has a free field, and free_draw_ready relies on that
 * difference.
 */
#include "code/config/progress/lottery.h"

#include "code/config/builders.h"
#include "code/core/table_ext.h"

namespace sablecrest {

Value prize_pool(PrizeRuns runs) {
    Value pool = list();
    for (const PrizeRun& run : runs) {
        const bool previewed = run.first_preview_place > 0;
        int offset = 0;
        // With first_id 100, id_step 10, first_preview_place 3 and weights 5 and 7, the entries
        // get ids 100 and 110 and sort 3 and 4.
        for (const int weight : run.weights) {
            pool.push(record({{"id", run.first_id + run.id_step * offset},
                              {"num", run.num},
                              {"gg", weight},
                              {"yulan", when(previewed, 1)},
                              {"sort", when(previewed, run.first_preview_place + offset)},
                              {"show", when(run.show, 1)}}));
            ++offset;
        }
    }
    return pool;
}

Value coin_section(int first, int firstten, PrizeRuns items) {
    return record({
        {"lv", 5},
        {"free", 5},
        {"cd", 5 * MINUTE},
        {"cost", record({{"one", 100000}, {"ten", 900000}})},
        {"first", first},
        {"firstten", firstten},
        {"items", prize_pool(items)},
    });
}

Value diamond_section(const DiamondDraws& draws) {
    const Value gdm_and_bd = prize_pool(draws.gdm_and_bd);
    return record({
        {"lv", 8},
        {"cd", draws.cd},
        {"cost", record({{"one", 288}, {"ten", 2590}})},
        {"first", draws.first},
        {"unfree", draws.unfree},
        {"ddd", 55000},
        {"gdm", gdm_and_bd},
        {"bd", gdm_and_bd},
        {"pd", prize_pool(draws.pd)},
        {"cdm", list()},
    });
}

Value pool_preview(ValueView pool) {
    // Keyed by place, so of two entries with the same sort the later one replaces the earlier.
    const Value by_place = record();
    for (const Value& entry : pool.items()) {
        if (entry["yulan"] == 1) by_place.set(entry["sort"], entry);
    }
    Value preview = list();
    for (const Entry& placed : kpairs(by_place)) preview.push(placed.value);
    return preview;
}

bool free_draw_ready(ValueView section, int free_draws_today, std::int64_t seconds_since_free_draw) {
    // With free at 5, the fifth draw passes and the sixth is refused, whatever the cooldown.
    if (section.has("free") && free_draws_today >= section["free"].number()) return false;
    return seconds_since_free_draw >= section["cd"].integer();
}

}  // namespace sablecrest
