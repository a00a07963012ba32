// Stand-in: the outfits' levels. With them comes `outfit_meshlv` of `BIZ`, the model that each level shows, which the
// characters need before any business object exists.
// Provisional: ten levels a slot, with the mesh levels 8, 9 and 10.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

constexpr int outfit_levels = 10;

Value mesh_level(int level) {
    return record({{"lv", level}});
}

// A mesh level holds from the outfit level that names it until the next that does.
Value mesh_levels(ValueView outfit) {
    Value shown;
    return ladder(1, outfit["level"].length(), [&](int level) {
        if (const Value named = outfit["level_extra"][level]["lv"]) shown = named;
        return shown;
    });
}

}  // namespace

void load_cfg_outfit() {
    const Value outfit =
        record({{"level", ladder(1, outfit_levels, [](int) { return record(); })},
                {"level_extra", record({{1, mesh_level(8)}, {4, mesh_level(9)}, {8, mesh_level(10)}})}});
    const Value outfits =
        attr_map({"weapon", "head", "shoulder", "coat", "trousers", "shoes", "necklace", "ring"}, outfit);
    publish("cfg_outfit", record({{"outfits", outfits}}));

    const Value by_slot = Value::table();
    for (const auto& [slot, levels] : outfits.pairs()) by_slot.set(slot, mesh_levels(levels));
    BIZ_config.publish(record({{"outfit_meshlv", by_slot}}));
}

}  // namespace sablecrest
