/*
 * Checks the battle effect table, which links skills to chances, buffs and hits on attributes.
 * Most tests are tallies over all 490 effects, or over the entries of one list field collected
 * from them, and their totals agree with one another, so a change to one effect can shift several.
 * Others pin whole records, the numbering of the shield effects, and references in both
 * directions: the buffs that effects name, and the effects that mounts and flying wings name.
 */
#include "code/config/combat/cfg_battleeffect.h"

#include <set>

#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

class BattleEffects : public ConfigTest {
protected:
    // The entries of one list field, over all effects.
    Value entries_of(Literal field) const {
        Value all = list();
        // An effect without the field adds nothing, so the result can be shorter than the number
        // of effects. It no longer tells which effect an entry came from.
        for (const Entry& effect : effects.pairs())
            for (const Value& entry : effect.value[field].items()) all.push(entry);
        return all;
    }

    // How many of the records give each value of `key_of`.
    template <class KeyOf>
    static Value tally_by(ValueView records, KeyOf key_of) {
        Value counts = record();
        for (const Entry& entry : records.pairs()) {
            const Value key = key_of(entry.value);
            // A record for which key_of gives nil is left out, and callers use this as a filter.
            // Zero is an ordinary key and is counted. The first record with a key finds no count
            // yet and starts from 0.
            if (key) counts.set(key, counts[key].number_or(0) + 1);
        }
        return counts;
    }

    // Tallies how many effects have a table of each length at the path. A missing table yields nil
    // and is not counted, so [0] means a table that is there but empty.
    Value list_lengths(std::string_view path) const {
        return tally_by(effects, [&](ValueView effect) {
            const Value table = at_path(effect, path);
            return when(table.is_table(), table.count());
        });
    }

    // Initialised after the ConfigTest base, so at() already has a complete fixture to work with.
    // Each test gets its own fixture object and fetches the table anew.
    Value effects = at("cfg_battleeffect");
};

// The runs are inclusive at both ends, so {104, 104} stands for a single id. A new effect needs
// its run extended here and the total below raised.
TEST_F(BattleEffects, HoldsExactlyTheIdsOfItsFamilies) {
    // clang-format off
    constexpr std::pair<int, int> runs[] = {
        {104, 104}, {204, 204}, {304, 304}, {1011, 1013}, {1021, 1023}, {1031, 1033}, {2011, 2013}, {2021, 2023},
        {2031, 2033}, {3021, 3023}, {3031, 3033}, {1101, 1102}, {900011, 900012}, {900021, 900021}, {900031, 900031},
        {900041, 900041}, {4000121, 4000124}, {4000131, 4000136}, {4000141, 4000141}, {4000151, 4000162},
        {4000171, 4000176}, {4000181, 4000184}, {4000201, 4000204}, {4000231, 4000234}, {4101010, 4101029},
        {4101040, 4101049}, {910011, 910015}, {910021, 910025}, {910031, 910035}, {1130101, 1130103},
        {1130111, 1130113}, {1130201, 1130203}, {1140101, 1140103}, {2130101, 2130103}, {2130201, 2130203},
        {2140101, 2140103}, {3130101, 3130103}, {3130201, 3130203}, {3140101, 3140103}, {1230101, 1230138},
        {666101, 666101}, {1100001, 1100006}, {1024201, 1024212}, {1024401, 1024412}, {601001, 601010}, {60101, 60110},
        {60301, 60310}, {60401, 60410}, {60501, 60510}, {403501, 403504}, {404601, 404604}, {404611, 404614},
        {404621, 404624}, {405201, 405205}, {408001, 408004}, {4035021, 4035024}, {4047021, 4047024},
        {4051021, 4051024}, {4072001, 4072006}, {4078001, 4078004}, {4000061, 4000063}, {4000071, 4000073},
        {1000181, 1000186}, {1000951, 1000954}, {1001121, 1001126}, {1001161, 1001166}, {1100021, 1100026},
        {1100091, 1100094}, {3000101, 3000105}, {100001, 100056}, {55555, 55558}, {200001, 200053}, {30001, 30018},
    };
    // clang-format on
    for (const auto& [first, last] : runs)
        for (int id = first; id <= last; ++id) EXPECT_TRUE(effects.has(id)) << id;
    // The runs name 490 different ids, and each was found above. An equal count therefore leaves
    // no room for an id outside them.
    EXPECT_EQ(effects.count(), 490);
}

