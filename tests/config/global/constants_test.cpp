/*
 * Checks the game's constant tables and the small rules built on them. Most tests read published
 * tables by dotted path and compare sizes or printed values; others call functions stored in the
 * tables or declared beside them. Two tests publish tables of their own before they check
 * anything: one swaps in short rank data, the other reloads the constants module into an empty
 * namespace. The device tests call presets and read the effect from a renderer.
 */
#include "code/config/global/cfg_glb.h"
#include "code/config/names.h"
#include "code/core/number_texts.h"
#include "engine/renderer.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Constants = ConfigTest;

TEST_F(Constants, ListsHaveTheirSizes) {
    // These sizes count keyed entries as well as positional ones, which is why CCC.coefficient has
    // 13 here and a length of 1 below.
    expect_sizes({
        {"CCC.xindaoju", 22},
        {"CCC.ATTR_ORDER", 69},
        {"CCC.percentAdd", 29},
        {"CCC.apple_no_fun", 93},
        {"CCC.coefficient", 13},
        {"CCC.monster_fcaty2file", 17},
        {"CCC.CWMHT_CAMERA", 17},
        {"CCC.QUDAO_NAME", 29},
        {"CCC.zydh.gzdesc", 5},
        {"CCC.zydhall.names", 9},
        {"CCC.efname1", 145},
        {"CCC.efname2", 48},
        {"CCC.elname1", 117},
        {"CCC.cbdgbuff", 13},
        {"CCC.specialDamage.581", 11},
        {"ARENA_PRICE", 20},
        {"COIN_STORE_PRICE", 47},
        {"ARENA_VIP_FREETIMES", 13},
        {"ZDDD", 99},
        {"VD", 28},
        {"ID2IP", 41},
        {"FLY_ID2IP", 21},
        {"LIUGUANG_LIGHT.flame", 31},
    });
    EXPECT_EQ(at("CCC.coefficient").length(), 1);  // the entry for threshold 1 is its only positional one
}

TEST_F(Constants, RulesMeetTheirRows) {
    // Repeats are part of the data: xindaoju holds 86 at places 2 and 21, and the boss drops name
    // 50013 twice, so removing duplicates would change the tables. A nil pins that an entry is
    // absent.
    expect_samples({
        {"CCC.city_icon_state.jcjl", "false"},
        {"CCC.equip_jie.1152", "13"},
        {"CCC.MISSION_CAMERA.40", "{{0, 20, 0}, {0, -55, 68.75}}"},
        {"CCC.cbdgtime.offs", "{50400, 61200, 75600}"},
        {"CCC.cbdgtime.bossdodo.3", "{2000, 2010}"},
        {"CCC.specialDamage.583.player", "100"},
        {"CCC.specialDamage.9006.player", "300"},
        {"CCC.cbdgbx.boss.clubitems.859", "{num = 1, possibility = {6000, 5000, 4000, 2000, 2000, 2000, 2000}}"},
        {"CCC.cbdgbx.soldier.time", "nil"},
        {"CCC.cbdgbx.boss.drops", "{50011, 50012, 50013, 50013}"},
        {"CCC.xindaoju.2", "86"},
        {"CCC.xindaoju.21", "86"},
        {"CCC.maoxian.zddbqb", "{vipbuytimes = {2}, times_price = {200}}"},
        {"SHILIAN_TIMES_PRICE.2", "150"},
        {"ENERGY_VIP_BUY_TIMES.16", "17"},
        {"COIN_STORE_PRICE.4", "10"},
        {"COIN_STORE_PRICE.44", "100"},
        {"CHENG_HAO_PASS_MISSION_ID", "518888888888"},
        {"PX_SKILL", "{[2] = 0.0103, [3] = 0.0061, [4] = 0.0055, [5] = 0.0045}"},
        {"ZDDD.50740", "0"},
        {"CF.VIP_RENZHENG_LEVEL", "11"},
        {"ID2IP.1000002", "{index = 1, part = 2}"},
        {"ID2IP.4005", "{index = 6, part = 1}"},
        {"FLY_ID2IP.3009", "{index = 5, part = 1}"},
        {"LIUGUANG_LIGHT.luoli.0", "0"},
        {"LIUGUANG_LIGHT.frozen.6", "1"},
        {"LIUGUANG_LIGHT.luoli.30", "0.6"},
    });
}

TEST_F(Constants, CurrenciesTellAbsentSourcesFromEmptyOnes) {
    // tally gathers all tables under the key 'table' and skips records that lack the field. An
    // empty whereget, as in liquan, therefore counts among the 8, while the missing one of energy
    // does not.
    EXPECT_TRUE(holds(tally(VD.get(), "whereget"), "{table = 8}"));
    EXPECT_TRUE(holds(tally(VD.get(), "recom"), "{table = 27}"));
    EXPECT_TRUE(holds(tally(VD.get(), "itemcaty"), "{['0'] = 5}"));
    for (const auto& [key, currency] : VD.get().pairs()) EXPECT_EQ(currency["id"], key);
    expect_samples({
        {"VD.shengwang",
         "{id = 'shengwang', caty = 'vd', name = '声望', path = 'item_huobi_tubiaoshengwang', quality = 4}"},
        {"VD.liquan.whereget", "{}"},
        {"VD.energy.whereget", "nil"},
        {"VD.dahengzong3.bln", "'6-10名'"},
        {"VD.coin.bln", "nil"},
    });
}

