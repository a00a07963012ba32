/*
 * Pins the equipment tables and the functions that work out bonuses, costs and random draws from
 * them. Most tests count the records of some tables, compare chosen records with literals, and
 * then call the functions at levels just below, on and above a step. Several tables are keyed by
 * the level at which a step takes effect, and milestone_in_force finds the step that holds at a
 * given level. The last test loads another language and runs the equipment modules again, because
 * the texts in the tables are made when the modules run.
 */
#include <set>

#include "code/config/builders.h"
#include "code/config/equip/cfg_addition.h"
#include "code/config/equip/cfg_darkfm.h"
#include "code/config/equip/cfg_darksuit.h"
#include "code/config/equip/cfg_divine_weapon.h"
#include "code/config/equip/cfg_duanzao.h"
#include "code/config/equip/equipment.h"
#include "code/config/wing/wing_names.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using EquipmentGrowth = ConfigTest;

// Checks the names of the pieces by job and slot, then the recipes. In a recipe the number keys
// are item ids and `coin` stands beside them: 11527 takes one 11517, 1800 of 11500 and 51200000
// coins.
TEST_F(EquipmentGrowth, NamesStagesAndRecipes) {
    // A set, so a name shared by several slots or stages counts once: the 288 below is the number
    // of different names, not of entries.
    std::set<std::string> names;
    for (const Entry& job : at("cfg_equip").pairs()) {
        for (const Entry& slot : job.value.pairs()) {
            for (const Value& name : slot.value["name"].items()) names.emplace(name.text());
        }
    }
    EXPECT_EQ(names.size(), 288);
    expect_sizes({{"cfg_equipshow", 13}, {"cfg_equiphc", 96}});
    expect_samples({
        {"cfg_equip.frozen.weapon.name.1", "'寒冰魔镜'"},
        {"cfg_equip.flame.necklace.name.12", "'泰坦之链'"},
        {"cfg_equipshow.9.ids", "{9, 901}"},
        {"cfg_equipshow.10.ids", "{11, 1101}"},
        {"cfg_equipshow.13.name.luoli", "'乐园套装'"},
        {"cfg_equiphc.11211", "{[11111] = 2, coin = 20000}"},
        {"cfg_equiphc.11318", "{[11228] = 3, [11200] = 10, coin = 100000}"},
        {"cfg_equiphc.11527", "{[11517] = 1, [11500] = 1800, coin = 51200000}"},
    });
}

TEST_F(EquipmentGrowth, AgreesWithTheConstantsAndTheCatalogue) {
    EXPECT_TRUE(same_content(at("EQUIP_PART"), list_of(equipment_slots)));
    EXPECT_EQ(equipment_stages().size(), 13u);
    // equip_jie is keyed by the stage's baseid without its last digit, through integer division: a
    // baseid of 125 would look up 12.
    for (const EquipmentStage& stage : equipment_stages()) EXPECT_EQ(CCC["equip_jie"][stage.baseid / 10], stage.stage);
    EXPECT_EQ(at("cfg_divine_weapon.infos").count(), 4);
    for (const auto& [id, weapon] : at("cfg_divine_weapon.infos").pairs()) {
        // Activation takes a single kind of item. The count is checked first because an empty cost
        // would pass the loop below without a comparison.
        EXPECT_EQ(weapon["level"]["activate"]["cost"].count(), 1) << id;
        for (const Entry& iron : weapon["level"]["activate"]["cost"].pairs()) {
            // The cost is keyed by item id, so the key leads to the catalogue record, whose name
            // must be the one that the weapon shows for its stone.
            EXPECT_EQ(cfg_item[iron.key]["name"], weapon["stone_name"]) << id;
        }
    }
}

