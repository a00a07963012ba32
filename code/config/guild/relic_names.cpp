/*
 * Holds the eighteen relics in one constant table and finds a row by arithmetic on its id instead
 * of searching. That works because the ids run without a gap from the personal relics into the
 * guild ones, so a row's place is its id less the first id. A check at compile time holds the
 * table to that order, and relic_by_id turns away ids outside the range before it indexes.
 */
#include "code/config/guild/relic_names.h"

#include <iterator>

#include "code/core/format.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Relic relics[] = {
    // id    name        smallname    icon          pinzhi partreq   model scale sscale anima, fragment
    {250001, "灰影古卷", "古卷",      "shengwu_wq1",     3,      5, 350004,  0.5,   0.3, {}, {.whereget = true}},
    {250002, "半翼守护", "守护",      "shengwu_fy1",     3,     25, 350002,  0.8,   0.5, {}, {.whereget = true}},
    {250003, "弧光之蓝", "弧光",      "shengwu_wq3",     4,     50, 350005,    1,     1, {}, {.whereget = true}},
    {250004, "篡权帝皇", "篡权",      "shengwu_fy3",     4,     50, 350001,  0.8,   0.5, {}, {.whereget = true}},
    {250005, "裂痕之兵", "裂痕",      "shengwu_wq2",     5,     75, 350006,    1,     1, {}, {.named_shop = "【跨服商城】"}},
    {250006, "艺能女妖", "女妖",      "shengwu_fy2",     5,     75, 350003,  0.8,   0.5, {}, {.named_shop = "【跨服商城】"}},
    {250007, "忘世毒酒", "毒酒",      "shengwu_wq4",     3,     25, 350007,  0.8,   0.5, 350003, {.source_shop = "红石商城"}},
    {250008, "易形魔瓶", "魔瓶_区分", "shengwu_fy4",     3,     25, 350008,  0.8,   0.5, {}, {.source_shop = "红石商城"}},
    {250009, "通冥颅骨", "通冥",      "shengwu_wq5",     4,     50, 350009,  0.8,   0.5},
    {250010, "治国法典", "治国",      "shengwu_fy5",     4,     50, 350010,  0.8,   0.5},
    {250011, "拂晓号角", "拂晓",      "shengwu_wq6",     5,     75, 350012,  0.8,   0.6, 350003, {.source_shop = "跨服商城"}},
    {250012, "铁卫卷轴", "铁卫",      "shengwu_fy6",     5,     75, 350011,  0.7,   0.5, 350003, {.source_shop = "跨服商城"}},
    {250013, "凶魔天尊", "凶魔",      "shengwu_fy7",     3,     25, 350013,  0.8,   0.5},
    {250014, "飞天圣物", "飞天",      "shengwu_wq7",     3,     25, 350014,  0.8,   0.5},
    {250015, "冥音古籍", "冥音",      "shengwu_wq8",     4,     50, 350015,  0.8,   0.5},
    {250016, "血屠之盾", "血屠",      "shengwu_fy8",     4,     50, 350016,  0.8,   0.5},
    {250017, "万军魔盾", "万军",      "shengwu_fy9",     5,     75, 350017,  0.8,   0.6},
    {250018, "九绝宝珠", "九绝",      "shengwu_wq9",     5,     75, 350018,  0.7,   0.5},
};
// clang-format on
// `relic_by_id` counts on from the first.
static_assert([] {
    for (int place = 0; place < std::ssize(relics); ++place) {
        // Place 0 must hold 250001 and place 17 must hold 250018, so a swapped, repeated or
        // skipped id stops the build.
        if (relics[place].id != first_personal_relic + place) return false;
    }
    return true;
}());

}  // namespace

const Relic& relic_by_id(int relic_id) {
    // Comes before the subtraction, since 250000 would give index -1 and 250019 index 18, one past
    // the last row. The upper bound is the header's constant, so it and the table's last row have
    // to change together.
    if (relic_id < first_personal_relic || relic_id > last_guild_relic) fail_with("no relic {#1}", {relic_id});
    // For 250013 the index is 12, the thirteenth row. The reference is to static data and stays
    // valid for the whole run.
    return relics[relic_id - first_personal_relic];
}

}  // namespace sablecrest
