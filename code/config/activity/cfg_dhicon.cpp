// How the ranking chests of the resource-tycoon activity (daheng) are shown. Some of the keys are also currencies in
// VD, where dahengzong3 to dahengzong7 name other chests.
#include <span>

#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Rung {
    Literal path;
    int quality;
    Literal caption;
    Literal name;
};

// clang-format off
constexpr Rung ranking[] = {
    {"item_baoxiang1", 6, "冠军",     "大亨冠军奖励"},
    {"item_baoxiang3", 5, "亚军",     "大亨亚军奖励"},
    {"item_baoxiang3", 5, "季军",     "大亨季军奖励"},
    {"item_baoxiang5", 5, "4-10名",   "大亨4至10名奖励"},
    {"item_baoxiang5", 5, "11-20名",  "大亨11至20名奖励"},
    {"item_baoxiang5", 4, "21-30名",  "大亨21至30名奖励"},
    {"item_baoxiang5", 4, "31-50名",  "大亨31至50名奖励"},
};

constexpr Rung overall[] = {
    {"item_baoxiang1", 6, "冠军",     "大亨总榜冠军奖励"},
    {"item_baoxiang3", 5, "亚军",     "大亨总榜亚军奖励"},
    {"item_baoxiang3", 5, "季军",     "大亨总榜季军奖励"},
    {"item_baoxiang3", 5, "4名",      "大亨总榜4名奖励"},
    {"item_baoxiang3", 5, "5名",      "大亨总榜5名奖励"},
    {"item_baoxiang3", 5, "6-10名",   "大亨总榜6-10名奖励"},
    {"item_baoxiang5", 5, "11-20名",  "大亨总榜11至20名奖励"},
    {"item_baoxiang5", 5, "21-30名",  "大亨总榜21至30名奖励"},
    {"item_baoxiang5", 4, "31-50名",  "大亨总榜31至50名奖励"},
    {"item_baoxiang5", 4, "51-100名", "大亨总榜51至100名奖励"},
};
// clang-format on

// Each rung under three series of keys; the "cj" series has only the first `cj_rungs`.
void add_ladder(ValueView chests, Literal prefix, std::span<const Rung> rungs, int cj_rungs, Literal desc) {
    int number = 0;
    for (const Rung& rung : rungs) {
        const Value chest = record({
            {"path", rung.path},
            {"quality", rung.quality},
            {"name", __(rung.name)},
            {"bln", __(rung.caption)},
            {"desc", __(desc)},
        });
        ++number;
        chests.set(concat(prefix, number), chest);
        chests.set(concat(prefix, "mr", number), chest);
        if (number <= cj_rungs) chests.set(concat(prefix, "cj", number), chest);
    }
}

}  // namespace

void load_cfg_dhicon() {
    const Value chests = record();
    add_ladder(chests, "daheng", ranking, 3, "资源大亨排名奖励。");
    add_ladder(chests, "dahengzong", overall, 5, "资源大亨总榜排名奖励。");
    publish("cfg_dhicon", chests);
}

}  // namespace sablecrest
