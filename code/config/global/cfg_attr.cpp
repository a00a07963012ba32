// The attribute catalogue: every attribute key with its labels, display rank, power weight and base value.
#include "code/config/global/cfg_attr.h"

#include <span>

#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Only `percent` makes attribute_record() pass true for `isper`. A `plain` key can still be shown
// as a percentage by other rules, such as the "per" suffix that attr_gain_text() looks for.
enum class Shown { plain, percent };
using enum Shown;

// The label is filled in by add(), not here. Until a row has gone through add() its short label is
// empty, so read labels from the catalogue and not from the tables below.
constexpr Literal same;  // the short label is the full one

// The rows below fill this by position, so a new field belongs at the end, with a default. The two
// labels and the rank have no default and are spelled out in each row.
struct Traits {
    Literal label;
    Literal short_label;
    // Ranks are not unique: "ignore", "petxx" and several others share 460. Code that needs a
    // fixed order must break ties by something else.
    int sort;
    // Published as `px`. It is a double because weights go below one, as the 0.1 of "hp" does.
    // Copies of the ratings under a prefix have it reset to 0.
    double power = 0;
    Shown shown = plain;
    int base = 0;  // the same for every class
};

// `change` turns part of one of the holder's attributes into another; with `translate` a key stands for two others.
struct Conversion {
    // An empty `from` means that the attribute converts nothing. attribute_record() tests this
    // field alone, so a conversion without it is dropped even if the other two are set.
    Literal from;
    double rate;
    Literal to;
};

// Most rows give only the key and the traits; `own` then defaults to empty values, which
// attribute_record() takes as no conversion and no translation.
struct Row {
    Literal key;
    Traits traits;
    // What only some attributes have.
    struct Own {
        Conversion change = {};
        // Fill both places or neither. attribute_record() tests the first one only and then writes
        // a conversion for each element of the array.
        Literal translate[2] = {};
        // Read by add_prefixed_ratings() alone, so it has an effect only in a row of `ratings`.
        Literal prefixed_short_label = {};  // for the copies under prefixes, where spelt unlike the plain key's
    } own = {};
};

// The row itself goes into the catalogue like any other. The two numbers after it steer what is
// derived from the row: companion keys in add_core(), and the growth and counterpart tables in
// load_cfg_attr().
struct CoreRow {
    Row row;
    // Not part of the attribute's own record. load_cfg_attr() publishes it separately in
    // "cfg_attr_up_base", also where it is 0.
    int growth;
    // It also decides whether load_cfg_attr() names a counterpart for the ...perm key, so a 0
    // removes the attribute from "cfg_attrperm" as well.
    int percent_sort;  // the rank of its two companions, ...per and ...perm; 0 if it has none
};

// clang-format off
constexpr CoreRow core_attributes[] = {
    // key           label       short   sort  power  shown  base  growth  percent sort
    {{"hp",         {"生命上限",  "生命",  10,  0.1,  plain, 200}}, 100,   180},
    {{"mp",         {"魔法上限 ", "魔法",  20,  0,    plain,  80}},   0,     0},
    {{"attbasic",   {"基础攻击",  "攻击",  30,  3,    plain,  10}},   8,   190},
    {{"phydef",     {"物理防御",  "物防",  40,  3,    plain,   4}},   4,   200},
    {{"magdef",     {"魔法防御",  "魔防",  60,  3,    plain,   4}},   4,   210},
    {{"attelement", {"元素攻击",  "元素",  50,  1,    plain,   5}},   4,   270},
    {{"flamedef",   {"火焰抗性",  "火抗",  80,  1,    plain,   0}},   0,   280},
    {{"frozendef",  {"冰霜抗性",  "冰抗",  70,  1,    plain,   0}},   0,   290},
    {{"thunderdef", {"闪电抗性",  "电抗",  90,  1,    plain,   0}},   0,   300},
    {{"toxindef",   {"毒素抗性",  "毒抗", 100,  1,    plain,   0}},   0,   310},
};

// These also exist under prefixes, without a power weight.
constexpr Row ratings[] = {
    // key                label             short      sort    power  shown
    {"hit",              {"命中",           same,       110,       3}},
    {"dodge",            {"闪避",           same,       120,       3}},
    {"antiblock",        {"破挡",           same,       130,       3}},
    {"block",            {"格挡",           same,       140,       3}},
    {"critical",         {"暴击",           same,       150,       3}},
    {"criticalage",      {"暴击伤害",       "暴伤",     160,    1750, percent}},
    {"tough",            {"韧性",           same,       170,       3}},
    {"anticriticalage",  {"暴伤减免",       "免暴",     170,    1750, percent}, {.prefixed_short_label = "免爆"}},
};

