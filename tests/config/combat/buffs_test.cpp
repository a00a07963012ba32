/*
 * Guards the buff, bullet and monster rule tables by census: it counts fields, kinds and amounts
 * over whole tables and compares them with fixed numbers, so that a record lost or altered by a
 * change in how the tables are built shows up even when no sample names it. Sample records then
 * pin exact contents. Further tests cover translation, the refusal of bad definitions, and the
 * motion described by a bullet's move text. The counts depend on one another, so adding one buff
 * usually changes several.
 */
#include "code/config/combat/buff/buff.h"
#include "code/core/motion.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Buffs = ConfigTest;
using Bullets = ConfigTest;
using MonsterAi = ConfigTest;

// How many of the records hold each field.
Value field_census(ValueView records) {
    // The const applies to the handle only: count_one still adds to the table behind it, and the
    // caller sees the result.
    const Value counts = Value::table();
    for (const Entry& entry : records.pairs()) {
        for (const Entry& field : entry.value.pairs()) count_one(counts, field.key);
    }
    return counts;
}

TEST_F(Buffs, MeetTheCensusOfFields) {
    const Value buffs = at("cfg_buff");
    EXPECT_EQ(buffs.count(), 1175);
    // A field counted 1175 times, like id, is in every buff. Anything lower is optional, so
    // readers must cope without it: 39 buffs have no uid, and 151 have no t.
    EXPECT_TRUE(holds(field_census(buffs), R"({
        id = 1175, uid = 1136, op = 1173, t = 1024, es = 1030, isnotp = 541, ret = 1058, isdebuff = 1164, icon = 1135,
        pfx = 72, desc = 1016, name = 90, level = 160, attr = 70, skill = 34, fixed = 16, isbs = 27, isjiansu = 22,
        isjingu = 5, rid = 5, act = 4, updatet = 4, et = 1, color = 1, dis = 1, warning = 1, zs = 1, gb = 1,
        istouming = 1, fadein = 1, fadeout = 1, img = 1})"));

    // Each row asks how many buffs have this exact value in the field. Holding a flag and having
    // it true are different counts: 1164 buffs carry isdebuff, but only 324 are debuffs.
    const struct {
        std::string_view field;
        ValueView value;
        int records;
    } counts[] = {
        {"isnotp", true, 490},  {"isdebuff", true, 324}, {"isjiansu", true, 19},  {"attr", "hpmax", 43},
        {"t", 3000, 215},       {"t", 5000, 213},        {"t", 100000, 96},       {"t", 4000, 91},
        {"icon", "buff1", 288}, {"icon", "buff3", 173},  {"icon", "buff13", 139}, {"icon", "buff2", 130},
        {"icon", "buff4", 83},  {"icon", "buff10", 71},  {"icon", "debuff2", 59}, {"pfx", "bianshen_suolian", 20},
        {"pfx", "", 9},         {"desc", "", 18},
    };
    for (const auto& [field, value, records] : counts) {
        EXPECT_EQ(having(buffs, field, value).count(), records) << field << " " << value;
    }
    // A tally has one entry per distinct value, so its count is the number of different icons.
    EXPECT_EQ(tally(buffs, "icon").count(), 29);
}

TEST_F(Buffs, MeetTheCensusOfKinds) {
    const Value buffs = at("cfg_buff");
    // These kinds add up to 1173, the number of buffs with an op in the field census, so the two
    // have to be updated together.
    EXPECT_TRUE(holds(tally(buffs, "op"), R"({
        attr = 947, heal = 76, wudi = 66, jingubianshen = 25, chenmo = 23, xuanyun = 5, mabi = 4, fanxiang = 4,
        nodebuff = 4, dseot = 4, dixiao = 3, wrathup = 2, dingshenwudi = 1, mark = 1, peace = 1, ccd = 1, gedang = 1,
        mpup = 1, lueduo = 1, yanwu = 1, ink = 1, [''] = 1})"));
    // The up kinds total 847 and the down kinds below 211, together the 1058 buffs that have a
    // ret. Hence no third direction exists.
    EXPECT_TRUE(holds(tally(having(buffs, "ret", "up"), "op"), R"({
        attr = 761, heal = 49, jingubianshen = 25, xuanyun = 5, wrathup = 2, dingshenwudi = 1, mpup = 1, yanwu = 1,
        fanxiang = 1, [''] = 1})"));
    EXPECT_TRUE(
        holds(tally(having(buffs, "ret", "down"), "op"), "{attr = 179, heal = 27, dixiao = 3, lueduo = 1, ink = 1}"));
}

