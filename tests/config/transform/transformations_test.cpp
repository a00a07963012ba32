/*
 * Checks the transformation, treasure and gem tables together with the functions that price,
 * unlock and add up their effects. Three suites share one fixture under different names, so that a
 * failure tells which part it belongs to. Tallies and sizes guard the tables as a whole, and
 * samples guard single rows. The functions are asked below the first level, between two levels and
 * past the last one, and most of them answer with nothing where there is no row. Talents are the
 * one part with state: a TalentState holds free points and active talents, and activating or
 * resetting moves points between the two.
 */
#include <set>

#include "code/config/transform/cfg_bianshen.h"
#include "code/config/transform/cfg_bianshenequip.h"
#include "code/config/transform/cfg_bsqh.h"
#include "code/core/table_ext.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Transformations = ConfigTest;
using TransformationTreasures = ConfigTest;
using GemEnhancement = ConfigTest;

TEST_F(Transformations, CatalogueSkillsAndFactionsMeetTheirTallies) {
    const Value all = cfg_bianshen["wanlings"];
    expect_sizes({{"cfg_bianshen", 9},
                  {"cfg_bianshen.percentAdd", 28},
                  {"cfg_bianshen.skillinfo", 48},
                  {"cfg_bianshen.zhenying", 7}});
    // Keys that run from 1 print as a list, so 5 forms have zhenying 1, 3 have zhenying 2, and so
    // on. The numbers add up to 20, as do those of the four tallies below, so every form has these
    // fields.
    EXPECT_TRUE(holds(tally(all, "zhenying"), "{5, 3, 2, 5, 1, 3, 1}"));
    EXPECT_TRUE(holds(tally(all, "star"), "{[2] = 1, [3] = 8, [4] = 6, [5] = 4, [6] = 1}"));
    EXPECT_TRUE(holds(tally(all, "speed"), "{[0] = 1, [60] = 11, [75] = 6, [80] = 1, [98] = 1}"));
    EXPECT_TRUE(holds(tally(all, "bstime"), "{[20] = 18, [60] = 1, [120] = 1}"));
    EXPECT_TRUE(holds(tally(all, "staricon"), "{star_2 = 19, star_2_r = 1}"));
    const Value carriers = record({{"icon", 18}, {"scale", 7}, {"scenescale", 9}, {"showtime", 4}, {"scene", 3}});
    // A tally leaves out rows without the field, so its sum is the number of forms that carry it:
    // 18 of the 20 have an icon.
    for (const auto& [field, count] : carriers.pairs()) EXPECT_EQ(count, table::sum(tally(all, field.text()))) << field;

    for (const auto& [id, form] : all.pairs()) {
        // The common skill follows the exclusive one, but for the first four forms, the turret and the tank.
        if (id.number() >= 5 && id != 10 && id != 11) {
            EXPECT_EQ(form["ggskillid"], form["skillid"].number() + 1000) << id;
        }
        for (const char* field : {"skillid", "ggskillid", "tsskillid"}) {
            const Value skill = form[std::string_view(field)];
            // A form may lack one of the three skills, but a skill that it names has to have its
            // row in skillinfo.
            EXPECT_TRUE(!skill || cfg_bianshen["skillinfo"].has(skill)) << skill;
        }
    }
    EXPECT_EQ(at("cfg_bianshen.skillinfo.90001.desc"), at("cfg_bianshen.zhenying.7.desc"));
    // The announcement of form 20 takes three texts in a fixed order: the server, the player and
    // the form.
    expect_samples({
        {"cfg_bianshen.skillinfo.88100.desc", "'使你的宠物可以变身为火焰蜘蛛，释放后为你的角色恢复35%的生命值'"},
        {"cfg_bianshen.skillinfo.88002.skillbuff", "88010"},
        {"cfg_bianshen.zhenying.5",
         "{name = '光明阵营', icon = 'bianshen_guangming', sort = 6, desc = '无视减速效果，自身移动速度提升25%'}"},
        {"cfg_bianshen.wanlings.12.headicon2", "'bianshen_tj_ckxt3'"},
        {"cfg_bianshen.wanlings.20.quanfuguangbo", "'来自%s服务器的%s激活了六星变身%s，在神的面前颤抖吧凡人！'"},
    });
}

