// The mounts' ids, names, qualities and icons, which the mount tables and the items that serve mounts both repeat.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

struct Mount {
    int id;        // an ordinary mount's fragment item has the same id
    Literal name;  // untranslated
    int quality;   // 4 purple, 5 orange, 6 red, 7 gold
    Literal icon;
    // What a mount has otherwise than its quality gives it.
    struct Own {
        int riders = 1;
        bool nimble = false;  // grows in hit and dodge, where the others of quality 6 grow in critical and tough
        // its stages cost less than those of the other two of quality 4, which pay as 5 does
        bool cheap_stages = false;
        bool fragment_count_in_green = false;  // its fragment's description highlights the count alone
        int effects_of = 0;                    // a war mount without battle effects of its own names those of this one
        bool later_milestone_words = false;    // its milestone texts name each attack as the attribute catalogue does
    } own = {};
};

// clang-format off
inline constexpr Mount ordinary_mounts[] = {
    // id    name        quality icon, own
    {400001, "锁链狂兽", 4,      "mount_slks", {.cheap_stages = true}},
    {400002, "灵修白狮", 5,      "mount_lxbh"},
    {400003, "浮游鲸",   6,      "mount_fyqpj"},
    {400004, "冥王烈骑", 4,      "mount_mwlq"},
    {400005, "猎火龙",   6,      "mount_lhl", {.nimble = true}},
    {400006, "夜鬼兽",   4,      "mount_ygs", {.cheap_stages = true}},
    {400007, "盛瑞麒麟", 5,      "mount_srql"},
    {400008, "仙侣齐驾", 6,      "mount_xlqj", {.riders = 2, .fragment_count_in_green = true}},
    {400009, "红晶角兽", 6,      "mount_hjjs", {.nimble = true}},
    {400010, "咕咕鸡",   5,      "mount_ggj"},
    {400011, "冰角麋鹿", 6,      "mount_milu", {.fragment_count_in_green = true}},
    {400012, "焰滋獵",   6,      "mount_lycs"},
    {400013, "地狱战车", 6,      "mount_mtzc", {.fragment_count_in_green = true}},
    {400014, "九丘青狐", 4,      "mount_jwyh"},
    {400015, "夜明骏骑", 5,      "mount_zyysz"},
    {400016, "沙漠之舟", 5,      "mount_luotuo"},
    {400017, "奔腾神",   5,      "mount_cnm"},
    {400018, "晶辉龙",   6,      "mount_jhl"},
    {400019, "狮鬃剑齿", 5,      "mount_szjc"},
    {400020, "地狱先驱", 6,      "mount_dyxq"},
    {400021, "大黑",     5,      "mount_dahei"},
    {400022, "桃毛象神", 6,      "mount_bymm", {.riders = 2}},
    {400023, "玄武灵将", 7,      "mount_xuanwu"},
    {400024, "沐金艳骑", 5,      "mount_jssy"},
    {400025, "扭曲惨爪", 5,      "mount_nqcz"},
    {400026, "狱魔战熊", 6,      "mount_ymzx"},
    {400027, "脉冲迅翼", 7,      "mount_mcxy", {.riders = 2, .later_milestone_words = true}},
    {400029, "重蹄角羚", 5,      "mount_daly"},
    {400030, "机械咕咕", 6,      "mount_jxgg"},
    {400032, "愿望雪橇", 6,      "mount_ywxq", {.riders = 2, .later_milestone_words = true}},
    {400033, "恶龙麟",   6,      "mount_elonglin", {.later_milestone_words = true}},
    {400034, "鲁道夫",   5,      "mount_hbz", {.later_milestone_words = true}},
    {400035, "发条怪鸟", 5,      "mount_ftgn", {.later_milestone_words = true}},
    {400036, "白鳞异龙", 6,      "mount_blyl", {.later_milestone_words = true}},
    {400037, "霜狼龙",   5,      "mount_sll", {.later_milestone_words = true}},
    {400038, "梦想号",   5,      "mount_qiqiu", {.later_milestone_words = true}},
    {400039, "福瑞雄狮", 7,      "mount_wushi", {.later_milestone_words = true}},
    {400040, "红鬃疣猪", 6,      "mount_hzyz", {.later_milestone_words = true}},
    {400041, "鬼灵凤凰", 6,      "mount_glfh", {.later_milestone_words = true}},
    {400042, "融尸魔犬", 6,      "mount_rsmq", {.riders = 2, .later_milestone_words = true}},
    {400043, "聚变弹头", 5,      "mount_hj", {.later_milestone_words = true}},
    {400044, "苍鳞虬龙", 7,      "mount_yl", {.later_milestone_words = true}},
    {400046, "透晶寒驹", 6,      "mount_tjhj", {.later_milestone_words = true}},
    {400047, "黄金古龙", 6,      "mount_hjgl", {.riders = 2, .later_milestone_words = true}},
    {400049, "赤鳞角龙", 6,      "mount_hlzq", {.later_milestone_words = true}},
    {400050, "凤凰",     7,      "mount_fh", {.later_milestone_words = true}},
    {400052, "冰原熊",   5,      "mount_bingyuanxiong", {.later_milestone_words = true}},
    {400054, "荒古符灵", 5,      "mount_hgfl", {.later_milestone_words = true}},
};

inline constexpr Mount war_mounts[] = {
    // id name        quality icon
    {101, "械灵",     5,      "ui_card_zq07"},
    {102, "鬼泣战车", 6,      "ui_card_zq04"},
    {103, "骨角魔狮", 5,      "ui_card_zq09", {.effects_of = 101}},
    {104, "幽夜兽",   6,      "ui_card_zq10"},
};
// clang-format on

// Of either kind. An id that is no mount is a programming error.
const Mount& mount_of(int id);
Literal mount_name(int id);

constexpr bool is_war_mount(const Mount& mount) {
    return mount.id < ordinary_mounts[0].id;
}

constexpr int fragment_item(const Mount& mount) {
    return is_war_mount(mount) ? 410000 + mount.id : mount.id;
}

// How many of its fragments activate the mount.
constexpr int activation_fragments(const Mount& mount) {
    if (is_war_mount(mount) || mount.quality >= 6) return 100;
    return mount.quality == 5 ? 80 : 50;
}

}  // namespace sablecrest
