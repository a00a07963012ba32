// The boxes of the gem feast, and by gem level a magic box to choose from and the pack that holds it.
// Provisional: the wording of the descriptions of 783 and 784.
#include "code/config/item/base/families.h"
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

constexpr int first_box = gem_magic_boxes.first;
constexpr int first_pack = 360023;
constexpr int gem_essence = 6000;
constexpr int essence_by_level[] = {5, 10, 15, 20, 50, 100, 200, 500, 800, 1200, 1800, 2500};
constexpr int gem_levels = std::size(essence_by_level);
static_assert(gem_magic_boxes.last == first_box + gem_levels - 1, "a magic box for each level");

// Each gives a level 1 gem; one also lets the player join the feast's offer.
struct FeastBox : DropPack {
    Literal offer = "";
};
constexpr Literal feast_gem = "闪闪发光的宝石！打开可随机获得一颗1级宝石，来自宝石盛宴。";

// clang-format off
constexpr FeastBox feast_boxes[] = {
    // id  name          bln           icon              quality drop  offer
    {{783, "宝石典藏匣", "宝石典藏匣", "item_baoxiang2", 4, {},  776}, "使用即可参与宝石盛宴“满二赠一”活动。"},
    {{784, "盛宴宝石箱", "盛宴宝石箱", "item_baoxiang4", 4, {},  776}},
};
// clang-format on

std::string gem_word(int level) {
    return concat(chinese_numeral(level), "级宝石");
}

// Two to a line, each after two blanks.
std::string gem_table(int level) {
    const auto gems = main_gems(level);
    std::string text;
    for (std::size_t place = 1; place <= gems.size(); ++place) {
        text += concat("  ", chinese_numeral(level), "级", gems[place - 1].kind, "宝石*1");
        if (place % 2 == 0 || place == gems.size()) text += '\n';
    }
    return wide_span(colour::green, text) + '\n';
}

Item magic_box(int level) {
    return {.id = first_box + level - 1,
            .name = gem_word(level) + "魔盒",
            .bln = gem_word(level),
            .desc = purpose(lines({"使用可选择", gem_table(level)})),
            .quality = level <= 4 ? 5 : 6,
            .usedf = "ntoone",
            .param = keyed_by(main_gems(level), &MainGem::id, [](const MainGem&) { return 1; })};
}

Item gem_pack(int level) {
    const std::string box = gem_word(level) + "魔盒";
    const Goods contents = {{first_box + level - 1, 1, box}, {gem_essence, essence_by_level[level - 1]}};
    return {.id = first_pack + level - 1,
            .name = gem_word(level) + "礼包",
            .bln = gem_word(level),
            .desc = purpose(lines(
                {"开启礼包可获得" + orange(listed(contents)), concat("其中使用", box, "可选择"), gem_table(level)})),
            .quality = 6,
            .usedf = "addgqdl",
            .param = granting(contents)};
}

}  // namespace

void add_gem_feast_boxes(const Catalogue& page) {
    for (const FeastBox& box : feast_boxes)
        add_drop_pack(gifts(page), box, {.desc = purpose(concat(feast_gem, box.offer))});
}

void add_gem_boxes_and_packs(const Catalogue& page) {
    const Catalogue series =
        page.family({.path = "item_baoxiang3", .modelid = material_model, .quality2 = glow, .sort = 78});
    for (int level = 1; level <= gem_levels; ++level) series.add(magic_box(level));
    for (int level = 1; level <= gem_levels; ++level) series.add(gem_pack(level));
}

}  // namespace sablecrest