// Checks the bonus tables by exact figures, since a change in how one of them rounds would move a
// value by as little as one. The cases at the end go through growth_bonus, which picks the step
// for a measure.
TEST_F(EquipmentGrowth, SetBonusesRoundEachInTheirOwnWay) {
    expect_sizes({{"SHENGXING_ADDITION", 30},
                  {"QIANGHUA_ADDITION", 15},
                  {"DUANZAO_ADDITION", 9},
                  {"ZHUANGBEI_ADDITION", 13},
                  {"XIANGQIAN_ADDITION", 10},
                  {"FUMO_ADDITION", 15},
                  {"FUWEN_ADDITION", 6},
                  {"JULING_ADDITION", 8},
                  {"JULING_ADDITION.8", 20}});
    expect_samples({
        {"SHENGXING_ADDITION.4", "{attbasic = 208, attelement = 208, hp = 8333, phydef = 139, magdef = 139}"},
        {"QIANGHUA_ADDITION.20.hp", "1812"},
        {"QIANGHUA_ADDITION.40.attbasic", "362"},
        {"QIANGHUA_ADDITION.65.hp", "19144"},
        {"ZHUANGBEI_ADDITION.1", "{attbasic = 20, attelement = 5, hp = 300, phydef = 5, magdef = 5}"},
        {"ZHUANGBEI_ADDITION.7.phydef", "713"},
        {"ZHUANGBEI_ADDITION.13.attbasic", "63090"},
        {"XIANGQIAN_ADDITION.10.hp", "80000"},
        {"FUWEN_ADDITION.1.1", "{k = 'allupp', v = 2, px = 0.02, desc = '技能所有伤害增加2%'}"},
        {"FUWEN_ADDITION.6.2", "{k = 'criticalup', v = 0.1, desc = '技能暴击概率增加10%'}"},
        {"JULING_ADDITION.4.3", "{desc = '物理防御+1%'}"},
        {"JULING_ADDITION.4.20", "{desc = '元素攻击+1%'}"},
    });
    // An hp of {} means that no bonus is expected: the feature is still below its first step.
    struct Case {
        Literal feature;
        int measure;
        ValueView hp;
    };
    // fumo gives nothing at 9 and 2000 at 10, so its first step lies at 10. The measure is not in
    // general the key of the table: qianghua gives 29000 at 15, more than QIANGHUA_ADDITION holds
    // under 20 or 65 in the samples above.
    constexpr Case cases[] = {{"qianghua", 0, {}},   {"qianghua", 1, 453}, {"qianghua", 15, 29000},
                              {"duanzao", 8, 25000}, {"shengxing", 0, {}}, {"shengxing", 30, 400000},
                              {"fumo", 9, {}},       {"fumo", 10, 2000},   {"fumo", 119, 8000},
                              {"fumo", 300, 160000}};
    for (const auto& [feature, measure, hp] : cases) {
        EXPECT_EQ(growth_bonus(feature, measure)["hp"], hp) << feature << measure;
    }
}

// A skill's steps are added up to the level asked for; the highest one reached does not replace
// those before it.
TEST_F(EquipmentGrowth, SkillStepsAddUp) {
    expect_sizes({{"SKILL_EFFECT", 25}, {"SKILL_EFFECT.4004", 13}, {"SKILL_EFFECT.3008", 10}});
    expect_samples({
        {"SKILL_EFFECT.1001.5", "{attr = {cd = 1000}, desc = '冷却-1秒'}"},
        {"SKILL_EFFECT.2001.30", "{attr = {flame = 5}, desc = '元素伤害+5%'}"},
        {"SKILL_EFFECT.3002.15", "{attr = {extra = 500}, desc = '魔法伤害+500'}"},
        {"SKILL_EFFECT.4001.10", "{attr = {erate = 2}, desc = '暗影伤害概率+2%'}"},
    });
    // Skill 1001 has a step of cd 1000 at level 5. Level 4 is still below it and gives an empty
    // table; by level 60 the steps reached add up to 3000.
    EXPECT_TRUE(holds(skill_effects(1001, 4).attr, "{}"));
    EXPECT_EQ(skill_effects(1001, 60).attr["cd"], 3000);
    EXPECT_TRUE(holds(skill_effects(2007, 50).attr, "{cd = 2000}"));
    // Flat damage is returned apart from the attributes, so phy occurs twice with different
    // meanings: 82 in attr and 1000 in flat_damage. Merging the two would mix them up.
    const SkillEffects top = skill_effects(1004, 90);
    EXPECT_TRUE(holds(top.attr, "{erate = 2, flame = 92, phy = 82, critical = 8, criticalage = 25}"));
    EXPECT_TRUE(holds(top.flat_damage, "{phy = 1000}"));
}

