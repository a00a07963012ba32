/*
 * Turns the rows of the pack tables into catalogue items and writes the sentences that their
 * descriptions share. A row's label, `usedf` and `param` first become a family, and `rest` is then
 * added to it as the item, so the three kinds of pack differ only in `usedf` and in how `param` is
 * built. The sentences are put together from lists of goods, and the offer of an inner box can be
 * joined to the end of one.
 */
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

Catalogue labelled(const Catalogue& series, const PackLabel& label, Literal usedf, ValueView param) {
    return series.family({.id = label.id,
                          .name = label.name,
                          .bln = label.bln,
                          .path = label.icon,
                          .quality = label.quality,
                          .quality2 = label.quality2,
                          .usedf = usedf,
                          .param = param});
}

// Cuts the name at its last 碎片, so 天使之翼碎片 gives 天使之翼. A name without 碎片 stays whole, since `rfind`
// then returns `npos`.
std::string owner_name(ValueView fragment) {
    const std::string name = goods_name(fragment);
    return name.substr(0, name.rfind("碎片"));
}

std::string options_text(Offer form, Cells options) {
    switch (form) {
        case Offer::pets: return green(joined(options, "、", owner_name)) + " 宠物碎片";
        case Offer::relics: return green(joined(options, "、", owner_name)) + " 圣物碎片";
        case Offer::wings: return green(joined(options, "、", owner_name)) + "碎片";
        case Offer::fragments: return green(joined(options, "、", goods_name));
        case Offer::slashed: break;
    }
    // Each name is coloured by itself here, which leaves the slashes plain; the other forms colour
    // the whole list, separators included.
    return joined(options, " / ", [](ValueView id) { return green(goods_name(id)); });
}

}  // namespace

Catalogue in_run(const Catalogue& series, int id) {
    const Run* run = run_over(id);
    require(run != nullptr, "an id before the first of the runs");
    return series.family({.sort = run->sort});
}

void add_fixed_pack(const Catalogue& series, const Pack& pack, const Item& rest) {
    labelled(series, pack, "addgqdl", granting(pack.contents)).add(rest);
}

void add_choice_box(const Catalogue& series, const Pack& box, const Item& rest) {
    labelled(series, box, "ntoone", offering(box.contents)).add(rest);
}

void add_drop_pack(const Catalogue& series, const DropPack& pack, const Item& rest) {
    labelled(series, pack, "adddj", drop_param(pack.drop)).add(rest);
}

Catalogue opened_for(const Catalogue& series, int diamonds) {
    return series.family({.usecost = diamonds, .usecosttype = "diamond"});
}

std::string opening_gives(GoodsView goods, Literal ending, std::string_view colour) {
    return concat("开启礼包可获得", span(colour, listed(goods)), ending);
}

std::string use_gives(GoodsView goods) {
    return "使用后可获得：" + green(listed(goods));
}

std::string use_gives_in_amber(GoodsView goods) {
    return "使用后可获得：" + span(colour::amber, listed(goods));
}

std::string pick_one(ValueView options) {
    return concat("使用可从：\n", options, "中选择一个");
}

std::string offer_text(Offer form, Cells options) {
    return concat("可兑换", options_text(form, options), "。");
}

// `promise` needs at least one entry, because the first one is named again before the offer. A
// `box` other than 0 wins over `form` and `options`, which are then not read.
std::string with_inner_offer(GoodsView promise, const InnerOffer& offer) {
    const std::string offered = offer.box ? offer_of_box(offer.box) : offer_text(offer.form, offer.options);
    return concat(opening_gives(promise, offer.on_the_line ? Literal("。") : Literal("\n")), promise.begin()->id,
                  offered);
}

}  // namespace sablecrest
