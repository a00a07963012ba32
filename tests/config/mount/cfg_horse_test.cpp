/*
 * Pins the mount tables and the functions that read them, from the catalogue through levels,
 * stages, codex combinations and mutation to talents. Totals and tallies guard whole tables, while
 * samples and single calls guard chosen rows, so a change in the data usually shows up in both.
 * Functions that depend on a player's progress take it as a record from mount id to stage or from
 * item id to amount. Where a mount or level has no row, the bonus and milestone lookups give an
 * empty value, which the tests expect as false.
 */
#include "code/config/mount/cfg_horse.h"

#include "code/config/mount/mount_names.h"
#include "code/core/table_ext.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Mounts = ConfigTest;

TEST_F(Mounts, CatalogueMeetsItsTallies) {
    const Value info = cfg_horse["info"];
    // Each tally maps a value to the number of mounts that have it. All three add up to 52, for
    // example 4 + 20 + 23 + 5, and 52 different models mean that no two mounts share one.
    EXPECT_TRUE(holds(tally(info, "pinzhi"), "{[4] = 4, [5] = 20, [6] = 23, [7] = 5}"));
    EXPECT_TRUE(holds(tally(info, "height"), "{[6] = 35, [7] = 16, [11] = 1}"));
    EXPECT_TRUE(holds(tally(info, "qcA.city"), "{qicheng = 44, qicheng2 = 6, qicheng3 = 2}"));
    EXPECT_EQ(tally(info, "model").count(), 52);
    EXPECT_EQ(tally(info, "story_desc").count(), 48);
    // The 29 entries of percentAdd include repeats such as hpper, so this is the length of the
    // list, not the number of different attributes.
    expect_sizes({{"cfg_horse.funs", 6}, {"cfg_horse.info.101", 11}, {"cfg_horse.percentAdd", 29}});
    expect_samples({
        {"cfg_horse.info.400028", "nil"},
        {"cfg_horse.percentAdd",
         "{'hpper', 'hpper', 'attbasicper', 'attbasicper', 'attelementper', 'attelementper', "
         "'phydefper', 'phydefper', 'magdefper', 'magdefper', 'criticalper', 'toughper', "
         "'dodgeper', 'hitper', 'blockper', 'antiblockper', 'criticalage', 'anticriticalage', "
         "'allupp', 'alldownp', 'flamedefper', 'flamedefper', 'frozendefper', 'frozendefper', "
         "'thunderdefper', 'thunderdefper', 'attbasicdownp', 'elementsdown', 'yuansukangxingper'}"},
        {"cfg_horse.info.400004.activateitems", "{[400004] = 50}"},
        {"cfg_horse.info.400002.showdesc", "'坐骑激活：移动速度+30%'"},
        {"cfg_horse.info.400027.showdesc", R"('坐骑激活：移动速度+50%\n初始天赋：被攻击时有20%的概率恢复50%最大生命')"},
        {"cfg_horse.info.400027.starName.1", "'脉冲迅翼 '"},
        {"cfg_horse.info.400016.starName.3", "'双峰沙漠之舟'"},
        {"cfg_horse.info.400016.starName.9", "'苍月沙漠之舟'"},
    });
    // The ladder calls the function for stages 1 to 10 in order: stage 1 has grade 0, stages 6 to
    // 8 share grade 3, and 9 and 10 reach grade 4.
    EXPECT_TRUE(holds(ladder(1, 10, [](int stage) { return mount_effect_grade(400001, stage); }),
                      "{0, 1, 1, 2, 2, 3, 3, 3, 4, 4}"));
    // Membership of percentAdd decides, not the spelling: hpreper also ends in "per" but is not in
    // the list.
    EXPECT_TRUE(is_mount_percentage("yuansukangxingper"));
    EXPECT_FALSE(is_mount_percentage("hpreper"));
}