// Keys must not repeat one from another table or one that is composed below, because traits_of()
// stops at the first match. Labels may repeat: "attsp" and "aspdp" are both 攻击速度, so a label does
// not identify a key.
constexpr Row further_attributes[] = {
    // key                label             short      sort    power  shown    base
    // Recovery, rage and speed
    {"hprecover",        {"生命回复速度",   same,       220,       0, plain,      1}},
    {"mprecover",        {"魔法回复速度",   same,       230,       0, plain,      2}},
    {"wrath",            {"初始怒气",       "怒气",     240}},
    {"speed",            {"移动速度",       same,       250,       0, plain,     60}},
    {"attsp",            {"攻击速度",       same,       260,       0, plain,      1}},
    {"aspdp",            {"攻击速度",       same,       260}},
    {"huashencx",        {"化身持续",       "化身",     410,       0, plain,  15000}},
    {"nyrate",           {"怒翼属性",       "怒翼",     420}},
    // Damage modifiers
    {"attbasicupp",      {"攻击增伤",       "攻击",     320,       0, percent}},
    {"attbasicdownp",    {"攻击免伤",       "攻免",     330,       0, percent}},
    {"attelementupp",    {"元素增伤",       "元素",     340,       0, percent}},
    {"flamedownp",       {"火焰免伤",       "火免",     350,       0, percent}},
    {"frozendownp",      {"冰霜免伤",       "冰免",     360,       0, percent}},
    {"thunderdownp",     {"闪电免伤",       "电免",     370,       0, percent}},
    {"toxindownp",       {"毒素免伤",       "毒免",     380,       0, percent}},
    {"allupp",           {"增加伤害",       "增伤",     390,       0, percent}},
    {"alldownp",         {"减免伤害",       "免伤",     400,       0, percent}},
    {"erateup",          {"元素触发+",      "元触",     430,       0, percent}},
    {"eratedown",        {"元素触发-",      "元触",     440,       0, percent}},
    {"elementsup",       {"元素增伤",       "元素",     450,       0, percent}},
    {"elementsdown",     {"元素减伤",       "元素",     460,       0, percent}},
    // Special strikes
    {"ignore",           {"无视防御",       "破甲",     460,    6000, percent}},
    {"kuangbao",         {"狂暴之力",       "狂暴",     460,    5000, percent}},
    {"petxx",            {"宠物吸血",       "吸血",     460,    5000, percent}},
    {"dingshen",         {"绝对禁锢",       "禁锢",     460,    5000, percent}},
    {"toughdown",        {"法力涌动",       "回魔",     460,    1000, percent}},
    {"dodgeup",          {"绝对闪避",       "闪避",     460,    1000, percent}},
    {"xuanyun",          {"眩晕",           "禁锢",     460,    5000, percent}},
    // Converted into other keys
    {"attholy",          {"嗜血狂攻",       same,        30}, {.change = {"hp", 0.0001, "attbasic"}}},
    {"holydef",          {"神力凝血",       same,        40}, {.change = {"attbasic", 0.1, "hp"}}},
    {"zuizhongallupp",   {"最终伤害增加",   "最终增伤", 410}, {.translate = {"attbasicupp", "elementsup"}}},
    {"zuizhongalldownp", {"最终伤害减免",   "最终免伤", 420}, {.translate = {"attbasicdownp", "elementsdown"}}},
    // Advanced rates
    {"elementdefposs",   {"元素抵抗率",     same,         0,   50000, percent}},
    {"elementdefper",    {"元素抵抗百分比", same,         0,   50000, percent}},
    {"elementdamage",    {"元素伤害",       same,         0, 1000000, percent}},
    {"blockposs",        {"格挡抵抗率",     same,         0,   50000, percent}},
    {"blockper",         {"格挡百分比",     same,         0,  300000, percent}},
    {"jian1ren4",        {"坚韧",           same,         0,   50000, percent}},
    {"ptgjbj",           {"普攻暴击",       same,         0,   50000, percent}},
    {"ptgjbs",           {"普攻暴伤",       same,         0,   50000, percent}},
    {"cjmz",             {"超级命中",       same,         0,   50000, percent}},
    {"cjmzsh",           {"命中伤害",       same,         0,   50000, percent}},
    {"cjbj",             {"超级暴击",       same,         0,   50000, percent}},
    {"cjbjsh",           {"超暴伤害",       same,         0,   50000, percent}},
    // What awakening ignores (wushi)
    {"awakenwsfy",       {"无视防御",       same,         0,   75000, percent}},
    {"awakenwsyk",       {"无视元素抗性",   same,         0,   75000, percent}},
    {"awakenwssb",       {"无视闪避",       same,         0,   75000, percent}},
    {"awakenwsgd",       {"无视格挡",       same,         0,   75000, percent}},
    {"awakenwsrx",       {"无视韧性",       same,         0,   75000, percent}},
    {"awakenwsbk",       {"无视暴免",       same,         0,   75000, percent}},
    {"awakenwsgj",       {"无视基础攻击",   same,         0,   75000, percent}},
    {"awakenwsys",       {"无视元素攻击",   same,         0,   75000, percent}},
    {"awakenwsmz",       {"无视命中",       same,         0,   75000, percent}},
    {"awakenwspd",       {"无视破挡",       same,         0,   75000, percent}},
    {"awakenwsbj",       {"无视暴击",       same,         0,   75000, percent}},
    {"awakenwsbs",       {"无视暴伤",       same,         0,   75000, percent}},
    // Suppression and rage effects
    {"nqms",             {"怒气免伤",       same,         0,       0, percent}},
    {"xlyz",             {"血量压制",       same,         0,       0, percent}},
    {"mzzj",             {"命中增加",       same,         0,       0, percent}},
    {"bszj",             {"暴伤增加",       same,         0,       0, percent}},
    {"rxzj",             {"韧性增加",       same,         0,       0, percent}},
    {"bmzj",             {"暴免增加",       same,         0,       0, percent}},
    {"fxlyz",            {"反血量压制",     same,         0,       0, percent}},
    {"fxljm",            {"反血量减免",     same,         0,       0, percent}},
    {"fnqms",            {"反怒气免伤",     same,         0,       0, percent}},
    {"fnqzs",            {"反怒气增伤",     same,         0,       0, percent}},
    // Damage of skills (jn) and normal attacks (pt)
    {"alluppbs",         {"增加伤害",       "增伤",     390}},
    {"alldownpbs",       {"减免伤害",       "免伤",     400}},
    {"jnallupp",         {"技能增伤",       same,       390,   10000, percent}},
    {"jnalldownp",       {"技能免伤",       same,       400,   10000, percent}},
    {"ptallupp",         {"普攻增伤",       same,       390,   10000}},
    {"ptalldownp",       {"普攻免伤",       same,       400,   10000}},
    // Shield and mecha
    {"powerhp",          {"护盾能量",       "护盾",     180}},
    {"powerhpper",       {"盾甲",           same,       180}},
    {"powerhpperdef",    {"护盾免伤",       "盾免",     280,       0, plain,      1}},
    {"phbacktime",       {"恢复延时",       "延时",     280,       0, plain, 300000}},
    {"powerhpadd",       {"恢复百分比",     "恢复",     280,       0, plain,     10}},
    {"powerhpignore",    {"护盾无视",       "盾无",     280}},
    {"jjqd",             {"机甲强度",       same,       390,       0, percent}},
    // The shadow element
    {"luolidef",         {"暗影抗性",       "暗抗",      80}},
    {"luolidefper",      {"暗影抗性",       "暗抗",     280}},
    {"luolidownp",       {"暗影免伤",       "暗免",     350,       0, percent}},
    {"luolidefreper",    {"暗影抗性",       "暗抗",     280}},
    // The four elements
    {"bing",             {"玄冰攻击",       same,       410,       0, percent}},
    {"bingdef",          {"玄冰抗性",       same,       420,       0, percent}},
    {"huo",              {"烈阳攻击",       same,       410,       0, percent}},
    {"huodef",           {"烈阳抗性",       same,       420,       0, percent}},
    {"dian",             {"狂电攻击",       same,       410,       0, percent}},
    {"diandef",          {"狂电抗性",       same,       420,       0, percent}},
    {"an",               {"暗月攻击",       same,       410,       0, percent}},
    {"andef",            {"暗月抗性",       same,       420,       0, percent}},
};

