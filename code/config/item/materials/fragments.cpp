// Fragments (suipian): so many of them activate a wing, pet, mount or the like, and further ones make it grow.
#include <algorithm>

#include "code/config/guild/relic_names.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/pet_names.h"
#include "code/config/mount/mount_names.h"
#include "code/config/transform/transformation_names.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// clang-format off
struct WingFragment {
    // `lv` also decides the fragment's sort, through sort_of_lv. The rows use 3, 5 and 6, which
    // become 2908, 2903 and 2901.
    int id; int lv; Literal motto;
    // Some highlight the count alone, set a limit on the rage wing, go without a source or borrow another's icon.
    struct Own {
        // Colours the number by itself; otherwise the whole sentence about collecting is green.
        bool count_in_green = false;
        // Puts `nuyilimit` 1 into the item's param.
        bool nuyilimit = false;
        bool unsourced = false;
        bool gold_source = false;  // the source in gold, not in orange
        // 0 stands for the wing's own icon, which works because no wing has that id. Wing 40510
        // names 40460 here and so shows that wing's fragment icon.
        int icon_of = 0;           // the wing whose icon it shows
    } own = {};
};
// Provisional: the mottos but those of 10400, 40330, 40410, 40440, 40480 and 40490.
constexpr WingFragment wing_fragments[] = {
    // id   lv  motto, own
    {10100, 3, "曙光初现"},
    {10200, 3, "战歌嘹亮"},
    {10300, 3, "神刃出鞘", {.nuyilimit = true, .unsourced = true}},
    {10400, 3, "杰克之翼", {.nuyilimit = true, .unsourced = true}},
    {20100, 3, "猎杀无声"},
    {20200, 3, "审判降临"},
    {20300, 3, "龙骨铮铮"},
    {20400, 3, "千里传信"},
    {30100, 3, "亡灵低语"},
    {30200, 5, "王者归来"},
    {30300, 5, "熔岩奔流"},
    {30400, 5, "魔光乍现"},
    {30500, 5, "凌云飞羽"},
    {30600, 3, "怦然心动"},
    {30700, 5, "金光破壳"},
    {40100, 5, "恶魔觉醒"},
    {40200, 5, "天使降临"},
    {40210, 5, "银星闪耀"},
    {40220, 5, "冰凰展翅"},
    {40230, 5, "寒夜蝠影"},
    {40240, 5, "地狱烈焰"},
    {40250, 5, "鹰击长空"},
    {40300, 6, "天神下凡"},
    {40310, 6, "战无不胜"},
    {40330, 6, "罪恶魔变"},
    {40340, 5, "天马行空"},
    {40350, 6, "真言如律"},
    {40360, 5, "烈火夜行"},
    {40370, 5, "吞天噬地"},
    {40380, 6, "魅影翩跹"},
    {40390, 5, "福泽绵长"},
    {40400, 6, "纷争不息", {.unsourced = true}},
    {40410, 6, "波涛汹涌"},
    {40420, 5, "亡者归来"},
    {40430, 6, "神明护佑"},
    {40440, 6, "瞬间万年"},
    {40460, 6, "永恒不灭", {.count_in_green = true}},
    {40470, 5, "流光溢彩"},
    {40480, 5, "良辰美景", {.count_in_green = true, .gold_source = true}},
    {40490, 6, "核心重铸"},
    {40500, 5, "流光溢彩"},
    {40510, 5, "誓死守护", {.icon_of = 40460}},
    {40520, 6, "烈焰焚天", {.count_in_green = true}},
    {40530, 5, "罪骨嶙峋"},
    {40540, 5, "斗转星移"},
    {40550, 5, "翠色欲滴"},
    {40560, 5, "蝶舞翩翩"},
    {40570, 5, "大漠流沙"},
    {40580, 5, "雷鸣九天"},
    {40590, 5, "碧波万顷"},
    {40600, 5, "骄阳似火"},
    {40610, 5, "寒月如霜"},
    {40620, 5, "魔力涌动"},
    {40630, 5, "落英缤纷"},
    {40640, 6, "开天辟地"},
    {40650, 5, "幽冥引路"},
    {40660, 5, "追风逐电"},
    {40670, 5, "钢筋铁骨"},
    {40680, 6, "龙啸九霄"},
    {40690, 5, "琉璃无瑕"},
    {40700, 5, "极光漫天"},
    {40710, 5, "层林尽染"},
    {40720, 6, "混沌初开"},
    {40730, 5, "踏破虚空"},
    {40740, 5, "青鸾和鸣"},
    {40750, 5, "血月当空"},
    {40760, 5, "云深梦远"},
    {40770, 5, "长夜破晓"},
    {40780, 6, "轮回不息"},
    {40790, 5, "百炼成钢"},
    {40800, 6, "遮天蔽日"},
};