// Each slot has two tables of its own: E_JINJIE_ with the materials for 95 steps, and JINGLIAN_
// with the 21 levels that bring a bonus. The coins are the same for all slots and stand in
// JINGLIAN_COIN.
TEST_F(EquipmentGrowth, Refinement) {
    for (const Literal slot : equipment_slots) {
        expect_sizes({{concat("E_JINJIE_", slot), 95}, {concat("JINGLIAN_", slot), 21}});
        for (const Value& step : published(concat("E_JINJIE_", slot)).items()) {
            // A material must have at least one entry in its whereget list, so a cost cannot ask
            // for an item that names no source.
            for (const Value& cost : step.items()) EXPECT_TRUE(cfg_item[cost["itemid"]]["whereget"][1]) << cost;
        }
    }
    expect_sizes({{"DUANZAO_LEVEL_LIMIT", 12}, {"DUANZAO_ID", 8}, {"JINGLIAN_COIN", 95}, {"PINJIE_LEVELS", 95}});
    expect_samples({
        {"DUANZAO_LEVEL_LIMIT", "{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}"},
        {"DUANZAO_ID",
         "{weapon = 30001, head = 30002, shoulder = 30003, coat = 30004, trousers = 30005, shoes = 30006,"
         " ring = 30007, necklace = 30008}"},
        {"JINGLIAN_COIN.10", "8000"},
        {"JINGLIAN_COIN.11", "4000"},
        {"JINGLIAN_COIN.21", "10000"},
        {"JINGLIAN_COIN.95", "320000"},
        {"PINJIE_LEVELS.6", "{upxs = 26}"},
        {"PINJIE_LEVELS.95", "{upxs = 2090}"},
        {"E_JINJIE_weapon.31", "{{itemid = 30001, num = 6}, {itemid = 31007, num = 2}}"},
        {"JINGLIAN_coat.5", "{attr = {alldownp = 1}, desc = '减伤+0.75%'}"},
        {"JINGLIAN_ring.10", "{attr = {allupp = 1}, desc = '伤害+1.5%'}"},
        {"JINGLIAN_shoulder.30", "{attr = {allupp = 2.5}, desc = '伤害+2.5%'}"},
        {"JINGLIAN_trousers.2", "{attr = {hp = 200, phydef = 20}, desc = '生命+200 物防+20'}"},
    });
    // Level 1 lies below the weapon's first bonus and gives an empty table, not nothing. Level 9
    // has passed more than one kind of bonus, and both stand in the one result.
    EXPECT_TRUE(holds(refinement_bonus("weapon", 1), "{}"));
    EXPECT_TRUE(holds(refinement_bonus("weapon", 9), "{attbasic = 105, allupp = 1}"));
    // The level passed is the one already reached: 0 asks for the first step. The materials, a
    // list of itemid and num in E_JINJIE_, come back as one map keyed by item id, with the coins
    // added under `coin`.
    EXPECT_TRUE(holds(next_refinement_cost("necklace", 0), "{[30001] = 2, [31701] = 2, coin = 500}"));
    // 95 is the last step, so there is no next cost and the result is nothing.
    EXPECT_FALSE(next_refinement_cost("necklace", 95));
}

