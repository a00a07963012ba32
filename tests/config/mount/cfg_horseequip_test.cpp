/*
 * Checks mount armour from single pieces to the bonus of a whole set. A slot and a star give a
 * piece id, which together with the mount's stage and quality selects the power of that piece; the
 * scores of the pieces add up to a total that selects a score stage. A sweep over all pieces backs
 * up the hand-picked records, so gaps in the table show as a wrong count.
 */
#include "code/config/mount/cfg_horseequip.h"

#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using MountArmour = ConfigTest;

TEST_F(MountArmour, PiecesRoundAtEveryStar) {
    expect_sizes({{"cfg_horsequip", 6}, {"cfg_horsequip.equip", 48}, {"cfg_horsequip.partname", 6}});
    expect_samples({
        {"cfg_horsequip.desccolor", "{3, 4, 4, 5, 5, 6, 6}"},
        {"cfg_horsequip.equip.56001.attr", "{attbasic = 9470, hp = 94480}"},
        {"cfg_horsequip.equip.58004.attr", "{flamedef = 36610, frozendef = 36610, thunderdef = 36610, hp = 612230}"},
        {"cfg_horsequip.equip.58006",
         "{itemid = 16086, part = 6, score = 3840, star = 8, "
         "attr = {attbasic = 91740, dodge = 54915, hit = 54915, hp = 1836645}}"},
    });
    // An id carries star and slot, as 58006 is star 8 of part 6. By that pattern 59001 would be a
    // ninth star, beyond the 6 * 8 = 48 pieces, and it adds nothing to the total.
    EXPECT_EQ(armour_score(list({58001, 58002, 58003, 58004, 58005, 58006, 59001})), 11520);
}

TEST_F(MountArmour, PowerListsTheGainsOfEachSlotStarStageAndQuality) {
    struct Piece {
        int slot, star, stage, quality;
        std::string_view desc;
    };
    constexpr Piece records[] = {
        {1, 4, 3, 5, "{'生命+88140', '攻击+18480', '元素+18630'}"},
        {1, 7, 2, 6, "{'生命+275000', '攻击+69300', '元素+69300', '生命+6%', '攻击+6%', '元素+3%'}"},
        {2, 8, 10, 7, "{'生命+481400', '物防+125250', '魔防+126000', '生命+33%', '物防+30%', '魔防+30%', '全属性+8%'}"},
        {3, 8, 10, 5, "{'生命+39%', '命中+15300', '抗性+72%', '破挡+15300', '攻击+26%', '增伤+24%', '全属性+9%'}"},
        {4, 6, 1, 4, "{'生命+3%', '闪避+1800', '抗性+10%', '格挡+1800', '元素+2%'}"},
        {5, 7, 5, 5, "{'生命+23%', '攻击+8%', '元素+8%', '抗性+40%', '全属性+4%', '元素触发率+6%'}"},
        {6, 6, 10, 5, "{'生命+50%', '攻击+27%', '元素触发抗性+24%', '全属性+15%', '暴免+20%'}"},
    };
    // Each star above the first adds one line to desc: star 4 has three lines and star 8 has
    // seven. The order of the lines is part of the comparison.
    for (const auto& [slot, star, stage, quality, desc] : records) {
        EXPECT_TRUE(holds(armour_power(armour_piece_id(slot, star), stage, quality)["desc"], desc));
    }
    expect_samples({
        {"cfg_horsequip.equip_jihuo.5.8.10.6.attr",
         "{hpper = 94, attbasicper = 51, attelementper = 51, flamedefper = 175, frozendefper = 175,"
         " thunderdefper = 175, phydefper = 22, magdefper = 22, erateup = 24, attbasicupp = 23, elementsup = 23}"},
        {"cfg_horsequip.equip_jihuo.6.8.10.7.attr",
         "{hpper = 103, attbasicper = 69, eratedown = 31, attelementper = 30, phydefper = 30, magdefper = 30,"
         " anticriticalage = 30, jnalldownp = 26, zuizhongalldownp = 24}"},
    });
}

TEST_F(MountArmour, EveryPieceAboveStarOneHasItsPowerOnEveryMount) {
    int records = 0;
    for (const auto& [id, piece] : cfg_horsequip["equip"].pairs()) {
        // Stages and qualities run one past the table at both ends, so rows outside the expected
        // range would be counted too. Missing combinations are skipped here and caught by the
        // total: 42 pieces above star one, 10 stages and 4 qualities make 1680.
        for (int stage = 0; stage <= 11; ++stage) {
            for (int quality = 3; quality <= 8; ++quality) {
                const Value power = armour_power(id, stage, quality);
                if (!power) continue;
                ++records;
                EXPECT_EQ(power["desc"].length() + 1, piece["star"]);
                for (const Entry& attr : power["attr"].pairs()) EXPECT_GE(attr.value.number(), 1);
            }
        }
    }
    EXPECT_EQ(records, 1680);
}

TEST_F(MountArmour, TheBestScoreSelectsTheStage) {
    expect_sizes({{"cfg_horsequip.score_addition", 60}});
    // A score picks the highest stage whose threshold it reaches. 59 is short of the first, and
    // 37799 still gives stage 59 of 60, since the next threshold must be met in full.
    EXPECT_EQ(armour_score_stage(59), nothing);
    EXPECT_EQ(armour_score_stage(719)["lv"], 10);
    EXPECT_EQ(armour_score_stage(11520)["lv"], 42);
    EXPECT_TRUE(holds(armour_score_stage(180),
                      "{lv = 3, defhorse = 500, atkhorse = 500, rideattr = {10}, buff = {0},"
                      " xlyz = 0, desc = '骑乘坐骑时受到伤害减少10%'}"));
    EXPECT_TRUE(holds(armour_score_stage(37799),
                      "{lv = 59, defhorse = 6000, atkhorse = 6000, rideattr = {65}, buff = {512},"
                      " xlyz = 33, desc = '解除坐骑时造成伤害增加70%，持续3秒'}"));
}

}  // namespace
}  // namespace sablecrest
