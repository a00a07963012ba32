// Provisional: in `cfg_nuyi_bx`, the `name` of 40460 and 40540 to 40790 (but 40620 and 40780), those icons (and
// 40510's, not 40620's), the `smallName` of 40330 and 40420 to 40790 (but 40620), and `model` but for 10100, 10300,
// 30200, 30300, 30700, 40100 to 40310, 40400, 40620 and 40800.
#include "code/config/wing/wing_names.h"

#include <algorithm>

#include "code/core/format.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr WingInfo wings[] = {
    // id   name        short   icon  grade  order  model  scale, star rating
    {10100, "曙光之翼", "曙光", "a1",    1,     1,     1,  1},
    {10200, "战歌之翼", "战歌", "a2",    2,     2,     2,  1},
    {10300, "神刃之翼", "神刃", "b7",    2,     3,    16,  1},
    {10400, "杰克之翼", "杰克", "a3",    7,    54,    11,  1},
    {20100, "猎杀之翼", "猎杀", "b1",    3,     4,     3,  1},
    {20200, "审判之翼", "审判", "b2",    4,     5,     4,  1},
    {20300, "龙骨之翼", "龙骨", "b3",    5,     6,     5,  1},
    {20400, "信使之翼", "信使", "b6",    5,     7,    17,  1},
    {30100, "巫妖之翼", "巫妖", "c1",    6,     8,     6,  1},
    {30200, "王者之翼", "王者", "c2",    7,    50,     7,  1},
    {30300, "熔魔之翼", "熔魔", "c3",    7,    51,    15,  1},
    {30400, "魔光之翼", "魔光", "b9",    7,    52,    23,  1},
    {30500, "凌羽之翼", "凌羽", "b13",   7,    53,    24,  1},
    {30600, "心跳之翼", "心跳", "d12",   7,    55,    25,  1},
    {30700, "金蛋之翼", "金蛋", "a5",    7,    97,    39,  1},
    {40100, "恶魔之翼", "恶魔", "d1",    8,   100,     8,  1},
    {40200, "天使之翼", "天使", "d2",    9,   110,     9,  1},
    {40210, "银星之翼", "银星", "b4",    9,   111,    13,  0.8, 2},
    {40220, "冰凰之翼", "冰凰", "b5",    9,   112,    14,  1},
    {40230, "冰蝠之翼", "冰蝠", "d5",    9,   116,    19,  0.7},
    {40240, "地狱之翼", "地狱", "d4",   10,   210,    18,  0.8},
    {40250, "雄鹰之翼", "雄鹰", "d8",    7,    57,    22,  0.8},
    {40300, "天神之翼", "天神", "d3",   10,   212,    10,  0.6},
    {40310, "战神之翼", "战神", "d7",    9,   118,    21,  0.6},
    {40330, "晶珑之翼", "晶珑", "b8",   10,   214,    26,  0.6},
    {40340, "天马之翼", "天马", "b10",   9,   115,    27,  1},
    {40350, "真言之翼", "真言", "b11",  10,   215,    28,  0.6},
    {40360, "火蝠之翼", "火蝠", "b12",   9,   114,    29,  0.8},
    {40370, "魔噬之翼", "魔噬", "d9",   10,   211,    30,  0.8},
    {40380, "魅羽之翼", "魅羽", "d10",   9,   113,    31,  1},
    {40390, "福恩之翼", "福恩", "d11",   7,    56,    32,  1},
    {40400, "纷争之翼", "纷争", "d6",   11,   300,    20,  0.6},
    {40410, "海王之翼", "海王", "d13",  10,   213,    33,  0.6},
    {40420, "尸鬼之翼", "尸鬼", "d14",   9,   119,    34,  0.8},
    {40430, "护佑之翼", "护佑", "d15",  10,   216,    35,  0.6},
    {40440, "光速之翼", "光速", "a4",    9,   117,    36,  1},
    {40460, "永恒圣翼", "圣翼", "c4",   12,   400,    40,  0.6},
    {40470, "紫晶之翼", "紫晶", "d16",  10,   217,    42,  0.6},
    {40480, "良缘之翼", "良缘", "b15",   7,    59,    43,  1},
    {40490, "重铸之翼", "重铸", "b16",   7,    58,    44,  1},
    {40500, "锦鸿之翼", "锦鸿", "c6",    9,   120,    45,  0.8},
    {40510, "守护之翼", "守护", "c5",   10,   218,    46,  0.6},
    {40520, "烈神之翼", "烈神", "d17",  12,   401,    47,  0.6},
    {40530, "罪骨之翼", "罪骨", "b18",   9,   121,    48,  1},
    {40540, "星辰之翼", "星辰", "d18",  10,   219,    50,  0.6},
    {40550, "翡翠之翼", "翡翠", "b14",   9,   122,    51,  0.8},
    {40560, "幻蝶之翼", "幻蝶", "c7",    9,   123,    52,  1},
    {40570, "流沙之翼", "流沙", "c8",    9,   124,    53,  0.8},
    {40580, "雷鸣之翼", "雷鸣", "d19",  10,   220,    54,  0.6},
    {40590, "碧波之翼", "碧波", "c9",    9,   125,    55,  0.8},
    {40600, "炽阳之翼", "炽阳", "d20",  10,   230,    56,  0.6},
    {40610, "寒月之翼", "寒月", "c10",   9,   126,    57,  0.8},
    {40620, "魔法之翼", "魔法", "c11",  12,   402,    61,  1},
    {40630, "落樱之翼", "落樱", "c12",   9,   127,    58,  0.8},
    {40640, "创世神翼", "创世", "d21",  12,   403,    59,  0.6},
    {40650, "幽冥之翼", "幽冥", "d22",  10,   231,    60,  0.6},
    {40660, "疾风之翼", "疾风", "c13",   9,   128,    62,  0.8},
    {40670, "机甲之翼", "机甲", "d24",  10,   232,    63,  0.6},
    {40680, "龙皇圣翼", "龙皇", "d25",  12,   404,    64,  0.6},
    {40690, "琉璃之翼", "琉璃", "c14",   9,   129,    65,  0.8},
    {40700, "极光之翼", "极光", "d26",  10,   233,    66,  0.6},
    {40710, "丹枫之翼", "丹枫", "c15",   9,   130,    67,  0.8},
    {40720, "混沌魔翼", "魔翼", "d27",  12,   405,    68,  0.6},
    {40730, "虚空之翼", "虚空", "d28",  10,   234,    69,  0.6},
    {40740, "青鸾之翼", "青鸾", "c16",   9,   131,    70,  0.8},
    {40750, "血月之翼", "血月", "d30",  10,   235,    71,  0.6},
    {40760, "云梦之翼", "云梦", "a7",    9,   131,    72,  0.8},
    {40770, "破晓之翼", "破晓", "d31",  10,   236,    74,  0.6},
    {40780, "轮回神翼", "轮回", "a9",   12,   406,    75,  0.6},
    {40790, "玄铁之翼", "玄铁", "a8",   10,   236,    76,  0.6},
    {40800, "苍穹黑翼", "苍穹", "a10",  12,   406,    77,  0.6},
};

