// Stand-in: the equipment (zhuangbei) that the item catalogue links to, its awakening (juexing) and the fashions.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Tier {
    int degree;
    Literal prefix;
    int weapon_equipid;
    int weapon_itemid;
    int model_level;
    bool awakens;
};

// clang-format off
constexpr Tier tiers[] = {
    // degree  prefix    equipid  itemid  model  awakens
    { 1,       "一阶",   2201,    115221, 1,     false},
    { 2,       "二阶",   3201,    115321, 2,     false},
    { 3,       "三阶",   3401,    115341, 3,     false},
    { 4,       "四阶",   3601,    115361, 4,     false},
    { 5,       "五阶",   4201,    115421, 5,     false},
    {12,       "十二阶", 5101,     11511, 6,     true},
    {13,       "十三阶", 5201,     11521, 6,     true},
};
// clang-format on

constexpr Literal slot_words[] = {"武器", "头盔", "护肩", "护甲", "护腿", "鞋子", "戒指", "项链"};
constexpr int fashions = 21;  // in sets of three: the whole outfit, its clothes and its weapon

Value for_every_job(ValueView value) {
    return attr_map({"flame", "thunder", "frozen", "luoli"}, value);
}

Value fashion(int id) {
    return record({{"kind", id % 3 == 0 ? Literal("weapon") : Literal("body")},
                   {"modelid", id},
                   {"icon", for_every_job(concat("shizhuang_", id))},
                   {"name", for_every_job(concat(__("时装"), id))}});
}

}  // namespace

void load_cfg_zb() {
    const Value equipment = Value::table();
    const Value awake = Value::table();
    for (const Tier& tier : tiers) {
        for (int slot = 0; slot < std::ssize(slot_words); ++slot) {
            const int id = tier.weapon_equipid + slot;
            equipment.set(id, record({{"name", for_every_job(__(concat(tier.prefix, slot_words[slot])))},
                                      {"icon", tostring(tier.model_level)},
                                      {"ziz", tier.degree},
                                      {"itemid", tier.weapon_itemid + slot}}));
            if (tier.awakens) awake.set(id, record({{"juexing", true}}));
        }
    }
    publish("cfg_zb", equipment);
    publish("cfg_zbjx", record({{"awake", awake}}));
    LB.get().set("SHIZHUANG", record({{"info", ladder(1, fashions, fashion)}}));
}

}  // namespace sablecrest