// A class key before "_" makes an attribute count against opponents of that class only.
struct Opponent { Literal job; Literal counter; Literal resist; };

// `job` becomes the prefix, `counter` the label of the damage bonus and `resist` that of the
// reduction. The first row thus yields "flame_allupp" as 克狂战士 and "flame_alldownp" as 抗狂战士.
constexpr Opponent opponents[] = {
    {"flame",   "克狂战士", "抗狂战士"},
    {"thunder", "克疾风者", "抗疾风者"},
    {"frozen",  "克魔法师", "抗魔法师"},
};

struct Effect { Literal key; Literal label; };

// Effects come in pairs, the second being the resistance to the first, with "kang" before its key.
// These keys enter the catalogue only behind a class prefix, as in "flame_xiaonu" and
// "flame_kangxiaonu".
constexpr Effect effects_on_opponents[] = {
    {"xiaonu",    "减怒"},   {"kangxiaonu",    "抗减怒"},
    {"fanxiang",  "混乱"},   {"kangfanxiang",  "抗混乱"},
    {"chenmo",    "沉默"},   {"kangchenmo",    "抗沉默"},
    {"huixuelan", "回血蓝"}, {"kanghuixuelan", "抗回血蓝"},
};
// clang-format on

constexpr int prefixed_sort = 110;