// Checks the tables of dark enchantment first, then the condition for starting it, its price and
// the bonus by level.
TEST_F(EquipmentGrowth, DarkEnchantmentTables) {
    expect_sizes({{"cfg_darkfm.jihuocost", 8},
                  {"cfg_darkfm.fumocost", 8},
                  {"cfg_darkfm.lockdiamond", 3},
                  {"cfg_darkfm.normalname", 5},
                  {"cfg_darkfm.jiacheng", 9},
                  {"cfg_darkfm.addition", 7},
                  {"cfg_darkfm.putong.qianzhui", 23},
                  {"cfg_darkfm.putong.normal", 14},
                  {"cfg_darkfm.zhizun.special", 8},
                  {"cfg_darkfm.darkpower_attr", 40}});
    expect_samples({
        {"cfg_darkfm.jihuocost.8", "{[62] = 6000}"},
        {"cfg_darkfm.putong.qianzhui.601.gg", "0"},
        {"cfg_darkfm.putong.qianzhui.302.jiacheng", "{7}"},
        {"cfg_darkfm.putong.qianzhui.503.name", "'风仙之灵'"},
        {"cfg_darkfm.zhizun.qianzhui.503.name", "'风际之灵'"},
        {"cfg_darkfm.zhizun.qianzhui.306.desc", "'格挡/破档+500'"},
        {"cfg_darkfm.jiacheng.1.desc", "'组合激活后：最终伤害+8%, 最终减免+8%'"},
        {"cfg_darkfm.darkpower_attr.1", "{cost = 150, attr = {phydefper = 1}}"},
        {"cfg_darkfm.darkpower_attr.36",
         "{cost = 423000, attr = {phydefper = 20, magdefper = 16, hpper = 16, attelementper = 16, attbasicper = 16}}"},
    });
    // One piece at 25 does not qualify while 20 and 6 together do, so the highest level alone does
    // not decide.
    EXPECT_TRUE(can_dark_enchant(unserialize("{{lv = 20}, {lv = 6}}")));
    EXPECT_FALSE(can_dark_enchant(unserialize("{{lv = 25}}")));
    // The lock on the seal adds 25 diamonds to the 100 of item 46. Without a lock, as in the next
    // line, the diamond key is missing altogether and does not stand there as 0.
    EXPECT_TRUE(holds(dark_enchantment_cost(DarkGrade::ordinary, 7, {.seal = true}), "{[46] = 100, diamond = 25}"));
    EXPECT_TRUE(holds(dark_enchantment_cost(DarkGrade::ordinary, 7), "{[46] = 100}"));
    EXPECT_TRUE(holds(dark_enchantment_cost(DarkGrade::supreme, 1, {true, true}), "{diamond = 100}"));
    EXPECT_FALSE(dark_addition(1));
    EXPECT_EQ(dark_addition(12)["hit"], 5000);
}

// Quality 6 must come up for the supreme grade and must not for the ordinary one, whose best is 5.
// That holds for the seal and for both lines.
TEST_F(EquipmentGrowth, OnlyASupremeEnchantmentDrawsRed) {
    for (const auto& [grade, best] : {std::pair{DarkGrade::ordinary, 5}, {DarkGrade::supreme, 6}}) {
        std::set<int> seals, normals, specials, lowest_attacks;
        // The checks after the loop need the best quality and seven different values to turn up at
        // least once. Fewer draws would make them fail by chance.
        for (int draw = 0; draw < 5000; ++draw) {
            const auto [seal, normal, special] = draw_dark_enchantment(grade);
            // The hundreds of a seal's id are its quality: 503 / 100 is 5.
            seals.insert(seal / 100);
            normals.insert(normal.quality);
            specials.insert(special.quality);
            if (special.key == "attbasicperm" && special.quality == 2) lowest_attacks.insert(special.value);
        }
        // The set is ordered, so rbegin is the highest quality drawn. Equality asks for two
        // things, that the best was reached and that nothing went beyond it.
        for (const auto& qualities : {seals, normals, specials}) EXPECT_EQ(*qualities.rbegin(), best);
        // At quality 2 this line takes whole values from 4 to 10, both ends included, and the
        // grade does not change the range.
        EXPECT_EQ(lowest_attacks, (std::set{4, 5, 6, 7, 8, 9, 10}));
    }
}

