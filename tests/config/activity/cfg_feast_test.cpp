/*
 * Checks the feast tables and the functions that read them. The first tests look at the loaded
 * data: the number of feasts, schedules derived from their days and hours, formulas stored as
 * callable fields, and rows with unusual shapes. The later ones call the lookups by weekday, rank
 * or score with values on both sides of a border, since that is where a wrong comparison would
 * show.
 */
#include "code/config/activity/cfg_feast.h"

#include "code/config/activity/ranks.h"
#include "code/config/activity/scene.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Feasts = ConfigTest;

TEST_F(Feasts, AreAllPublished) {
    int feasts = 0;
    // Adds a bool, so each published name that ends in Feast counts as one. A new feast changes
    // the total.
    for (const Entry& entry : all_published().pairs()) feasts += entry.key.text().ends_with("Feast");
    EXPECT_EQ(feasts, 21);
}

TEST_F(Feasts, DeriveTheirSchedules) {
    // daysshow maps a feast day to the label of the following one, so after day 5 comes '周日'.
    // transtime is the time to the next feast day less 1380 seconds: two days give 172800 - 1380 =
    // 171420, and day 0 to day 1 gives 86400 - 1380 = 85020.
    expect_samples({
        {"BloodFeast.days", "{1, 3, 5, 0}"},
        {"BloodFeast.daysshow", "{[0] = '周一', [1] = '周三', [3] = '周五', [5] = '周日'}"},
        {"BloodFeast.opens", "{73800}"},
        {"BloodFeast.offs", "{75000}"},
        {"BloodFeast.transtime", "{171420, 171420, 171420, 85020}"},
        {"hyzzFeast.daysshow", "{[2] = '周四', [4] = '周六', [6] = '周二'}"},
        {"hyzzFeast.offs", "{74580}"},
        {"hyzzFeast.flywingtime", "{171900, 171900, 258300}"},
        {"ClubFeast.offs", "{{w = 6, time = 76800}, {w = 6, time = 78600}, {w = 0, time = 76800}}"},
        {"ShouhuFeast.boxitems.10", "{n = 1, time = 600, items = {{[42] = 25}}}"},
    });
}

TEST_F(Feasts, HoldFormulasOfTheLevel) {
    EXPECT_EQ(ExpFeast["lvexp"](60), 54000);
    // Level 0 already yields 150000, and 70 levels add 350000, which is 5000 a level on average.
    EXPECT_EQ(CoinFeast["coinlv"](0), 150000);
    EXPECT_EQ(CoinFeast["coinlv"](70), 500000);
}

TEST_F(Feasts, KeepTheirSizesAndOddEntries) {
    expect_sizes({
        {"BloodFeast.markers", 17},
        {"CoinFeast.viprate", 15},
        {"ShouhuFeast.boxposs", 18},
        {"BBYLFeast.awards", 15},
        {"YeWaiFeast.1.monster", 12},
        {"holylightFeast.coefficient", 13},
        {"yuansuzzFeast.monster.70001.marker", 90},
        {"sixiangFeast.objects.1.41.marker", 35},
        {"sixiangFeast.objects.2.41.marker", 65},
        {"sixiangFeast.monster.1.60001.marker", 44},
        {"sixiangFeast.monster.1.60002.marker", 15},
        {"sixiangFeast.monster.2.60001.marker", 58},
        {"sixiangFeast.monster.2.60002.marker", 12},
        {"sixiangFeast.boss.1.60003.dropitempos", 24},
    });
    // Lists do not all start at 1: yuansuzzFeast.props has an entry 2 but none at 1, and the
    // crystals have one at 0. Code that walks them from 1 to the first gap would miss entries.
    expect_samples({
        {"YeWaiFeast.1.objects.4", "{'r21', 'r22', 'r23', 'r23', 'r25'}"},
        {"holylightFeast.crystals.0.marker", "'a1'"},
        {"holylightFeast.coefficient.1", "30"},
        {"holylightFeast.htmlcolors", "{'#46ABFD', '#FF9600', '#23FF00', '#B400FF'}"},
        {"yuansuzzFeast.props.1", "nil"},
        {"yuansuzzFeast.props.2.act", "'xianji'"},
        {"hyzzFeast.objects.41", "{'marker_c1', 'marker_c30'}"},
        {"hyzzFeast.award.5", "nil"},
        {"hyzzFeast.hyskill.4.isact", "'shunyi'"},
        {"TransFeast.items", "{{id = 300800, num = 50}}"},
        {"BBYLFeast.awards.15", "{[86] = 200, coin = 1000000, diamond = 300}"},
        {"CJLNFeast.low.con.2.desc", "'消耗铁手环300個（%d/%d）'"},
        {"sixiangFeast.monster.2.60001.award", "{{gg = 40, item = {[151012] = 30}}, {gg = 60, item = {}}}"},
        {"sixiangFeast.objects.1.41.rp", "nil"},
        {"sixiangFeast.objects.2.52.rp", "{1, 10}"},
        {"CJLNFeast.high.con.3.y", "470"},
    });
}

TEST_F(Feasts, BossesSpawnOnTheirWeekdays) {
    const Value monsters = at("YeWaiFeast.1.monster");
    EXPECT_TRUE(holds(boss_spawn_times(monsters[7011], 0), "{{h = 15, m = 0}, {h = 22, m = 0}}"));
    // A weekday without a spawn gives an empty list, not a missing value.
    EXPECT_TRUE(holds(boss_spawn_times(monsters[7100], 0), "{}"));
    EXPECT_TRUE(holds(boss_spawn_times(monsters[7100], 6), "{{h = 19, m = 30}}"));
}

TEST_F(Feasts, SpawnMarkersMayBeOneName) {
    // A single name comes back as a list of one, so callers can loop over either form.
    EXPECT_TRUE(holds(spawn_markers("a1"), "{'a1'}"));
    EXPECT_EQ(spawn_markers(ClubAreaFeast["bornt1points"]).length(), 5);
}

TEST_F(Feasts, RewardsGoByBand) {
    const Value person = at("YeWaiFeast.1.monster.7100.award.person");
    // Rank 30 is the last to get 60 and 31 the first to get 50. The last band still answers at
    // 100001.
    for (const auto& [rank, count] : {std::pair{1, 100}, {4, 70}, {30, 60}, {31, 50}, {101, 40}, {100001, 40}}) {
        EXPECT_EQ(row_of_rank(person, rank)["items"][320005], count) << rank;
    }
    for (const auto& [rank, count] : {std::pair{1, 30}, {5, 18}, {6, 16}, {10, 16}, {101, 8}, {300, 8}}) {
        EXPECT_EQ(flying_battle_rank_award(rank)[304000], count) << rank;
    }
    for (const auto& [score, count] : {std::pair{0, 0}, {5, 1}, {6, 2}, {9998, 4}, {9999, 0}}) {
        // A score with no such item reads as 0, which is the case at both 0 and 9999.
        EXPECT_EQ(blood_score_award(score)[1833].number_or(0), count) << score;
    }
    for (const auto& [rank, protection] : {std::pair{0, 50}, {3, 70}, {4, 50}, {500, 50}}) {
        EXPECT_EQ(valley_power(rank)["downbuffs"], protection) << rank;
    }
}

}  // namespace
}  // namespace sablecrest