// grade                            1   2   3   4   5   6   7   8   9  10  11  12
constexpr int partreq_by_grade[] = {10, 20, 30, 30, 50, 50, 60, 60, 80, 80, 80, 80};
// clang-format on
static_assert(std::ranges::is_sorted(wings, {}, &WingInfo::id));

// The rows of flying_wings stand in the order of flying_wing_ids, and flying_wing() finds a row by
// position alone. A new flying wing therefore needs its id and its row at the same place in both
// lists.
struct FlyingWing {
    Literal name;
    Literal small_name;
    Literal role;
    // Nine places hold the 3 + 3 + 2 + 1 skills of tiers 1 to 4, and awakening_skills cuts them
    // apart at fixed positions. A skill moved across a tier's edge changes tier without any error.
    Literal skills[2][9];  // by group, the tiers one after the other
};

// clang-format off
constexpr FlyingWing flying_wings[] = {
    // name      short   role          tier 1                    tier 2                    tier 3            tier 4
    {"雷霆飞翼", "雷霆", "（综合）", {{"静止", "巨浪", "双龙",   "恒久", "灵神", "回转",   "蔓延", "阎咒",   "翻转"},
                                      {"博浪", "惊雷", "神轴",   "飞星", "鬼录", "轻舞",   "幽录", "教士",   "灭世"}}},
    {"神凰飞翼", "神凰", "（攻击）", {{"狂飓", "乱雨", "万剑",   "嗜杀", "死握", "狱火",   "恶龙", "龙心",   "冥魂"},
                                      {"影游", "牧师", "圣者",   "天回", "闪光", "天使",   "血云", "照影",   "幻境"}}},
    {"蓝雪飞翼", "蓝雪", "（防御）", {{"死士", "凝神", "转换",   "惊诧", "春风", "默守",   "真身", "圣母",   "源泉"},
                                      {"血雾", "教堂", "残质",   "秘图", "昇阳", "圣光",   "堡垒", "峡谷",   "牢笼"}}},
};
// clang-format on

