// The seven-day gifts, one for each day.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// A row's position is its day: the third row is the gift for day 3. Inserting or moving a row
// therefore shifts the gifts of other days.
struct Gift {
    Literal name;
    // Published as "sg".
    int grade;
    // Item numbers and the name "diamond" serve alike as keys, each with its amount.
    Amounts items;
};

// clang-format off
constexpr Gift gifts[] = {
    // name   grade items
    {"竞技福利", 1, {{1843,   1}, {50,  10}, {8001,        3}}},
    {"酷炫武器", 2, {{11221,  1}, {42,  20}, {804,         1}}},
    {"璀璨项链", 1, {{11228,  1}, {4025, 1}, {9,           5}}},
    {"完美戒指", 2, {{11227,  1}, {9,    5}, {"diamond", 100}}},
    {"洗炼狂欢", 1, {{801,    1}, {9,    5}, {"diamond", 200}}},
    {"附魔盛宴", 1, {{802,    1}, {9,    5}, {"diamond", 200}}},
    {"猎杀之翼", 3, {{20100, 30}, {4024, 1}, {"diamond", 500}}},
};
// clang-format on

Value gift_record(const Gift& gift) {
    // The icon and the rmb of 0 are the same for all gifts; only grade, name and items come from
    // the row.
    return record({
        {"icon", "equip_necklace_frozen_5"},
        {"rmb", 0},
        {"sg", gift.grade},
        {"name", __(gift.name)},
        {"items", count_map(gift.items)},
    });
}

}  // namespace

void load_cfg_day7() {
    publish("cfg_day7", list_of(gifts, gift_record));
}

}  // namespace sablecrest