// Follows one enchantment through locking, the power it earns, the rule that stops automatic
// draws, and its text.
TEST_F(EquipmentGrowth, LockedLinesStayAndEarnNothing) {
    // Seal 301 has quality 3. A line gives its key, quality and value in that order, so the normal
    // line has quality 2 and the special line quality 5, both with the value 1.
    const DarkEnchantment held{301, {"hp", 2, 1}, {"hpperm", 5, 1}};
    const DarkEnchantment drawn = draw_dark_enchantment(DarkGrade::supreme, held, {.seal = true, .special = true});
    EXPECT_EQ(drawn.seal, held.seal);
    EXPECT_NE(drawn.normal, held.normal);
    EXPECT_EQ(drawn.special, held.special);
    // With all three parts locked there is nothing left to draw. The call throws and does not hand
    // `held` back unchanged.
    EXPECT_THROW(draw_dark_enchantment(DarkGrade::supreme, held, {true, true, true}), Error);

    // Locking the special line takes the result from 112 to 12, so that line of quality 5 earns
    // 100 and the seal and normal line earn 12 together. Locked parts are left out because they
    // were not drawn again.
    EXPECT_EQ(dark_power_earned(held), 112);
    EXPECT_EQ(dark_power_earned(held, {.special = true}), 12);
    EXPECT_TRUE(can_raise_dark_power(0, 150));
    // Level 1 needs more than 599. Level 40 is the last of the 40 in darkpower_attr, so no amount
    // is enough there.
    EXPECT_FALSE(can_raise_dark_power(1, 599) || can_raise_dark_power(40, 1e9));
    // One part of quality 5 is enough to stop: the special line in `held`, or the seal 501 alone.
    // The next line has quality 4 throughout and goes on.
    EXPECT_TRUE(ends_auto_enchantment(held) && ends_auto_enchantment({.seal = 501}));
    EXPECT_FALSE(ends_auto_enchantment({405, {"hp", 4, 1}, {"hpperm", 4, 1}}));
    EXPECT_EQ(normal_line_text(held.normal) + special_line_text(held.special), "变·生命上限+1混·生命上限+1");
}

TEST_F(EquipmentGrowth, SealCombinations) {
    using Numbers = std::vector<int>;
    // The seals worn, and the combinations they complete, in the order in which they must be
    // returned. 601 with three copies of 602 completes nothing: repeats of one seal do not make up
    // for others.
    const std::pair<Numbers, Numbers> cases[] = {
        {{601, 602, 602, 602}, {}},
        {{601, 601, 602, 602, 603, 603, 604, 604}, {1, 2, 3}},
        {{302, 303, 404, 405}, {6}},
    };
    for (const auto& [seals, active] : cases) EXPECT_EQ(active_seal_combinations(seals), active);
    // These are the four seals of the last case with 301 added. The bonuses of what they complete
    // come back in one map.
    EXPECT_TRUE(
        holds(seal_combination_bonus(Numbers{301, 302, 303, 404, 405}),
              "{hpper = 1, magdefper = 4, phydefper = 4, flamedefper = 6, frozendefper = 6, thunderdefper = 6}"));
}

