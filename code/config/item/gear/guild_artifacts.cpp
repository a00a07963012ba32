// The items of the guild artifact (ghsq): the artifacts, their energy and charms, and the chests, ids 50100 to 53005.
// Provisional: the wording of the descriptions of 50100 to 53005.
#include "code/config/global/cfg_attr.h"
#include "code/config/guild/artifacts.h"
#include "code/config/item/gear/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Chest { int artifact_quality; int quality; ValueView glow; };
// Rows are keyed by the artifact quality that a chest holds, not by their place: `holds` makes the
// id, the name and the pick list in add_chests. The second column is the quality of the chest item
// itself, so the chest of quality 3 artifacts has quality 6.
constexpr Chest graded_chests[] = {
    // holds  quality  glow
    {2,       5,       {}},
    {3,       6,       {}},
    {4,       6,       glow},
    {5,       7,       glow},
};
// clang-format on

std::string description(int quality, int number) {
    // The purpose sentence comes first, then one line for each attribute of this artifact. Every
    // attribute brings its own line break in front, so the text ends without one.
    std::string text = purpose("提交至公会神器，可提升公会整体实力。");
    for (const Literal key : artifact_attributes(quality, number)) {
        text += concat("\n", attr_short_label(key), "+", artifact_attribute_value(quality, key));
    }
    return text;
}

// Adds all artifacts of one quality. What they share sits in the family, and the loop fills in
// what depends on the number. Both `sort` and `lv` count backwards: the top quality gets sort 1,
// and number 1 gets the highest `lv` of its quality.
void add_artifacts(const Catalogue& items, int quality) {
    const Catalogue artifacts = items.family({.bln = concat(quality, "级"),
                                              .quality = quality,
                                              .sort = top_artifact_quality + 1 - quality,
                                              .usecosttype = "{}"});
    for (int number = 1; number <= artifact_count(quality); ++number) {
        const int id = artifact_item_id(quality, number);
        // The same id feeds `sqid` through artifact_key, which ties the item to its artifact; the
        // two must not be computed apart.
        artifacts.add({.id = id,
                       .name = artifact_name(number),
                       .desc = description(quality, number),
                       .path = concat("item_ghsq_", number),
                       .lv = artifact_count(quality) + 1 - number,
                       .param = record({{"sqid", artifact_key(id)}})});
    }
}

// The energy or a charm, which `noclubbag` marks.
Catalogue material(const Catalogue& items, int id, Literal name) {
    // Returns a family with the id already set, so the caller adds exactly one item to it; a
    // second add would repeat the id.
    return items.family(
        {.id = id, .name = name, .bln = name, .param = record({{"sqid", artifact_key(id)}, {"noclubbag", 1}})});
}

void add_energy(const Catalogue& items) {
    material(items, 50100, "神器能量")
        .add({.desc = lines({purpose("可用于合成任意品质的神器。"), source(green("合成公会神器时能量溢出获得"))}),
              .path = "item_ghsq_nl",
              .quality = 0,
              .lv = 1,
              .sort = 7,
              .usecosttype = "{}"});
}

// The charms pass through two families: `charms` holds what both share, and material() puts the
// id, name and `param` on top. `lv` 1 and 2 keep the two apart, since they have the same `sort`.
void add_charms(const Catalogue& items) {
    const Catalogue charms = items.family({.quality = 1, .quality2 = glow, .sort = 1, .usedf = "{turn}"});
    material(charms, 51000, "锻造符")
        .add({.desc = lines({purpose("神器升级时的必备符咒。"), source(green("会长在“兑换材料”中消耗公会积分获得"))}),
              .path = "item_ghsq_dzf",
              .lv = 1});
    material(charms, 52000, "转生符")
        .add({.desc = lines({purpose("神器转生时使用的符咒，可使神器获得新的属性。"),
                             source(concat(green("神器宝箱"), "、", green("公会签到")))}),
              .path = "item_ghsq_zsf",
              .lv = 2});
}

// Maps each artifact's item id of one quality to the same weight of 1, so none is favoured over
// another.
Value artifacts_of(int quality) {
    Value weights = Value::table(0, artifact_count(quality));
    for (int number = 1; number <= artifact_count(quality); ++number) weights.set(artifact_item_id(quality, number), 1);
    return weights;
}

// Built on the page and not on the `ghsq` family of the other items, so the chests do not take
// over its `caty` or its `usable = false`.
void add_chests(const Catalogue& page) {
    const Catalogue chests =
        page.family({.itemcaty = "libao", .path = "item_baoxiang4", .modelid = pack_model, .sort = 80});
    // This chest draws from a drop table, with `adddj`. The graded chests below carry their own
    // pick list instead, with `addgqdl`. `usedf` and `param` go together and have to be changed
    // together.
    chests.add({.id = 53000,
                .name = "神器宝箱",
                .bln = "神器宝箱",
                .desc = purpose("开启可获得神器能量，有几率获得任意等阶的神器，小几率获得6阶神器。"),
                .quality = 5,
                .usedf = "adddj",
                .param = drop_param(82599)});
    for (const auto& [holds, quality, glow] : graded_chests) {
        // The row for quality 4 gives id 53004 and a list of all quality 4 artifacts. 53000 itself
        // stays free for the general chest as long as no row holds 0.
        chests.add({.id = 53000 + holds,
                    .name = concat(chinese_numeral(holds), "阶神器宝箱"),
                    .bln = concat(chinese_numeral(holds), "阶神器"),
                    .desc = purpose(format("开启可随机获得1个%d阶神器。", holds)),
                    .quality = quality,
                    .quality2 = glow,
                    .usedf = "addgqdl",
                    .param = random_pick_param(artifacts_of(holds))});
    }
}

}  // namespace

void add_guild_artifact_items(const Catalogue& page) {
    const Catalogue items = page.family({.caty = "ghsq", .modelid = stone_model, .usable = false});
    add_energy(items);
    for (int quality = 1; quality <= top_artifact_quality; ++quality) add_artifacts(items, quality);
    add_charms(items);
    add_chests(page);
}

}  // namespace sablecrest
