// The three flying wings, the bonus of the one that is worn (peidai), and the tabs of their screen.
#include <algorithm>

#include "code/config/global/cfg_attr.h"
#include "code/config/wing/flywing/tables.h"

namespace sablecrest::flywing {
namespace {

// One row gives one entry of `funs`, and the order of the rows is the order of that list.
struct Tab {
    Literal tag;  // empty for a closed placeholder
    Literal name;
    Literal icon;
};

struct Wing {
    int id;
    Literal story_title;
    // Written by hand, not built from `worn_bonus`, so the two must be changed together: for 91001
    // the 10% and 10% stand for `allupp` 10 and `alldownp` 10.
    Literal worn_text;
    Fields worn_bonus;
    // One prefix for each star, joined in front of the wing's name; an empty one leaves the plain
    // name, as at stars 1 and 2.
    Literal star_prefixes[6];
};

// clang-format off
constexpr Tab tabs[] = {
    {"sj",    "升级",     "jiebai_shengji"},
    {"sx",    "附羽",     "jiebai_xuyuan"},
    {"jx",    "觉醒",     "jiebai_feiyijuexing"},
    {"skill", "斗技",     "jiebai_feiyidouji"},
    {"",      "敬请期待", "jiebai_0"},
    {"",      "敬请期待", "jiebai_0"},
};

constexpr Wing wings[] = {
    {91001, "黑暗坐骑",   "佩戴后额外增加10%增伤和10%免伤", {{"allupp", 10}, {"alldownp", 10}},
     {"", "", "飞驰", "电闪", "万钧", "惊天"}},
    {91002, "潜伏的灵兽", "佩戴后额外增加20%增伤",          {{"allupp", 20}},
     {"", "", "高傲", "高傲", "至尊", "至尊"}},
    {91003, "灵气密宗",   "佩戴后额外增加20%免伤",          {{"alldownp", 20}},
     {"", "", "风霜", "风霜", "狂风", "狂风"}},
};
// clang-format on

Value tab_record(const Tab& tab) {
    // `isopen` follows from the tag alone, so giving a placeholder row a tag also opens it.
    return record({{"icon", tab.icon}, {"isopen", !tab.tag.empty()}, {"tag", tab.tag}, {"name", __(tab.name)}});
}

// `activateitems` asks for 100 of the item whose id is the wing's own, which is what the final
// battle of the challenge awards.
Value info_record(const Wing& wing) {
    const Literal name = flying_wing_name(wing.id);
    // One entry for each star, in step with `starName` and `pfxs`: 0.8 up to star 2, 1.2 at star
    // 6.
    const Value scale_by_star = list({0.8, 0.8, 1, 1, 1, 1.2});
    return record({
        {"idx", flying_wing_idx(wing.id)},
        {"model", wing.id},
        {"icon", flying_wing_icon(wing.id)},
        {"pinzhi", 6},
        {"speed", 0},
        {"height", 6},
        {"name", __(name)},
        {"hz", __(flying_wing_role(wing.id))},
        {"desc", __(wing.worn_text)},
        {"starName", list_of(wing.star_prefixes, [&](Literal prefix) { return __(concat(prefix, name)); })},
        {"pfxs", list({"", "", "_1", "_1", "_1", "_1"})},
        {"scale", scale_by_star},
        {"uiscale", scale_by_star},
        {"story_title", __(wing.story_title)},
        {"activateitems", record({{wing.id, fragments_to_activate}})},
    });
}

Value worn_record(const Wing& wing) {
    return record({{"attr", record(wing.worn_bonus)}});
}

}  // namespace

void add_catalogue(ValueView table) {
    table.set("funs", list_of(tabs, tab_record));
    table.set("info", keyed_by(wings, &Wing::id, info_record));
    table.set("peidai_attr", keyed_by(wings, &Wing::id, worn_record));
}

// Those of `CCC.percentAdd` but for the "reper" keys, and as a set where that is a list.
void add_percentage_keys(ValueView table) {
    std::vector<Literal> keys = percentage_keys_but_reper();
    std::ranges::sort(keys);
    const Value set = Value::table();
    // Each key becomes a field that holds true, so membership is a single lookup; a repeated key
    // would only set the same field again.
    for (const Literal key : keys) set.set(key, true);
    table.set("percentAdd", set);
}

}  // namespace sablecrest::flywing