TEST_F(BattleEffects, CensusOfTriggersCooldownsAndConditions) {
    // The cooldowns add up to 474, and so do the cooldown targets, so 16 effects have no cd; 1102
    // is one of them. The triggers under chufa cover all 490. A number in a path is a key, so
    // targettype.player.flame.0 reads the entry at 0.
    expect_tallies(
        effects, {
                     {"cd",
                      "{[15000] = 220, [12000] = 80, [20000] = 59, [0] = 30, [30000] = 18, [18000] = 17, [10000] = 14,"
                      " [300000] = 10, [40000] = 6, [4000] = 6, [3000] = 6, [5000] = 4, [2000] = 4}"},
                     {"cdtarget", "{self = 379, other = 95}"},
                     {"chufa", "{afteratk = 384, afterdef = 50, [''] = 34, beforedef = 12, duringdef = 10}"},
                     {"targettype.player.flame.0", "{[100] = 473}"},
                     {"targettype.player.thunder.1", "{[100] = 467}"},
                     {"targettype.player.frozen.2", "{[100] = 464}"},
                     {"attr_cond_me.1.3", "{[0] = 50, [15] = 1, [20] = 1, [25] = 1, [30] = 5}"},
                     {"attr_cond_me.1.2", "{['>'] = 50, ['%<'] = 8}"},
                     {"attr_cond_other.1.2", "{['>'] = 30, ['<'] = 10}"},
                     {"hp_cond_me.hp", "{[-30] = 6, [-50] = 10}"},
                     {"diyeffect.1.id", "{jjjn_cjjz = 1, jjjn_zjzz = 1, jjjn_jbzp = 1, bs_hyjw_hysf = 1, wbd = 1}"},
                 });
    // Yields the cooldown of flagged effects and nil for the rest. The result is 30 times 0, and
    // the tally above has exactly 30 zero cooldowns, so the flag and a cooldown of 0 mark the same
    // effects.
    const auto flagged_cooldown = [](ValueView effect) { return when(effect["for_all_stage"] == true, effect["cd"]); };
    EXPECT_TRUE(holds(tally_by(effects, flagged_cooldown), "{[0] = 30}"));
    // These counts add up to 490: every effect has a skilllist, and in 34 of them it is empty.
    EXPECT_TRUE(holds(list_lengths("skilllist"),
                      "{[25] = 260, [90] = 78, [4] = 39, [0] = 34, [3] = 18, [12] = 21,"
                      " [7] = 24, [37] = 6, [21] = 5, [46] = 3, [10] = 1, [1] = 1}"));
    // Serialized, lists with the same contents share one key, so this counts different lists. The
    // 490 effects use only 15.
    EXPECT_EQ(tally_by(effects, [](ValueView effect) { return serialize(effect["skilllist"]); }).count(), 15);
    EXPECT_EQ(tally_by(entries_of("skilllist"), [](ValueView id) { return id; }).count(), 106);
}

