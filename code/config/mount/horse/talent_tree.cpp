// The talent tree (坐骑神力): four talents of five ranks, bought with points and gated by one mount's stage.
#include "code/config/mount/horse/families.h"

namespace sablecrest {
namespace {

constexpr int top_rank = 5;

struct Talent {
    Literal icon;
    Literal name;
    int mount;  // rank r needs it at stage r
    int points_per_rank;
    Literal text;
    Cells numbers[top_rank];  // of the text, at each rank
    Fields keys;              // an attribute key, and which of the numbers (from 0) is its value
};

// clang-format off
constexpr Talent talents[] = {
    {.icon = "mount_shenli_zsbq", .name = "至死不屈", .mount = 400003, .points_per_rank = 1,
     .text = "自身怒气大于%s点时, 受到玩家伤害降低%s%%",
     .numbers = {{50, 2}, {50, 4}, {50, 6.5}, {50, 9.5}, {50, 13}},
     .keys = {{"nqms", 1}}},
    {.icon = "mount_shenli_sqlr", .name = "盛气凌人", .mount = 400003, .points_per_rank = 1,
     .text = "自身血量比例大于敌方玩家时，对敌方玩家造成伤害增加%s%%",
     .numbers = {{2}, {4}, {6.5}, {9.5}, {13}},
     .keys = {{"xlyz", 0}}},
    {.icon = "mount_shenli_hdfj", .name = "绝地反击", .mount = 400003, .points_per_rank = 1,
     .text = "自身血量比例小于敌方玩家时，受到伤害减少%s%%，造成的伤害增加%s%%",
     .numbers = {{1, 1}, {2, 2}, {3, 3.5}, {4, 5.5}, {5, 8}},
     .keys = {{"fxljm", 0}, {"fxlyz", 1}}},
    {.icon = "mount_shenli_xmzl", .name = "血脉之力", .mount = 400002, .points_per_rank = 2,
     .text = "自身血量大于%s%%时，命中值/暴伤增加%s%%，自身血量小于%s%%时，韧性/暴免增加%s%%",
     .numbers = {{70, 8, 30, 8}, {70, 16, 30, 16}, {70, 26, 30, 26}, {70, 38, 30, 38}, {70, 52, 30, 52}},
     .keys = {{"mzzj", 1}, {"bszj", 1}, {"rxzj", 3}, {"bmzj", 3}}},
};
// clang-format on

Value needs_stage(const Talent& talent, int stage) {
    return list({record({{"id", talent.mount}, {"jie", stage}})});
}

Value rank_record(const Talent& talent, int rank) {
    const Cells numbers = talent.numbers[rank - 1];
    return record({
        {"cost", talent.points_per_rank * rank},
        {"attr",
         keyed_by(talent.keys, &Field::key, [&](const Field& key) { return numbers.begin()[key.value.integer()]; })},
        {"limit", needs_stage(talent, rank)},
        {"desc", format_all(__(talent.text), numbers)},
    });
}

Value talent_record(const Talent& talent) {
    return record({
        {"icon", talent.icon},
        {"name", __(talent.name)},
        {"con", needs_stage(talent, 1)},
        {"attrs", ladder(1, top_rank, [&](int rank) { return rank_record(talent, rank); })},
    });
}

}  // namespace

Value mount_talent_tree() {
    return record({{"resetcost", 1000000}, {"tianfu", list_of(talents, talent_record)}});
}

}  // namespace sablecrest