// Each of the eight slots has 100 upgrade levels and 30 of mohua. The `_add` tables hold their
// milestones, one for every five levels: 20 and 6.
TEST_F(EquipmentGrowth, DarkSuit) {
    for (const Literal slot : equipment_slots) {
        const std::string piece = concat("cfg_darksuit.equips.", slot);
        expect_sizes({{piece + ".upgrade", 100},
                      {piece + ".upgrade_add", 20},
                      {piece + ".mohua", 30},
                      {piece + ".mohua_add", 6}});
    }
    expect_sizes({{"cfg_darksuit.conditions", 12}, {"cfg_darksuit.equips", 8}});
    // The num of condition 1007 is 3500000000, beyond the 2147483647 that a signed 32-bit integer
    // can hold, so these numbers must not be narrowed to int.
    expect_samples({
        {"cfg_darksuit.conditions.1007.num", "3500000000"},
        {"cfg_darksuit.equips.weapon.mohua.5", "{attr = 625, cost = {[62] = 200, coin = 250000}}"},
        {"cfg_darksuit.equips.weapon.mohua.6", "{attr = 800, cost = {[62] = 150, coin = 500000}}"},
        {"cfg_darksuit.equips.weapon.icon", "'equip_ weapon'"},
        {"cfg_darksuit.equips.head.upgrade.4.attr", "{magdef = 38493, phydef = 38493}"},
        {"cfg_darksuit.equips.head.upgrade.21",
         "{cost = {[61] = 200, coin = 190000}, attr = {magdef = 514500, phydef = 514500}}"},
        {"cfg_darksuit.equips.trousers.upgrade.2.attr.thunderdef", "14175"},
        {"cfg_darksuit.equips.shoes.upgrade_add.15",
         "{attr = {magdefper = 4, phydefper = 4}, desc = '15级激活:物防+2%,魔防+2%'}"},
        {"cfg_darksuit.equips.ring.upgrade_add.100.attr", "{attelementper = 110}"},
        {"cfg_darksuit.equips.coat.mohua_add.10.desc", "'魔化10阶激活:自身血量每减少10%受到伤害减少2.5%'"},
        {"cfg_darksuit.equips.necklace.mohua_add.30.xg",
         "{k = 'gdfj', c = {k = 'skill', v = 1}, v = {sh = 350, xx = 45}}"},
    });
    // `attr` is the expected table as text; "nil" means that no milestone has been reached.
    struct Case {
        Literal milestones;
        int level;
        Literal attr;
    };
    // The first milestone lies at 5, so level 4 has none, 9 still uses the one at 5, and 12 the
    // one at 10. The necklace at 30 does have a milestone, but its effect stands in `xg`, which
    // leaves attr empty and not nil.
    constexpr Case cases[] = {
        {"weapon.upgrade_add", 4, "nil"},
        {"weapon.upgrade_add", 9, "{attbasicper = 1}"},
        {"weapon.upgrade_add", 100, "{attbasicper = 110}"},
        {"weapon.mohua_add", 4, "nil"},
        {"weapon.mohua_add", 12, "{cjmz = 6, cjmzsh = 15}"},
        {"necklace.mohua_add", 30, "{}"},
    };
    for (const auto& [milestones, level, attr] : cases) {
        const Value in_force = milestone_in_force(at(concat("cfg_darksuit.equips.", milestones)), level);
        EXPECT_TRUE(holds(in_force["attr"], attr)) << milestones << level;
    }
    // Meeting all twelve conditions gives the highest sum of points there is, 320.
    std::vector<int> all;
    for (const Entry& condition : at("cfg_darksuit.conditions").pairs()) all.push_back(condition.key.integer());
    EXPECT_EQ(dark_soul_points(all), 320);
    // The threshold depends on the slot: 20 is enough for the shoes, while 39 is still too little
    // for the ring.
    EXPECT_TRUE(is_dark_piece_active("shoes", 20));
    EXPECT_FALSE(is_dark_piece_active("ring", 39));
}

// A wing added to all_wings needs its records in all three glyph tables, and the two counts of 71
// in this test need raising.
TEST_F(EquipmentGrowth, EveryWingHasGlyphStatistics) {
    ASSERT_EQ(all_wings().size(), 71U);
    for (const WingInfo& wing : all_wings()) {
        expect_sizes({{concat("cfg_diaowen.infos.", wing.id), 9},
                      {concat("cfg_diaowen.special.uplevel.", wing.id), 9},
                      {concat("cfg_diaowen.special.levelextra.", wing.id), 3}});
        // The item is looked up in the table because its id does not follow from the wing's: wing
        // 10100 uses 710100, but wing 10300 uses 720700. The field bln of that item must hold the
        // wing's name.
        const Value dust = at("cfg_diaowen.special.uplevel")[wing.id][1]["itemid"];
        EXPECT_EQ(cfg_item[dust]["bln"], at("cfg_nuyi_bx")[wing.id]["name"]) << dust;
    }
    // Counts the values found at 6.pfx over all wings: 71 times the value 2, so no wing lacks the
    // record or differs.
    EXPECT_TRUE(holds(tally(at("cfg_diaowen.special.levelextra"), "6.pfx"), "{[2] = 71}"));
    expect_samples({
        {"cfg_diaowen.infos.10300.9",
         "{hp = 675000, attbasic = 33750, attelement = 20250, phydef = 13500, magdef = 13500}"},
        {"cfg_diaowen.special.uplevel.10100.9",
         "{itemid = 710100, itemnum = 920,"
         " attr = {hp = 927000, attbasic = 123600, attelement = 92700, phydef = 61800, magdef = 61800}}"},
        {"cfg_diaowen.special.uplevel.10300.1.itemid", "720700"},
        {"cfg_diaowen.special.levelextra.10100.9.desc", "'生命+6%, 元素+6%'"},
        {"cfg_diaowen.special.levelextra.40400.6",
         R"({pfx = 2, attr = {hpper = 10, attelementper = 10}, desc = '生命+10%, 元素+10%\n激活怒翼3阶特效'})"},
    });
}