// Unlike a Row, this owns its key as a string, since many keys are composed at run time from a
// prefix or a suffix.
struct Attribute {
    std::string key;
    Traits traits;
    Row::Own own;
};
using Attributes = std::vector<Attribute>;

// Every catalogue entry is made here. The traits come by value, so filling in the short label
// leaves the constant tables as they are. Nothing checks for a key that is already there; the
// callers must keep keys distinct.
void add(Attributes& all, std::string key, Traits traits, const Row::Own& own = Row::Own()) {
    if (traits.short_label.empty()) traits.short_label = traits.label;
    all.push_back({std::move(key), traits, own});
}

void add_rows(Attributes& all, std::span<const Row> rows) {
    for (const Row& row : rows) add(all, std::string(row.key), row.traits, row.own);
}

// Gives one or three entries per row. "hp" brings "hpper" and "hpperm" with it, while "mp", whose
// percent rank is 0, stands alone.
void add_core(Attributes& all) {
    for (const CoreRow& core : core_attributes) {
        // A span over this single row, so that it takes the same path as the rows of the other
        // tables.
        add_rows(all, {&core.row, 1});
        if (core.percent_sort == 0) continue;
        // Only labels and rank carry over. Power weight and base stay 0 and the display stays
        // plain, so "hpper" has the labels of "hp" and rank 180 but neither its weight of 0.1 nor
        // its base of 200.
        const Traits companion = {core.row.traits.label, core.row.traits.short_label, core.percent_sort};
        add(all, concat(core.row.key, "per"), companion);
        add(all, concat(core.row.key, "perm"), companion);
    }
}

// Adds ten entries per prefix: a copy of each of the eight ratings, then the damage bonus and the
// damage reduction with the labels passed in.
void add_prefixed_ratings(Attributes& all, std::string_view prefix, Literal more_damage, Literal less_damage) {
    // The binding is by value on purpose: the loop changes `traits`, and `ratings` is constant and
    // is read again for the next prefix.
    for (auto [key, traits, own] : ratings) {
        traits.power = 0;
        // Applies to "anticriticalage" only, whose short label is 免暴 as a plain key and 免爆 under a
        // prefix.
        if (!own.prefixed_short_label.empty()) traits.short_label = own.prefixed_short_label;
        // `own` is not handed on, so a conversion or translation added to a rating would not reach
        // its prefixed copies. The copies keep the rank of the plain key, unlike the two entries
        // that follow.
        add(all, concat(prefix, "_", key), traits);
    }
    add(all, concat(prefix, "_allupp"), {more_damage, same, prefixed_sort});
    add(all, concat(prefix, "_alldownp"), {less_damage, same, prefixed_sort});
}

// Each class gets the ten prefixed ratings and the eight effects, 54 entries for the three
// classes.
void add_against_classes(Attributes& all) {
    for (const auto& [job, counter, resist] : opponents) {
        add_prefixed_ratings(all, job, counter, resist);
        for (const auto& [key, label] : effects_on_opponents)
            add(all, concat(job, "_", key), {label, same, prefixed_sort});
    }
}

// The first three activities get the full set of prefixed ratings. The other five get only a
// damage bonus and a reduction, and these differ from the pair of the first group: they are
// percentages, carry a weight of 10000 and rank at 390 and 400.
void add_within_activities(Attributes& all) {
    for (const std::string_view activity : {"myzt", "yhzt", "jiebaifuben"}) {
        add_prefixed_ratings(all, activity, "增伤", "减伤");
    }
    for (const std::string_view activity : {"dig", "blood", "yewai", "club", "fly"}) {
        add(all, concat(activity, "_allupp"), {"增加伤害", "增伤", 390, 10000, percent});
        add(all, concat(activity, "_alldownp"), {"减免伤害", "免伤", 400, 10000, percent});
    }
}

