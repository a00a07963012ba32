// Fireworks (yanhua), and the packs that those of the festivals give to whoever sets them off.
// Provisional: the wording of the descriptions, the green spans of 341034 to 341036, and what the firework packs give.
#include "code/config/item/events/families.h"

namespace sablecrest {
namespace {

// clang-format off
// The top tier fills the screen and scatters gifts over the server; the others play where they are set off.
struct Tier { Literal itemcaty; Literal caption; int quality; int exp; };
// Tiers count from 1, so this is both the highest tier and the size of `tiers`; a lookup subtracts
// 1.
constexpr int top_tier = 3;
// `quality` is the firework's own grade. A pack of the same tier gets one more, so tier 3 makes a
// firework of 5 and a pack of 6.
constexpr Tier tiers[top_tier] = {
    // itemcaty  caption quality exp
    {"yanhua1", "初级",  3,       5},
    {"yanhua2", "中级",  4,      50},
    {"yanhua3", "高级",  5,     500},
};

// `days_on_sale` is plain text for the supply line of tiers 2 and 3; tier 1 drops from monsters
// and doesn't show it. `coloured` chooses between the two forms of description.
struct Festival { int price; Literal days_on_sale; bool coloured; };
constexpr Festival qingming    = {  0, "4月1日至7日",  true};
constexpr Festival celebration = {100, "6月9日至13日", false};

// A coloured festival words what its fireworks give by the rule below.
struct Firework { int id; Literal name; const Festival& festival; int tier; Literal icon; int pack; Cells effects; Literal flavour; Literal yield = {}; };
// Coloured rows leave `yield` empty, since `coloured_yield` composes theirs from the pack; the
// other rows must state it.
constexpr Firework fireworks[] = {
    // id     name       festival   tier  icon              pack     effects
    {341034, "鞭炮",     qingming,    1, "item_qm_bp",      341037, {"qm_zhabianpao"},
             "鞭炮声声，告慰先人。"},
    {341035, "米糕",     qingming,    2, "item_qm_mg",      341038, {"qm_migao"},
             "一碟米糕，聊表思念。"},
    {341036, "油灯",     qingming,    3, "item_qm_yd",      341039, {"qm_youdeng"},
             "一盏油灯，照亮归途。"},
    {341043, "火光飞舞", celebration, 1, "item_hd_yanhua1", 341046, {"env_banzhounian_yanhua_01"},
             "火光飞舞，点亮夜空。", "燃放后同屏玩家都能看到烟花效果。"},
    {341044, "迷烟四射", celebration, 2, "item_hd_yanhua2", 341047, {"env_banzhounian_yanhua_02"},
             "迷烟四射，如梦似幻。", "燃放后可获得惊喜礼物，并增加全服烟花经验。"},
    {341045, "飞天神鹰", celebration, 3, "item_hd_yanhua3", 341050, {"banzhounianlihua", "env_banzhounian_yanhua_02"},
             "神鹰展翅，直上云霄。", "燃放后可获得惊喜道具，同时发放全服礼包，并增加全服烟花经验。"},
};

// A pack without a caption of its own shows its tier.
struct FireworkPack { int id; Literal subject; int tier; int drop; ValueView bln = {}; };
// `subject` reaches the player twice: in the pack's own name and, for a coloured festival, in the
// text of the firework that awards it.
constexpr FireworkPack packs[] = {
    // id   subject tier drop   caption
    {341037, "鞭炮", 1, 82275, "鞭炮"},
    {341038, "米糕", 2, 82276, "米糕"},
    {341039, "油灯", 3, 82277, "油灯"},
    {341046, "烟花", 1, 82415},
    {341047, "烟花", 2, 82416},
    {341048, "烟花", 3, 82417},
};
// clang-format on

// The packs that a coloured festival's fireworks name are here.
constexpr bool coloured_fireworks_name_packs() {
    // Only coloured rows are checked, because only their description looks the pack up. The others
    // pass the pack's id on as a bare number.
    for (const Firework& firework : fireworks) {
        if (firework.festival.coloured && !has_row(packs, firework.pack)) return false;
    }
    return true;
}
// Without this, a mistyped pack id would leave `coloured_yield` with no row to take the front of.
static_assert(coloured_fireworks_name_packs(), "a coloured festival's firework must name a pack of this table");
// Both tables index `tiers` with tier - 1, so a tier of 0 or 4 would read outside the array.
static_assert(places_within(fireworks, &Firework::tier, 1, top_tier) &&
              places_within(packs, &FireworkPack::tier, 1, top_tier));

// The server-wide gift goes out as a drop id and a count, shared by the top-tier fireworks and the
// wedding firework 341184. The prank box states its own pair.
constexpr int server_gift_drop = 82278;
constexpr int server_gifts = 20;

// The pack and the experience in green.
std::string coloured_yield(const Firework& firework) {
    // A range of a single id, so the front is that pack's row. Call this only for a firework whose
    // pack is in `packs`.
    const FireworkPack& pack = rows_in<packs>({firework.pack}).front();
    // For 341034 the subject is 鞭炮, which gives 使用可获得鞭炮礼包，并增加全服祭祀经验。 The pack's name is put
    // together the same way in `add_firework_packs`, so change both together.
    return concat("使用可获得", green(concat(pack.subject, "礼包")), "，并增加", green("全服祭祀经验"), "。");
}

std::string description(const Firework& firework) {
    const Festival& festival = firework.festival;
    // Tier 1 is never described as sold. For 341035 this gives 4月1日至7日限时出售。 and for 341036, the
    // top tier, 4月1日至7日限时出售，VIP4可购买。
    const std::string supply = firework.tier == 1 ? "节日期间由野外怪物掉落，每天最多掉落50个。"
                                                  : concat(festival.days_on_sale, "限时出售",
                                                           firework.tier == top_tier ? "，VIP4可购买。" : "。");
    if (festival.coloured) return lines({purpose(firework.flavour), coloured_yield(firework), orange(supply)});
    return lines({purpose(firework.flavour), firework.yield, supply});
}

// The tier decides the experience, the key that the effects stand under and whether there is a
// server-wide gift. 341034 is of tier 1: 5 experience, one pack 341037 and its effect under
// `texiao`. 341036 is of tier 3: 500 experience, its effect under `quanpingtexiao`, and 20 gifts
// of drop 82278.
Value firework_param(const Firework& firework) {
    const bool top = firework.tier == top_tier;
    return record({{"exp", tiers[firework.tier - 1].exp},
                   {"award", count_map({{firework.pack, 1}})},
                   {top ? Literal("quanpingtexiao") : Literal("texiao"), list(firework.effects)},
                   {"onlineaward", when(top, server_gift_drop)},
                   {"onlineawardcnt", when(top, server_gifts)}});
}

// Set off by giving them away or by a scene, never from the bag.
void add_scene_firework(const Catalogue& page, Item item) {
    // `item` is a copy, so the caller's record stays as it was. A caption set by the caller is
    // overwritten.
    item.bln = item.name;
    // These are only defaults, and what the item states wins: the prank box keeps its
    // `stone_model`, while the wedding fireworks take `material_model`.
    page.family({.modelid = material_model, .price = 100, .usable = false, .usedf = "yanhua"}).add(item);
}

}  // namespace

// The caption is the tier's, such as 初级, and not the firework's name as it is for the scene
// fireworks.
void add_fireworks(const Catalogue& page, IdRange ids) {
    const Catalogue items = page.family({.modelid = material_model, .sort = 78, .usedf = "yanhua"});
    for (const Firework& firework : rows_in<fireworks>(ids)) {
        const Tier& tier = tiers[firework.tier - 1];
        items.add({.id = firework.id,
                   .name = firework.name,
                   .bln = tier.caption,
                   .desc = description(firework),
                   .itemcaty = tier.itemcaty,
                   .path = firework.icon,
                   .quality = tier.quality,
                   .price = firework.festival.price,
                   .param = firework_param(firework)});
    }
}

void add_firework_packs(const Catalogue& page, IdRange ids) {
    const Catalogue items =
        page.family({.path = "item_lihe6", .modelid = material_model, .sort = 78, .usedf = "adddj"});
    for (const FireworkPack& pack : rows_in<packs>(ids)) {
        const Tier& tier = tiers[pack.tier - 1];
        // Tier 1 packs leave `itemcaty` to the defaults; higher tiers are `libao`. So 341046 shows
        // 初级 at quality 4, while 341047 shows 中级 at quality 5 as a `libao`.
        items.add({.id = pack.id,
                   .name = concat(pack.subject, "礼包"),
                   .bln = pack.bln ? pack.bln : tier.caption,
                   .desc = purpose("使用可随机获得" + green(concat(tier.caption, "节日奖励")) + "。"),
                   .itemcaty = when(pack.tier > 1, "libao"),
                   .quality = tier.quality + 1,
                   .param = drop_param(pack.drop)});
    }
}

// The +375 and +150 stand only in the text. The param carries just the effect and the server-wide
// gift, so changing the numbers here changes no score.
void add_grand_prank_box(const Catalogue& page) {
    add_scene_firework(
        page,
        {.id = 13003,
         .name = "搞怪宝盒",
         .desc = lines({purpose("整蛊活动期间可赠送给其他玩家。"),
                        concat("赠送后自己的", green("整蛊值+375"), "，对方的", green("惊吓值+150"),
                               "，自己还有几率获得", green("宠物碎片"), "。")}),
         .path = "item_yurenjie3",
         .modelid = stone_model,
         .quality = 6,
         .sort = 80,
         .param = record({{"quanpingtexiao", list({"yrj_youling"})}, {"onlineaward", 82286}, {"onlineawardcnt", 10}})});
}

// Both fireworks keep an effect key with an empty list, so they name no effect. This first one
// awards 200,000 coins directly and has no server-wide gift.
void add_wedding_fireworks(const Catalogue& page) {
    add_scene_firework(page, {.id = 341183,
                              .name = "花团锦簇",
                              .desc = purpose("庆祝婚礼的烟花，可在婚礼场景中燃放，燃放后有众多惊喜福利。"),
                              .path = "fire_box_2",
                              .quality = 4,
                              .param = record({{"texiao", list()}, {"award", count_map({{"coin", 200'000}})}})});
    // Awards one 341185 to whoever sets it off, and adds the same server-wide gift as the top-tier
    // fireworks.
    add_scene_firework(page,
                       {.id = 341184,
                        .name = "天女散花",
                        .desc = purpose("婚礼场景的高级烟花。燃放者可获得惊喜道具，宾客可抢婚礼礼包。VIP4以上可购买。"),
                        .path = "fire_box_3",
                        .quality = 5,
                        .param = record({{"onlineaward", server_gift_drop},
                                         {"onlineawardcnt", server_gifts},
                                         {"quanpingtexiao", list()},
                                         {"award", count_map({{341185, 1}})}})});
}

}  // namespace sablecrest