TEST_F(EquipmentGrowth, DivineWeapons) {
    // The record `activate` is kept among the levels, so 1000 records leave 999 for the levels
    // themselves. 999 is the top level used below.
    expect_sizes({{"cfg_divine_weapon.percentAdd", 28},
                  {"cfg_divine_weapon.infos.400.level", 1000},
                  {"cfg_divine_weapon.infos.400.level_extra", 50}});
    expect_samples({
        {"cfg_divine_weapon.percentAdd",
         "{'hpper', 'hpper', 'attbasicper', 'attbasicper', 'attelementper', 'attelementper', 'phydefper', 'phydefper', "
         "'magdefper', 'magdefper', 'criticalper', 'toughper', 'dodgeper', 'hitper', 'blockper', 'antiblockper', "
         "'criticalage', 'anticriticalage', 'allupp', 'alldownp', 'jnallupp', 'jnalldownp', 'flamedefper', "
         "'flamedefper', 'frozendefper', 'frozendefper', 'thunderdefper', 'thunderdefper'}"},
        {"cfg_divine_weapon.infos.300.icon.frozen", "'ui_sb_frozen_4'"},
        {"cfg_divine_weapon.infos.300.skill_icon.thunder", "'ui_skill_thunder_3_j'"},
        {"cfg_divine_weapon.infos.400.skill_desc2.frozen",
         "'对周围大范围的敌人造成280%魔法伤害+400%"
         "冰霜伤害；并在原地召唤1个持续10秒的法阵，接触到法阵的敌人会被锁足3秒。'"},
        {"cfg_divine_weapon.infos.100.level.11.cost", "{[303500] = 2}"},
        {"cfg_divine_weapon.infos.100.level_extra.720.desc", "'命中+900, 闪避+900'"},
    });
    // Columns are the weapon, then dodge, block and tough at the top level. The weapons differ in
    // how they split the same total: 17780 + 9280 + 7440 is 34500, and so are the other three
    // rows.
    for (const auto& [id, hit, block, critical] : {std::array{100, 17780, 9280, 7440},
                                                   {150, 8160, 8400, 17940},
                                                   {300, 17940, 8160, 8400},
                                                   {400, 8160, 17940, 8400}}) {
        const Value top = divine_weapon_bonus(id, 999);
        EXPECT_TRUE(top["dodge"] == hit && top["block"] == block && top["tough"] == critical) << top;
    }
    // The first milestone comes after 19 and by 39. The last one is reached at 999 exactly: 998
    // still shows the text of the one before it.
    for (const auto& [level, desc] : {std::pair{19, "nil"},
                                      {39, "'命中+200, 闪避+200'"},
                                      {998, "'命中+1160, 闪避+1160'"},
                                      {999, "'破挡+1180, 格挡+1180'"}}) {
        const Value in_force = milestone_in_force(at("cfg_divine_weapon.infos.100.level_extra"), level);
        EXPECT_TRUE(holds(in_force["desc"], desc)) << level;
    }
    EXPECT_TRUE(holds(divine_weapon_bonus(100, 0), "{}"));
    // Level 14 is below the first milestone, so the result holds the growth of the levels alone.
    EXPECT_TRUE(holds(divine_weapon_bonus(100, 14),
                      "{attbasic = 18620, attelement = 15960, hp = 239400, magdef = 10640, phydef = 10640}"));
    // hpreper ends like a percentage but is not in the percentAdd list above; the name's ending
    // does not decide.
    EXPECT_TRUE(is_divine_percentage("jnallupp"));
    EXPECT_FALSE(is_divine_percentage("hpreper"));
}

