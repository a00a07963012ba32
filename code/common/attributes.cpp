/*
 * Scores attribute maps and sums tower gains into them. The scoring functions weigh the caller's
 * map against the config tables or the factor table below, and read an attribute that the map
 * lacks as 0. `gf8` works the other way: it looks up a player's tower levels and adds the
 * configured gains into the map that the caller passes.
 */
#include "code/common/attributes.h"

#include <algorithm>
#include <cmath>

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// A factor with one percentage leaves the second weight at 0, so the second term adds nothing to
// the score.
struct RatingFactor {
    std::string_view name;
    Literal first;
    double first_weight;
    Literal second = "";
    double second_weight = 0;
};

// clang-format off
constexpr RatingFactor rating_factors[] = {
    // name  percentage         weight  percentage      weight
    {"zzsh", "attbasicupp",     1,      "elementsup",   0.3},
    {"jnzs", "jnallupp",        0.5,    "ptallupp",     0.1},
    {"bs",   "criticalage",     0.7},
    {"zs",   "allupp",          0.5},
    {"zzms", "attbasicdownp",   1,      "elementsdown", 0.3},
    {"ms",   "alldownp",        0.5},
    {"jnms", "jnalldownp",      0.5,    "ptalldownp",   0.1},
    {"bm",   "anticriticalage", 1},
};
// clang-format on

struct Tower {
    Literal player_field;
    Global levels;
    Global milestones;
};

constexpr Tower towers[] = {
    {"towerjiagu", cfg_tower_jiagu, TOWER_JIAGU_ADDITION},
    {"towerlevel", cfg_tower_level, TOWER_SHENGJI_ADDITION},
    {"towermohua", cfg_tower_mohua, TOWER_MOHUA_ADDITION},
};

// Each gain is added to what `result` already holds, so bonuses from several towers pile up under
// the class's own key.
void add_for_class(ValueView result, ValueView attributes, std::string_view job) {
    for (const auto& [generic_key, gain] : attributes.pairs()) {
        const std::string key = getRealAttr(job, generic_key.text());
        result.set(key, result[key].number_or() + gain.number());
    }
}

double lowest_level(ValueView by_class) {
    double lowest = 10000;
    for (const Entry& entry : by_class.pairs()) lowest = std::min(lowest, entry.value.number_or());
    return lowest;
}

}  // namespace

Entry ispersentattr(std::string_view key) {
    return table::find(CCC["percentAdd"], key);
}

std::string_view f1(std::string_view key) {
    return key == "criticalage" || key == "allupp" || key == "alldownp" ? "%" : "";
}

double gf2(ValueView item_id, ValueView attributes) {
    const Value bonus = cfg_item[item_id]["param"][1];
    // A fixed power takes precedence over the weighted sum.
    if (bonus["power"]) return bonus["power"].number();
    double weighted = 0;
    // Most legacy glyphs name keys that have no weight.
    for (const Value& key : bonus["pxa"].items())
        weighted += attributes[key].number_or() * cfg_attr[key]["px"].number_or();
    // With attributes 200 and 100, `px` 0.5 and 2, and `pxn` 3, this gives (100 + 200) * 3 = 900.
    return weighted * bonus["pxn"].number_or();
}

double gf3(double number) {
    return std::floor(number / 10) * 10;
}

Value gf8(std::string_view job, ValueView player, ValueView result, bool nonzero) {
    for (const Tower& tower : towers) {
        const Value by_class = player[tower.player_field];
        double level = by_class[job].number_or();
        if (level == 0 && nonzero) level = 1;
        if (level <= 0) continue;
        add_for_class(result, tower.levels[level]["attr"], job);
        // The weakest class in the map decides, not `job`: levels 34, 27 and 41 give 27, which
        // reads the milestone row 20.
        if (const double lowest = lowest_level(by_class); lowest >= 10) {
            add_for_class(result, tower.milestones[gf3(lowest)], job);
        }
    }
    return result;
}

double getzhscore(ValueView attributes, std::string_view factor) {
    const auto row = std::ranges::find(rating_factors, factor, &RatingFactor::name);
    // An unknown factor gives 0, without the base of 1000.
    if (row == std::end(rating_factors)) return 0;
    const double percent = attributes[row->first].number_or() * row->first_weight +
                           attributes[row->second].number_or() * row->second_weight;
    // For "zzsh" with `attbasicupp` 20 and `elementsup` 10, percent is 20 * 1 + 10 * 0.3 = 23 and
    // the score 1230.
    return 1000 + 10 * percent;
}

double getzhallscore(ValueView attributes) {
    double total = 0;
    for (const Value& factor : CCC["zhpfattr"].items()) total += getzhscore(attributes, factor["attr"].text());
    return total;
}

}  // namespace sablecrest