TEST_F(Buffs, MeetTheCensusOfAmounts) {
    const Value own_unit = Value::table();
    const Value multipliers = Value::table();
    for (const auto& [key, buff] : at("cfg_buff").pairs()) {
        // The isnotp flag decides how an amount is to be read, and the same name occurs on both
        // sides: speed is in its own unit in 131 buffs and a multiplier in 40. Where es is a bare
        // number, as in buff 40804, there is no name to count.
        for (const Entry& amount : buff["es"].pairs()) count_one(buff["isnotp"] ? own_unit : multipliers, amount.key);
    }
    EXPECT_TRUE(holds(own_unit, R"({
        speed = 131, allupp = 107, aspdp = 70, dodge = 9, alldownp = 55, criticalage = 33, anticriticalage = 3,
        zuizhongallupp = 27, zuizhongalldownp = 20, critical = 4, attbasicper = 12, phydefper = 12, erateup = 24,
        eratedown = 18, tough = 1, attholy = 20, holydef = 20, jnallupp = 13, jnalldownp = 16, hit = 2, alldownpbs = 2,
        bs_4_0_alldownp = 2, bs_4_1_allupp = 1, bs_4_2_allupp = 1, bs_4_3_allupp = 1, bs_4_1_alldownp = 1,
        bs_4_2_alldownp = 1, bs_4_3_alldownp = 1, thunder_allupp = 1, frozen_allupp = 1, flame_allupp = 1,
        thunder_alldownp = 1, frozen_alldownp = 1, flame_alldownp = 1})"));
    EXPECT_TRUE(holds(multipliers, R"({
        speed = 40, attbasic = 141, phydef = 91, magdef = 90, dodge = 52, attelement = 46, block = 29, antiblock = 4,
        critical = 21, hp = 25, attbasicper = 13, attelementper = 8, phydefper = 4, magdefper = 4, tough = 21, hit = 7,
        frozendef = 2, flamedef = 1, thunderdef = 1, toxindef = 1, flamedefper = 1, frozendefper = 1,
        thunderdefper = 1, times = 3, afterzoneid = 1})"));
}

TEST_F(Buffs, MeetTheCensusOfIdsAndGroups) {
    const Value buffs = at("cfg_buff");
    const Value counts = Value::table();
    for (const auto& [key, buff] : buffs.pairs()) {
        // The key, the id and the uid of a buff are separate things. Buff 900007 carries the id
        // 900004 and so counts as borrowed; in 403003 all three differ. Code that holds an id
        // therefore can't assume that it leads back to the same record.
        if (buff["id"] != key) count_one(counts, "borrowed_ids");
        if (buff["uid"] == key) count_one(counts, "own_groups");
    }
    // Here the key is a uid and the value the number of buffs that share it. Of the 840 groups 56
    // have more than one member, and 136 are numbers under which no buff is stored.
    for (const auto& [group, members] : tally(buffs, "uid").pairs()) {
        count_one(counts, "groups");
        if (members.number() > 1) count_one(counts, "shared_groups");
        if (!buffs.has(group)) count_one(counts, "no_key");
    }
    EXPECT_TRUE(holds(counts, "{borrowed_ids = 75, own_groups = 699, groups = 840, shared_groups = 56, no_key = 136}"));
}

