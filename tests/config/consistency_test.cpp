// Follows the ids that the tables name in one another. A table that names ids adds its places here.
#include <algorithm>

#include "code/core/modules.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Text = std::string_view;
using Patterns = std::initializer_list<Text>;

// A pattern is a dotted path whose steps may be:
//   a|b     either key
//   *       any key; cfg_dark* and *Feast any that begins or ends so
//   a[f=t]  the key, if its record's field f is the text t
//   **      any number of steps
//   #       at the end: the keys of the table, not its values
struct Link {
    Patterns ids;     // every id there is
    Patterns places;  // where one is named
    // Names that may match no id. expect_resolved also fails when one of them is not met
    // unresolved in some place, so an entry has to go once its id exists or nothing names it any
    // more.
    Cells dangling = {};
};

// clang-format off
const Link items = {
    .ids = {"cfg_item|VD.#"},
    .places = {
        "**.itemid",
        // Global tables
        "ITEM_IDS.*",
        "RELIC.showitems",
        "CCC.PINGZHENG|cbdgitems|xindaoju.*",
        "CCC.accountbindaward|mobileaward|weixinaward|sweep3_items.#",
        "CCC.CLUB_MOBAI.cost.#",
        "CCC.EXAM.award.*.items.#",
        "CCC.cbdgbx.*.items|clubitems.#",
        "CCC.fly_learn.tasks.*.award.#",
        "CCC.icefire_learn.got.#",
        "CCC.maoxian.shouhu.items.*",
        "cfg_everydaygift.*.itemgroup.*.items.*.id",
        // Packs
        "cfg_item.*[usedf=ntoone].param.#",
        "cfg_item.*[usedf=addp].param.#",
        "cfg_item.*.param.a.*.ids.#",
        "cfg_item.*.param.award|ghjl|ghzl_1|ghzl_2.#",
        // Transformations and gems
        "cfg_bianshen.wanlings.*.upgrade.*.items.#",
        "cfg_bsqh.qianghua.*.cost.#",
        "cfg_bsqh.showMoneyId",
        // Wings. A wing's id is also its fragment's.
        "cfg_nuyi_bx.#",
        "cfg_change|cfg_flywingskill.**.cost.#",
        "cfg_flywing.**.activateitems|award.#",
        "cfg_flywing.shengji_basecost.*.#",
        "cfg_fytz.award.*.id",
        "cfg_fytz.show.id",
        // Equipment
        "DUANZAO_ID.*",
        "cfg_equiphc.#",
        "cfg_equiphc.*.#",
        "cfg_darkfm.fumocost|jihuocost.*.#",
        "cfg_darksuit|cfg_divine_weapon.**.cost.#",
        // Mounts
        "cfg_horse|cfg_horsejx|cfg_donkey.**.cost|activateitems|activate_cost.#",
        "cfg_horse|cfg_donkey.shengji_costitemid|level_costid",
        // Guilds and relics
        "cfg_club.**.award|cost|daiquan|items|show.#",
        "cfg_club.**.drop.*.id",
        "cfg_cdaily|cfg_clubarea_drink|cfg_clubhongbao|cfg_clubshenshou.**.items|reward_preview.#",
        "cfg_clubbaojian.tfcost.#",
        "cfg_clubfuben.mission.*.misses.*.itemdrop.#",
        "cfg_clubshenqi.caty.**.id|needid|suipian",
        "cfg_clubshenqi.caty.shenqi.pinzhi.*.*",
        "cfg_clubshenqi.jitan.awards.*.#",
        "cfg_clubshenqi.jitan.rewards.*.items.#",
        "cfg_altarofwar.**.rewards.*.id",
        "LB.HOLY.**.award|cost.#",
        "LB|ZB.HOLY|ClubHoly.info.*.partid",
        // Progression and rewards
        "cfg_10l|cfg_10l_ny.coin|diamond.first|firstten|unfree",
        "cfg_10l|cfg_10l_ny.coin|diamond.items|bd|gdm|pd.*.id",
        "cfg_10l|cfg_10l_ny.showitem.*",
        "cfg_10l_item.*.*.#",
        "cfg_auction.items.*.id",
        "cfg_auction.items.*.item.#",
        "cfg_auction.wgitemid",
        "cfg_award_item_group.*.*.id",
        "cfg_chapter|cfg_daily|cfg_day7.**.items|items1.#",
        // Activities
        "*Feast.joinaward|winaward|finallygift.#",
        "FallFeast|IcefireFeast.award.#",
        "*Feast.awards|scoreaward|zcloseaward|zcwinaward.*.#",
        "BloodFeast|ClubFeast|ExpFeast|hyzzFeast.items.*",
        "*Feast.coolid|hotid|daibiid|gloryItemid|ticket_id",
        "CJLNFeast.high.con.*[fname=czshop].id",
        "CJLNFeast.high.con.*[fname=xszk].id",
        "ShouhuFeast.boxitems.*.items.*.#",
        "TransFeast.items.*.id",
        "YeWaiFeast.*.monster.*.award.**.items|display|ko.#",
        "holylightFeast.dropout.baseaward.#",
        "holylightFeast.dropout.boss_drop|drop.*.id",
        "hyzzFeast.award.*.#",
        "hyzzFeast.flywing.activateitems.#",
        "sixiangFeast.**.item|usefunc.#",
        "sixiangFeast|yuansuzzFeast.uselist|cbdg_tips_award.*",
        "cfg_arena|cfg_arena_award|cfg_arena_renwu.*.items|award.#",
        "cfg_arena_robot.*.pclothes.*",
        "cfg_cbtasks|cfg_cbtentasks.*.awards.*.#",
        "cfg_exile.chitemid",
        "cfg_heka.*.award|item",
        "cfg_hquest|cfg_flyquest.huanaward.*.*.#",
        "cfg_hquest|cfg_flyquest.huanextraaward.*.#",
        "cfg_hunjie.**.cost.#",
    },
    .dangling = {"panduan2"},  // no item: a flag that stands beside a currency pack's amount
};

