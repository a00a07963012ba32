// The gems (baoshi) that are socketed into equipment: seventeen kinds and their fragments, ids from 3999.
#include "code/config/global/cfg_attr.h"
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// Chooses a kind's value ladder, its description and its sources. Main and mind gems scale a level
// 1 value by the main factors, resistance gems use factors of their own, and the last two groups
// read absolute numbers by level. A new group needs a case in `value` and `sources`.
enum class Group { main, mind, resistance, rating, critical_damage };

// clang-format off
// `own_label` is the gems' wording where it is not the attribute catalogue's.
struct Attribute { Literal key; int level_1 = 0; Literal own_label = {}; };
// Used by two kinds, 生命 and 思维, and again by name in the text of the mind gems, so a change here
// reaches all of them.
constexpr Attribute life = {"hp", 3600, "生命值上限"};
constexpr Attribute attack = {"attbasic", 120};

// How a kind's top gem (level 12, or 6 where the kind has no higher) ends its description. The synthesis lines are
// translation keys, so their broken tags stay as they are.
enum class Top {
    synthesis,     // with the line that synthesises the next level, like the others
    none,          // with nothing
    nameless_tag,  // with that line in a tag that lacks its name
    cut_off_tag,   // with a tag cut off after its name
};

// Ids fall from level 6 at `id` to level 1, which the fragment follows, and rise from level 7 at `high_id`.
struct Kind {
    // A `high_id` of 0 means that the kind stops at level 6. The five main kinds all have one,
    // which `main_gems` relies on above that level.
    int id; int high_id; Literal name; Literal icon; int socket; int sort; Group group; Attribute attribute;
    // What a kind has of its own.
    struct Own {
        // Consulted for the kind's top gem only; lower levels get the ordinary synthesis line.
        Top top = Top::synthesis;
        // Changes the hint and not the name: the fragment of 攻击 is still named after 攻击, while its
        // hint speaks of 物攻宝石.
        Literal fragment_word = {};  // what its fragment calls the kind, where not by its name
        int fragment_lv = 0;
        // Set for 元素 alone, which leaves 4047, the id its fragment would have, without an item.
        bool fragmentless = false;
    } own = {};
};
// Goes into `param` as the socket. It lies outside 1 to 5, so a kind that has it can never be a
// main kind.
constexpr int any_socket = 888;
// A kind takes up to seven ids from `id`: 4001 to 4006 for its levels and 4007 for its fragment.
// Rating and critical damage rows give no level 1 value because their numbers come from the
// ladders below.
constexpr Kind kinds[] = {
    // id  high  name    icon         socket      sort  group                   attribute, own
    {4001, 4301, "生命", "shengming", 1,          9801, Group::main,            life, {.top = Top::none, .fragment_lv = 1}},
    {4011,    0, "思维", "mofa",      any_socket, 1002, Group::mind,            life},  // and attack
    {4021, 4311, "攻击", "wugong",    2,          9803, Group::main,            attack, {.top = Top::none, .fragment_word = "物攻"}},
    {4041, 4331, "元素", "huogong",   3,          9804, Group::main,            {"attelement", 360}, {.top = Top::cut_off_tag, .fragmentless = true}},
    {4081, 4341, "物防", "wufang",    4,          9805, Group::main,            {"phydef", 120}, {.top = Top::none}},
    {4091, 4351, "魔防", "mofang",    5,          9806, Group::main,            {"magdef", 120}, {.top = Top::none}},
    {4101,    0, "火防", "huofang",   any_socket, 9807, Group::resistance,      {"flamedef", 360, "火焰防御"}, {.top = Top::nameless_tag}},
    {4111,    0, "电防", "dianfang",  any_socket, 9808, Group::resistance,      {"thunderdef", 360, "闪电防御"}, {.top = Top::nameless_tag}},
    {4121,    0, "冰防", "bingfang",  any_socket, 9809, Group::resistance,      {"frozendef", 360, "冰霜防御"}, {.top = Top::nameless_tag}},
    {4131,    0, "毒防", "dufang",    any_socket, 9810, Group::resistance,      {"toxindef", 360, "毒素防御"}, {.top = Top::nameless_tag}},
    {4141,    0, "暴击", "baoji",     any_socket, 9811, Group::rating,          {"critical"}, {.top = Top::nameless_tag}},
    {4151,    0, "暴伤", "baoshang",  any_socket, 9812, Group::critical_damage, {"criticalage"}, {.top = Top::nameless_tag}},
    {4161,    0, "命中", "mingzhong", any_socket, 9813, Group::rating,          {"hit"}, {.top = Top::nameless_tag}},
    {4171,    0, "破挡", "podang",    any_socket, 9814, Group::rating,          {"antiblock"}, {.top = Top::none}},
    {4181,    0, "韧性", "renxing",   any_socket, 9815, Group::rating,          {"tough"}, {.top = Top::none}},
    {4191,    0, "闪避", "shanbi",    any_socket, 9816, Group::rating,          {"dodge"}, {.top = Top::none}},
    {4201,    0, "格挡", "gedang",    any_socket, 9817, Group::rating,          {"block"}, {.top = Top::none}},
};
// A main kind names one of the five sockets of `main_gems`.
constexpr bool main_kinds_name_sockets() {
    // Guards the array write in `main_gems`, which uses the socket less one as its index. Only the
    // range is checked; the sockets of the main kinds must also differ, since each one fills its
    // own place.
    for (const Kind& kind : kinds) {
        if (kind.group == Group::main && (kind.socket < 1 || kind.socket > 5)) return false;
    }
    return true;
}
static_assert(main_kinds_name_sockets());

