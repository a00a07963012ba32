/*
 * Keeps the name, image stem and fragment item of each transformation in a constant array and
 * hands out a row by its id. Ids 9 to 11 share one stem and one fragment, so neither of these can
 * be used to find a transformation.
 */
#include "code/config/transform/transformation_names.h"

#include "code/core/format.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr TransformationName names[transformation_count] = {
    //        name        stem       fragment
    /*  1 */ {"火焰蜘蛛", "hyzz",    50002},
    /*  2 */ {"羊头法师", "ytfs",    50001},
    /*  3 */ {"钢铁傀儡", "gtkl",    50003},
    /*  4 */ {"梦噬者",   "ylfg",    50004},
    /*  5 */ {"雪孩",     "snowman", 50009},
    /*  6 */ {"艾吉奥",   "ckxt",    50011},
    /*  7 */ {"巴耶克",   "ckxt2",   50013},
    /*  8 */ {"熔岩石魔", "rysm",    50010},
    /*  9 */ {"炽天使",   "cts",     50006},
    /* 10 */ {"炮台",     "cts",     50006},
    /* 11 */ {"坦克",     "cts",     50006},
    /* 12 */ {"艾芙琳",   "ckxt3",   50014},
    /* 13 */ {"噬血龙",   "sxl",     50015},
    /* 14 */ {"深渊之主", "sylz",    50005},
    /* 15 */ {"青龙",     "ql",      50016},
    /* 16 */ {"冰霜巨龙", "bsjl",    50017},
    /* 17 */ {"妖翼炎魔", "yyym",    50018},
    /* 18 */ {"赤焰魔狮", "cyms",    50019},
    /* 19 */ {"暗狱王",   "ayw",     50020},
    /* 20 */ {"黑翼君王", "hyjw",    50021},
};
// clang-format on

}  // namespace

const TransformationName& transformation_name(int id) {
    // Without this check an id of 0 would read the element before the array.
    if (id < 1 || id > transformation_count) fail_with("no transformation {#1}", {id});
    // Ids count from 1 and the array from 0, so id 5 reads names[4]. The reference stays valid for
    // the whole run.
    return names[id - 1];
}

}  // namespace sablecrest