TEST_F(BattleEffects, CensusOfChances) {
    const Value bases = tally(effects, "pos.base");
    EXPECT_EQ(bases.count(), 34);
    // Pins the five bases listed here, which cover 361 effects. The other 29 are held only by the
    // number of distinct values above.
    EXPECT_TRUE(holds(list({bases[1000], bases[150], bases[100], bases[350], bases[0]}), "{113, 95, 81, 44, 28}"));
    // The length takes in named keys, so an up of {self = 'toughdown'} has length 1, and only {}
    // is counted under 0.
    EXPECT_EQ(list_lengths("pos.up")[0], 435);
    EXPECT_EQ(list_lengths("pos.down")[0], 450);
    expect_tallies(effects,
                   {
                       {"pos.up.self",
                        "{toughdown = 12, jjqd = 4, [''] = 6, flame_xiaonu = 9, flame_fanxiang = 3, flame_chenmo = 3,"
                        " thunder_fanxiang = 3, thunder_xiaonu = 3, thunder_chenmo = 3, frozen_xiaonu = 3,"
                        " frozen_chenmo = 3, flame_huilan = 1, thunder_huilan = 1, frozen_huilan = 1}"},
                       {"pos.down.other",
                        "{jjqd = 4, [''] = 6, flame_kangxiaonu = 9, thunder_kangxiaonu = 3, frozen_kangxiaonu = 3,"
                        " flame_kangchenmo = 3, thunder_kangchenmo = 3, frozen_kangchenmo = 3,"
                        " flame_kangfanxiang = 2, thunder_kangfanxiang = 2, frozen_kangfanxiang = 2}"},
                       {"pos.up.percent", "{[120] = 2, [1000] = 2}"},
                   });
}

TEST_F(BattleEffects, CensusOfBuffsAndTexts) {
    const Value buffs = entries_of("buffs");
    // 211 effects with one buff and 89 with two make 389 entries, the same total as 219 for self
    // and 170 for the other side.
    EXPECT_TRUE(holds(list_lengths("buffs"), "{[0] = 1, [1] = 211, [2] = 89}"));
    EXPECT_TRUE(holds(tally(buffs, "target"), "{self = 219, other = 170}"));
    EXPECT_EQ(tally(buffs, "id").count(), 314);
    EXPECT_TRUE(holds(tally(entries_of("delbuffs"), "id"), "{[88005] = 1, [88006] = 1, [200024] = 1, [200025] = 1}"));

    // An absent desc gives the name 'nil' as a string, not nil itself, so tally_by counts it. The
    // three kinds thus add up to all 490 effects.
    const auto kind_of_text = [](ValueView effect) {
        return effect["desc"] == "" ? "empty" : effect["desc"].kind_name();
    };
    EXPECT_TRUE(holds(tally_by(effects, kind_of_text), "{string = 272, empty = 10, ['nil'] = 208}"));
    EXPECT_EQ(tally(effects, "desc").count(), 57 + 1);
}

TEST_F(BattleEffects, CensusOfHits) {
    const Value hits = entries_of("attrs");
    // 216 effects with one hit and 13 with two make 242 hits, the total that the attr and target
    // tallies reach as well.
    EXPECT_TRUE(holds(list_lengths("attrs"), "{[0] = 7, [1] = 216, [2] = 13}"));
    expect_tallies(hits, {
                             {"attr", "{hp = 163, wrath = 44, powerhp = 20, mp = 11, attbasic = 4}"},
                             {"target", "{other = 175, self = 67}"},
                             {"down.other", "{hp = 1}"},
                             {"FUCKING_special_processing.BuChaoGuo_NiDe_ZuiDa_XueLiang_De_10pct", "{10}"},
                         });
    // Names where the size of a hit comes from: a fixed number, a percentage, or a table under up
    // or down. The names are joined, so a hit with two sources would show as a combined key such
    // as percentdown. None does, and the four counts add up to 242, so each hit has exactly one
    // source.
    const auto sources = [](ValueView hit) {
        return concat(hit["num"] != 0 ? "num" : "", hit["numpercent"].number_or(0) != 0 ? "percent" : "",
                      hit["up"].count() > 0 ? "up" : "", hit["down"].count() > 0 ? "down" : "");
    };
    // A hit on the own side is described under up and one on the other side under down; the inner
    // self names the attribute it is scaled by. Tables like {damage = 0.15} have none and are
    // skipped, so the tally covers 73 hits. With one branch a Literal, the other converts to it
    // too.
    const auto scaled_by = [](ValueView hit) { return hit[hit["target"] == "self" ? Literal("up") : "down"]["self"]; };
    // Tells a hit without a desc from one whose desc is there but names no side, like the second
    // hit of 405205.
    const auto sides = [](ValueView hit) {
        return concat(hit["desc"] ? "" : "absent", hit["desc"]["self"] ? "self" : "",
                      hit["desc"]["other"] ? "other" : "");
    };
    // Finds hits where numpercent is missing altogether, as in 304. A value of 0 does not count as
    // missing, otherwise the result would be far above 3.
    const auto without_percent = [](ValueView hit) { return when(!hit["numpercent"], "absent"); };
    EXPECT_TRUE(holds(tally_by(hits, sources), "{num = 56, percent = 82, up = 17, down = 87}"));
    EXPECT_TRUE(holds(tally_by(hits, without_percent), "{absent = 3}"));
    EXPECT_TRUE(holds(tally_by(hits, scaled_by), "{attbasic = 25, hpmax = 24, phydef = 13, hp = 11}"));
    EXPECT_TRUE(holds(tally_by(hits, sides), "{selfother = 173, self = 62, other = 4, [''] = 1, absent = 2}"));
}

