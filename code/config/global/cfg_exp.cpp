// The experience curves of levels and peak levels (dianfeng), talent points (tianfudian) and the experience purchase.
#include <cmath>

#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// It sizes the experience table and is also where peak levels begin: total level 101 is peak level
// 1. Raising it means adding rows to `level_exp` and moves the bands of talent_gain().
constexpr int top_level = 100;
constexpr int peak_levels = 50;
constexpr int first_talent_level = 85;

// The experience that fills the bar of each level. Set by hand, dips included.
// clang-format off
constexpr int level_exp[top_level] = {
    //    +1        +2        +3        +4        +5        +6        +7        +8         +9        +10
        2200,     3400,     1640,     2060,     1500,     3000,     8600,    10100,      3800,      6800,
         800,     7600,    12800,     5400,     6000,     5400,     1900,     1000,      2000,      6800,
        2900,    11900,     2400,    11900,     3600,    12200,     3000,    12400,     24000,     45000,
       93000,   113070,   130860,   140100,   145200,   150300,   161475,   155400,    160425,    177600,
      183030,   238380,   245370,   252360,   281250,   288780,   305190,   312960,    320730,    328500,
      336270,   281040,   287310,   293580,   299850,   322920,   329490,   353460,    342630,    349200,
      355770,   769080,   783420,   744000,   761400,   790800,   991680,  1199040,   1412880,   1633200,
     1868520,  2119200,  3185400,  4284000,  5437500,  6624000,  7843500,  9096000,  10381500,  11700000,
    14383800, 17137200, 19960200, 22852800, 25815000, 28846800, 31948200, 35119200,  38359800,  44232000,
    50237400, 56376000, 62647800, 69052800, 75591000, 82262400, 89067000, 96004800, 103075800, 109980000,
};
// clang-format on

double peak_exp(int peak) {
    // Each value is computed from the first one and not from its rounded predecessor, so rounding
    // does not add up. Peak 1 needs 16070500, peak 2 needs 16793672.5 rounded down to 16793672.
    return std::floor(16070500 * std::pow(1.045, peak - 1));
}

// A total level above 100 is 100 plus the peak level.
int talent_gain(int total_level) {
    if (total_level <= 90) return 3;
    if (total_level <= 95) return 4;
    if (total_level <= top_level) return 5;
    // Whole-number division raises the gain by one every five peak levels: 101 to 105 give 6, 106
    // gives 7 and 150 gives 6 + 49 / 5 = 15.
    return 6 + (total_level - top_level - 1) / 5;
}

Value talent_points() {
    int total = 0;
    // The entries are running totals, so the levels must be visited once each and in rising order.
    // Level 85 has 3, level 90 has 18, level 95 has 38 and level 100 has 63.
    return ladder(first_talent_level, top_level + peak_levels, [&](int level) { return total += talent_gain(level); });
}

// Provisional: the wording of `guize` and `dianfeng` in `cfg_tianfudian_desc`.
Value talent_texts() {
    // States the gain of the one level, not the total of talent_points(): level 100 reads 5, not
    // 63.
    const auto gain_text = [](int level) { return record({{"desc", format(__("获得%s点天赋"), talent_gain(level))}}); };
    return record({
        {"guize", __("1.角色达到85级后，每升1级都可获得天赋点，达到100级后开启巅峰等级。\n"
                     "2.提升巅峰等级可获得更多天赋点，天赋点可用于升级天赋。\n"
                     "3.本服有玩家达到100级后，所有玩家均可购买经验石。")},
        {"jichu", ladder(first_talent_level, top_level, gain_text)},
        {"dianfeng", __("每提升1级巅峰等级\n都可获得大量天赋点")},
        {"dianfengxiangxi", ladder(1, peak_levels, [&](int peak) { return gain_text(top_level + peak); })},
    });
}

}  // namespace

void load_cfg_exp() {
    cfg_exp.publish(list_of(level_exp));
    publish("cfg_dianfeng", ladder(1, peak_levels, peak_exp));
    publish("cfg_tianfudian", talent_points());
    publish("cfg_tianfudian_desc", talent_texts());
    publish("cfg_buyexp", record({{"exp", 600000}, {"limit", 5}, {"diamond", list({50, 100, 200, 400, 600})}}));
}

}  // namespace sablecrest