TEST_F(Buffs, HoldTheirRecords) {
    // The samples cover the different shapes a record takes: a string as key, es as a table, as a
    // single number or as an empty table, and buffs without op or es, such as 600001.
    expect_samples({
        {"cfg_buff.gedang", "{id = 'gedang', op = 'gedang', t = 3500}"},
        {"cfg_buff.900007",
         "{id = 900004, uid = 900004, op = 'attr', ret = 'up', isdebuff = false, isnotp = true, t = 5000,"
         " icon = 'buff3', es = {aspdp = 240}, desc = '攻击速度提升120%'}"},
        {"cfg_buff.40804",
         "{attr = 'hp', es = -0.08, icon = 'buff10', id = 40804, isdebuff = true, level = 4, op = 'heal',"
         " ret = 'down', uid = 40800, desc = '每秒流失当前生命的8%'}"},
        {"cfg_buff.403003",
         "{attr = 'hpmax', es = 0.1, icon = 'buff2', id = 88086, isdebuff = false, op = 'heal', ret = 'up', t = 6000,"
         " uid = 88087, desc = '生命值恢复10%'}"},
        {"cfg_buff.600001", "{id = 600001, uid = 600001, isdebuff = false, pfx = 'sixiangshanguguangzhu', t = 180000}"},
        {"cfg_buff.1009.es", "{attbasic = 0.1, critical = 0.1}"},
        {"cfg_buff.1011.desc", "'战神之光:攻击+20%,暴击+10%,闪避+10%'"},
        {"cfg_buff.4015.fixed", "{attbasic = 150, attelement = 300}"},
        {"cfg_buff.5330.skill", "{3, 4}"},
        {"cfg_buff.6510.desc", "'敌方元素触发概率-5%'"},
        {"cfg_buff.8110.id", "8104"},
        {"cfg_buff.10036.es", "{magdef = 0.6, phydef = 0.1}"},
        {"cfg_buff.11013.es", "{}"},
        {"cfg_buff.11041.desc", "'65%闪避，持续2.6秒'"},
        {"cfg_buff.21009.desc", "'减速30%，持续8秒'"},
        {"cfg_buff.40104.desc", "'物防提升17.5%'"},
        {"cfg_buff.65010.es", "{jnalldownp = 100}"},
        {"cfg_buff.88074.es", "{speed = -42}"},
        {"cfg_buff.406010.es", "{block = 0.95}"},
        {"cfg_buff.1001166.id", "1100046"},
        {"cfg_buff.1024110.es", "{aspdp = 70, speed = 30}"},
        {"cfg_buff.1024509.es", "{aspdp = 120, attbasicper = 80, phydefper = 80}"},
        {"cfg_buff.1024509.pfx", "'model_10001_shenji_skill6_3'"},
        {"cfg_buff.4052014.t", "6000"},
        {"cfg_buff.4101015.desc", "'械灵：4秒无敌！'"},
        {"cfg_buff.40001323.id", "40001313"},
    });
}

TEST_F(Buffs, TranslateTemplatesBeforeFormattingAndPlainTextsWhole) {
    // The overlay holds both a template with %s and a finished sentence, so that the test can tell
    // which of the two was looked up.
    platform.files.overlay("code/config/text-xx", R"({
        ['锁足%s秒'] = 'held %ss', ['攻击提升，持续6秒'] = 'attack 6s', ['生命值减少5%'] = '5% lost', ['利刃'] = 'Blade',
        [''] = 'empty'})");
    load_language("xx");
    // Texts are translated while the records are built, so the table has to be built again after
    // the language is loaded.
    run_module("code/config/cfg_buff");
    // Buff 88037 has its template translated first and 2.5 put in afterwards. Buffs 10006 and
    // 11006 read the same in the original language, but only the first is a plain text: the second
    // is formatted from a template that the overlay lacks, and the finished sentence is not looked
    // up again.
    expect_samples({
        {"cfg_buff.88037.desc", "'held 2.5s'"},
        {"cfg_buff.10006.desc", "'attack 6s'"},
        {"cfg_buff.11006.desc", "'攻击提升，持续6秒'"},
        {"cfg_buff.88084.desc", "'5% lost'"},
        {"cfg_buff.6001.name", "'Blade'"},
        {"cfg_buff.50501.desc", "'empty'"},
        {"cfg_buff.70012.desc", "''"},
    });
}

TEST_F(Buffs, RefuseATakenKeyAndAnUnknownOriginal) {
    // A local table, so the clashing definitions do not touch the loaded buffs.
    BuffTable buffs;
    buffs.add({1, invincible});
    EXPECT_EQ(error_of([&] { buffs.add({1, immune}); }), "buff 1 is defined twice");
    // The new key comes first and the original second. The original must already be in the table,
    // which makes the order of definitions matter.
    EXPECT_EQ(error_of([&] { buffs.repeat(3, 2); }), "buff 3 repeats the unknown buff 2");
}

