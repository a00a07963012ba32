// The items that grant a fashion (shizhuang) for some days or for good. Slots show the fashion's own icon and name.
// Provisional: the wording of the descriptions.
#include "code/config/item/events/families.h"

namespace sablecrest {
namespace {

constexpr int permanent = -1;
using Terms = std::initializer_list<int>;
constexpr Terms all_terms = {1, 3, 7, 30, permanent};
constexpr Terms permanent_only = {permanent};

// An item for each term, under consecutive ids.
// clang-format off
struct Kind { Literal name; Literal described_as; const Terms& terms; };
constexpr Kind suit      = {"套装",     "时装",     all_terms};
constexpr Kind clothes   = {"服装时装", "服装时装", all_terms};
constexpr Kind weapon    = {"武器时装", "武器时装", all_terms};
constexpr Kind full_body = {"全身时装", "全套时装", permanent_only};

struct Block { int id; const Kind& kind; int fashion; };
constexpr Block blocks[] = {
    // id    kind    fashion
    {391001, suit,      1},
    {394001, clothes,   2},
    {395001, weapon,    3},
    {395010, full_body, 1},
    {396001, clothes,   5},
    {397001, weapon,    6},
    {397010, full_body, 4},
};

// `fashion` is the full-body one, and the next two are its clothes and its weapon.
struct Set { int id; int fashion; };
constexpr Set sets[] = {{397101, 7}, {397301, 10}, {397321, 13}, {397341, 16}, {397361, 19}};
// clang-format on

Catalogue fashion_items(const Catalogue& page) {
    return page.family({.itemcaty = "shizhuang",
                        .path = "",
                        .modelid = material_model,
                        .quality = 6,
                        .quality2 = glow,
                        .lv = 1,
                        .price = 100,
                        .sort = 101,
                        .uselimitlv = 32,
                        .usedf = "shizhuang",
                        .whereget = list({924})});
}

void add_block(const Catalogue& items, const Block& block) {
    int id = block.id;
    for (const int days : block.kind.terms) {
        const std::string term = days == permanent ? "永久" : concat(days, "天");
        const std::string granted = wide_span(colour::green, concat(term, "时限", block.kind.described_as));
        items.add({.id = id++,
                   .name = block.kind.name,
                   .bln = term,
                   .desc = lines({purpose("使用可获得"), granted, ""}),
                   .param = record({{"day", days}, {"id", block.fashion}})});
    }
}

}  // namespace

void add_fashion_blocks(const Catalogue& page, IdRange ids) {
    const Catalogue items = fashion_items(page);
    for (const Block& block : rows_in<blocks>(ids)) add_block(items, block);
}

void add_fashion_sets(const Catalogue& page, IdRange ids) {
    const Catalogue items = fashion_items(page);
    for (const auto& [id, fashion] : rows_in<sets>(ids)) {
        add_block(items, {id, clothes, fashion + 1});
        add_block(items, {id + 5, weapon, fashion + 2});
        add_block(items, {id + 10, full_body, fashion});
    }
}

}  // namespace sablecrest