TEST_F(Transformations, LevelsHoldExactDecimalsAndPriceTheNextStep) {
    expect_samples({
        {"cfg_bianshen.wanlings.1.upgrade.4",
         "{pfx = 'bianshen_33_zishen_3', point = 35, shpoint = 10, items = {[50002] = 180},"
         " attr = {attbasicper = 16, attelementper = 16, critical = 30000, tough = 30000, hp = 6450000, jnallupp = 8,"
         " jnalldownp = 8}, bsattr = {hp = 0.65, attbasic = 0.26, attelement = 0.26, phydef = 0.52, magdef = 0.52}}"},
        {"cfg_bianshen.wanlings.1.upgrade.1.pfx", "nil"},
        {"cfg_bianshen.wanlings.8.upgrade.5.pfx", "'bianshen_204_zishen_0'"},
        {"cfg_bianshen.wanlings.5.upgrade.2.attr.dodge", "20000"},
        {"cfg_bianshen.wanlings.1.tiyanattr", "{attr = {}, bsattr = {}}"},
        {"cfg_bianshen.wanlings.12.tiyanattr.bsattr", "{hp = 0.5}"},
    });
    // These are compared exactly, without a tolerance. Decimals reached by adding up steps would
    // often miss, as 0.1 + 0.2 misses 0.3 in binary.
    EXPECT_EQ(at("cfg_bianshen.wanlings.5.upgrade.2.attr.hpper"), 2.4);
    EXPECT_EQ(at("cfg_bianshen.wanlings.3.upgrade.2.bsattr.hp"), 0.99);
    // The level given is the one the form has now, so 0 asks for the first step, at 100, and 1 for
    // the second, at 80. At level 5 there is no next step and the result is nothing.
    EXPECT_TRUE(holds(transformation_step_cost(11, 0), "{[50006] = 100}"));
    EXPECT_TRUE(holds(transformation_step_cost(11, 1), "{[50006] = 80}"));
    EXPECT_FALSE(transformation_step_cost(11, 5));
}

TEST_F(Transformations, TalentsMeetTheirTallies) {
    const Value talents = Value::table();
    std::set<std::int64_t> tags;
    int references = 0;
    for (const Value& form : cfg_bianshen["wanlings"].items()) {
        for (const Value& talent : form["zj"]["tfs"].items()) {
            talents.push(talent);
            references += talent["skilltagchange"].length();
            // The set keeps a tag once however many talents change it. The 353 references below
            // name 298 different tags, so 55 of them repeat a tag already named.
            for (const Value& tag : talent["skilltagchange"].items()) tags.insert(tag.integer());
        }
    }
    EXPECT_EQ(talents.length(), 162);
    EXPECT_EQ(references, 353);
    EXPECT_EQ(tags.size(), 298u);
    EXPECT_EQ(tally(talents, "name").count(), 92);
    EXPECT_EQ(tally(talents, "icon").count(), 92);
    // Of the 162 talents, 122 have a lasti table and the other 40 have none.
    EXPECT_TRUE(holds(tally(talents, "lasti"), "{table = 122}"));
    expect_samples({
        {"cfg_bianshen.wanlings.1.zj.tfs.8.desc", "'公共技能闪烁距离增加70%'"},
        {"cfg_bianshen.wanlings.14.zj.tfs.7.desc", "'释放公共技能后给自己附加一个提升50%攻击力的Buff，持续6秒'"},
        {"cfg_bianshen.wanlings.20.zj.tfs.1.skilltagchange", "{19001, 19002, 19003, 19028}"},
        {"cfg_bianshen.wanlings.20.zj.tfs.2.desc", "'专属技能最后一次伤害增加50%'"},
    });
}

