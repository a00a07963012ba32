// The wing catalogue. Names, grades, icons and models are in wing_names.cpp.
#include "code/config/builders.h"
#include "code/config/wing/nuyi/tables.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::nuyi {
namespace {

// The fragments that each star rank costs, by the number that activates the wing.
struct StarCosts {
    int partreq;
    int fragments[6];
};

// clang-format off
constexpr StarCosts star_costs[] = {
    {10, {0, 20, 30, 40,  60,  80}},
    {20, {0, 20, 30, 40,  60,  80}},
    {30, {0, 30, 40, 50,  60,  80}},
    {50, {0, 50, 50, 60,  75, 100}},
    {60, {0, 60, 60, 60,  80, 120}},
    {80, {0, 80, 80, 80, 120, 160}},
};
// clang-format on

// The fixed rating, not the star rank that the player raises.
int star_rating(const WingInfo& wing) {
    if (wing.star_rating) return wing.star_rating;
    if (wing.grade <= 6) return 1;
    return wing.grade <= 8 ? 2 : 3;
}

}  // namespace

Value catalogue() {
    const Value starparams =
        keyed_by(star_costs, &StarCosts::partreq, [](const StarCosts& costs) { return list_of(costs.fragments); });
    return keyed_by(all_wings(), &WingInfo::id, [&](const WingInfo& wing) {
        const int partreq = wing_partreq(wing.id);
        const Story& story = story_of(wing.id);
        return record({
            {"grade", wing.grade},
            {"icon", wing_icon(wing.id)},
            {"model", wing.model},
            {"order", wing.order},
            {"partreq", partreq},
            {"scale", wing.scale},
            {"sicon", wing_small_icon(wing.id)},
            {"stars", star_rating(wing)},
            {"name", __(wing.name)},
            {"smallName", __(wing.small_name)},
            {"story_title", __(story.title)},
            {"story_desc", __(story.text)},
            {"starparam", starparams[partreq]},
            // Provisional: `relation` but for 10100, 10200, 10300, 20100, 30100, 30200, 30500, 30700, 40100, 40200,
            // 40210, 40230, 40300, 40350, 40400, 40620 and 40800.
            {"relation", link_positions(wing.id)},
        });
    });
}

}  // namespace sablecrest::nuyi