// `lead_in` comes before the sentence on collecting. The count in that sentence is fixed text, so
// a row holds none.
struct FlyingWingFragment { int id; int lv; Literal lead_in; };
constexpr FlyingWingFragment flying_wing_fragments[] = {
    {91001, 5, "狂风卷积着乌云，它将带你至万米高空。"},
    {91002, 5, "最为高贵与圣洁的翅膀。"},
    {91003, 6, "将希望散播人间。"},
};

// An empty `icon` has the path built from the transformation's stem. Row 50010 is the one that
// names its own.
struct TransformationFragment { int id; int transformation; int quality; Literal icon = {}; };
// The key is the fragment's id, not the transformation: 50007 and 50015 both build 13, and 50008
// and 50020 both build 19, with a different quality each time.
constexpr TransformationFragment transformation_fragments[] = {
    // id  transformation quality
    {50001,  2,           4},
    {50002,  1,           4},
    {50003,  3,           4},
    {50004,  4,           5},
    {50005, 14,           6},
    {50006,  9,           6},
    {50007, 13,           5},  // no upgrade spends this one
    {50008, 19,           5},  // nor this
    {50009,  5,           3},
    {50010,  8,           4, "bianshen_sylz_rysm"},
    {50011,  6,           4},
    {50013,  7,           4},
    {50014, 12,           4},
    {50015, 13,           4},
    {50016, 15,           6},
    {50017, 16,           6},
    {50018, 17,           6},
    {50019, 18,           5},
    {50020, 19,           6},
    {50021, 20,           7},
};

// `model` is used for the icon path alone: 30069 gives "gz_model_30069_sui".
struct StaffFragment { int id; Literal name; int quality; int lv; int model; };
constexpr StaffFragment staff_fragments[] = {
    // id    name    quality lv model
    {80001, "指引之杖", 4,   5, 30069},
    {80002, "先知之杖", 4,   5, 30070},
    {80003, "命运之杖", 4,   6, 30071},
    {80004, "知识之杖", 5,   5, 30068},
};
// clang-format on

constexpr Literal gold = "#e8af51";
constexpr int last_relic_of_the_first_series = 250006;  // whose fragments' descriptions leave their span open
// Shared by the mounts, the relics, the ring and those pets that set no cost of their own.
constexpr int usual_usecost = 15;

// The defaults of a fragment, with the screen it opens as the one thing that varies. A nested
// family or a single item may set a field again, as the wings do with `lv` and `sort`, and its
// value then replaces the one given here.
Catalogue fragments_for(const Catalogue& page, Literal screen) {
    return page.family({.caty = "suipian",
                        .modelid = material_model,
                        .quality2 = glow,
                        .lv = 3,
                        .sort = 2909,
                        .usecosttype = "{ }",
                        .usedf = "{turn}",
                        .turn = turn_to(screen)});
}

// Completes a fragment with the name of what it builds.
void add_fragment(const Catalogue& fragments, Literal whole, Item item) {
    // Overwrites whatever name and bln the caller put in, so callers leave both out. The item came
    // by value, and the caller's copy stays as it was.
    item.name = concat(whole, "碎片");
    item.bln = whole;
    fragments.add(item);
}

// For the fragments of wings, flying wings and staffs.
int sort_of_lv(int lv) {
    // Gives 2901 for 6, 2903 for 5 and 2908 for any other level. Fragments that don't go through
    // here keep the 2909 of fragments_for, unless they set a sort themselves.
    if (lv == 6) return 2901;
    return lv == 5 ? 2903 : 2908;
}

// Provisional: the wording of the relic, transformation, staff and ring fragments.
std::string collecting(ValueView count, Literal kind, Literal growth) {
    // `count` may be a bare number or text that is already wrapped in a green span, which lets a
    // caller colour the number alone. `kind` appears twice in the sentence, `growth` once, between
    // quotation marks.
    return concat("收集", count, "个碎片可激活", kind, "，也是", kind, "“", growth, "”的材料。");
}

// The lower bounds belong to their tier: 80 gives 6, 79 and 50 give 4, 49 gives 3. No count leads
// to 5.
int wing_quality(int partreq) {
    if (partreq >= 80) return 6;
    return partreq >= 50 ? 4 : 3;
}

// Works from the same wing_partreq as the quality in add_wing_fragments, so the number shown and
// the tier can't drift apart.
std::string wing_description(const WingFragment& wing) {
    const int count = wing_partreq(wing.id);
    const std::string rule =
        wing.own.count_in_green ? collecting(green(count), "怒翼", "升星") : green(collecting(count, "怒翼", "升星"));
    // Built for each wing, but it goes into the description only where `unsourced` is not set.
    const std::string sources = source(span(wing.own.gold_source ? gold : colour::orange, "官方运营活动"));
    return lines({purpose(concat(wing.motto, "，怒翼之灵。")), rule, when(!wing.own.unsourced, sources), ""});
}