// The bonuses carry the label of the reductions too.
void add_numbered_skills(Attributes& all) {
    constexpr Traits traits = {"技能免伤", same, 400};
    // The bonuses start at 1 and the reductions at 0, so "bs_4_0_alldownp" exists and
    // "bs_4_0_allupp" does not; asking traits_of() for the latter fails.
    for (int skill = 1; skill <= 3; ++skill) add(all, format("bs_4_%d_allupp", skill), traits);
    for (int skill = 0; skill <= 3; ++skill) add(all, format("bs_4_%d_alldownp", skill), traits);
}

// The catalogue is built on the first call and kept for the rest of the run. It is constant from
// then on, so references into it, such as those from traits_of(), stay valid. A new group of
// attributes needs its own call in this function to become visible.
const Attributes& attributes() {
    static const Attributes catalogue = [] {
        Attributes all;
        add_core(all);
        add_rows(all, ratings);
        add_rows(all, further_attributes);
        add_against_classes(all);
        add_within_activities(all);
        add_numbered_skills(all);
        return all;
    }();
    return catalogue;
}

// A linear search for the exact key. A key that is not in the catalogue ends in fail_with()
// instead of a default, so callers must pass known keys.
const Traits& traits_of(std::string_view key) {
    for (const Attribute& attribute : attributes()) {
        if (attribute.key == key) return attribute.traits;
    }
    fail_with("no attribute {#1}", {key});
}

// The fourth class has no base values or growth here, but for its own element.
Value per_class(int value) {
    // One number is used for all three classes: the 200 of "hp" is the base value of flame, frozen
    // and thunder alike.
    return attr_map({"flame", "frozen", "thunder"}, value);
}

// Shared by `change` and `translate`, which therefore have records of the same shape.
Value conversion(ValueView from, double rate, Literal to) {
    return record({{"from", from}, {"rate", rate}, {"to", to}});
}

// Turns one catalogue entry into its published record; load_cfg_attr() has it applied to each
// entry. Labels are translated here, whereas attr_label() and attr_short_label() hand them out
// untranslated.
Value attribute_record(const Attribute& attribute) {
    const Traits& traits = attribute.traits;
    const Row::Own& own = attribute.own;
    const Value base = per_class(traits.base);
    // Keys that start with "luoli", such as "luolidef", get a fourth entry beside the three class
    // keys, and it is 0 whatever the row's base is.
    if (attribute.key.starts_with("luoli")) base.set("luoli", 0);
    // A translation is a conversion at rate 1 from the key itself. "zuizhongallupp" gets two of
    // them, one to "attbasicupp" and one to "elementsup".
    const auto stands_for = [&](Literal other) { return conversion(attribute.key, 1, other); };
    return record({
        {"name", __(traits.label)},
        {"smallName", __(traits.short_label)},
        {"sort", traits.sort},
        {"px", traits.power},
        {"isper", when(traits.shown == percent, true)},
        {"base", base},
        {"change",
         own.change.from.empty() ? Value() : list({conversion(own.change.from, own.change.rate, own.change.to)})},
        {"translate", own.translate[0].empty() ? Value() : list_of(own.translate, stands_for)},
    });
}

}  // namespace

Literal attr_label(std::string_view key) {
    return traits_of(key).label;
}

Literal attr_short_label(std::string_view key) {
    return traits_of(key).short_label;
}

// The sign depends on the suffix, not on the catalogue's percent flag, and the amount is not
// scaled. With an amount of 1, "hpper" gives "生命+1%" but "hpperm" gives "生命+1", because that key
// ends in "perm".
std::string attr_gain_text(std::string_view key, ValueView amount) {
    return concat(attr_short_label(key), "+", amount, key.ends_with("per") ? "%" : "");
}

// Publishes the catalogue and three smaller tables. The growth and counterpart tables are read
// straight from the core rows, so an attribute in any other table has no place in them.
void load_cfg_attr() {
    cfg_attr.publish(keyed_by(attributes(), &Attribute::key, attribute_record));

    const Value growth = Value::table();
    const Value counterparts = Value::table();
    for (const CoreRow& core : core_attributes) {
        growth.set(core.row.key, per_class(core.growth));
        // Pairs for example "hpperm" with "hpreper". "mp" is skipped because add_core() makes no
        // "mpperm" for it.
        if (core.percent_sort != 0) counterparts.set(concat(core.row.key, "perm"), concat(core.row.key, "reper"));
    }
    publish("cfg_attr_up_base", growth);
    publish("cfg_attr_up_rate", list({1, 1, 1, 3, 5, 8}));
    publish("cfg_attrperm", counterparts);
}

}  // namespace sablecrest