TEST_F(Mounts, GrowthTablesHoldTheOrdinaryMountsAlone) {
    for (const char* key :
         {"shengji_attr", "shengji_addition", "jinjie_cost", "jinjie_addition", "evolve", "evolve_addtion"})
        EXPECT_EQ(cfg_horse[key].count(), 48) << key;
    int stage_records = 0;
    for (const Mount& mount : ordinary_mounts) {
        // Not every mount has a row for every stage. Ten stages for 48 mounts would make 480 rows,
        // and 400001, for one, has none at stage 1, so the total is 458.
        stage_records += cfg_horse["jinjie_addition"][mount.id].count();
        EXPECT_EQ(cfg_horse["shengji_addition"][mount.id].count(), 35) << mount.id;
    }
    EXPECT_EQ(stage_records, 458);
}

TEST_F(Mounts, LevelsAndMilestones) {
    EXPECT_EQ(table::sum(cfg_horse["shengji_basecost"]), 45474);
    EXPECT_TRUE(holds(mount_level_bonus(400001, 3),
                      "{hp = 153000, attbasic = 1200, attelement = 1200, phydef = 1200, magdef = 1200}"));
    EXPECT_FALSE(mount_level_bonus(101, 1));

    // Level 3 lies between milestones and gives an empty value; it does not fall back to an
    // earlier milestone.
    EXPECT_FALSE(mount_milestone(400001, 3));
    // The first 28 mounts name the two attacks the other way round from the 20 after them.
    for (const auto& [id, level, desc] : {std::tuple{400001, 11, "攻击+1%, 闪避+200, "},
                                          {400030, 12, "元素攻击+1%, 破挡+200, "},
                                          {400049, 11, "元素攻击+1%, 闪避+200, "},
                                          {400046, 15, "攻击+1%, 破挡+200, "},
                                          {400023, 8, "攻击+1%,闪避+300,"},
                                          {400023, 12, "元素攻击+1%,破挡+300,"},
                                          {400027, 8, "元素攻击+1%,闪避+300,"},
                                          {400050, 12, "攻击+1%,破挡+300,"}})
        EXPECT_EQ(mount_milestone(id, level)["desc"], desc) << id << " at " << level;
    // Level 8 settles which attack a mount names first, and the later levels checked here must
    // keep that order. The test looks at the start of the text because 元素攻击 itself contains 攻击, so
    // a plain search would match both kinds. The 20 mounts counted are those that begin with the
    // elemental attack.
    int naming_element_first = 0;
    for (const Mount& mount : ordinary_mounts) {
        const Value table = cfg_horse["shengji_addition"][mount.id];
        for (const int level : {8, 28, 48, 64, 74, 84, 94}) {
            EXPECT_EQ(table[level]["desc"].text().starts_with("元素攻击"),
                      table[8]["desc"].text().starts_with("元素攻击"))
                << mount.id << " at " << level;
        }
        naming_element_first += table[8]["desc"].text().starts_with("元素攻击");
    }
    EXPECT_EQ(naming_element_first, 20);
    // The wording of the milestones differs between these two mounts, but their attributes must be
    // the same. Serializing one side turns it into the text form that holds() compares with.
    EXPECT_TRUE(holds(mount_milestone(400049, 100)["attr"], serialize(mount_milestone(400001, 100)["attr"])));
    EXPECT_EQ(mount_milestone(400001, 61)["desc"], "元素抗性+2%, 暴击+400, 韧性+400, ");
    EXPECT_EQ(mount_milestone(400050, 83)["desc"], "生命+4%,命中+1250,");
    // An attribute that a milestone does not raise yet can be stored as 0 rather than left out.
    EXPECT_EQ(mount_milestone(400001, 4)["attr"]["tough"], 0);
    // The sum covers fourteen values at once: six of 5525, three of 15, two of 7 and three of 30,
    // 33299 together. It does not show which attribute holds which value; the full record below
    // does that for level 66.
    EXPECT_EQ(table::sum(mount_milestone(400049, 120)["attr"]), 6 * 5525 + 3 * 15 + 2 * 7 + 3 * 30);
    EXPECT_TRUE(holds(mount_milestone(400023, 66)["attr"],
                      "{antiblock = 1350, attbasicper = 5, attelementper = 5, block = 2250, critical = 1350,"
                      " dodge = 2250, flamedefper = 9, frozendefper = 9, hit = 2250, hpper = 9, magdefper = 6,"
                      " phydefper = 6, thunderdefper = 9, tough = 1350}"));
}

