// The codex: combinations of mounts, each with a bonus that grows with the stage of its least advanced mount.
#include "code/config/mount/horse/families.h"

namespace sablecrest {
namespace {

using Tiers = std::array<int, top_stage>;

// clang-format off
//                               tier 1     2      3      4      5      6      7       8       9      10
constexpr Tiers flat_small     = {  600, 1500,  3000,  5000,  7500, 11250, 15000,  20000,  30000,  40000};
// Twice `flat_small` at each tier, as `flat_large` is twice this one: tier 6 runs 11250, 22500,
// 45000. Keep ten values in each of these tables, since `std::array` fills missing ones with 0 and
// still compiles.
constexpr Tiers flat_medium    = { 1200, 3000,  6000, 10000, 15000, 22500, 30000,  40000,  60000,  80000};
constexpr Tiers flat_large     = { 2400, 6000, 12000, 20000, 30000, 45000, 60000,  80000, 120000, 160000};
// Above `flat_large` at every tier but not a multiple of it: 3600 against 2400 at tier 1, 210000
// against 160000 at tier 10.
constexpr Tiers flat_huge      = { 3600, 8000, 16000, 25000, 40000, 60000, 80000, 120000, 160000, 210000};
constexpr Tiers strike_hp      = { 1600, 3900,  7200, 13500, 18000, 27500, 30000,  50000,  72000, 100000};
// Starts below `flat_large`, 2000 against 2400, and overtakes it from tier 7 on, 64000 against
// 60000.
constexpr Tiers dominance_hp   = { 2000, 4200,  8400, 15000, 24000, 37500, 64000,  86000, 125000, 180000};
constexpr Tiers attack         = { 1000, 2500,  5000,  8000, 12000, 18000, 25000,  35000,  50000,  70000};
// Equal to `attack` at tier 1 and above it from tier 2 on, so a bonus that grants this and shows
// `attack` is exact at tier 1 and understated afterwards, by 10000 at tier 10.
constexpr Tiers greater_attack = { 1000, 3000,  6000,  9000, 13500, 20000, 27500,  37500,  60000,  80000};
// Percentages, named for their last tier.
constexpr Tiers to_12          = {    2,    3,     4,     5,     6,     7,     8,      9,     10,     12};
// The first three tiers match `to_12`; from tier 4 on the step is 2, so the tables part there with
// 6 against 5.
constexpr Tiers to_18          = {    2,    3,     4,     6,     8,    10,    12,     14,     16,     18};
constexpr Tiers to_20          = {    2,    4,     6,     8,    10,    12,    14,     16,     18,     20};
// Always 6 more than `to_20`: 8 against 2 at tier 1, 26 against 20 at tier 10.
constexpr Tiers to_26          = {    8,   10,    12,    14,    16,    18,    20,     22,     24,     26};
constexpr Tiers to_30          = {    3,    6,     9,    12,    15,    18,    21,     24,     27,     30};
// Steps of 2 up to tier 6, then steps of 4. It opens above `to_30`, 4 against 3, lags from tier 3
// to tier 9 and meets it again at 30.
constexpr Tiers late_to_30     = {    4,    6,     8,    10,    12,    14,    18,     22,     26,     30};
constexpr Tiers to_40          = {    4,    8,    12,    16,    20,    24,    28,     32,     36,     40};
// Steps of 2 up to tier 5, one of 4, then steps of 5. Against `to_40` it is ahead at tiers 1 and
// 2, level at tier 3, behind from tier 4 to tier 9 and level again at tier 10.
constexpr Tiers late_to_40     = {    8,   10,    12,    14,    16,    20,    25,     30,     35,     40};
// clang-format on

struct Gain {
    // Each key receives the full amount, not a share of it: `attacks` with `to_20` gives 20 to
    // both keys at tier 10.
    Cells keys;
    Tiers granted;
    // Null means that the codex shows what it grants. This points to a table instead of holding
    // one, so the table must last as long as the row, as the constants above do.
    const Tiers* shown = nullptr;  // where the codex shows less than it grants
};

constexpr Cells attacks = {"attbasicper", "attelementper"};
constexpr Cells defences = {"phydefper", "magdefper"};
// Used for two things: as the keys that the wards raise and, in `shown_key`, as the list of keys
// to fold into one. A key added here is granted and hidden behind the common key at once.
constexpr Cells resistances = {"flamedefper", "frozendefper", "thunderdefper"};

// Names the ladder of gains that a combination refers to. The enumeration is unscoped so that
// `int{...}` accepts it as a table key in `mount_codex`. The numbers stay inside that function, so
// the order here is free, but each name in use needs its row in `bonuses`, or its combinations
// have no tiers to find.
enum Bonus {
    lesser_guard,
    // Twice the health of `lesser_guard` at every tier; the percentages of both start at 2, and
    // these end at 18 and 20 against 12.
    guard,
    ward,
    // Reads the same as `ward` in the codex but grants more health: at tier 10 it shows 160000 and
    // gives 210000.
    greater_ward,
    element,
    assault,
    // Differs from `assault` only in the basic attack it grants, and the codex does not show the
    // difference.
    greater_assault,
    steady_assault,
    // The amounts of `greater_assault`, shown attack included, with `alldownp` in place of
    // `allupp`.
    armoured_assault,
    lesser_strike,
    strike,
    steady_strike,
    dominance,
    // `dominance` with `anticriticalage` in place of `allupp`; `alldownp` stays.
    steady_dominance,
};

struct BonusRow {
    // The tiers are filed under this id and not by position, so `bonuses` may stand in another
    // order than the enumeration.
    Bonus id;
    // A key may stand in one gain of a row only: `tier_record` sets values and does not add them
    // up, so a second gain on the same key would replace the first.
    std::initializer_list<Gain> gains;
};

// clang-format off
constexpr BonusRow bonuses[] = {
    {lesser_guard,     {{{"hp"}, flat_small}, {{"anticriticalage"}, to_12}, {defences, to_12}}},
    {guard,            {{{"hp"}, flat_medium}, {{"anticriticalage"}, to_18}, {defences, to_20}}},
    {ward,             {{{"hp"}, flat_large},
                        {{"attelementper"}, to_20}, {{"elementsdown"}, to_26}, {resistances, to_40}}},
    {greater_ward,     {{{"hp"}, flat_huge, &flat_large},
                        {{"attelementper"}, to_20}, {{"elementsdown"}, to_26}, {resistances, to_40}}},
    {element,          {{{"attelement"}, flat_medium}, {{"alldownp"}, to_26}, {defences, late_to_30}}},
    {assault,          {{{"attbasic"}, attack}, {attacks, to_20}, {{"hpper", "allupp"}, late_to_40}}},
    {greater_assault,  {{{"attbasic"}, greater_attack, &attack}, {attacks, to_20}, {{"hpper", "allupp"}, late_to_40}}},
    {steady_assault,   {{{"attbasic"}, attack}, {attacks, to_20}, {{"hpper", "anticriticalage"}, late_to_40}}},
    {armoured_assault, {{{"attbasic"}, greater_attack, &attack}, {attacks, to_20}, {{"hpper", "alldownp"}, late_to_40}}},
    {lesser_strike,    {{{"hp"}, flat_medium}, {attacks, to_20}, {{"criticalage"}, to_12}}},
    {strike,           {{{"hp"}, strike_hp}, {attacks, to_30}, {{"criticalage"}, to_20}}},
    {steady_strike,    {{{"hp"}, strike_hp}, {attacks, to_30}, {{"anticriticalage"}, to_20}}},
    {dominance,        {{{"hp"}, dominance_hp}, {attacks, to_30}, {{"allupp", "alldownp"}, to_40}}},
    {steady_dominance, {{{"hp"}, dominance_hp}, {attacks, to_30}, {{"anticriticalage", "alldownp"}, to_40}}},
};
// clang-format on

struct Combination {
    // Not unique, so it cannot serve to find a combination: 夜半鎖魂 stands at both 5 and 13.
    Literal name;
    Literal icon;
    // Two or three mounts. Being listed here does not put the combination on a mount's page, which
    // `codex_page` in the catalogue decides: 400003 is also in combinations 8 and 9, but its page
    // has 2, 3 and 4.
    Cells mounts;
    // Chosen by hand, not by the number of mounts: `greater_assault` serves the pair at 57 as well
    // as trios such as 9.
    Bonus bonus;
};

// A combination is known by its position, so add new ones at the end. The numbers mark where a mount's page begins.
// clang-format off
constexpr Combination combinations[] = {
    // name        icon                  mounts                    bonus
    {"狂奔不止",   "pet_tj_chuangdahuo", {400001, 400002},         guard},                           // 1
    {"灵气之浮",   "pet_tj_binggu",      {400001, 400003},         ward},
    {"高山眺望",   "pet_tj_shipo",       {400002, 400003},         element},
    {"新年第一",   "pet_tj_jixie",       {400001, 400002, 400003}, assault},
    {"夜半鎖魂",   "pet_tj_haigu",       {400006, 400001},         lesser_guard},                    // 5
    {"黑白双煞",   "pet_tj_xizhi",       {400006, 400002},         lesser_strike},
    {"龙火沐浴",   "pet_tj_nanyi",       {400007, 400006},         guard},                           // 7
    {"鱼落沐落",   "pet_tj_honglian",    {400007, 400003},         greater_ward},
    {"以观沧海",   "pet_tj_minghai",     {400007, 400002, 400003}, greater_assault},
    {"魔龙狂舞",   "pet_tj_xuelong",     {400006, 400005},         ward},                            // 10
    {"人间如龙",   "pet_tj_rulong",      {400007, 400005},         element},
    {"灵兽之命",   "pet_tj_shuanglong",  {400006, 400007, 400005}, assault},
    {"夜半鎖魂",   "pet_tj_haigu",       {400006, 400004},         lesser_guard},                    // 13
    {"黑白双煞",   "pet_tj_xizhi",       {400007, 400004},         lesser_strike},
    {"龙火沐浴",   "pet_tj_nanyi",       {400004, 400006, 400005}, guard},
    {"祥瑞驾驭",   "pet_tj_shijian",     {400006, 400008},         element},                         // 16
    {"灵性之喜",   "pet_tj_yishou",      {400003, 400008},         strike},
    {"龙火沐浴",   "pet_tj_tianxin",     {400008, 400006, 400002}, dominance},
    {"跑的贼快",   "pet_tj_paode",       {400010, 400004},         guard},                           // 19
    {"真不好吃",   "pet_tj_moshen",      {400010, 400003},         greater_ward},
    {"声色犬马",   "pet_tj_chuangdahuo", {400010, 400005, 400004}, greater_assault},
    {"狂奔前途",   "pet_tj_jinghua",     {400004, 400009},         ward},                            // 22
    {"烈火之行",   "pet_tj_fenghua",     {400010, 400009},         element},
    {"急速之驶",   "pet_tj_yiduo",       {400010, 400007, 400009}, assault},
    {"圣麋之心",   "pet_tj_zhenai",      {400004, 400011},         ward},                            // 25
    {"寒冰精髓",   "pet_tj_zonghe2",     {400007, 400011},         element},
    {"麋鹿奇缘",   "pet_tj_yiduo",       {400010, 400009, 400011}, assault},
    {"狂奔前途",   "pet_tj_jinghua",     {400004, 400012},         ward},                            // 28
    {"烈火之行",   "pet_tj_fenghua",     {400010, 400012},         element},
    {"急速之驶",   "pet_tj_yiduo",       {400003, 400005, 400012}, assault},
    {"圣麋之心",   "pet_tj_zhenai",      {400013, 400014},         ward},                            // 31
    {"寒冰精髓",   "pet_tj_zonghe2",     {400013, 400010},         element},
    {"麋鹿奇缘",   "pet_tj_yiduo",       {400013, 400008, 400012}, assault},
    {"夜半鎖魂",   "pet_tj_haigu",       {400014, 400004},         lesser_guard},                    // 34
    {"黑白双煞",   "pet_tj_xizhi",       {400014, 400010},         lesser_strike},
    {"龙火沐浴",   "pet_tj_nanyi",       {400014, 400006, 400009}, guard},
    {"击电奔星",   "pet_tj_paode",       {400015, 400014},         guard},                           // 37
    {"灵动之韵",   "pet_tj_moshen",      {400015, 400010},         greater_ward},
    {"照夜玉狮子", "pet_tj_chuangdahuo", {400015, 400007, 400012}, greater_assault},
    {"飞沙走石",   "pet_tj_paode",       {400016, 400015},         guard},                           // 40
    {"不动如山",   "pet_tj_moshen",      {400016, 400010},         greater_ward},
    {"移动方舟",   "pet_tj_chuangdahuo", {400016, 400015, 400011}, greater_assault},
    {"撼地铁蹄",   "pet_tj_nanfen",      {400017, 400001},         guard},                           // 43
    {"王之威严",   "pet_tj_jiangshan",   {400017, 400002},         greater_ward},
    {"祥瑞神兽",   "pet_tj_pasile",      {400017, 400002, 400007}, greater_assault},
    {"光辉连锁",   "pet_tj_juedi",       {400018, 400017},         ward},                            // 46
    {"黄龙麒麟",   "pet_tj_yishou",      {400018, 400005},         element},
    {"狂暴神灵",   "pet_tj_tiandi",      {400018, 400011, 400009}, assault},
    {"凶善合一",   "pet_tj_binghuo",     {400019, 400007},         guard},                           // 49
    {"大吉大利",   "pet_tj_yishou",      {400019, 400010},         greater_ward},
    {"立体作战",   "pet_tj_zhongji",     {400019, 400003, 400005}, greater_assault},
    {"地狱之灵",   "pet_tj_yuangu",      {400020, 400014},         ward},                            // 52
    {"血色獠牙",   "pet_tj_zhangshe",    {400020, 400019},         element},
    {"地狱烈焰",   "pet_tj_tiandi",      {400020, 400014, 400013}, steady_assault},
    {"猫科同僚",   "pet_tj_yibian",      {400021, 400002},         guard},                           // 55
    {"激萌神兽",   "pet_tj_pasile",      {400021, 400017},         greater_ward},
    {"冷傲凶兽",   "pet_tj_zhangshe",    {400021, 400019},         greater_assault},
    {"野性之魂",   "pet_tj_honglian",    {400022, 400021},         element},                         // 58
    {"成双成对",   "pet_tj_zhenai",      {400022, 400008},         steady_strike},
    {"擎天巨兽",   "pet_tj_nanyi",       {400022, 400005, 400012}, steady_dominance},
    {"天堂地狱",   "pet_tj_chuangdahuo", {400025, 400015},         guard},                           // 61
    {"腐骨黄沙",   "pet_tj_mulang",      {400025, 400016},         greater_ward},
    {"冰狱神血",   "pet_tj_cubao",       {400025, 400017, 400011}, armoured_assault},
    {"远古宝藏",   "pet_tj_huangzhi",    {400024, 400016},         guard},                           // 64
    {"神秘生物",   "pet_tj_shengdan",    {400024, 400021},         greater_ward},
    {"残酷现实",   "pet_tj_chuangdahuo", {400024, 400025},         armoured_assault},
    {"尖牙利爪",   "pet_tj_gongji2",     {400026, 400021},         ward},                            // 67
    {"凶猛冲锋",   "pet_tj_qunlong",     {400026, 400020},         element},
    {"狂暴之力",   "pet_tj_zhongji",     {400026, 400021, 400018}, steady_assault},
    {"天生神兽",   "pet_tj_gonghui",     {400023, 400024},         ward},                            // 70
    {"火焰吐息",   "pet_tj_nanyi",       {400023, 400013},         element},
    {"急速疯狂",   "pet_tj_lengxue",     {400023, 400024, 400020}, steady_assault},
    {"血族远亲",   "pet_tj_zhangshe",    {400029, 400025},         guard},                           // 73
    {"活泼跃动",   "pet_tj_huangzhi",    {400029, 400024},         greater_ward},
    {"披鳞带角",   "pet_tj_zuihou",      {400029, 400025, 400011}, armoured_assault},
    {"金光闪闪",   "pet_tj_yishou",      {400030, 400024},         ward},                            // 76
    {"钢铁之躯",   "pet_tj_baiji",       {400030, 400026},         element},
    {"永生不死",   "pet_tj_shenmi",      {400030, 400018, 400020}, assault},
    {"披鳞带角",   "pet_tj_jijia",       {400033, 400029},         ward},                            // 79
    {"撕裂风暴",   "pet_tj_gongji2",     {400033, 400026},         element},
    {"灾厄降临",   "pet_tj_tiandi",      {400033, 400020, 400030}, assault},
    {"美丽动人",   "pet_tj_huofeng",     {400036, 400024},         ward},                            // 82
    {"鳞甲坚固",   "pet_tj_jijia",       {400036, 400030},         element},
    {"强大神力",   "pet_tj_guangying",   {400036, 400020, 400030}, assault},
    {"善恶之子",   "pet_tj_erming",      {400034, 400025},         guard},                           // 85
    {"大角生物",   "pet_tj_shengdan",    {400034, 400029},         greater_ward},
    {"血脉亲属",   "pet_tj_xueluo",      {400034, 400011, 400029}, armoured_assault},
    {"流光溢彩",   "pet_tj_hexin",       {400032, 400030},         element},                         // 88
    {"成双成对",   "pet_tj_zhenai",      {400032, 400008},         steady_strike},
    {"昂贵生物",   "pet_tj_shouhu",      {400032, 400033, 400018}, steady_dominance},
    {"野性力量",   "pet_tj_duzui",       {400037, 400029},         guard},                           // 91
    {"狼羊之配",   "pet_tj_binghuo",     {400037, 400034},         greater_ward},
    {"冰霜之灵",   "pet_tj_tiandi",      {400037, 400034, 400036}, armoured_assault},
    {"急速闪耀",   "pet_tj_shensheng",   {400027, 400034},         ward},                            // 94
    {"狰狞外表",   "pet_tj_chenfu",      {400027, 400033},         element},
    {"龙族血统",   "pet_tj_tiandi",      {400027, 400037, 400036}, steady_assault},
    {"橙光荣耀",   "pet_tj_huangzhi",    {400038, 400037},         guard},                           // 97
    {"飞行特权",   "pet_tj_huofeng",     {400038, 400030},         greater_ward},
    {"奇妙搭配",   "pet_tj_tianxin",     {400038, 400034, 400033}, armoured_assault},
    {"祥瑞降临",   "pet_tj_shuanglong",  {400039, 400036},         ward},                            // 100
    {"善恶双子",   "pet_tj_shuangsheng", {400039, 400033},         element},
    {"金色闪光",   "pet_tj_zhenmie",     {400039, 400023, 400032}, steady_assault},
    {"梦想突击",   "pet_tj_gongji1",     {400040, 400038},         ward},                            // 103
    {"力量强壮",   "pet_tj_falaoyi",     {400040, 400036},         element},
    {"野兽之魂",   "pet_tj_jiaolong",    {400040, 400012, 400022}, assault},
    {"自爆狂魔",   "pet_tj_rongyan",     {400043, 400006},         guard},                           // 106
    {"急速突袭",   "pet_tj_yinghun",     {400043, 400015},         greater_ward},
    {"光辉聚变",   "pet_tj_zhongtu",     {400043, 400024, 400018}, armoured_assault},
    {"勾魂地狱",   "pet_tj_kongbu",      {400041, 400001},         ward},                            // 109
    {"鬼魅神灵",   "pet_tj_kuangye",     {400041, 400017},         element},
    {"奔涌兽魂",   "pet_tj_yiduo",       {400041, 400037, 400026}, assault},
    {"祥瑞降临",   "pet_tj_shuanglong",  {400044, 400030},         ward},                            // 112
    {"善恶双子",   "pet_tj_shuangsheng", {400044, 400032},         element},
    {"金色闪光",   "pet_tj_zhenmie",     {400044, 400040, 400032}, steady_assault},
    {"狂暴鸡马",   "pet_tj_qiaoben",     {400035, 400004},         guard},                           // 115
    {"萝莉出品",   "pet_tj_jixie",       {400035, 400038},         greater_ward},
    {"怪异之物",   "pet_tj_heian",       {400035, 400043, 400036}, armoured_assault},
    {"冰原生物",   "pet_tj_jingshi",     {400046, 400037},         ward},                            // 118
    {"冰火两极",   "pet_tj_binghuo",     {400046, 400020},         element},
    {"凤马不及",   "pet_tj_xingchen",    {400046, 400040, 400041}, assault},
    {"拼接产物",   "pet_tj_juedi",       {400042, 400043},         element},                         // 121
    {"美梦破碎",   "pet_tj_riye",        {400042, 400032},         steady_strike},
    {"恶魔鬼灵",   "pet_tj_guiling",     {400042, 400041, 400033}, steady_dominance},
    {"赤霜龙骑",   "pet_tj_bingfeng",    {400049, 400037},         ward},                            // 124
    {"腾空之龙",   "pet_tj_yishou",      {400049, 400018},         element},
    {"鬼灵寒火",   "pet_tj_shuihuo",     {400049, 400046, 400041}, assault},
    {"有毛生物",   "pet_tj_pasile",      {400052, 400021},         guard},                           // 127
    {"冰原来客",   "pet_tj_xuerong",     {400052, 400034},         greater_ward},
    {"梦想巨兽",   "pet_tj_hudan",       {400052, 400038, 400003}, armoured_assault},
    {"火焰形态",   "pet_tj_fengwu",      {400050, 400005},         ward},                            // 130
    {"绚烂晶辉",   "pet_tj_xuejing",     {400050, 400018},         element},
    {"斑斓鬼焰",   "pet_tj_zhuiluo",     {400050, 400041, 400049}, steady_assault},
    {"金色寒芒",   "pet_tj_jijia",       {400047, 400037},         element},                         // 133
    {"远古巨龙",   "pet_tj_tiandi",      {400047, 400049},         steady_strike},
    {"金刃战伐",   "pet_tj_shensheng",   {400047, 400042, 400003}, steady_dominance},
    {"倒符咒",     "pet_tj_mangyan",     {400054, 400024},         guard},                           // 136
    {"封印秘境",   "pet_tj_mowang1",     {400054, 400052},         greater_ward},
    {"双麟之灵",   "pet_tj_shuanglong",  {400054, 400007, 400033}, armoured_assault},
};
// clang-format on

// The three element resistances are shown as one (yuansu kangxing), a key that the attribute catalogue lacks.
ValueView shown_key(ValueView key) {
    // Three keys share one shown key, so `tier_record` writes it three times for a ward. That
    // gives the right figure only while the three resistances are equal: 40, 40 and 40 show as 40,
    // not 120, and with unequal ones the last would win.
    return is_among(key, resistances) ? "yuansukangxingper" : key;
}

// `tier` must lie between 1 and `top_stage`, since it indexes the tables as `tier - 1` without a
// check. For `greater_ward` at tier 1, `attr` gets hp 3600 and 4 for each of the three
// resistances, while `desc` gets hp 2400 and a single `yuansukangxingper` of 4.
Value tier_record(const BonusRow& bonus, int tier) {
    // Granted and shown values need a table each, because both the amounts and the keys can differ
    // between them.
    const Value granted = Value::table();
    const Value shown = Value::table();
    for (const Gain& gain : bonus.gains) {
        for (const ValueView key : gain.keys) {
            granted.set(key, gain.granted[tier - 1]);
            // The parentheses pick the table first, so `[tier - 1]` applies to whichever was
            // picked and both figures belong to the same tier.
            shown.set(shown_key(key), (gain.shown ? *gain.shown : gain.granted)[tier - 1]);
        }
    }
    return record({{"star", tier}, {"attr", granted}, {"desc", shown}});
}

// The range and the length of `Tiers` both come from `top_stage`. Raising `top_stage` alone would
// compile and give the new tiers 0 for every gain, so each table must grow with it.
Value tier_records(const BonusRow& bonus) {
    return ladder(1, top_stage, [&](int tier) { return tier_record(bonus, tier); });
}

}  // namespace

// Works in two passes: the first computes the ladder of each bonus once, the second gives each
// combination the ladder it names. The order of the resulting list is the numbering that the
// catalogue's `codex_page` relies on.
Value mount_codex() {
    const Value tiers = Value::table();
    // Must be complete before the combinations are read, since they look their tiers up in this
    // table. `lesser_guard` takes key 0, the first value of the enumeration.
    for (const BonusRow& bonus : bonuses) tiers.set(int{bonus.id}, tier_records(bonus));
    return list_of(combinations, [&](const Combination& row) {
        // The name and number of the bonus do not reach the result, only its tiers under `info`,
        // so bonuses can be renamed without a change to the output.
        return record(
            {{"icon", row.icon}, {"name", __(row.name)}, {"ids", list(row.mounts)}, {"info", tiers[int{row.bonus}]}});
    });
}

}  // namespace sablecrest
