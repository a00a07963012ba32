/*
 * Pins the sizes of the levelling tables and sample values, many of them at or near a table's end,
 * so that a dropped or shifted row shows up.
 */
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using LevelCurves = ConfigTest;

TEST_F(LevelCurves, MeetTheirRows) {
    expect_sizes({{"cfg_exp", 100}, {"cfg_dianfeng", 50}, {"cfg_tianfudian", 66}, {"cfg_tianfudian_desc.jichu", 16}});
    // The nil at 84 and at 151 marks both edges of cfg_tianfudian: keys 85 to 150 make exactly its
    // 66 rows.
    expect_samples({
        {"cfg_exp.38", "155400"},
        {"cfg_exp.100", "109980000"},
        {"cfg_dianfeng.3", "17549387"},
        {"cfg_dianfeng.30", "57597258"},
        {"cfg_dianfeng.50", "138908115"},
        {"cfg_tianfudian.84", "nil"},
        {"cfg_tianfudian.100", "63"},
        {"cfg_tianfudian.130", "318"},
        {"cfg_tianfudian.150", "588"},
        {"cfg_tianfudian.151", "nil"},
        {"cfg_tianfudian_desc.jichu.91", "{desc = '获得4点天赋'}"},
        {"cfg_tianfudian_desc.dianfengxiangxi.46", "{desc = '获得15点天赋'}"},
        {"cfg_buyexp", "{exp = 600000, limit = 5, diamond = {50, 100, 200, 400, 600}}"},
    });
}

}  // namespace
}  // namespace sablecrest