// No value counts as "no buff" by itself: 0 is looked up like the rest and passes because
// `dangling` lists it. A place that ends at `buff` or `buffid` adds nothing where that key holds a
// table, so lists of buffs need a further `*`.
const Link buffs = {
    .ids = {"cfg_buff.#"},
    .places = {
        "CCC.cbdgbuff.*",
        "CCC.clubten.buffid0|buffid9",
        "CCC.fly_learn.monster.*.buffs.id.*",
        "CCC.icefire.divines.*.buff",
        "cfg_ai.*[con=buffmark].param.id",
        "cfg_battleeffect.*.buffs|delbuffs.*.id",
        "cfg_buff.*.rid",
        "cfg_bullet.*[fname=buff].param.*",
        "cfg_bianshen.skillinfo|zhenying.*.skillbuff|buff",
        "cfg_bianshen.wanlings.*.addbuffs.*",
        "cfg_bianshenequip.score_addition.*.beginbuff|endbuff.*",
        "cfg_change.nuyiwar.*.wingzk.*",
        "cfg_club.mapbuff.*.buffid.*",
        "cfg_horsequip.score_addition.*.buff.*",
        "cfg_hunjie.jieling.*.tianfu.*.xiangqing.buff.*.*",
        "*Feast.**.buffid|buff",
        "holylightFeast.props.*.buffs.*",
        "hyzzFeast.buffs.buffids.*",
    },
    .dangling = {
        0,              // "none", in the low armour scores
        42,             // a mark that a monster's rule waits for
        801, 802, 803,  // applied by battle effects
        2002, 2003,     // of the guild maps
    },
};

// The first place searches all tables but reaches just the members of a list, because `*` needs a
// table to step into. A lone id written straight into `battleeffect`, as under
// cfg_bianshen.zhenying, needs a place that ends at the key.
const Link battle_effects = {
    .ids = {"cfg_battleeffect.#"},
    .places = {
        "**.battleeffect|battleeffects.*",
        "cfg_bianshen.zhenying.*.battleeffect",
        "cfg_bianshenequip.score_addition.*.endzone.*",
    },
};

