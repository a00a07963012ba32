// The talent trees (zj, zhuanjing: specialisation) of the transformations.
// Provisional: every talent's `icon` apart from its prefix; most are pictures of the mount codex.
#include <span>

#include "code/config/transform/bianshen/families.h"
#include "code/config/transform/bianshen/talent_texts.h"

namespace sablecrest {
namespace {

using namespace talent_texts;

// The skill tags that a talent changes: a run of ids, and at most one apart from it.
struct Tags {
    int first;
    // Defaults to `first`, so {1301} is a run of one id. The end is inclusive: {2101, 2111} stands
    // for eleven ids.
    int last = first;
    // Empty by default, and tag_list then adds nothing. It serves a talent whose ids don't all lie
    // side by side, such as the first of black_wing.
    ValueView apart = {};
};

// One node of a tree. Its position in the array, counted from 1, is its identity: Place::after
// refers to it, and so do the active talents of a player's TalentState. Reordering or inserting
// entries therefore changes what existing positions mean.
struct Talent {
    Literal name;
    Literal icon;
    Literal text;
    // Fills the placeholders of `text` in order, so number, order and unit must suit the template.
    // An entry may be text, as "50%" is where the template has no percent sign.
    Cells values;
    Tags tags;
};

// A place in a tree: its cost in points and the talent that it hangs from.
struct Place {
    int cost;
    // The position, counted from 1, of the talent that must be active first, or `root` if there is
    // none. A place can name only one such talent.
    int after;
};
// Positions start at 1, so 0 can't be mistaken for a talent.
constexpr int root = 0;

// The layout of a tree without its contents, so that trees with different talents can share it.
// Place k belongs to talent k of whichever tree uses the shape.
struct Shape {
    // Put directly before a talent's icon: "pet_tj_" and "honglian" give "pet_tj_honglian".
    Literal icon_prefix;
    // The list refers to its array without owning it. That holds here because the shapes are
    // constants at namespace scope, whose arrays last as long as the program.
    std::initializer_list<Place> places;
};

// Ties talents to a shape and sets the prices. Both are only referred to, so they have to be
// constants that outlive the tree. Nothing compares their lengths: a shape needs a place for each
// talent, since talent_record reads the two arrays at the same index.
struct Tree {
    std::span<const Talent> talents;
    const Shape& shape;
    // The most points that may be allocated at once, whatever the player has free. The standard
    // shape costs 1500 in total against a cap of 1200, so a choice is forced: one whole branch
    // (750) and the other without its 300-point talent (450) use the cap up exactly.
    int point_cap;
    int reset_cost;
    int point_item;
    // Pieces of `point_item` for a single point. Filling a standard tree at 2 pieces a point takes
    // 2400 of them; the black wing's 2500 points at 4 take 10000.
    int items_per_point;
};

// clang-format off
constexpr Shape standard_shape{"pet_tj_",
    {{100, root}, {175, 1}, {175, 1}, {300, 3}, {100, root}, {175, 5}, {300, 6}, {175, 5}}};
// Differs from the standard shape in place 4 alone, which hangs from 1 instead of 3 and costs 175
// instead of 300. The whole tree then costs 1375, still above its cap of 1200.
constexpr Shape azure_dragon_shape{"pet_tj_",
    {{100, root}, {175, 1}, {175, 1}, {175, 1}, {100, root}, {175, 5}, {300, 6}, {175, 5}}};
// The first eight places are linked as in the standard shape, with 350 for 300 in places 4 and 7.
// Two more follow at 450: 9 hangs from 2, and 10 from 8. The total is 2500, equal to the cap in
// `trees`, so every talent can be active together.
constexpr Shape black_wing_shape{"tianfu_hyjw_",
    {{100, root}, {175, 1}, {175, 1}, {350, 3}, {100, root}, {175, 5}, {350, 6}, {175, 5}, {450, 2}, {450, 8}}};

// Shows the order that the standard shape expects. Talents with the same effect are a weaker step
// and a stronger one that hangs from it: 1 and 2, 3 and 4, then 6 and 7 inside 5 and 8. Sorting 5
// to 8 by name would break these pairs, because place 8 hangs from 5 and place 7 from 6.
constexpr Talent fire_spider[] = {
    // name        icon           text                values   tags
    {"火石雨",     "honglian",    own_range,          {20},    {1301}},
    {"火石雨",     "chuangdahuo", own_range,          {50},    {1401}},
    {"火山喷发",   "fenghua",     own_interval,       {0.15},  {1101}},
    {"火山喷发",   "huofeng",     own_interval,       {0.4},   {1201}},
    {"漫山火海",   "fengwu",      common_blink,       {25},    {1701}},
    {"灼烧",       "nanfen",      own_life_drain,     {6},     {1501}},
    {"灼烧",       "duzui",       own_life_drain,     {8},     {1601}},
    {"漫山火海",   "zhangshe",    common_blink,       {70},    {1801}},
};
// Tags don't follow the positions: the fifth talent has 2701 and the sixth 2501. They can't be
// worked out from the place and have to be written out for each talent.
constexpr Talent goat_mage[] = {
    {"枯木龙吟",   "falaoyi",     own_chant,          {0.8},   {2101, 2111}},
    {"枯木龙吟",   "shenmi",      own_chant,          {2},     {2201, 2211}},
    {"魔法深渊",   "minghai",     own_range,          {20},    {2301, 2305}},
    {"魔法深渊",   "tiandi",      own_range,          {50},    {2401, 2405}},
    {"落石",       "zhuiluo",     common_range,       {20},    {2701}},
    {"落石",       "zhenmie",     common_damage,      {15},    {2501}},
    {"灭世",       "xingchen",    common_damage,      {40},    {2601}},
    {"灭世",       "shijian",     common_range,       {50},    {2801}},
};
constexpr Talent iron_golem[] = {
    {"金刚拳",     "jixie",       own_range,          {20},    {3101, 3116}},
    {"金刚拳",     "jijia",       own_range,          {50},    {3201, 3216}},
    {"裂天拳",     "zhongji",     own_against_mage,   {40},    {3301, 3307}},
    {"裂天拳",     "shipo",       own_against_mage,   {100},   {3401, 3407}},
    {"金刚护体",   "shouhu",      common_guard,       {5},     {3501}},
    {"灵之护盾",   "hexin",       common_guard_cap,   {70},    {3701}},
    {"灵之护盾",   "hudan",       common_guard_cap,   {90},    {3801}},
    {"金刚护体",   "jiangshan",   common_guard,       {9},     {3601}},
};
constexpr Talent dream_eater[] = {
    {"鬼之怨",     "guiling",     own_wind_up,        {0.3},   {4101}},
    {"鬼之怨",     "yinghun",     own_wind_up,        {0.8},   {4201}},
    {"鬼之声",     "kongbu",      own_range,          {20},    {4301, 4302}},
    {"鬼之声",     "erming",      own_range,          {50},    {4401, 4402}},
    {"鬼之灵",     "haigu",       common_heal_range,  {20},    {4501}},
    {"鬼之魂",     "heian",       common_heal,        {40},    {4701}},
    {"鬼之魂",     "riye",        common_heal,        {60},    {4801}},
    {"鬼之灵",     "shuangsheng", common_heal_range,  {50},    {4601}},
};
constexpr Talent snow_child[] = {
    {"冰晶魔镜",   "binggu",      own_area,           {20},    {8301, 8303}},
    {"冰晶魔镜",   "jingshi",     own_area,           {50},    {8304, 8306}},
    {"冰晶之牙",   "xuejing",     own_wind_up,        {0.3},   {8401}},
    {"冰晶之牙",   "xuerong",     own_wind_up,        {0.8},   {8402}},
    {"冰火围城",   "binghuo",     common_area,        {20},    {8601, 8602}},
    {"冰封荒野",   "shuihuo",     common_lasts,       {3},     {8501}},
    {"冰封荒野",   "bingfeng",    common_lasts,       {4},     {8502}},
    {"冰火围城",   "shengdan",    common_area,        {50},    {8603, 8604}},
};
// The two steps of a pair have different names here, so the pairs show only in the texts: 1 and 2
// execute, 3 and 4 silence, 5 and 8 root, 6 and 7 widen the area.
constexpr Talent collector_6[] = {
    {"狂袭连锁",   "lengxue",     own_execute,        {15},    {8801}},
    {"终极狂袭",   "baiji",       own_execute,        {20},    {8802}},
    {"别说话",     "xizhi",       own_silence,        {1},     {8811}},
    {"沉默打击",   "yibian",      own_silence,        {2},     {8812}},
    {"肾上腺素",   "paode",       common_root,        {1},     {8831, 8832}},
    {"止痛",       "kuangye",     common_area,        {20},    {8821, 8822}},
    {"能量",       "qiaoben",     common_area,        {30},    {8835, 8836}},
    {"泉涌爆发",   "zonghe2",     common_root,        {2},     {8833, 8834}},
};
constexpr Talent collector_7[] = {
    {"宽刃",       "gongji1",     own_range,          {20},    {9001, 9004}},
    {"巨刃",       "gongji2",     own_range,          {50},    {9005, 9008}},
    {"火焰",       "mangyan",     own_burn_time,      {1},     {9009}},
    {"烈焰",       "nanyi",       own_burn_time,      {2},     {9010}},
    {"推进",       "mulang",      common_slow_time,   {1},     {9015, 9016}},
    {"大盾",       "cubao",       common_fan_damage,  {20},    {9013}},
    {"塔盾",       "huangzhi",    common_fan_damage,  {50},    {9014}},
    {"强力推进",   "gonghui",     common_slow_time,   {2},     {9017, 9018}},
};
constexpr Talent lava_fiend[] = {
    {"熔岩爆发",   "rongyan",     own_life_cost,      {30},    {8701}},
    {"岩浆泥石流", "yuangu",      own_life_cost,      {60},    {8702}},
    {"石之炎",     "zhongtu",     own_life_loss,      {2},     {8711}},
    {"石之熔",     "juedi",       own_life_loss,      {3},     {8712}},
    {"石之力",     "yiduo",       common_life_cost,   {30},    {8721}},
    {"魔魂",       "yishou",      common_slow_time,   {1},     {8731}},
    {"魔焰",       "moshen",      common_slow_time,   {2},     {8732}},
    {"岩之力",     "mowang1",     common_life_cost,   {60},    {8722}},
};
// Used by three rows of `trees`, so a change here reaches transformations 9, 10 and 11 together.
constexpr Talent seraph[] = {
    {"正义之怒",   "shensheng",   own_area,           {20},    {6101, 6103}},
    {"正义之怒",   "guangying",   own_area,           {50},    {6201, 6203}},
    {"神圣庇护",   "tianxin",     own_burn_damage,    {40},    {6301}},
    {"神圣庇护",   "zhenai",      own_burn_damage,    {100},   {6401}},
    {"清算",       "jinghua",     own_wind_up,        {0.4},   {6501, 6503}},
    {"神圣祝福",   "chenfu",      own_heal,           {60},    {6701}},
    {"神圣祝福",   "zuihou",      own_heal,           {80},    {6801}},
    {"清算",       "pasile",      own_wind_up,        {1},     {6601, 6603}},
};
// The second branch isn't reserved for the common skill: talents 6 and 7 change the slow of the
// exclusive one.
constexpr Talent collector_12[] = {
    {"突进",       "tujin",       own_dash,           {20},    {16101, 16102}},
    {"突进",       "baiji",       own_dash,           {50},    {16201, 16202}},
    {"闪袭",       "shanxi",      own_landing,        {20},    {16301, 16302}},
    {"闪袭",       "lengxue",     own_landing,        {50},    {16401, 16402}},
    {"恍惚",       "huanghu",     common_reach,       {20},    {16701}},
    {"诱导",       "riye",        own_slow,           {20},    {16501}},
    {"诱导",       "youdao",      own_slow,           {40},    {16601}},
    {"恍惚",       "xizhi",       common_reach,       {50},    {16801}},
};
// Talents 5 to 8 give totals, not additions: the common skill lasts 15 and then 20 seconds, and
// the attack gained for each kill goes to 15 and then 20 percent.
constexpr Talent blood_dragon[] = {
    {"血煞之力",   "xueluo",      own_area,           {20},    {7101, 7102}},
    {"血煞之力",   "xuelong",     own_area,           {50},    {7201, 7202}},
    {"血气暴走",   "cubao",       own_wind_up,        {0.4},   {7301, 7303}},
    {"血气暴走",   "kuangye",     own_wind_up,        {1},     {7401, 7403}},
    {"血魂觉醒",   "yinghun",     common_lasts,       {15},    {7801, 7802}},
    {"血之狂暴",   "zhangshe",    common_kill_bonus,  {15},    {7501}},
    {"血之狂暴",   "yishou",      common_kill_bonus,  {20},    {7601}},
    {"血魂觉醒",   "duzui",       common_lasts,       {20},    {7701, 7702}},
};
constexpr Talent abyss_lord[] = {
    {"震天裂地",   "shipo",       own_range,          {20},    {5101, 5106}},
    {"震天裂地",   "tiandi",      own_range,          {50},    {5201, 5206}},
    {"魔吼",       "kongbu",      knock_down_cap,     {2},     {5501}},
    {"魔吼",       "heian",       knock_down_cap,     {3},     {5601}},
    {"魔鬼之翼",   "zhuiluo",     own_wind_up,        {0.4},   {5301, 5303}},
    {"魔王之力",   "minghai",     common_attack_buff, {20, 6}, {5701}},
    {"魔王之力",   "moshen",      common_attack_buff, {50, 6}, {5801}},
    {"魔鬼之翼",   "mowang1",     own_wind_up,        {1},     {5401, 5402}},
};
// Talents 3 and 4 share a name but not an effect: one widens the area, the other shortens the
// wind-up. Neither is a step of the other, so both hang from 1, which is why this tree has its own
// shape. The tags also occur in abyss_lord and, for these two talents, in snow_child; whoever
// renumbers them there must look here too.
constexpr Talent azure_dragon[] = {
    {"四海腾波",   "jiaolong",    own_range,          {20},    {5101, 5106}},
    {"四海腾波",   "minghai",     own_range,          {50},    {5201, 5206}},
    {"龙啸",       "jingshi",     own_area,           {50},    {8304, 8306}},
    {"龙啸",       "xuejing",     own_wind_up,        {0.3},   {8401}},
    {"飞龙在天",   "rulong",      own_wind_up,        {0.4},   {5301, 5303}},
    {"龙神之力",   "qunlong",     common_attack_buff, {20, 6}, {5701}},
    {"龙神之力",   "shuanglong",  common_attack_buff, {50, 6}, {5801}},
    {"亢龙有悔",   "yuangu",      own_wind_up,        {1},     {5401, 5402}},
};
constexpr Talent frost_dragon[] = {
    {"寒冰吐息",   "binggu",      own_range,          {20},    {17101, 17102}},
    {"寒冰吐息",   "xuerong",     own_range,          {50},    {17201, 17202}},
    {"冰天雪地",   "bingfeng",    own_freeze,         {25},    {17301}},
    {"冰天雪地",   "xuejing",     own_freeze,         {50},    {17401}},
    {"寒风凛冽",   "shuihuo",     common_duration,    {2},     {17701}},
    {"冰龙之怒",   "binghuo",     common_range,       {20},    {17501, 17502}},
    {"冰龙之怒",   "xuelong",     common_range,       {50},    {17601, 17602}},
    {"寒风凛冽",   "shuanglong",  common_duration,    {4},     {17801}},
};
// Tags 9011 and 9012 lie in the gap that collector_7 leaves between 9010 and 9013. Check both
// arrays before taking a new id in this range.
constexpr Talent flame_demon[] = {
    {"野火燎原",   "chuangdahuo", own_range,          {20},    {9011, 9012}},
    {"野火燎原",   "fenghua",     own_range,          {50},    {9021, 9022}},
    {"心灵捕手",   "shenmi",      own_confusion,      {25},    {9031}},
    {"心灵捕手",   "kongbu",      own_confusion,      {50},    {9041}},
    {"火焰护甲",   "honglian",    common_defence,     {10},    {9071}},
    {"炎魔之力",   "shouhu",      common_fan_area,    {20},    {9051, 9052}},
    {"炎魔之力",   "moshen",      common_fan_area,    {50},    {9061, 9062}},
    {"火焰护甲",   "mowang1",     common_defence,     {20},    {9081}},
};
constexpr Talent fire_lion[] = {
    {"火焰蔓延",   "chuangdahuo", own_area,           {20},    {8911, 8916}},
    {"火焰蔓延",   "fenghua",     own_area,           {30},    {8921, 8926}},
    {"烈火灼心",   "honglian",    own_mana_drain,     {10},    {8931}},
    {"业火黑洞",   "heian",       own_mana_drain,     {20},    {8941}},
    {"火之恐吓",   "kongbu",      common_wrath_drain, {20},    {8971}},
    {"山火爆发",   "kuangye",     common_targets,     {2},     {8951}},
    {"山火爆发",   "cubao",       common_targets,     {3},     {8961}},
    {"火之恐吓",   "yishou",      common_wrath_drain, {30},    {8981}},
};
// The tags cross a thousand, from 7901 to 8204. They fit between the highest of blood_dragon,
// 7802, and the lowest of snow_child, 8301.
constexpr Talent prison_king[] = {
    {"冤魂哀号",   "guiling",     own_area,           {20},    {7901, 7902}},
    {"冤魂哀号",   "yinghun",     own_area,           {50},    {7903, 7904}},
    {"恶之梦魇",   "kongbu",      own_slow_silence,   {1},     {8001, 8002}},
    {"恶之梦魇",   "heian",       own_slow_silence,   {2},     {8011, 8012}},
    {"集魂之力",   "minghai",     common_area,        {20},    {8201, 8202}},
    {"招魂之力",   "shenmi",      common_targets,     {2},     {8101}},
    {"招魂之力",   "moshen",      common_targets,     {3},     {8102}},
    {"集魂之力",   "mowang1",     common_area,        {50},    {8203, 8204}},
};
// Ten separate effects instead of pairs of steps, so a link here means only that one talent opens
// the next. The icons are bare numbers equal to the position, and the shape's prefix completes
// them: "tianfu_hyjw_1".
constexpr Talent black_wing[] = {
    {"黑翼震荡",   "1",           own_duration,       {2},     {19001, 19003, 19028}},
    {"远古惩戒",   "2",           own_last_hit,       {"50%"}, {19004, 19005}},
    {"古神之力",   "3",           faction_burst,      {35},    {19022}},
    {"神灵盛宴",   "4",           own_reap,           {15},    {19026, 19027}},
    {"战争哭嚎",   "5",           common_duration,    {2},     {19015, 19017}},
    {"君王结界",   "6",           own_shield,         {5},     {19011, 19012}},
    {"结界吞噬",   "7",           own_shield_end,     {"50%"}, {19013, 19014}},
    {"古神闪影",   "8",           common_haste,       {25},    {19018, 19020}},
    {"极寒凋零",   "9",           own_frost,          {3},     {19023, 19025}},
    {"古神领域",   "10",          common_immunity,    {},      {19021}},
};

// Row n belongs to transformation n, because talent_tree reads entry id - 1. The numbers in the
// margin are only a help to the reader: two rows swapped would still compile. A row too few would
// not, since the reference in Tree can't be left without a shape.
constexpr Tree trees[transformation_count] = {
    //        talents       shape               cap   reset item    count
    /*  1 */ {fire_spider,  standard_shape,     1200, 200,  302500, 2},
    /*  2 */ {goat_mage,    standard_shape,     1200, 200,  302500, 2},
    /*  3 */ {iron_golem,   standard_shape,     1200, 200,  302500, 2},
    /*  4 */ {dream_eater,  standard_shape,     1200, 250,  302500, 3},
    /*  5 */ {snow_child,   standard_shape,     1200, 150,  302500, 2},
    /*  6 */ {collector_6,  standard_shape,     1200, 200,  306500, 2},
    /*  7 */ {collector_7,  standard_shape,     1200, 200,  306500, 2},
    /*  8 */ {lava_fiend,   standard_shape,     1200, 200,  302500, 2},
    /*  9 */ {seraph,       standard_shape,     1200, 250,  302500, 3},
    /* 10 */ {seraph,       standard_shape,     1200, 250,  302500, 3},
    /* 11 */ {seraph,       standard_shape,     1200, 250,  302500, 3},
    /* 12 */ {collector_12, standard_shape,     1200, 200,  306500, 2},
    /* 13 */ {blood_dragon, standard_shape,     1200, 200,  302500, 2},
    /* 14 */ {abyss_lord,   standard_shape,     1200, 300,  302600, 3},
    /* 15 */ {azure_dragon, azure_dragon_shape, 1200, 300,  302600, 3},
    /* 16 */ {frost_dragon, standard_shape,     1200, 300,  302600, 3},
    /* 17 */ {flame_demon,  standard_shape,     1200, 300,  302600, 3},
    /* 18 */ {fire_lion,    standard_shape,     1200, 200,  302500, 3},
    /* 19 */ {prison_king,  standard_shape,     1200, 300,  302600, 3},
    /* 20 */ {black_wing,   black_wing_shape,   2500, 200,  302600, 4},
};
// clang-format on

Value tag_list(const Tags& tags) {
    // Counts from 1, hence the - 1: for {1301} the run has one step and gives 1301; for {2101,
    // 2111} it has 11 steps, and the last gives 2101 + 11 - 1 = 2111.
    Value ids = ladder(1, tags.last - tags.first + 1, [&](int n) { return tags.first + n - 1; });
    // Comes after the run, so {19001, 19003, 19028} becomes 19001, 19002, 19003, 19028.
    if (tags.apart) ids.push(tags.apart);
    return ids;
}

// Joins talent and place into the record that the rules in cfg_bianshen.cpp read: `needp` is the
// price and `lasti` the list of talents needed first. The index counts from 1 and must lie within
// both arrays, as neither access is checked.
Value talent_record(const Tree& tree, int index) {
    const Talent& talent = tree.talents[index - 1];
    // An initializer_list has no index operator, so the element is reached through a pointer to
    // its data.
    const Place& place = std::data(tree.shape.places)[index - 1];
    // The description goes through `__` as a template and gets its values afterwards, so one text
    // serves both steps of a pair. `lasti` is a list even though a place names one talent at most;
    // can_activate_talent goes through all its entries.
    return record({{"icon", concat(tree.shape.icon_prefix, talent.icon)},
                   {"needp", place.cost},
                   {"name", __(talent.name)},
                   {"lasti", when(place.after != root, list({place.after}))},
                   {"desc", format_all(__(talent.text), talent.values)},
                   {"skilltagchange", tag_list(talent.tags)}});
}

}  // namespace

// Builds the tree that is published as `zj` of a transformation. The id has to be from 1 to
// transformation_count; it is used as an index without a check.
Value talent_tree(int id) {
    const Tree& tree = trees[id - 1];
    // The talents, not the places, decide how many entries the tree gets.
    const int size = static_cast<int>(tree.talents.size());
    // `item` is a rate of exchange: `itemnum` pieces give `dianshu` points, here always 1.
    // talent_points_for reads both back. The keys of `tfs` are the positions from 1 on.
    return record({{"maxp", tree.point_cap},
                   {"resetcost", tree.reset_cost},
                   {"item", record({{"dianshu", 1}, {"itemid", tree.point_item}, {"itemnum", tree.items_per_point}})},
                   {"tfs", ladder(1, size, [&](int index) { return talent_record(tree, index); })}});
}

}  // namespace sablecrest
