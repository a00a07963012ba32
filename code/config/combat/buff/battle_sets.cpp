// The sets of pickups on battlefields (invincibility, attack and defence up and down), and the light of the war god.
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

struct Timed {
    int t;
    Literal desc;
};

// Seven slots from `first`. Attack up and defence down take two slots each.
struct BattleSet {
    // A slot's key is `first` plus its number, so the set at 1000 fills 1000 to 1006 and 1007 is
    // the next free key.
    int first;
    // Already negative, and used as it stands for both defences.
    int defence_loss;
    Timed invincibility, attack_up, defence_up, defence_down, attack_down;
    bool second_defence_down_ungrouped = false;  // its slot 5 has no `uid`
};

// clang-format off
constexpr BattleSet battle_sets[] = {
    {1000, -50, {10000, "10秒无敌！"},
                {10000, "战神附体，攻击巨幅提升，持续10秒"},
                {10000, "防御力大幅上升，持续10秒"},
                {10000, "防御力大幅下跌，持续10秒"},
                {10000, "攻击力大幅下跌，持续10秒"},
                true},
    {1100,  -2, {20000, "20秒无敌！"},
                {20000, "攻击力大幅提升，持续20秒"},
                {20000, "防御力大幅提升，持续20秒"},
                {18000, "防御力大幅降低，持续20秒"},
                {20000, "攻击力大幅降低，持续20秒"}},
    // For a whole side.
    {1200,  -2, {15000, "我方全体15秒无敌！"},
                {30000, "我方全体攻击力大幅提升，持续30秒"},
                {30000, "我方全体防御力大幅提升，持续30秒"},
                {18000, "我方全体防御力大幅降低，持续30秒"},
                {30000, "我方全体攻击力大幅降低，持续30秒"}},
    // The treasure palace and the guild battle.
    {8100,  -2, { 5000, "5秒无敌！"},
                {10000, "战神附体，攻击巨幅提升，持续10秒"},
                {10000, "防御力大幅上升，持续10秒"},
                {10000, "防御力大幅下跌，持续10秒"},
                {10000, "攻击力大幅下跌，持续10秒"}},
};
// clang-format on

void add_set(BuffTable& buffs, const BattleSet& set) {
    const auto add = [&](int slot, const BuffKind& kind, const Timed& timed, Fields es, ValueView group) {
        // Only slot 5 of a set with the flag loses its group. The `uid` given here is laid over
        // the one that BuffTable::add fills in from the key.
        const bool grouped = !(slot == 5 && set.second_defence_down_ungrouped);
        buffs.add({set.first + slot, kind, timed.t, es, {timed.desc}, {{"uid", when(grouped, group)}}});
    };
    const Fields lost_defence = {{"magdef", set.defence_loss}, {"phydef", set.defence_loss}};
    add(0, invincible, set.invincibility, {}, 1010);
    // The two slots differ in nothing but their key; so do slots 4 and 5, save for the group.
    for (const int slot : {1, 3}) add(slot, scaled(boon, "buff1"), set.attack_up, {{"attbasic", 50}}, 1300);
    add(2, scaled(boon, "buff2"), set.defence_up, {{"magdef", 50}, {"phydef", 50}}, nothing);
    for (const int slot : {4, 5}) add(slot, scaled(bane, "debuff2"), set.defence_down, lost_defence, 1220);
    add(6, scaled(bane, "debuff1"), set.attack_down, {{"attbasic", -50}}, 1030);
}

void add_palace_repeats(BuffTable& buffs) {
    int key = 8107;
    // Gives 8107 the record of 8100, 8108 and 8109 that of 8102, 8110 that of 8104, and 8111 and
    // 8112 that of 8106. The records keep the `id` of their original.
    for (const int original : {8100, 8102, 8102, 8104, 8106, 8106}) buffs.repeat(key++, original);
}

// Attack, critical and dodge gain ten per cent in turn.
void add_war_god_light(BuffTable& buffs, int tier) {
    // Whole-number division comes before the multiplication, which makes the steps of ten. Tier 1
    // gives 10, 0, 0; tier 2 gives 10, 10, 0; tier 3 gives 10, 10, 10; tier 4 raises attack to 20;
    // tier 15 ends at 50 for all three.
    const int attack = (tier + 2) / 3 * 10;
    const int critical = (tier + 1) / 3 * 10;
    const int dodge = tier / 3 * 10;
    // The finished text is looked up as one translation key, so a change of wording or punctuation
    // makes a new key. It has no values to fill in, so its percent signs stay single.
    std::string desc = concat("战神之光:攻击+", attack, "%");
    if (critical > 0) desc += concat(",暴击+", critical, "%");
    if (dodge > 0) desc += concat(",闪避+", dodge, "%");
    buffs.add({.key = 1007 + tier,
               .kind = scaled(boon, "buff1"),
               .t = 10000,
               .es = {{"attbasic", percent(attack)},
                      {"critical", when(critical > 0, percent(critical))},
                      {"dodge", when(dodge > 0, percent(dodge))}},
               .desc = {desc},
               .more = {{"uid", 1301}}});
}

}  // namespace

void add_battle_set_buffs(BuffTable& buffs) {
    for (const BattleSet& set : battle_sets) add_set(buffs, set);
    // Must follow the sets, since repeat() fails on an original that is not stored yet.
    add_palace_repeats(buffs);
    buffs.add({.key = 1007, .kind = {"ccd", boon_unmarked}, .desc = {"清除技能CD"}, .more = {no_group}});
    // Takes keys 1008 to 1022, right after the 1007 above; the loop below goes on with 1023 to
    // 1025.
    for (int tier = 1; tier <= 15; ++tier) add_war_god_light(buffs, tier);
    for (int n = 1; n <= 3; ++n) {
        // Lasts 1, 2 and 3 seconds under groups 1316 to 1318. Time and text come from the same
        // product, so they agree.
        buffs.add({1022 + n, invincible, 1000 * n, {}, {invincible_for(1000 * n)}, {{"uid", 1315 + n}}});
    }
}

}  // namespace sablecrest