// Attributes are named in two ways. Where they are the keys of a map, as in {hp = 200}, the place
// ends in `#`; where they are values, it ends in `*` or in the field's name. The ids mix both as
// well: keys of cfg_attr and values of CCC.percentAdd go into one set, and a name found in either
// resolves.
const Link attributes = {
    .ids = {"cfg_attr.#", "CCC.percentAdd.*"},
    .places = {
        "CCC.ATTR_ORDER|SHUXINGSHI_TYPE.*",
        "cfg_attr.*.change|translate.*.from|to",
        "cfg_attr_up_base|cfg_attrperm.#",
        "cfg_attrperm|cfg_nuyi_shuxing.*",
        "cfg_bianshen|cfg_bianshenequip|cfg_divine_weapon|cfg_horse.percentAdd.*",
        "cfg_flywing.percentAdd.#",
        // Attribute maps
        "LB|FUMO_ADDITION|JINGLIAN_*|cfg_tower_*.**.attr.#",
        "cfg_bianshen*|cfg_bsqh|cfg_change|cfg_nuyi*|cfg_flywing*.**.attr|bsattr|attr_desc|desc|role|wing.#",
        "cfg_dark*|cfg_diaowen|cfg_divine_weapon|cfg_horse*|cfg_donkey.**.attr.#",
        "cfg_horse.connect|evolve.**.desc.#",
        "cfg_club*|cfg_arena_robot|cfg_hunjie.**.attr|specialAttr.#",
        "DUANZAO_ADDITION|QIANGHUA_ADDITION|SHENGXING_ADDITION|XIANGQIAN_ADDITION|ZHUANGBEI_ADDITION|TOWER_*.*.#",
        "cfg_flywing|cfg_horse.shengji_attr.*.base|up.#",
        "cfg_diaowen.infos.*.*.#",
        "cfg_darkfm.putong|zhizun.normal|special.#",
        "cfg_buff.*.es|fixed.#",
        "cfg_battleeffect.*.hp_cond_me.#",
        // Single keys
        "FUWEN_ADDITION.*.*.k",
        "LB.HOLY.cl.*.*.attr",
        "cfg_battleeffect.*.attrs.*.attr",
        "cfg_battleeffect.*.attr_cond_me|attr_cond_other.*.1",
        "cfg_battleeffect.**.up|down.self|other",
        "cfg_buff.*.attr",
        "cfg_bullet.*.param.*.k",
        "cfg_club.mapattr.*.att",
        "cfg_club.zhufu.sort.*",
        "cfg_clubfuben|cfg_clubshenqi|cfg_diaowen|cfg_exile.addattr|showattr|order|allatk|alldef.*",
        "cfg_item.*.param.**.k",
        "cfg_item.*.param.*.pxa.*",
    },
    .dangling = {
        "attbasicdef", "attelementdef",                                 // getRealAttr makes them the class's own
        "fangyuper", "toxindefreper",                                   // only ever shown
        "hpmax", "flame_huilan", "thunder_huilan", "frozen_huilan",     // values that only a battle keeps
        "phyupp", "magupp", "thunderupp", "frozenupp", "criticalup",    // bonuses of runes and legacy glyphs
        "phy", "mag", "thunder", "frozen",                              // in their power estimates, without a weight
        "", "times", "afterzoneid", "shenlianexp",                      // no attributes, though they stand in their place
    },
};

// The bracket narrows cfg_item to records whose usedf is chenghao. It is needed because `param.id`
// means different things in different items: `transformations` reads the same field where usedf is
// bianshen.
const Link titles = {
    .ids = {"LB.CHENGHAO.#"},
    .places = {"**.chenghaoid|gloryId|showchenghao|sqshzid", "cfg_item.*[usedf=chenghao].param.id"},
    .dangling = {10302, 11201, 11718, 12114},  // granted by title items
};