// The sentence is a lambda because the count goes in either green or plain. In the plain case a
// green span opens before the mount's name and is left open, so the whole sentence takes the
// colour.
std::string mount_description(const Mount& mount) {
    const auto sentence = [&](ValueView count) {
        return concat(mount.name, "碎片，", collecting(count, "坐骑", "进阶"));
    };
    const int count = activation_fragments(mount);
    return purpose(mount.own.fragment_count_in_green ? sentence(green(count))
                                                     : open_span(colour::green, sentence(count)));
}

// Relics up to and including 250006 get one paragraph in an open green span; later ones get a
// green count and, if they name a shop, a source line in gold. The sentence is the same in both.
std::string relic_description(const Relic& relic) {
    const auto sentence = [&](ValueView count) {
        return concat("激活圣物【", relic.name, "】的材料，收集", count, "个碎片可激活。");
    };
    const Relic::Fragment& own = relic.fragment;
    if (relic.id <= last_relic_of_the_first_series) {
        // The shop's name has a closed span of its own inside the open one. With no shop the text
        // is empty and the paragraph ends after the sentence.
        const std::string shop = own.named_shop.empty() ? "" : "可在" + green(own.named_shop) + "兑换。";
        return purpose(open_span(colour::green, sentence(relic.partreq) + shop));
    }
    // Here the count brings its own closed span, so the text around it keeps its usual colour.
    const std::string use = purpose(sentence(green(relic.partreq)));
    return own.source_shop.empty() ? use : lines({use, source(span(gold, own.source_shop))});
}

}  // namespace

// Fragments are added in the order of `ids`, not of the table. An id needs a row in
// wing_fragments, and its name, icon and count come from the wing lookups under the same id.
void add_wing_fragments(const Catalogue& page, ItemIds ids) {
    const Catalogue fragments = fragments_for(page, "wing");
    for (const int id : ids) {
        const WingFragment* wing = std::ranges::find(wing_fragments, id, &WingFragment::id);
        // Has to come before `wing` is used: for an unknown id std::ranges::find returns the end
        // of the table, which is no row to read from.
        if (wing == std::end(wing_fragments)) fail_with("no fragment of wing {#1}", {id});
        add_fragment(fragments, wing_name(id),
                     {.id = id,
                      .desc = wing_description(*wing),
                      .path = wing_icon(wing->own.icon_of ? wing->own.icon_of : id) + "_sui",
                      .quality = wing_quality(wing_partreq(id)),
                      .lv = wing->lv,
                      .sort = sort_of_lv(wing->lv),
                      .param = record({{"spop", preview("wing", id)}, {"nuyilimit", when(wing->own.nuyilimit, 1)}})});
    }
}

// Adds all rows in one call, without an id range. The 100 in the description is written out rather
// than looked up, so a change to the activation count has to be made in this text too.
void add_flying_wing_fragments(const Catalogue& page) {
    const Catalogue fragments = fragments_for(page, "flywing");
    for (const auto& [id, lv, lead_in] : flying_wing_fragments) {
        const Literal name = flying_wing_name(id);
        add_fragment(fragments, name,
                     {.id = id,
                      .desc = purpose(green(concat(lead_in, "收集100个碎片可激活", name, "，也是飞翼“附羽”的材料。"))),
                      .path = flying_wing_icon(id) + "_sui",
                      .quality = 6,
                      .lv = lv,
                      .sort = sort_of_lv(lv)});
    }
}

// The wing that the winged battle lends its winner is not one of the flying-wing screen's.
void add_battle_wing_fragment(const Catalogue& page) {
    // The icon's number is 91005 although the item is 91004. With no `lv` or `sort` given, this
    // fragment keeps 3 and 2909 from fragments_for, unlike the other flying wings.
    add_fragment(fragments_for(page, "flywing"), "神怒飞翼",
                 {.id = 91004,
                  .desc = purpose(green("幻翼之战的胜者之翼。收集100个碎片可激活神怒飞翼。")),
                  .path = "feiyi_91005_sui",
                  .quality = 6});
}

void add_pet_fragments(const Catalogue& page, ItemIds ids) {
    const Catalogue fragments = fragments_for(page, "pet");
    // The ids are those of fragments, and pet_of_fragment leads from each to its pet. A golden
    // pet's fragment has quality 7; for the others it is 2 plus one for each full 25 fragments
    // required, so 50 gives 4 and 100 gives 6.
    for (const int id : ids) {
        const PetInfo& pet = pet_info(pet_of_fragment(id));
        // The same sentence serves both forms below: `closed_span` wraps it in a finished green
        // span, and otherwise the span stays open to the end of the text.
        const std::string rule = collecting(pet.partreq, "宠物", "突破");
        add_fragment(fragments, pet.name,
                     {.id = id,
                      .desc = purpose(pet.own.closed_span ? green(rule) : open_span(colour::green, rule)),
                      .path = pet_icon(pet.id) + "_sui",
                      .quality = pet.own.golden ? 7 : 2 + pet.partreq / 25,
                      .usecost = pet.own.usecost ? pet.own.usecost : usual_usecost,
                      .param = record({{"petid", pet.id}, {"spop", preview("pet", pet.id)}})});
    }
}

