// The equipment pieces of tiers 1 to 5, 12 and 13, and the dragon soul from which the last two are made.
#include "code/config/item/gear/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Slot { int number; Literal key; Literal word; };
constexpr Slot slots[] = {
    {1, "weapon",   "武器"},
    {2, "head",     "头盔"},
    {3, "shoulder", "护肩"},
    {4, "coat",     "护甲"},
    {5, "trousers", "护腿"},
    {6, "shoes",    "鞋子"},
    {7, "ring",     "戒指"},
    {8, "necklace", "项链"},
};

// A piece's id, equipid (its record in cfg_zb) and sort are the tier's plus the slot number.
struct Tier { int tier; int id; int equipid; int sort; int quality; ValueView glow; int lv; Literal icon; int stack; Cells sources; int recom; };
constexpr Tier tiers[] = {
    // tier  id      equipid  sort  quality  glow  lv  icon  stack  sources        recom
    { 1,     115220, 2200,    2072, 4,       {},   1,  "2",    1,   {5, 905, 904}, 905},
    { 2,     115320, 3200,    2056, 5,       7,    2,  "3",    1,   {5, 905, 904}, 905},
    { 3,     115340, 3400,    2040, 5,       7,    3,  "4",    1,   {904},         904},
    { 4,     115360, 3600,    2024, 5,       7,    4,  "5",    1,   {904},         904},
    { 5,     115420, 4200,    2000, 6,       7,    5,  "6",    1,   {904},         904},
    {12,      11510, 5100,    1908, 7,       7,    6,  "9",  999,   {904},         904},
    {13,      11520, 5200,    1900, 7,       8,    6,  "9",  999,   {904},         904},
};
// clang-format on

void add_tier(const Catalogue& page, const Tier& tier) {
    const Catalogue pieces = page.family({.bln = concat(tier.tier, "阶"),
                                          .caty = "equip",
                                          .path = tier.icon,
                                          .quality = tier.quality,
                                          .quality2 = tier.glow,
                                          .lv = tier.lv,
                                          .stack = tier.stack,
                                          .usable = false,
                                          .usecosttype = "{ }",
                                          .whereget = list(tier.sources),
                                          .recom = list({tier.recom})});
    for (const auto& [number, key, word] : slots) {
        pieces.add({.id = tier.id + number,
                    .name = concat(chinese_numeral(tier.tier), "阶", word),
                    .itemcaty = key,
                    .modelid = 100000 + number,
                    .sort = tier.sort + number,
                    .param = record({{"equipid", tier.equipid + number}, {"iseffect", when(tier.tier > 1, true)}})});
    }
}

}  // namespace

void add_equipment_tiers(const Catalogue& page, int first_tier, int last_tier) {
    for (const Tier& tier : tiers) {
        if (tier.tier >= first_tier && tier.tier <= last_tier) add_tier(page, tier);
    }
}

void add_dragon_soul(const Catalogue& page) {
    page.add({.id = 11500,
              .name = "龙魂",
              .bln = "龙魂",
              .desc = purpose(lines({"魔龙死后遗留的灵魂。", "合成12阶、13阶装备的必备材料之一。"})),
              .itemcaty = "longjing",
              .path = "item_longhun",
              .modelid = 80003,
              .quality = 6,
              .quality2 = 7,
              .lv = 3,
              .sort = 4001,
              .stack = 99999,
              .usable = false,
              .usecosttype = "{ }",
              .turn = turn_to("equipshow"),
              .whereget = list({17})});
}

}  // namespace sablecrest
