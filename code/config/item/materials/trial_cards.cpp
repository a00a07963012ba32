// The cards that lend a transformation (bianshen) for some days.
#include "code/config/item/materials/families.h"
#include "code/config/transform/transformation_names.h"

namespace sablecrest {
namespace {

// clang-format off
struct TrialCard { int id; int transformation; int days; ValueView called = {}; };
constexpr TrialCard cards[] = {
    // id transformation days
    {60001, 2,           1, "神射手"},
    {60002, 1,           1},
    {60003, 3,           1},
    {60004, 6,           3},
    {60005, 6,           1},
    {60006, 6,           5},
};
// clang-format on

// These can be used long before transformations open, and show their term as the caption.
constexpr IdRange starter_cards = {60004, 60006};

}  // namespace

void add_trial_cards(const Catalogue& page) {
    const Catalogue trials = page.family({.itemcaty = "libao",
                                          .modelid = 80004,
                                          .quality = 4,
                                          .quality2 = glow,
                                          .lv = 3,
                                          .price = 100,
                                          .sort = 2909,
                                          .usedf = "bianshen"});
    for (const auto& [id, transformation, days, called] : cards) {
        const TransformationName& lent = transformation_name(transformation);
        const std::string name(called.text_or(lent.name));
        const bool starter = starter_cards.has(id);
        const std::string shown = starter ? green(name) : name;
        trials.add({.id = id,
                    .name = concat(name, "体验卡"),
                    .bln = starter ? concat(days, "天") : name,
                    .desc = purpose(open_span(colour::green, concat("使用后可体验", shown, "变身。"))),
                    .path = concat("item_bianshen_", lent.stem),
                    .uselimitlv = starter ? 5 : transformation_unlock_level,
                    .param = record({{"id", transformation}, {"time", days * DAY}})});
    }
}

}  // namespace sablecrest
