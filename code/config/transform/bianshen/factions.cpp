// The seven factions (zhenying) and the trait that each gives its transformations.
#include "code/config/combat/transform_effects.h"
#include "code/config/transform/bianshen/families.h"

namespace sablecrest {
namespace {

struct Faction {
    Literal name;
    Literal icon;
    int sort;
    Fields carrier;  // of the trait; without one, the battle rules apply it themselves
    Cells values;
    Literal text;
    Cells zyskill = {};  // the faction's own skills
    Literal yqicon = {};
};

// clang-format off
constexpr Faction factions[] = {
    // name      icon                 sort carrier                    values
    {"元素阵营", "bianshen_yuansu",    2, {},                         {35, 5},
     "钢躯，释放专属技能时，自身减伤%s%%，持续%s秒；"},
    {"自然阵营", "bianshen_ziran",     3, {{"battleeffect", nature_reflect::effect}}, {nature_reflect::life_percent},
     "纵火者，遭到近战类变身攻击会进行反伤，单次伤害为攻击者当前生命上限%s%%的伤害"},
    {"人形阵营", "bianshen_renxing",   4, {{"buff", 88008}},          {5},
     "自然之力，每秒恢复自身生命上限%s%%的生命；"},
    {"黑暗阵营", "bianshen_heian",     5, {{"buff", 88009}},          {30, 20, 20},
     "黑暗之路，对元素、自然、人形阵营变身增伤%s%%，对元素、自然、人形阵营变身时自身防御削减%s%%，"
     "对非变身玩家伤害减免%s%%；"},
    {"光明阵营", "bianshen_guangming", 6, {},                         {25},
     "无视减速效果，自身移动速度提升%s%%"},
    {"典藏阵营", "bianshen_diancang",  1, {{"buff", 88052}},          {20, 20, 20},
     "角色变身后造成伤害最终增加%s%%，受到伤害最终减免%s%%，移动速度提升%s%%"},
    {"古神阵营", "bianshen_gushen",    1, {{"buff", 89001}},          {20, 50},
     ancient_god_trait, {90001}, "h"},
};
// clang-format on

Value faction_record(const Faction& faction) {
    Value result = record({{"name", __(faction.name)},
                           {"icon", faction.icon},
                           {"sort", faction.sort},
                           {"desc", format_all(__(faction.text), faction.values)}});
    assign(result, faction.carrier);
    assign(result, {{"zyskill", std::empty(faction.zyskill) ? Value() : list(faction.zyskill)},
                    {"yqicon", when(!faction.yqicon.empty(), faction.yqicon)}});
    return result;
}

}  // namespace

Value transformation_factions() {
    return list_of(factions, faction_record);
}

}  // namespace sablecrest