TEST_F(Bullets, HoldTheirRecords) {
    // All 21 bullets share seven fields. The 12 that have an interval match the number of update
    // bullets below, and the interval is 1000 in each of them.
    EXPECT_TRUE(holds(field_census(at("cfg_bullet")), R"({
        fname = 21, op = 21, targetcaty = 21, r = 21, follow = 21, move = 21, mesh = 7, pfx = 16, remove_pfx = 12,
        duration = 17, interval = 12, param = 21})"));
    EXPECT_TRUE(holds(tally(at("cfg_bullet"), "fname"), "{attr = 16, buff = 5}"));
    EXPECT_TRUE(holds(tally(at("cfg_bullet"), "op"), "{update = 12, onlyone = 9}"));
    EXPECT_TRUE(holds(tally(at("cfg_bullet"), "targetcaty"), "{enemy = 17, all = 4}"));
    EXPECT_TRUE(holds(tally(at("cfg_bullet"), "interval"), "{[1000] = 12}"));
    expect_samples({
        {"cfg_bullet.4.param", "{{k = 'hp', p = {'hpmax', -0.1}}}"},
        {"cfg_bullet.102430108",
         "{fname = 'attr', op = 'update', targetcaty = 'enemy', r = 100, follow = false, move = {0, -100},"
         " pfx = 'shenji_skill4_chixuqiu_zi', remove_pfx = 'shenji_skill4_bao_zi', duration = 4000, interval = 1000,"
         " param = {{k = 'hp', p = {'hp', -0.03}}}}"},
        {"cfg_bullet.6660001.move", "{0, 50}"},
        {"cfg_bullet.6660005.mesh", "{msh = 'zd0_sm_3_h.msh', ns = 'model_90001_lv65', scale = 3}"},
    });
    const Value hazards = having(at("cfg_bullet"), "fname", "buff");
    // Fixes the number of buff bullets first, so the loop can't pass by finding none.
    EXPECT_EQ(hazards.count(), 5);
    for (const auto& [id, hazard] : hazards.pairs()) {
        // For these bullets the first param is a key of cfg_buff. Comparing with true catches both
        // a missing buff and one that is not a debuff.
        EXPECT_EQ(at("cfg_buff")[hazard["param"][1]]["isdebuff"], true) << id;
    }
}

TEST_F(Bullets, SweepAlongTheirAxes) {
    constexpr Motion::Offset axes[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    // Pairs of time and distance on a triangle wave with a period of 16000. It runs evenly from
    // -105 at 0 to 105 at 8000 and back: at 6000 it is -105 + 210 * 6000 / 8000 = 52.5. Times
    // before 0 and past one period check that it repeats both ways.
    constexpr double wave[][2] = {{-8000, 105}, {-4000, 0},    {0, -105},     {6000, 52.5},
                                  {8000, 105},  {10000, 52.5}, {16000, -105}, {24000, 105}};
    for (int id = 1; id <= 4; ++id) {
        // Bullets 1 to 4 give their move as text, unlike the fixed pairs such as {0, 50}
        // elsewhere, and Motion evaluates it for a given time.
        const Motion motion(at("cfg_bullet")[id]["move"].text());
        for (const auto& [t, distance] : wave) {
            // The exact comparison also holds on the unused axis, where 0 times a negative
            // distance gives -0.0, which equals 0.
            EXPECT_EQ(motion.at(t).x, axes[id - 1].x * distance) << id << " at " << t;
            EXPECT_EQ(motion.at(t).y, axes[id - 1].y * distance) << id << " at " << t;
        }
    }
}

TEST_F(MonsterAi, HoldsItsRules) {
    // All 17 rules have an id, an act with its parameters, a frequency and a usetimes. Only 4 have
    // a con, and as many have a param.
    EXPECT_TRUE(
        holds(field_census(at("cfg_ai")),
              "{id = 17, act = 17, actparam = 17, frequency = 17, usetimes = 17, con = 4, param = 4, lxjn = 5}"));
    expect_samples({
        {"cfg_ai.100", "{id = 100, act = 'useskill', actparam = {8010}, frequency = 10000, usetimes = -1}"},
        {"cfg_ai.2.lxjn", "{{id = 667, n = 4, t = 1000}}"},
        {"cfg_ai.11.param", "{min = 0, max = 90}"},
        {"cfg_ai.12.actparam", "{8001, 8002}"},
        {"cfg_ai.16.param", "{id = 2, num = 5}"},
    });
}

}  // namespace
}  // namespace sablecrest
