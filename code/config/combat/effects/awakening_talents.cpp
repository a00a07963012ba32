// The flying wings' second group of awakening skills, the talents, and what their ultimate skills add.
#include "code/config/combat/effects/families.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::effects {
namespace {

struct BuffTalent {
    int id;
    int chance;
    int cooldown;
    int buff;
    Literal desc;
};

struct HitTalent {
    int id;
    Literal attr;
    Literal target;
    ScaleTerm share;
    Literal text;
};

struct Ultimate {
    int id;
    ScaleTerm share;
    int named_for;  // the flying wing whose top talent is its text
};

// clang-format off
constexpr BuffTalent buff_talents[] = {
    // id     chance  cooldown  buff   text
    {1230101, 150,    18000,    12001, "破挡、格挡属性提升"},
    {1230104, 150,    18000,    12004, "全属性提升"},
    {1230113, 150,    18000,    12007, "战神附体"},
    {1230126, 100,    20000,    12010, "无敌"},
};

constexpr HitTalent hit_talents[] = {
    // id     changes     of     by a share, level by level          text
    {1230116, "hp",       other, {self, "hp",       {2}},            "生命汲取"},
    {1230117, "attbasic", self,  {self, "hp",       {1.6, 2.4, 4}},  "攻击提升"},
    {1230129, "attbasic", other, {self, "attbasic", {20}},           "攻击汲取"},
    {1230130, "hp",       self,  {self, "attbasic", {16, 24, 40}},   "生命汲取"},
};

// The last repeats the text of the second.
constexpr Ultimate ultimates[] = {
    // id     life taken, level by level                           named for
    {1230107, {self, "hp",       {2.5,   3, 3.5,   4, 4.5,   5}},  91001},
    {1230120, {self, "attbasic", { 50,  60,  70,  80,  90, 100}},  91002},
    {1230133, {self, "phydef",   {100, 120, 140, 160, 180, 200}},  91002},
};
// clang-format on

int levels_of(const ScaleTerm& share) {
    return static_cast<int>(share.percent.size());
}

}  // namespace

void add_awakening_talents(EffectTable& table) {
    for (const BuffTalent& talent : buff_talents)
        table.add({.id = talent.id,
                   .levels = 3,
                   .cooldown = {talent.cooldown},
                   .chance = {talent.chance},
                   .buffs = {{talent.buff, self}},
                   .desc = {talent.desc}});
    for (const HitTalent& talent : hit_talents)
        table.add({.id = talent.id,
                   .levels = levels_of(talent.share),
                   .cooldown = {20000},
                   .chance = {150},
                   .hits = {{.attr = talent.attr,
                             .target = talent.target,
                             .share = talent.share,
                             .desc = texts(talent.text, "")}}});
    for (const Ultimate& ultimate : ultimates) {
        const Literal name = awakening_skills(ultimate.named_for, 2, 4).front();
        table.add({.id = ultimate.id,
                   .levels = levels_of(ultimate.share),
                   .skills = Skills::flight_ultimates,
                   .cooldown = {15000},
                   .hits = {{.attr = "hp", .target = other, .share = ultimate.share, .desc = texts(name, "")}}});
    }
}

}  // namespace sablecrest::effects
