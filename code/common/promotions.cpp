/*
 * Decides from the player's stock and level whether a reminder is due, and closes the sale warning
 * if the current world has it open.
 */
#include "code/common/promotions.h"

#include "code/services/user_state.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

constexpr int steps_ahead = 5;

double material_ahead(std::string_view feature, ValueView costs, int next_level) {
    // These two are reckoned at one item a step, without reading the cost list.
    if (feature == "xilian" || feature == "fumo") return steps_ahead;
    double need = 0;
    for (int step = 0; step < steps_ahead; ++step) need += costs[next_level + step]["num"].number_or();
    return need;
}

}  // namespace

bool showMaterial(std::string_view feature, ValueView item_id, ValueView costs, int next_level) {
    return Udata->getItemNum(item_id) < material_ahead(feature, costs, next_level);
}

bool showJindu(std::string_view feature, std::optional<int> level, ValueView levels, ValueView promotions) {
    const double percent = promotions[feature]["jindu"].number_or();
    // Multiplying both sides avoids a rounded division: level 30 of 120 at 25 percent compares
    // 3000 with 3000.
    return percent != 0 && level && levels.length() > 0 && *level * 100.0 == percent * levels.length();
}

void close_sale_warning_tips() {
    if (currWorld && currWorld->getDialog("sale_warning")) currWorld->removeDialog();
}

}  // namespace sablecrest