// By level.
constexpr int qualities[]           = {4,    4,    4,    4,    5,    5,    5,  5,  6,   6,   6,   6};
constexpr int prices[]              = {1000, 2000, 0,    0,    0,    0,    0,  0,  0,   0,   0,   0};
constexpr double main_factors[]     = {1,    2,    3,    4.5,  9,    18,   36, 72, 144, 288, 576, 1152};
// This ladder and the two below it end at level 6, as do the kinds that use them. Giving such a
// kind a `high_id` requires longer ladders first, or level 7 would read past the end.
constexpr int resistance_factors[]  = {1,    2,    4,    8,    16,   32};
// Final numbers, not factors: a level 3 gem of any rating kind gives 200.
constexpr int ratings[]             = {20,   50,   200,  500,  2500, 5000};
constexpr double critical_damages[] = {0.05, 0.1,  0.15, 0.25, 0.4,  0.6};
// clang-format on

constexpr int low_levels = 6;
constexpr int top_level = 12;
// The level at which `qualities` reaches 6, so the glow starts together with the top quality.
constexpr int first_glowing_level = 9;
std::string synthesis_ending(const Kind& kind, int level) {
    const int top = kind.high_id ? top_level : low_levels;
    // The special endings apply at the top level alone, which is 12 for kinds with a `high_id` and
    // 6 for the rest.
    const Top ending = level == top ? kind.own.top : Top::synthesis;
    switch (ending) {
        case Top::none: return "";
        case Top::cut_off_tag: return "\n<font";
        case Top::synthesis:
        case Top::nameless_tag: break;
    }
    const std::string text = synthesis_text(level + 1, concat(kind.name, "宝石"));
    if (kind.group == Group::mind) return "\n" + orange(text);
    const bool nameless = ending == Top::nameless_tag;
    // The tag is put together by hand with no space between font and color, and the nameless form
    // also lacks the line break. Both are part of the translation key, so `orange` cannot replace
    // this.
    return concat(nameless ? "" : "\n<font", "color=\"", colour::orange, "\">", text, "</font>");
}

double main_value(const Attribute& attribute, int level) {
    return attribute.level_1 * main_factors[level - 1];
}

// What the gem really grants, as written to `param`. The description may show another number: 火防
// at level 3 grants 360 × 4 = 1440 but shows 360 × 3 = 1080.
double value(const Kind& kind, int level) {
    switch (kind.group) {
        case Group::resistance: return kind.attribute.level_1 * resistance_factors[level - 1];
        case Group::rating: return ratings[level - 1];
        case Group::critical_damage: return critical_damages[level - 1];
        case Group::main:
        case Group::mind: break;
    }
    return main_value(kind.attribute, level);
}

std::string value_line(const Attribute& attribute, double shown) {
    // The attribute catalogue is asked only when the kind has no wording of its own.
    const Literal label = attribute.own_label.empty() ? attr_label(attribute.key) : attribute.own_label;
    return green(concat("+", shown, " ", label));
}

std::string value_text(const Kind& kind, int level) {
    // Mind gems are the one group with two attributes, so they print two value lines and their own
    // introduction about the limit of one per part.
    if (kind.group == Group::mind) {
        return lines({"可镶嵌在任意装备部位上，每个部位限制镶嵌1颗，镶嵌后增加主角属性。",
                      value_line(life, main_value(life, level)), value_line(attack, main_value(attack, level))});
    }
    // Resistance gems show the main ladder's numbers, which from level 3 on are less than they give.
    const double shown = kind.group == Group::resistance ? main_value(kind.attribute, level) : value(kind, level);
    return lines({"可镶嵌在装备上，镶嵌后增加主角属性。", value_line(kind.attribute, shown)});
}

Value gem_param(const Kind& kind, int level) {
    // Holds one entry for each kind except the mind gems, which get attack as a second one, after
    // life.
    const Value attr = list({attr_entry(kind.attribute.key, value(kind, level))});
    // This value is stored as a text.
    if (kind.group == Group::mind) attr.push(attr_entry(attack.key, tostring(main_value(attack, level))));
    return record({{"caty", kind.socket}, {"attr", attr}});
}