void add_mount_fragments(const Catalogue& page, IdRange ids) {
    // A second family on top of the first adds the use cost and the level limit of 50 for ordinary
    // mounts; the war mounts below go without both.
    const Catalogue fragments = fragments_for(page, "horse").family({.usecost = usual_usecost, .uselimitlv = 50});
    for (const Mount& mount : rows_in<ordinary_mounts>(ids)) {
        add_fragment(fragments, mount.name,
                     {.id = fragment_item(mount),
                      .desc = mount_description(mount),
                      .path = concat(mount.icon, "_sui"),
                      .quality = mount.quality});
    }
}

// Takes no range, so a single call adds the fragments of the whole war_mounts table. Their
// descriptions always colour just the count, with no choice per mount.
void add_war_mount_fragments(const Catalogue& page) {
    const Catalogue fragments = fragments_for(page, "horse");
    for (const Mount& mount : war_mounts) {
        add_fragment(fragments, mount.name,
                     {.id = fragment_item(mount),
                      .desc = purpose(collecting(green(activation_fragments(mount)), "战骑", "升星")),
                      .path = concat(mount.icon, "_sui"),
                      .quality = mount.quality});
    }
}

void add_relic_fragments(const Catalogue& page, IdRange ids) {
    const Catalogue fragments = fragments_for(page, "holy").family({.usable = false, .usecost = usual_usecost});
    // Walks the ids themselves, last one included, and a fragment has the same id as its relic.
    // The range must therefore be an unbroken run of relic ids, whereas the mounts and
    // transformations pick rows from a table.
    for (int id = ids.first; id <= ids.last; ++id) {
        const Relic& relic = relic_by_id(id);
        add_fragment(fragments, relic.name,
                     {.id = id,
                      .desc = relic_description(relic),
                      .path = concat("item_", relic.icon),
                      .quality = relic.pinzhi,
                      .whereget = when(relic.fragment.whereget, list({925}))});
    }
}

void add_transformation_fragments(const Catalogue& page, IdRange ids) {
    const Catalogue fragments =
        fragments_for(page, "bianshen_main").family({.uselimitlv = transformation_unlock_level});
    // The range is matched against fragment ids, while the name, the icon stem and the preview go
    // by `transformation`. Mixing up the two numbers would show another transformation.
    for (const auto& [id, transformation, quality, icon] : rows_in<transformation_fragments>(ids)) {
        const TransformationName& whole = transformation_name(transformation);
        add_fragment(fragments, whole.name,
                     {.id = id,
                      .desc = purpose(open_span(colour::green, concat("用于激活和升级", whole.name, "变身。"))),
                      .path = icon.empty() ? concat("bianshen_", whole.stem, "_sui") : std::string(icon),
                      .quality = quality,
                      .param = record({{"spop", preview("bianshen", transformation)}})});
    }
}

void add_staff_fragments(const Catalogue& page) {
    const Catalogue fragments = fragments_for(page, "lightbar");
    // Quality, level and model all come from the row. Staff 80003 has `lv` 6 and so sorts at 2901;
    // the other three have 5 and sort at 2903.
    for (const auto& [id, name, quality, lv, model] : staff_fragments) {
        add_fragment(fragments, name,
                     {.id = id,
                      .desc = purpose(open_span(colour::green, concat("用于启动和升级圣光法杖【", name, "】。"))),
                      .path = concat("gz_model_", model, "_sui"),
                      .quality = quality,
                      .lv = lv,
                      .sort = sort_of_lv(lv)});
    }
}

// Its `lv` and `sort` list it among the growth materials.
void add_ring_fragment(const Catalogue& page) {
    // Sets most fields itself. From fragments_for it still takes the category, the model, the glow
    // and the link to its screen, and add_fragment supplies the name and bln.
    add_fragment(fragments_for(page, "jh_hunjie"), "珠联璧合",
                 {.id = 500001,
                  .desc = purpose("用于升级七大神戒之一珠联璧合之戒的戒灵。"),
                  .path = "ring_sui_a_1",
                  .quality = 6,
                  .lv = 20,
                  .sort = 9999,
                  .usecost = usual_usecost,
                  .uselimitlv = 52});
}

}  // namespace sablecrest
