// The cards that lend a transformation (bianshen) for some days.
// Provisional: the wording of the descriptions.
#include "code/config/item/materials/families.h"
#include "code/config/transform/transformation_names.h"

namespace sablecrest {
namespace {

// clang-format off
// A starter card can be used long before transformations open, and shows its term as the caption.
struct TrialCard { int id; int transformation; int days; ValueView called = {}; bool starter = false; };
constexpr TrialCard cards[] = {
    // id transformation days called, starter
    {60001, 2,           1, "神射手"},
    {60002, 1,           1},
    {60003, 3,           1},
    {60004, 6,           3, {}, true},
    {60005, 6,           1, {}, true},
    {60006, 6,           5, {}, true},
};
// clang-format on

}  // namespace

void add_trial_cards(const Catalogue& page) {
    const Catalogue trials = page.family({.itemcaty = "libao",
                                          .modelid = material_model,
                                          .quality = 4,
                                          .quality2 = glow,
                                          .lv = 3,
                                          .price = 100,
                                          .sort = 2909,
                                          .usedf = "bianshen"});
    for (const auto& [id, transformation, days, called, starter] : cards) {
        const Referrer referrer("item", id);
        const TransformationName& lent = transformation_name(transformation);
        const std::string name(called.text_or(lent.name));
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