TEST_F(Transformations, ATalentNeedsItsParentFreePointsAndRoomUnderTheCap) {
    // Talent 5 of form 1 is allowed with 100 points and refused with 99, which fixes its price.
    // The states with 999 points take the price out of the question, so that a refusal there comes
    // from another rule, such as a talent that is active already or a parent that is not. Form 21
    // does not exist, and asking for it is a plain refusal.
    const struct {
        int id;
        TalentState state;
        int talent;
        bool allowed;
    } cases[] = {
        {1, {100}, 5, true},
        {1, {99}, 5, false},
        {1, {999}, 2, false},
        {1, {999, {1}}, 1, false},
        {1, {999, {1}}, 4, false},
        {15, {175, {1}}, 4, true},
        {1, {999, {1, 2, 3, 4, 5, 6}}, 7, false},
        {1, {999, {1, 2, 3, 4, 5, 6}}, 8, true},
        {1, {999, {1, 2}}, 9, false},
        {21, {999}, 1, false},
    };
    // The case is taken by value because activate_talent changes the state, while the array is
    // const.
    for (auto [id, state, talent, allowed] : cases) {
        // Free and allocated points together stay the same whether the talent is activated or
        // refused. Talent 5 of form 1 turns 100 free and 0 allocated into 0 free and 100
        // allocated.
        const int points = state.free_points + allocated_talent_points(id, state);
        EXPECT_EQ(activate_talent(id, state, talent), allowed) << id << " " << talent;
        EXPECT_EQ(state.free_points + allocated_talent_points(id, state), points);
    }

    TalentState whole{2600};
    // The order matters, as a talent has to come after its parent. All ten cost 2500 of the 2600
    // points, and the reset gives those 2500 back.
    for (int talent = 1; talent <= 10; ++talent) EXPECT_TRUE(activate_talent(20, whole, talent));
    EXPECT_EQ(whole.free_points, 100);
    reset_talents(20, whole);
    EXPECT_EQ(whole.free_points, 2600);
    EXPECT_TRUE(whole.active.empty());
    EXPECT_EQ(talent_points_for(20, 11), 2);
}

TEST_F(TransformationTreasures, SlotsOpenAndTakeTheirOwnTreasures) {
    expect_sizes({{"cfg_bianshenequip", 11},
                  {"cfg_bianshenequip.percentAdd", 30},
                  {"cfg_bianshenequip.openbianshen", 10},
                  {"cfg_bianshenequip.equip", 32}});
    expect_samples({
        {"cfg_bianshenequip.equip.114053",
         "{equiptype = 3, itemid = 114053, part = 3, score = 100, star = 5,"
         " attr = {hp = 768000, magdef = 19200, phydef = 19200}}"},
        {"cfg_bianshenequip.openbianshen.13.init_partlv", "{1, 1, 0, 0}"},
        {"cfg_bianshenequip.openbianshen.20.init_partlv", "{1, 1, 1, 0}"},
    });
    // The arguments are the form, the slot and the level the slot has now. Level 0 asks for the
    // price of the first step. Slot 4 of form 1 has no step after 5, while slot 3 of form 20 still
    // has one after 6, so the top level is not the same everywhere.
    EXPECT_TRUE(holds(treasure_slot_cost(1, 4, 0), "{[50002] = 900}"));
    EXPECT_TRUE(holds(treasure_slot_cost(20, 3, 6), "{[50021] = 240}"));
    EXPECT_FALSE(treasure_slot_cost(1, 4, 5));
    EXPECT_FALSE(treasure_slot_cost(6, 1, 0));
    // The slot has to equal the part in the treasure's row, which is 3 for 114053.
    EXPECT_TRUE(treasure_fits(114053, 3));
    EXPECT_FALSE(treasure_fits(114053, 4));
    EXPECT_EQ(treasure_score(list({114011, 114084, 114085})), 650);
}