TEST_F(Constants, AttributeStoneFollowsTheNextRanksQualityUpToSix) {
    // Three made-up ranks keep the expected numbers independent of the real rank table. Rank 0
    // reads the first row, 500 times quality 1, and rank 1 the second, 500 times 3. Rank 40 lies
    // past the last row and still gives 500 times 6, not 7.
    JINJIE_LEVELS.publish(unserialize("{{colorquality = 1}, {colorquality = 3}, {colorquality = 7}}"));
    EXPECT_EQ(CCC["shuxingshi"](10, 0), 500);
    EXPECT_EQ(CCC["shuxingshi"](10, 1), 1500);
    EXPECT_EQ(CCC["shuxingshi"](10, 40), 3000);
}

TEST_F(Constants, WorshipPaysByLevelAndIsCapped) {
    const Value worship = published("CONFIG_MOBAI");
    EXPECT_TRUE(holds(worship["me"](40, "fee"), "{coin = 220000}"));
    EXPECT_TRUE(holds(worship["me"](40, "free"), "{coin = 60000}"));
    EXPECT_TRUE(holds(worship["me"](40, "other"), "nil"));
    EXPECT_TRUE(holds(worship["you"](50), "{coin = 100000}"));
    // Level 50 pays 2000 a level; at that rate level 150 would pay 300000, but the cap holds it at
    // 200000.
    EXPECT_TRUE(holds(worship["you"](150), "{coin = 200000}"));
}

TEST_F(Constants, LoadingAgainDropsTheKeysThatOthersAdded) {
    constexpr Literal added[] = {"fly_learn", "icefire", "icefire_learn", "if_learn"};
    for (const Literal key : added) EXPECT_TRUE(CCC[key]) << key;
    {
        // The inner braces end this object's lifetime after the module has run and before the keys
        // are looked up again.
        const region::Opened loading;
        CF.publish(Value::table());  // a fresh namespace, as the loader gives it: the loaded one is read-only
        run_module("code/config/cfg_glb");
    }
    for (const Literal key : added) EXPECT_FALSE(CCC[key]) << key;
}

TEST_F(Constants, QuizBandsTakeEveryCountOnce) {
    // An empty value stands for no award, expected just outside the range at -1 and 16.
    const std::pair<int, Value> awards[] = {{-1, {}}, {0, 1},  {4, 1},  {5, 2},  {9, 3},
                                            {11, 4},  {14, 5}, {15, 6}, {16, {}}};
    for (const auto& [right, quality] : awards) EXPECT_EQ(quiz_award(right)["pz"], quality) << right;
    // Holds the first count that no band has taken yet. A band ending at 4 sets it to 5, so the
    // next must start at 5; a gap or an overlap fails, and the final 16 means that 0 to 15 are
    // covered.
    int counted = 0;
    for (const Value& chest : at("CCC.EXAM.award").items()) {
        EXPECT_EQ(chest["l"], counted);
        counted = static_cast<int>(chest["r"].integer()) + 1;
    }
    EXPECT_EQ(counted, 16);
}

TEST_F(Constants, EquipmentStagesFollowTheDisplayTable) {
    const Value stages = at("cfg_equipshow");
    EXPECT_EQ(stages.count(), 13);
    EXPECT_EQ(at("CCC.equip_jie").count(), stages.count());
    for (const auto& [stage, shown] : stages.pairs()) {
        // Goes back from an item id to its stage, with the base id plus the slot number as the
        // item id.
        for (const int slot : {1, 8}) EXPECT_EQ(equip_stage(shown["baseid"].integer() + slot), stage) << stage;
    }
    EXPECT_FALSE(equip_stage(11190));
    const int dressed_stages[] = {1, 2, 4, 6, 8, 10};  // by quality
    for (int quality = 1; quality <= 6; ++quality) {
        // Quality counts from 1 and the array from 0: quality 4 reads dressed_stages[3], so its
        // clothes must use the base id of stage 6.
        EXPECT_EQ(at("CLOTH_QUALITY")[quality], stages[dressed_stages[quality - 1]]["baseid"]) << quality;
    }
}

TEST_F(Constants, EveryDigitHasItsNumeral) {
    EXPECT_EQ(getBigNum(1234567890), "一二三四五六七八九零");
}

using DeviceTiers = ConfigTest;

TEST_F(DeviceTiers, PresetsSetEverySwitchOfTheRenderer) {
    // The presets take no argument, yet their effect is read from this object, so it must exist
    // before they are called. It also serves all of them in turn: a preset that left a switch
    // alone would keep the previous value, such as the 0.05 of ios3 when ios1 expects 0.
    engine::Renderer renderer;
    const double glow = engine::standard_glow_factor;
    const std::pair<Literal, engine::RenderSwitches> presets[] = {
        {"ios3", {false, glow, 0.05, false, false}}, {"ios1", {true, 0, 0, true, true}},
        {"android0", {true, glow, 0, false, false}}, {"ios2", {true, 0, 0, true, false}},
        {"android3", {true, 0, 0, true, true}},
    };
    for (const auto& [name, switches] : presets) {
        cfg_device.get()[name]();
        EXPECT_EQ(renderer.switches, switches) << name;
    }
    EXPECT_EQ(at("cfg_device.android1"), at("cfg_device.android2"));
    expect_sizes({{"cfg_device.androidCPULevel.1", 49}, {"cfg_device.iosDeviceLevel.3", 11}});
}

}  // namespace
}  // namespace sablecrest