// Paths are relative to the effect table and start with the effect's id; list positions count from
// 1. Some samples pin a whole record, others just the field that sets an effect apart from its
// neighbours. Effect 200048 shows a hit in two parts: the other side loses 15 wrath and the own
// side gains 15.
TEST_F(BattleEffects, TellingRecords) {
    // clang-format off
    constexpr Sample samples[] = {
        {"1012", "{cd = 12000, cdtarget = 'other', chufa = 'afteratk', targettype = {player = {flame = {100, 100, [0] = 100}}},"
                 " skilllist = {2006, 2007, 2008, 2001, 2002, 2003, 2004}, buffs = {{id = 8880, target = 'other'}},"
                 " pos = {base = 0, up = {self = 'flame_fanxiang'}, down = {other = 'thunder_kangfanxiang'}}, desc = '触发混乱'}"},
        {"304.attrs", "{{attr = 'mp', num = 2, target = 'self', up = {}, down = {}, desc = {self = '魔法恢复'}}}"},
        {"30001.skilllist", "{1005, 1006, 1007, 2005, 2006, 2007, 3005, 3006, 3007, 1001, 2001, 3001, 1002, 2002, 3002,"
                            " 1003, 2003, 3003, 1004, 2004, 3004, 4001, 4002, 4003, 4004}"},
        {"4000181.skilllist.4", "2000001"},
        {"404611.skilllist.4", "4000001"},
        {"4000184.buffs", "{{id = 40001817, target = 'self'}, {id = 40001818, target = 'other'}}"},
        {"4000234.pos.base", "300"},
        {"4101045.cd", "3000"},
        {"4101045.attrs.1.numpercent", "-7"},
        {"4101045.attrs.1.desc", "{self = '幽夜兽：神力攻击'}"},
        {"1230112.attrs", "{{attr = 'hp', num = 0, numpercent = 0, target = 'other', up = {},"
                          " down = {self = 'hp', percent = 5}, desc = {self = '灭世', other = ''}}}"},
        {"1230138.attrs.1.desc.self", "'幻境'"},
        {"1100004.attrs.1.down", "{self = 'attbasic', percent = 500}"},
        {"1100006.buffs", "{{id = 89015, target = 'other'}, {id = 89016, target = 'other'}}"},
        {"1024212.attrs.1.numpercent", "-6.5"},
        {"60303.attrs.1.down", "{damage = 0.15}"},
        {"405204.buffs.1.id", "4052014"},
        {"405205.attrs.2", "{attr = 'wrath', num = 5, numpercent = 0, target = 'self', desc = {}}"},
        {"4078003.desc", "'轮回神翼：减怒'"},
        {"4000073.attrs.1.desc", "{self = '极.王者之力！'}"},
        {"100036.buffs", "{{id = 10023, target = 'self'}, {id = 10042, target = 'self'}}"},
        {"200013.desc", "'自身攻击提升，并无视敌方50%防御'"},
        {"900031.pos", "{base = 120, up = {self = 'jjqd', percent = 120}, down = {other = 'jjqd', percent = 120}}"},
        {"1102", "{chufa = 'afterdef', targettype = {player = {flame = {100, 100, [0] = 100}, thunder = {100, 100,"
                 " [0] = 100}, frozen = {100, 100, [0] = 100}}}, skilllist = {1005, 1006, 1007, 2005, 2006, 2007,"
                 " 3005, 3006, 3007, 1001, 2001, 3001, 1002, 2002, 3002, 1003, 2003, 3003, 1004, 2004, 3004, 4001,"
                 " 4002, 4003, 4004}, pos = {base = 1000, up = {}, down = {}}, attrs = {},"
                 " delbuffs = {{id = 88005, target = 'other'}, {id = 88006, target = 'other'}}}"},
        {"4000131.cdtarget", "'other'"},
        {"4000131.desc", "'触发减伤'"},
        {"4101013.buffs", "{{id = 4101013, target = 'self'}}"},
        {"4101019.attrs", "{{attr = 'hp', num = 0, numpercent = 20, target = 'self', up = {}, down = {},"
                          " desc = {self = '械灵：生命回复'}}}"},
        {"910013", "{cd = 15000, cdtarget = 'self', chufa = 'afterdef', targettype = {player = {flame = {100, 100,"
                   " [0] = 100}, thunder = {100, 100, [0] = 100}, frozen = {100, 100, [0] = 100}}}, skilllist = {1005,"
                   " 1006, 1007, 2005, 2006, 2007, 3005, 3006, 3007, 1001, 2001, 3001, 1002, 2002, 3002, 1003, 2003,"
                   " 3003, 1004, 2004, 3004, 4001, 4002, 4003, 4004}, pos = {base = 300, up = {}, down = {}},"
                   " buffs = {{id = 703, target = 'self'}}, desc = '自身总防御增加！'}"},
        {"910025.buffs", "{{id = 715, target = 'other'}}"},
        {"1130201.targettype.player", "{flame = {100, 100, [0] = 100}}"},
        {"1140102.buffs", "{{id = 10122, target = 'self'}, {id = 10125, target = 'self'}}"},
        {"3140103.attrs.1.down", "{self = 'hpmax', percent = 2}"},
        {"666101.attrs", "{{attr = 'hp', num = 0, numpercent = 0, target = 'other', up = {},"
                         " down = {other = 'hp', percent = 7}, desc = {self = '', other = ''}}}"},
        {"601010.pos.base", "500"},
        {"601001.attrs", "{{attr = 'hp', num = 0, numpercent = 0, target = 'other', up = {}, down = {damage = 0.25},"
                         " FUCKING_special_processing = {BuChaoGuo_NiDe_ZuiDa_XueLiang_De_10pct = 1},"
                         " desc = {self = '反震', other = '遭到对方能量护盾反震'}}}"},
        {"404613.pos.base", "165"},
        {"404621.attrs.1.desc", "{other = '永恒圣翼：镇压'}"},
        {"4000062.attrs.1.down", "{self = 'hpmax', percent = 1}"},
        {"1100026.pos", "{base = 300, up = {self = 'toughdown'}, down = {}}"},
        {"1000951.cdtarget", "'other'"},
        {"3000104.delbuffs", "{{id = 200024, target = 'other'}}"},
        {"100037.pos", "{base = 1000, up = {self = 'flame_xiaonu'}, down = {other = 'flame_kangxiaonu'}}"},
        {"100043.buffs", "{{id = 8880, target = 'other'}, {id = 10055, target = 'other'}}"},
        {"200037.attrs.2.down", "{self = 'hpmax', percent = 0.5}"},
        {"200048.attrs", "{{attr = 'wrath', num = -15, numpercent = 0, target = 'other',"
                         " desc = {self = '汲取敌方怒气', other = '怒气减少'}},"
                         " {attr = 'wrath', num = 15, numpercent = 0, target = 'self', desc = {self = '怒气提升', other = ''}}}"},
        {"200053.buffs", "{{id = 11055, target = 'self'}, {id = 11049, target = 'other'}}"},
        {"30004.buffs", "{{id = 604, target = 'other'}, {id = 11051, target = 'self'}}"},
        {"30011.pos.base", "280"},
        {"30016.pos.base", "360"},
        {"30018.buffs.2.id", "11070"},
    };
    // clang-format on
    for (const auto& [path, literal] : samples) EXPECT_TRUE(holds(at_path(effects, path), literal)) << path;
}