// Tables keyed by mount id are followed through their keys, so a growth record left behind for a
// mount that is gone from cfg_horse.info fails too, not just a mention in a value.
const Link mounts = {
    .ids = {"cfg_horse.info.#"},
    .places = {
        "cfg_horse.evolve|evolve_addtion|jinjie_addition|jinjie_cost|shengji_addition|shengji_attr.#",
        "cfg_horse.connect.*.ids.*",
        "cfg_horsetianfu.**.con|limit.*.id",
        "cfg_donkey.donkeys.#",
    },
};

// The keys of cfg_nuyi_bx are the ids here and a place in `items`, so a new wing needs a record
// among the items under the same id. In `turn[name=wing_diaowen]` the bracket tests a field of the
// table under `turn`, not of the item.
const Link wings = {
    .ids = {"cfg_nuyi_bx.#"},
    .places = {
        "**.wingid",
        "cfg_item.*.param.spop[caty=wing].id",
        "cfg_item.*.turn[name=wing_diaowen].tab1",
        "cfg_change|cfg_diaowen.evolution|infos.#",
        "cfg_diaowen.special.levelextra|uplevel.#",
        "cfg_nuyiextra.#",
        "cfg_nuyilianjie.*.relation.#",
    },
};

// `jinjie_*` takes in each table of cfg_flywing whose name begins so. A new one with that prefix
// is checked at once and must be keyed by flying wing id.
const Link flying_wings = {
    .ids = {"cfg_flywing.info.#"},
    .places = {
        "cfg_flywing.jinjie_*|shengji_addition|shengji_attr|peidai_attr|task.#",
        "cfg_flywing.taskselect.list.*.id",
    },
};

// Alternatives in successive steps combine freely: the third place stands for three tables times
// three keys. Combinations that do not exist are passed over, and the place fails as misspelt only
// when none of the nine reaches anything.
const Link transformations = {
    .ids = {"cfg_bianshen.wanlings.#"},
    .places = {
        "cfg_item.*.param.spop[caty=bianshen].id",
        "cfg_item.*[usedf=bianshen].param.id",
        "cfg_bianshen|cfg_bianshenequip|holylightFeast.bspfx|openbianshen|bianshen.#",
        "holylightFeast.**.bianshenid",
        "CJLNFeast.high.con.*[caty=bianshen].id",
    },
};

// None of these rows has a third part, so `dangling` stays empty and each name must resolve. Links
// that run both ways take two entries: this list checks the relations in cfg_nuyi_bx against
// cfg_nuyilianjie, and `wings` checks the way back. In the last row the keys of the matching
// tables are pooled, so an id known to one of them answers for a name in another.
const Link small_links[] = {
    // ids                                       places
    {{"cfg_itemfrom.#"},                         {"cfg_item|VD.*.whereget|recom.*"}},
    {{"cfg_award_item_group.#"},                 {"cfg_chapter.*.star_award.*.awardid", "cfg_exile.baoxiangawardgroup.*"}},
    {{"LB.SHIZHUANG.info.#"},                    {"cfg_item.*[usedf=shizhuang].param.id"}},
    {{"cfg_zb.#"},                               {"cfg_item.*.param.equipid", "cfg_zbjx.awake.#"}},
    {{"cfg_transform.#"},                        {"BloodFeast.transId"}},
    {{"cfg_pet.info.#"},                         {"cfg_item.*.param.petid", "cfg_item.*.param.spop[caty=pet].id"}},
    {{"cfg_bianshenequip.equip.#"},              {"cfg_item.*.param.spop[caty=bianshenequip].id"}},
    {{"cfg_horsequip.equip.#"},                  {"cfg_item.*.param.horseequipid"}},
    {{"cfg_clubshenqi.caty.shenqi.shuxing.#"},   {"cfg_item.*.param.sqid"}},
    {{"cfg_divine_weapon.infos.#"},              {"cfg_item.*.turn.sbid", "cfg_divine_weapon.index2id.*"}},
    {{"cfg_horse.connect.#"},                    {"cfg_horse.info.*.relation.*"}},
    {{"cfg_nuyilianjie.#"},                      {"cfg_nuyi_bx.*.relation.*"}},
    {{"LB|ZB.HOLY|ClubHoly.info.#"},             {"LB|ZB.HOLY|ClubHoly.order.*", "LB.HOLY.cl|clfirst|jjjh|up*.#"}},
};