Value sources(const Kind& kind, int level) {
    switch (kind.group) {
        // The conditions narrow from left to right, so absent entries can only fall at the end:
        // level 1 has 13, 5 and 908, level 3 has 13 and 5, and level 4 has 13 alone.
        case Group::main: return list({13, when(level <= 3, 5), when(level == 1, 908)});
        case Group::mind: return when(level > 1, list({13}));
        case Group::resistance: return list({13, when(level <= 3, 5)});
        case Group::rating:
        case Group::critical_damage: break;
    }
    return {};
}

// Shared by the low and the high gems, so both halves of a kind keep the same icon, sort and
// target page.
Catalogue gems_of(const Catalogue& page, const Kind& kind) {
    return page.family({.itemcaty = "baoshi",
                        .path = concat("item_baoshi_", kind.icon),
                        .modelid = material_model,
                        .sort = kind.sort,
                        .usedf = "{turn}",
                        .turn = turn_to("equip", "xiangqian")});
}

// The id is passed in and not derived here, because it falls with the level up to 6 and rises with
// it from 7.
void add_gem(const Catalogue& gems, const Kind& kind, int id, int level) {
    // Also decides the recommendation: 13 heads every list that `sources` returns, so a gem with
    // any source recommends it, and one without leaves `recom` unset.
    const Value whereget = sources(kind, level);
    gems.add({.id = id,
              .name = concat(level, "级", kind.name, "宝石"),
              .bln = level_caption(kind.name, level),
              .desc = value_text(kind, level) + synthesis_ending(kind, level),
              .quality = qualities[level - 1],
              .quality2 = when(level >= first_glowing_level, glow),
              .lv = level,
              .price = prices[level - 1],
              .param = gem_param(kind, level),
              .whereget = whereget,
              .recom = when(whereget.is_table(), list({13}))});
}

void add_fragment(const Catalogue& fragments, const Kind& kind) {
    const Literal word = kind.own.fragment_word.empty() ? kind.name : kind.own.fragment_word;
    // Takes the id right after the level 1 gem: 4001 + 6 = 4007.
    fragments.add({.id = kind.id + low_levels,
                   .name = concat(kind.name, "宝石碎片"),
                   .desc = fragment_hint(concat(word, "宝石")),
                   .path = concat("item_baoshi_", kind.icon, "_suipian"),
                   .lv = kind.own.fragment_lv});
}

}  // namespace

// Takes levels 1 to 12. The result is ordered by socket and not by table row, so socket 3 is at
// index 2.
std::array<MainGem, 5> main_gems(int level) {
    std::array<MainGem, 5> gems{};
    for (const Kind& kind : kinds) {
        if (kind.group != Group::main) continue;
        // Level 3 of 生命 is 4001 + 6 - 3 = 4004, and level 7 is 4301 + 7 - 6 - 1 = 4301. This must
        // agree with the ids that `add_gems` and `add_high_gems` hand out.
        const int id = level <= low_levels ? kind.id + low_levels - level : kind.high_id + level - low_levels - 1;
        gems[kind.socket - 1] = {id, kind.name};
    }
    return gems;
}

void add_gems(const Catalogue& page) {
    const Catalogue fragments = page.family({.bln = "碎片",
                                             .itemcaty = "cailiao",
                                             .modelid = material_model,
                                             .quality = 3,
                                             .price = 100,
                                             .usable = false,
                                             .usedf = "{turn}",
                                             .turn = turn_to("hecheng"),
                                             .recom = EMPTY.get()});
    // The general fragment belongs to no kind, so it is written out here. It replaces the family's
    // `itemcaty` with that of the gems, and its sort of 9800 puts it just before 生命 at 9801.
    fragments.add({.id = 3999,
                   .name = "宝石碎片",
                   .desc = fragment_hint("宝石"),
                   .caty = "suipian",
                   .itemcaty = "baoshi",
                   .path = "item_baoshi_shengming_suipian",
                   .lv = 1,
                   .sort = 9800,
                   .param = list({attr_entry("hp", 500)}),
                   .whereget = list({908})});
    for (const Kind& kind : kinds) {
        const Catalogue gems = gems_of(page, kind);
        // Levels run downwards so that ids run upwards: 4001 is level 6, 4006 is level 1, and the
        // fragment follows at 4007.
        for (int level = low_levels; level >= 1; --level) add_gem(gems, kind, kind.id + low_levels - level, level);
        if (!kind.own.fragmentless) add_fragment(fragments, kind);
    }
}

void add_high_gems(const Catalogue& page, int first_id, int last_id) {
    for (const Kind& kind : kinds) {
        if (kind.high_id == 0) continue;
        const Catalogue gems = gems_of(page, kind);
        // Id and level advance together even past ids outside the range, so a call that starts in
        // the middle still pairs them correctly: 4333 is level 9 of 元素.
        for (int level = low_levels + 1, id = kind.high_id; level <= top_level; ++level, ++id) {
            // Both ends are included, so the high gems can be spread over several calls without a
            // gap or a repeat.
            if (first_id <= id && id <= last_id) add_gem(gems, kind, id, level);
        }
    }
}

}  // namespace sablecrest
