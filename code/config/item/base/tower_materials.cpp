// The materials of the demon tower (mota): three tracks in six grades, ids 301 to 326.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
// `first_use` is what the material of grade 1 is for, where it is more than the verb.
struct Track { int base_id; Literal itemcaty; Literal name; Literal icon; Literal verb; Literal first_use = {}; };
constexpr Track tracks[] = {
    // id  itemcaty       name    icon      verb    first_use
    {300, "motashengji", "魔石", "moshi",  "升级", "激活魔塔或升级"},
    {310, "motajiagu",   "魔铁", "motie",  "加固"},
    {320, "motamohua",   "魔晶", "mojing", "魔化"},
};

struct Grade { int grade; int price; int from_level; int to_level; };
constexpr Grade grades[] = {
    // grade  price  tower levels
    {1,       30,     1, 19},
    {2,       30,    20, 39},
    {3,       30,    40, 59},
    {4,       30,    60, 79},
    {5,        0,    80, 89},
    {6,        0,    90, 99},
};
// clang-format on

}  // namespace

void add_tower_materials(const Catalogue& page) {
    const Catalogue materials = page.family({.modelid = stone_model, .usedf = "{turn}"});
    for (const Track& track : tracks) {
        for (const auto& [grade, price, from_level, to_level] : grades) {
            const Literal use = grade == 1 && !track.first_use.empty() ? track.first_use : track.verb;
            materials.add({.id = track.base_id + grade,
                           .name = track.name,
                           .desc = format("用来%s魔塔，可%s%d至%d级魔塔。", use, track.verb, from_level, to_level),
                           .itemcaty = track.itemcaty,
                           .path = track.icon,
                           .quality = grade,
                           .lv = grade,
                           .price = price});
        }
    }
}

}  // namespace sablecrest