TEST_F(Mounts, AdvancementStages) {
    // The stage named in showdesc is not the key of its row: stage 8 of 400052 speaks of stage 9,
    // while stage 4 of 400046 speaks of stages 4 and 5. Costs are separate from stage tables too:
    // 400006 and 400014 hold the same stage table, yet their first steps cost 50 and 80.
    expect_samples({
        {"cfg_horse.jinjie_cost.400006", "{50, 60, 90, 120, 150, 210, 270, 330, 450, 600}"},
        {"cfg_horse.jinjie_cost.400014.1", "80"},
        {"cfg_horse.jinjie_addition.400001.1", "nil"},
        {"cfg_horse.jinjie_addition.400052.8",
         "{speed = 9, desc = '生命+15%', showdesc = '9阶效果：全面进化全无敌，移动速度提升+54%',"
         " attr = {hpper = 21, attbasicper = 8, attelementper = 8, phydefper = 10, magdefper = 10,"
         " flamedefper = 0, frozendefper = 0, thunderdefper = 0}}"},
        {"cfg_horse.jinjie_addition.400043.8.attr.attelementper", "8"},
        {"cfg_horse.jinjie_addition.400033.1",
         "{speed = 0, attr = {hpper = 0, attbasicper = 0, nqms = 5}, desc = '自身怒气大于50点时, 受到玩家伤害降低5%'}"},
        {"cfg_horse.jinjie_addition.400003.10.desc", "'自身怒气大于50点时，受到玩家伤害降低30%'"},
        {"cfg_horse.jinjie_addition.400003.2.isspeed", "nil"},
        {"cfg_horse.jinjie_addition.400047.8.attr",
         "{hpper = 42, attelementper = 15, mzzj = 70, bszj = 70, rxzj = 100, bmzj = 100}"},
        {"cfg_horse.jinjie_addition.400013.5.showdesc",
         R"('6阶效果：移动速度提升+64%\n5阶天赋：使用技能攻击时有15%的概率降低敌方25%减伤，移动速度提升50%，持续3秒')"},
        {"cfg_horse.jinjie_addition.400046.5.showdesc",
         R"('6阶效果：移动速度提升+64%\n5阶天赋：使用技能攻击时有15%的概率降低敌方25%减伤，移动速度提升50%，持续3秒')"},
        {"cfg_horse.jinjie_addition.400046.4.showdesc",
         R"('4阶效果：移动速度提升+56%\n5阶天赋：使用技能攻击时有15%的概率降低敌方25%减伤，移动速度提升50%，持续3秒')"},
        {"cfg_horse.jinjie_addition.400020.10.battleeffect", "{4000204}"},
        {"cfg_horse.jinjie_addition.400020.10.showcolor", "65313"},
        {"cfg_horse.jinjie_addition.400044.6",
         R"({speed = 12, attr = {hpper = 12, attbasicper = 3}, isspeed = true, battleeffect = {4000232},
             desc = '灵魂深处灵光闪，移动速度提升+86%',
             showdesc = '6阶效果：移动速度提升+62%\n7阶天赋：被攻击时有40%的概率恢复50%最大生命'})"},
    });
}