// Tables of other teams, whose stand-ins hold what ours name
const Link skill_tags = {
    .ids = {"cfg_skilltag.#"},
    .places = {
        "cfg_bianshen.wanlings.*.zj.tfs.*.skilltagchange.*",
        "cfg_divine_weapon.infos.*.souls.*.level_extra.*.skilltagchange.*",
    },
};

// The filter on cfg_itemfrom admits records whose caty is bigmap; the ids in its other records are
// not looked up here.
const Link missions = {
    .ids = {"cfg_mission.#"},
    .places = {
        "cfg_chapter.*.zhuxian.*",
        "cfg_clubfuben.mission.*.misslimit",
        "cfg_clubfuben.mission.*.misses.*.missionid",
        "cfg_flywing.task.*.*.missionid",
        "cfg_itemfrom.*[caty=bigmap].id.*",
    },
};
// clang-format on

// What stands before the first `separator`; `text` keeps what follows it.
Text take(Text& text, char separator) {
    // Without the separator, find gives npos and substr returns the whole text. The result and
    // `text` are both views into the pattern's characters, so nothing is copied.
    const Text first = text.substr(0, text.find(separator));
    // With no separator left, first.size() + 1 is one more than `text` holds, and remove_prefix
    // must not go past the end. The clamp leaves `text` empty, which is what ends the loop over
    // names in step_matches.
    text.remove_prefix(std::min(text.size(), first.size() + 1));
    return first;
}

// One star is understood, at the start or at the end. In a name with both, the second would be
// compared as an ordinary character.
bool name_matches(Text name, ValueView key) {
    if (name == "*") return true;
    if (name.starts_with('*')) return key.text_or().ends_with(name.substr(1));
    if (name.ends_with('*')) return key.text_or().starts_with(name.substr(0, name.size() - 1));
    // Number keys are compared by their written form, so the step `1` reaches the key 1 of a list.
    return key.is_text() ? key.text() == name : tostring(key) == name;
}

// For `spop[caty=wing]` the first take leaves `spop` in names and `caty=wing]` in step, and the
// next two cut out `caty` and `wing`. The filter applies to all names before the bracket. Its text
// cannot hold a dot, because collect has already cut the pattern at dots.
bool step_matches(Text step, const Entry& entry) {
    Text names = take(step, '[');
    if (!step.empty()) {
        const Text field = take(step, '=');
        if (entry.value[field] != take(step, ']')) return false;
    }
    while (!names.empty()) {
        if (name_matches(take(names, '|'), entry.key)) return true;
    }
    return false;
}

// Enters what the pattern reaches in the set `found`.
void collect(ValueView value, Text pattern, ValueView found) {
    // The steps are used up, so a plain value is the name looked for. A table reached here adds
    // nothing; to take its contents the place needs one more step, `*` or `#`.
    if (pattern.empty() && !value.is_table()) found.set(value, true);
    // Steps left over on a plain value mean that this branch has another shape. It is dropped
    // silently, so that broad patterns can cross tables of mixed content; reached_by notices when
    // nothing at all was found.
    if (pattern.empty() || !value.is_table()) return;
    Text rest = pattern;
    const Text step = take(rest, '.');
    // `**` may stand for no steps, so the rest is tried on this very table too. For `**.itemid` on
    // {a = {itemid = 5}} the rest finds no itemid here; below `a`, with the pattern still whole,
    // it finds 5.
    if (step == "**") collect(value, rest, found);
    for (const Entry& entry : value.pairs()) {
        // The key goes in whatever its value is, and steps written after `#` are ignored.
        if (step == "#") {
            found.set(entry.key, true);
        } else if (step == "**") {
            // Passing `pattern` and not `rest` keeps `**` in force one level further down. A value
            // can be reached by several routes; as `found` is a set, that makes no difference.
            collect(entry.value, pattern, found);
        } else if (step_matches(step, entry)) {
            collect(entry.value, rest, found);
        }
    }
}