const FlyingWing& flying_wing(int id) {
    // flying_wing_idx counts from 1 and the array from 0, hence the subtraction. An unknown id
    // fails inside flying_wing_idx, before anything is indexed.
    return flying_wings[flying_wing_idx(id) - 1];
}

}  // namespace

std::span<const WingInfo> all_wings() {
    return wings;
}

// A binary search, which works only on rows sorted by id; the static_assert above stops the build
// when a row is out of place. It checks the order and not uniqueness: of two rows with one id, the
// first would be found.
const WingInfo& wing_info(int id) {
    const WingInfo* found = std::ranges::lower_bound(wings, id, {}, &WingInfo::id);
    // lower_bound gives the first row whose id is not below the one asked for, so a gap has to be
    // caught by comparing: 40320 lands on 40330. An id above 40800 lands on the end, which is
    // tested first because it must not be read.
    if (found == std::end(wings) || found->id != id) fail_with("no wing {#1}", {id});
    return *found;
}

Literal wing_name(int id) {
    return wing_info(id).name;
}

Literal wing_small_name(int id) {
    return wing_info(id).small_name;
}

// One icon code serves both sizes and the prefix alone tells them apart: for 40210, code b4 gives
// "nuyia_b4" here and "nuyi_b4" from wing_small_icon.
std::string wing_icon(int id) {
    return concat("nuyia_", wing_info(id).icon_code);
}

std::string wing_small_icon(int id) {
    return concat("nuyi_", wing_info(id).icon_code);
}

// Grades count from 1 and partreq_by_grade from 0: 40200 has grade 9, which reads entry 8 and
// gives 80. A grade above 12 needs a further entry in that list first.
int wing_partreq(int id) {
    return partreq_by_grade[wing_info(id).grade - 1];
}

// The result is the place in flying_wing_ids counted from 1: 91002 stands at offset 1 and gives 2.
// The search is linear, so the ids need not be sorted, yet reordering them changes the results and
// with them the rows that flying_wing picks.
int flying_wing_idx(int id) {
    const int* found = std::ranges::find(flying_wing_ids, id);
    if (found == std::end(flying_wing_ids)) fail_with("no flying wing {#1}", {id});
    return static_cast<int>(found - flying_wing_ids) + 1;
}

Literal flying_wing_name(int id) {
    return flying_wing(id).name;
}

Literal flying_wing_small_name(int id) {
    return flying_wing(id).small_name;
}

Literal flying_wing_role(int id) {
    return flying_wing(id).role;
}

std::string flying_wing_icon(int id) {
    return concat("feiyi_", id);
}

// The span points into the constant table, so it outlives the call. An unknown flying wing fails
// in flying_wing_idx and a group or tier out of range in the check below, so no empty span is
// returned.
std::span<const Literal> awakening_skills(int flying_wing_id, int group, int tier) {
    require(group >= 1 && group <= 2 && tier >= 1 && tier <= 4, "no such awakening tier");
    // Five boundaries for four tiers: tier t runs from entry t - 1 up to, but not including, entry
    // t. Tier 3 takes places 6 and 7, which for 91001 in group 1 are "蔓延" and "阎咒"; tier 4 takes
    // place 8 alone, and the last entry closes it.
    constexpr int tier_starts[] = {0, 3, 6, 8, 9};
    const Literal* skills = flying_wing(flying_wing_id).skills[group - 1];
    return {skills + tier_starts[tier - 1], skills + tier_starts[tier]};
}

}  // namespace sablecrest