// Covers the levels and milestones of the souls, numbered 0 to 5, and the rule for raising them. A
// milestone may change skills as well as attributes, and then its attr can be empty.
TEST_F(EquipmentGrowth, DivineSouls) {
    expect_samples({
        {"cfg_divine_weapon.infos.100.souls.1.level.10.cost", "{[303900] = 15}"},
        {"cfg_divine_weapon.infos.100.souls.1.level.11.cost", "{[303900] = 4}"},
        {"cfg_divine_weapon.infos.100.souls.0.level.17",
         "{icon = 'ball_blue', cost = {[303900] = 40}, attr = {attholy = 25, holydef = 25}}"},
        {"cfg_divine_weapon.infos.300.souls.0.level_extra.5",
         "{attr = {allupp = 0, alldownp = 5, criticalage = 0, anticriticalage = 0}, desc = '免伤+5%'}"},
        {"cfg_divine_weapon.infos.100.souls.0.level_extra.100",
         "{attr = {allupp = 65, alldownp = 65, criticalage = 65, anticriticalage = 65}, desc = '暴免+20%'}"},
        {"cfg_divine_weapon.infos.150.souls.2.level_extra.100",
         "{attr = {}, skillchange = {12220, 22220, 32220}, desc = '技能CD降低至35秒'}"},
        {"cfg_divine_weapon.infos.400.souls.2.level_extra.50.skilltagchange", "{114210, 124210, 134210}"},
    });
    const Value spirit = at("cfg_divine_weapon.infos.100.souls.1.level_extra");
    // The first milestone lies at 5: level 4 gives nothing, and 9 still uses the one at 5.
    EXPECT_FALSE(milestone_in_force(spirit, 4));
    EXPECT_EQ(milestone_in_force(spirit, 9)["desc"], "技能伤害增加5%");
    // The list holds the levels of all six souls. Soul 0 may rise from 8 while the lowest of the
    // others is 9, but not from 9, so it has to stay behind the weakest of them before it is
    // raised.
    EXPECT_TRUE(can_raise_soul(100, 0, {8, 12, 12, 9, 15, 20}));
    EXPECT_FALSE(can_raise_soul(100, 0, {9, 12, 12, 9, 15, 20}));
    // Soul 5 is not held back by the others, which are all at 0 here. It stops at 100.
    EXPECT_TRUE(can_raise_soul(100, 5, {0, 0, 0, 0, 0, 99}));
    EXPECT_FALSE(can_raise_soul(100, 5, {0, 0, 0, 0, 0, 100}));
    // There is no soul 6, as the last is 5, and no weapon 200. Both are refused without an error.
    EXPECT_FALSE(can_raise_soul(100, 6, {}) || can_raise_soul(200, 1, {}));
}

// Checks that a text is looked up as a whole, or by the template it was made from, and stays as it
// is when neither has an entry.
TEST_F(EquipmentGrowth, TextsAreTranslatedWholeOrByTemplate) {
    // The entry for 寒冰 alone must change nothing inside longer names: 寒冰之盔 has no entry of its own
    // and stays. In the template the words are looked up one by one, so 生命 becomes life while 元素
    // remains. The last entry has a bare percent sign, which must come through as plain text.
    platform.files.overlay("code/config/text-xx", R"({['寒冰'] = 'no', ['寒冰魔镜'] = 'mirror', ['生命'] = 'life',
        ['%s+%d%%, %s+%d%%'] = '%s %d %s %d', ['技能伤害增加%s%%'] = 'damage %s',
        ['释放技能有50%几率对敌人造成当前生命10%的伤害'] = '50% strike'})");
    load_language("xx");
    // The language has to be loaded before this. The tables take their texts while the modules
    // run, so those built earlier would still hold the old ones.
    for (const Module& module : equip_modules()) run_module(module.path);
    expect_samples({
        {"cfg_equip.frozen.weapon.name.1", "'mirror'"},
        {"cfg_equip.frozen.head.name.1", "'寒冰之盔'"},
        {"cfg_diaowen.special.levelextra.10100.9.desc", "'life 6 元素 6'"},
        {"cfg_divine_weapon.infos.400.souls.1.level_extra.50.desc", "'damage 50'"},
        {"cfg_divine_weapon.infos.400.souls.2.level_extra.50.desc", "'50% strike'"},
    });
}

}  // namespace
}  // namespace sablecrest