TEST_F(BattleEffects, TheShieldEffectsAreFoundByKindAndLevel) {
    // Level 1 maps to 601001 and level 10 to 601010, the two ends of the run that the table holds.
    EXPECT_EQ(counter_shock_effect(1), 601001);
    EXPECT_EQ(counter_shock_effect(10), 601010);
    // In these ids the hundreds stand for the kind and the last two digits for the level:
    // spirit_body at level 4 is 60404, and oblivion at level 10 is 60310.
    constexpr std::pair<ShieldSpiritSkill, int> skills[] = {
        {{ShieldSpirit::armour_break, 1}, 60101},
        {{ShieldSpirit::oblivion, 10}, 60310},
        {{ShieldSpirit::spirit_body, 4}, 60404},
        {{ShieldSpirit::armour_rot, 10}, 60510},
    };
    for (const auto& [skill, id] : skills) {
        EXPECT_EQ(shield_spirit_effect(skill), id);
        // The way back from an id must give the same kind and level, so both functions have to
        // change together.
        EXPECT_EQ(shield_spirit_skill(id), skill) << id;
        EXPECT_TRUE(cfg_battleeffect.get().has(id)) << id;
    }
    // The kinds skip the hundreds digit 2, and the table has no effect there.
    EXPECT_FALSE(cfg_battleeffect.get().has(60201));
}