// Mounts of one kind are compared by content, so a stage changed for one mount has to be changed
// for all holders of that table, or the mount needs a table of its own here.
TEST_F(Mounts, EachMountHoldsTheStageTableOfItsKind) {
    // Each table is named after the lowest mount that holds it.
    const std::pair<int, std::vector<int>> tables[] = {
        {400001, {400001, 400004, 400006, 400014}},
        {400002,
         {400002, 400007, 400010, 400015, 400016, 400017, 400019, 400021, 400024, 400025, 400029, 400034, 400035,
          400037, 400038, 400043, 400052, 400054}},
        {400003, {400003, 400033}},
        {400005, {400005}},
        {400008, {400008, 400022, 400032, 400042, 400047}},
        {400009, {400009}},
        {400011, {400011}},
        {400012, {400012}},
        {400013, {400013, 400026, 400036, 400040, 400041, 400046}},
        {400018, {400018, 400030, 400049}},
        {400020, {400020}},
        {400023, {400023, 400027, 400039, 400044, 400050}},
    };
    int mounts = 0;
    for (const auto& [table, holders] : tables) {
        for (const int mount : holders) {
            EXPECT_TRUE(same_content(cfg_horse["jinjie_addition"][mount], cfg_horse["jinjie_addition"][table]))
                << mount << " holds table " << table;
            ++mounts;
        }
    }
    // The twelve lists hold 4 + 18 + 2 + 1 + 5 + 1 + 1 + 1 + 6 + 3 + 1 + 5 = 48 mounts, as many as
    // jinjie_addition has, so a mount dropped from a list fails here.
    EXPECT_EQ(mounts, 48);
}

TEST_F(Mounts, CodexPagesListEveryCombinationUnderOneOfItsMounts) {
    const Value codex = cfg_horse["connect"];
    const Value listed = Value::table();
    for (const Mount& mount : ordinary_mounts) {
        // A mount's relation holds positions in the codex, and the entry at each position must
        // name the mount back in its ids.
        for (const Value& position : cfg_horse["info"][mount.id]["relation"].items()) {
            EXPECT_TRUE(table::inarray(mount.id, codex[position]["ids"])) << mount.id;
            // Keyed by position, so a combination reached from several mounts counts once. That
            // makes the equal counts of 138 below mean that no codex entry is left without a mount
            // that leads to it.
            listed.set(position, true);
        }
    }
    EXPECT_EQ(codex.count(), 138);
    EXPECT_EQ(listed.count(), 138);
    // Names and icons repeat among the 138 combinations, so neither can stand in for the position
    // as a key.
    EXPECT_EQ(tally(codex, "name").count(), 120);
    EXPECT_EQ(tally(codex, "icon").count(), 78);
    EXPECT_EQ(codex_combinations_of(400004), (std::vector{13, 14, 15, 19, 21, 22, 25, 28, 34, 115}));
}

TEST_F(Mounts, CodexTierFollowsTheLeastAdvancedMount) {
    // The lowest stage among a combination's mounts sets the tier: combination 9 is held to 3 by
    // 400002, while combination 8 reaches 7 through 400003. In the second result desc folds the
    // three elemental defences of 28 into one yuansukangxingper, so its keys differ from those of
    // attr.
    const Value stages = record({{400007, 10}, {400002, 3}, {400003, 7}});
    EXPECT_TRUE(
        holds(codex_tier(9, stages),
              "{star = 3, attr = {allupp = 12, attbasic = 6000, attbasicper = 6, attelementper = 6, hpper = 12},"
              " desc = {allupp = 12, attbasic = 5000, attbasicper = 6, attelementper = 6, hpper = 12}}"));
    EXPECT_TRUE(holds(codex_tier(8, stages),
                      "{star = 7, attr = {hp = 80000, attelementper = 14, elementsdown = 20, flamedefper = 28,"
                      " frozendefper = 28, thunderdefper = 28},"
                      " desc = {hp = 60000, attelementper = 14, elementsdown = 20, yuansukangxingper = 28}}"));
    // Combination 4 has no tier with these three mounts, and 139 is one past the 138 entries of
    // the codex.
    EXPECT_FALSE(codex_tier(4, stages));
    EXPECT_FALSE(codex_tier(139, stages));
}

