/*
 * Answers feature gates, badges and activities from a scenario held by reference, so the scenario
 * must outlive the object. isOpenAndTishi goes through isopen, which compares a level with getflv.
 */
#include "shell/services/scenario_gating.h"

#include <algorithm>

#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"

namespace sablecrest {
namespace {

// The badge functions that answer with a table of what there is to see.
constexpr std::string_view listing_functions[] = {"pet",           "wing",        "horse",         "bianshen",
                                                  "bianshenequip", "wingDiaowen", "wingDiaowenSpe"};

}  // namespace

bool ScenarioGating::isopen(std::string_view feature, std::optional<int> level) const {
    // Being listed is a separate test: an unlisted feature has the level 999, but stays closed
    // even at level 1000.
    return scenario_.features.has(feature) && (level ? *level : player("level")) >= getflv(feature);
}

bool ScenarioGating::isOpenAndTishi(std::string_view feature) const {
    const bool open = isopen(feature, {});
    if (!open) refuse(format(__("%s级开启"), getflv(feature)));
    return open;
}

int ScenarioGating::getflv(std::string_view feature) const {
    // Clamping comes before the narrowing to int: -5 becomes 0, and 3000000000 becomes 2147483647
    // instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(scenario_.features[feature].integer_or(never), 0, INT32_MAX));
}

bool ScenarioGating::canjoin(std::string_view activity) const {
    const Value running = scenario_.activities[activity];
    return running && player("level") >= running["lvlt"].integer_or();
}

Value ScenarioGating::call(std::string_view function, Cells /*arguments*/) const {
    // An unlisted badge gives nothing, whatever kind of answer its function has.
    if (!fires(function)) return {};
    if (std::ranges::count(listing_functions, function) > 0) return list({true});
    return function == "jjc" ? Value(1) : Value(true);
}

}  // namespace sablecrest