TEST_F(BattleEffects, OnlyTheKingsMightNamesBuffsThatDoNotExist) {
    const Value known = at("cfg_buff");
    // Gives the id of a buff missing from cfg_buff and nil for a known one, so the tally lists the
    // missing ids only.
    const auto dangling = [&](ValueView buff) { return when(!known.has(buff["id"]), buff["id"]); };
    // The exact set is expected: a further missing buff fails the test, and so does adding 801,
    // 802 or 803 to cfg_buff.
    EXPECT_TRUE(holds(tally_by(entries_of("buffs"), dangling), "{[801] = 1, [802] = 1, [803] = 1}"));
    EXPECT_EQ(tally_by(entries_of("delbuffs"), dangling).count(), 0);
}

TEST_F(BattleEffects, EveryEffectThatAMountOrFlyingWingNamesExists) {
    // A set, because several steps may name the same effect, and the check below is on distinct
    // ids.
    std::set<std::int64_t> named;
    // Adds the effects listed under the given field in each step. The field is a parameter because
    // the tables differ: battleeffect for horses and flying wings, battleeffects for donkeys.
    const auto collect = [&](ValueView steps, Literal field) {
        for (const Entry& step : steps.pairs())
            for (const Value& id : step.value[field].items()) named.insert(id.integer());
    };
    // Both tables are nested alike, first by owner and then by step, so one loop serves them.
    // Donkeys keep their steps deeper, under control.relation.
    for (const Value& owners : {at("cfg_horse.jinjie_addition"), at("cfg_flywing.jinjie_addition")})
        for (const Entry& owner : owners.pairs()) collect(owner.value, "battleeffect");
    for (const Entry& mount : at("cfg_donkey.donkeys").pairs())
        collect(mount.value["control"]["relation"], "battleeffects");

    // 65 distinct ids are expected. Without this check a path or field that no longer matched
    // would leave the set empty, and the loop below would pass without looking at an effect.
    EXPECT_EQ(named.size(), 20U + 15U + 30U);
    for (const std::int64_t id : named) EXPECT_TRUE(effects.has(id)) << id;
}

}  // namespace
}  // namespace sablecrest