TEST_F(Mounts, MutationStepsNeedTheirWholeCost) {
    EXPECT_FALSE(mutation_bonus(400001, 0));
    EXPECT_TRUE(holds(mutation_bonus(400001, 9),
                      "{attbasic = 7120, attelement = 7120, magdef = 7120, phydef = 7120, hp = 178000}"));
    // The cost is looked up by the level already reached, hence level - 1: the first value, 2,
    // pays for the step from 0 to 1, and the fifth, 50, for the step from 4 to 5.
    EXPECT_TRUE(holds(ladder(1, 9, [](int level) { return mutation_step_cost(400001, level - 1)[400001]; }),
                      "{2, 4, 6, 9, 50, 6, 12, 18, 30}"));
    // The step from level 4 needs both items in full, 50 of 400001 and 100 of 400101, so 99 of the
    // second is refused. From level 30 no amount is enough.
    EXPECT_TRUE(can_mutate(400001, 4, record({{400001, 50}, {400101, 100}})));
    EXPECT_FALSE(can_mutate(400001, 4, record({{400001, 50}, {400101, 99}})));
    EXPECT_FALSE(can_mutate(400001, 30, record({{400001, 9999}, {400101, 9999}})));
}

TEST_F(Mounts, MutationMilestonesColoursAndBroadcasts) {
    EXPECT_FALSE(mutation_milestone(400001, 4));
    EXPECT_TRUE(
        holds(mutation_milestone(400001, 19), "{addition = 4, attr = {hpper = 7}, desc = '生命+3%，外观变形超进化'}"));
    EXPECT_EQ(mutation_milestone(400023, 30)["attr"]["magdefper"], 138);
    EXPECT_EQ(mutation_milestone(400003, 20)["desc"], "全属性+13%，坐骑进阶被动效果+8%");
    // Unlike the milestone lookup, this one answers 0 for a mount without mutation, so its result
    // can be used as a number directly.
    EXPECT_EQ(mutation_addition(400023, 30), 24);
    EXPECT_EQ(mutation_addition(101, 30), 0);
    EXPECT_EQ(mutation_colour_stage(14), 0);
    EXPECT_EQ(mutation_colour_stage(25), 2);
    // The first name fills the owner's place and the second the mount's. Level 15 has a text and
    // level 20 has none.
    EXPECT_EQ(mutation_broadcast(15, "阿青", "大黑"), "挣扎吧！阿青的大黑已经突变到新的一层境界。");
    EXPECT_FALSE(mutation_broadcast(20, "阿青", "大黑"));
}

TEST_F(Mounts, TalentsRiseWithTheirMountAndThePoints) {
    const Value stages = record({{400003, 3}});
    // The arguments are the talent, the level already reached, the points at hand and the mounts'
    // stages. Going on from level 2 takes 3 points, so 2 are too few; from level 3 even 99 are
    // refused with 400003 at stage 3.
    EXPECT_TRUE(can_raise_mount_talent(1, 2, 3, stages));
    EXPECT_FALSE(can_raise_mount_talent(1, 2, 2, stages));
    EXPECT_FALSE(can_raise_mount_talent(1, 3, 99, stages));
    // Talent 4 hangs on 400002, which is missing from these stages. With that mount at stage 5 it
    // rises from level 4, but level 5 is its ceiling, whatever the stage and points.
    EXPECT_FALSE(is_mount_talent_open(4, stages));
    EXPECT_TRUE(can_raise_mount_talent(4, 4, 10, record({{400002, 5}})));
    EXPECT_FALSE(can_raise_mount_talent(4, 5, 99, record({{400002, 10}})));
    EXPECT_FALSE(mount_talent_bonus(1, 0));
    EXPECT_TRUE(holds(mount_talent_bonus(1, 3), "{nqms = 6.5}"));
    expect_samples({{"cfg_horsetianfu.tianfu.3.attrs.3",
                     "{cost = 3, attr = {fxljm = 3, fxlyz = 3.5}, limit = {{id = 400003, jie = 3}},"
                     " desc = '自身血量比例小于敌方玩家时，受到伤害减少3%，造成的伤害增加3.5%'}"}});
}

}  // namespace
}  // namespace sablecrest