TEST_F(TransformationTreasures, ResonanceFollowsTheLowerOfStarAndLevel) {
    const struct {
        ValueView treasure;
        int level, slot_level;
        ValueView tier, slot_tier;
    } cases[] = {
        {114081, 5, 6, 5, 6}, {114031, 5, 6, 3, 3}, {114011, 5, 6, {}, {}}, {114081, 1, 2, {}, 2}, {{}, 5, 6, {}, {}}};
    // Treasure 114081 follows the levels, 5 and 6, because its star is no lower than they are. For
    // 114031 the star is the lower number, so both tiers stop at 3. A lower number of 1 reaches no
    // tier, and neither does an empty slot.
    for (const auto& [treasure, level, slot_level, tier, slot_tier] : cases) {
        const Resonance found = treasure_resonance(treasure, level, slot_level);
        // Where there is no tier the resonance is nothing, and reading fields of nothing gives
        // nothing again, which matches the {} in the case.
        EXPECT_EQ(found.with_transformation["relation"]["bianshenlv"], tier) << treasure;
        EXPECT_EQ(found.with_slot["relation"]["caoweilv"], slot_tier) << treasure;
    }
    // The attr and attr_desc of a tier are not interchangeable: hpper is 80 in one and 20 in the
    // other.
    EXPECT_TRUE(holds(treasure_resonance(114083, 5, 8).with_slot,
                      "{relation = {caoweilv = 8, equiplv = 8},"
                      " attr_desc = {attbasicper = 8, hpper = 20, magdefper = 30, phydefper = 30},"
                      " attr = {allupp = 35, attbasicper = 40, criticalage = 20, hpper = 80, magdefper = 40,"
                      " phydefper = 40, zuizhongallupp = 20}}"));
}

TEST_F(TransformationTreasures, AMilestoneHoldsEveryEffectReached) {
    EXPECT_FALSE(treasure_milestone(59));
    EXPECT_TRUE(
        holds(treasure_milestone(60), "{score = 60, beginbuff = {200101}, desc = '增加变身的协调性，移动速度增加4%'}"));
    // A score between two milestones gets the highest one reached, here 5640 for 6119. Its row
    // already holds the effects of the lower ones, so it is applied alone; adding earlier rows to
    // it would count them twice.
    EXPECT_TRUE(holds(treasure_milestone(6119),
                      "{score = 5640, beginbuff = {200106, 200206}, bscd = {n = -34}, bstime = {n = 9},"
                      " endbuff = {200015}, endzone = {30005},"
                      " desc = '增加变身的反应速率，最后一个变身结束后，冷却时间缩短至65秒'}"));
    // Scores beyond the last milestone keep that one.
    EXPECT_EQ(treasure_milestone(99999)["score"], 37800);
    // The cooldown starts at 99 and the milestone's bscd is added to it. At 5640 that is 99 - 34 =
    // 65, the number its desc gives.
    EXPECT_EQ(transformation_cooldown(179), 99);
    EXPECT_EQ(transformation_cooldown(37800), 45);
    EXPECT_EQ(transformation_duration(1, 0), 20);
    EXPECT_EQ(transformation_duration(10, 37800), 74);
}

TEST_F(GemEnhancement, PositionsRiseTenLevelsAndRaiseTheirGem) {
    // The row returned is the step that leaves the given level, so 0 to 9 are valid and 10, the
    // top, gives nothing. The limit fields stand in the first step and are missing from the last,
    // so code has to allow for their absence.
    EXPECT_TRUE(holds(next_gem_enhancement(0),
                      "{exp = 100, rate = 0.1, cost = {[6000] = 20, coin = 100000}, limitlv = 5, limitnum = 4}"));
    EXPECT_TRUE(holds(next_gem_enhancement(9), "{exp = 2000, rate = 2.1, cost = {[6000] = 8000, coin = 12000000}}"));
    EXPECT_FALSE(next_gem_enhancement(10));
    EXPECT_TRUE(holds(gem_raise(5, at("cfg_item.4014")), "{hp = 7560, attbasic = 252}"));
    // Without enhancement the raise is an empty table and not nothing, so it can be added up like
    // any other.
    EXPECT_TRUE(holds(gem_raise(0, at("cfg_item.4014")), "{}"));
}