class Consistency : public ConfigTest {
protected:
    // A pattern that reaches nothing is misspelt, or its table has changed shape.
    Value reached_by(Patterns patterns) const {
        Value found = Value::table();
        for (const Text pattern : patterns) collect(tables, pattern, found);
        // The count covers all the patterns together, so a list passes as long as one of them
        // reaches something. expect_resolved hands places over one at a time, which makes each
        // answer for itself.
        EXPECT_GT(found.count(), 0) << *patterns.begin();
        return found;
    }

    // Checks both directions: a name found in a place is an id or excused, and an excuse is still
    // needed. The checks are EXPECTs, so one run reports all the bad names of a link.
    void expect_resolved(const Link& link) const {
        const Value ids = reached_by(link.ids);
        const Value excused = set_of(link.dangling);
        const Value unresolved = Value::table();
        for (const Text place : link.places) {
            for (const Entry& named : reached_by({place}).pairs()) {
                if (ids.has(named.key)) continue;
                // Recorded before the excuse is looked at, because the last loop needs the excused
                // names in here too.
                unresolved.set(named.key, true);
                EXPECT_TRUE(excused.has(named.key))
                    << place << " names " << named.key << ", not in " << *link.ids.begin();
            }
        }
        for (const ValueView id : link.dangling) EXPECT_TRUE(unresolved.has(id)) << id << " no longer dangles";
    }

    // cfg_everydaygift is read from its data file and added under that name, for the place in
    // `items` that begins with it. The fixture is built anew for each test, and this table with
    // it.
    const Value tables = with(all_published(), {{"cfg_everydaygift", read_data_file("code/config/cfg_everydaygift")}});
};

// A Link takes effect only once it is listed here; a constant declared above and left out checks
// nothing.
TEST_F(Consistency, EveryIdThatATableNamesResolves) {
    // The braces copy the links, but the pattern lists inside still refer to the arrays of the
    // constants above, which live as long as the program.
    for (const Link& link :
         {items, buffs, battle_effects, attributes, titles, mounts, wings, flying_wings, transformations}) {
        expect_resolved(link);
    }
    for (const Link& link : small_links) expect_resolved(link);
    for (const Link& link : {skill_tags, missions}) expect_resolved(link);
}

// A path is read as absent below its table, never above it: a misspelt table would pass for a missing record.
TEST_F(Consistency, APathWhoseTableIsNotPublishedFails) {
    // The table name is misspelt on purpose. The error has to name the table, not the whole path.
    EXPECT_EQ(error_of([] { at("cfg_hrose.info.400001"); }), "no table is published as cfg_hrose");
    // Here the table exists and the record does not, which gives nothing instead of an error.
    EXPECT_TRUE(at("cfg_horse.info.400028").is_nothing());
}

// An item on one of these pages has to be named somewhere. When its last mention goes, its record
// has to leave the page, and the count in `pages` has to drop with it.
TEST_F(Consistency, ProvisionalPagesHoldOnlyItemsThatATableNames) {
    const Value named = reached_by(items.places);
    // Page number and the exact number of records on it. The count catches a lost item, and an
    // empty page, which would pass the loop over the keys unseen.
    constexpr std::pair<int, int> pages[] = {{3, 22}, {4, 105}, {5, 160}, {6, 15},  {7, 14}, {8, 19},
                                             {9, 38}, {20, 57}, {21, 37}, {22, 41}, {23, 11}};
    for (const auto& [number, records] : pages) {
        const Value page = item_page(number);
        EXPECT_EQ(page.count(), records) << "page " << number;
        for (const Entry& item : page.pairs()) EXPECT_TRUE(named.has(item.key)) << item.key;
    }
}

}  // namespace
}  // namespace sablecrest