TEST_F(GemEnhancement, GemPowerAddsUpOverTheGemLevels) {
    using enum GemPowerSide;
    EXPECT_TRUE(holds(gem_power(7, 2, 12, special),
                      "{attr = {attbasic = 7200, attbasicper = 24, attbasicupp = 24, critical = 24000,"
                      " criticalage = 128, elementsup = 24, tough = 12000}, desc = '暂未开放更高级效果'}"));
    EXPECT_TRUE(holds(gem_power(10, 3, 9, special),
                      "{attr = {attelement = 9900, attelementper = 33, dodge = 16500, erateup = 0.15, hit = 33000},"
                      " desc = '元素触发率+15%'}"));
    // Position 0, gem level 5 and the unknown kind 888 all give nothing.
    EXPECT_FALSE(gem_power(0, 1, 6, normal));
    EXPECT_FALSE(gem_power(4, 1, 5, normal));
    EXPECT_FALSE(gem_power(4, 888, 10, normal));
    // Below attrs the keys are the position, the kind, the gem level and the side. Position 5 has
    // five kinds, and kind 5 of position 10 has seven levels. In 6.4.7 the special side is one and
    // a half times the normal one: 14000 becomes 21000 and 7000 becomes 10500.
    expect_sizes({{"cfg_bsqh.attrs", 10}, {"cfg_bsqh.attrs.5", 5}, {"cfg_bsqh.attrs.10.5", 7}});
    // Level 2 is the only one whose halves need rounding, and they don't all go the same way.
    expect_samples({
        {"cfg_bsqh.attrs.2.2.10.special.attr.attbasicper", "11"},
        {"cfg_bsqh.attrs.2.2.10.special.attr.attbasicupp", "10"},
        {"cfg_bsqh.attrs.2.1.10.special.desc", "'你受到的所有最终伤害永久减免+4%'"},
        {"cfg_bsqh.attrs.6.4.7.normal.desc", "'韧性+14000,暴击+7000'"},
        {"cfg_bsqh.attrs.6.4.7.special.desc", "'韧性+21000, 暴击+10500'"},
        {"cfg_bsqh.attrs.5.1.7.special.desc", "'格挡+14400, 破挡+14400'"},
        {"cfg_bsqh.attrs.5.3.7.normal.desc", "'命中+12000,闪避+6000'"},
        {"cfg_bsqh.attrs.5.1.10.special",
         "{attr = {antiblock = 14400, anticriticalage = 96, attbasicdownp = 12, block = 14400, elementsdown = 12,"
         " hp = 180000, hpper = 36}, desc = '你受到的所有最终伤害永久减免+12%'}"},
    });
}

TEST_F(GemEnhancement, TheHolyGemRaisesOneAttributeALevel) {
    expect_sizes({{"cfg_bsqh.ssbslv", 50}});
    // The desc names what the level adds, while attr holds the total so far. At level 41 physical
    // defence gains 5 and stands at 25, and the other four are still at 20. Ten levels make one
    // model, so 41 is the first of model 5.
    expect_samples({
        {"cfg_bsqh.ssbslv.1",
         "{exp = 200, model = 1, name = '生命神圣宝石一段', attr = {phydefper = 1}, desc = '物防+1%'}"},
        {"cfg_bsqh.ssbslv.20.exp", "12000"},
        {"cfg_bsqh.ssbslv.30.name", "'魔法神圣宝石十段'"},
        {"cfg_bsqh.ssbslv.41",
         "{exp = 160000, model = 5, name = '至尊神圣宝石一段', desc = '物防+5%',"
         " attr = {phydefper = 25, magdefper = 20, hpper = 20, attelementper = 20, attbasicper = 20}}"},
    });
}

}  // namespace
}  // namespace sablecrest
