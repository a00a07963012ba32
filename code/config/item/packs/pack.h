// The rows in which pack families are written, and the stock sentences of their descriptions.
#pragma once

#include "code/config/item/packs/families.h"
#include "code/config/item/packs/goods.h"
#include "code/config/item/running_numbers.h"

namespace sablecrest {

// The family of the items that stand in the run over `id` (running_numbers.cpp): its `sort`, in which the catalogue
// gives them their numbers.
Catalogue in_run(const Catalogue& series, int id);

// The gift packs of mount armour, by star from 1 at 15125, which other packs give and name.
constexpr IdRange armour_chests = {15125, 15130};

// The gem magic boxes, by gem level from 1 at 360011, which the gem packs hold and the ranking prizes give.
constexpr IdRange gem_magic_boxes = {360011, 360022};

// What every row of a pack or box begins with: the fields that label its item.
struct PackLabel {
    int id;
    Literal name;
    Literal bln;
    Literal icon;
    int quality;
    ValueView quality2;
};

// A pack or box whose record holds its contents.
struct Pack : PackLabel {
    Goods contents = {};
};

// A pack whose contents the server draws from a drop table.
struct DropPack : PackLabel {
    int drop;
    Goods promise = {};  // what its description lists
};

// `rest` holds the description and whatever else the row and the series leave open or have wrong.
void add_fixed_pack(const Catalogue& series, const Pack& pack, const Item& rest);
void add_choice_box(const Catalogue& series, const Pack& box, const Item& rest);
void add_drop_pack(const Catalogue& series, const DropPack& pack, const Item& rest);

// The series of packs that cost diamonds to open. Their `param` also holds `panduan2`.
Catalogue opened_for(const Catalogue& series, int diamonds);

std::string opening_gives(GoodsView goods, Literal ending = "。",
                          std::string_view colour = colour::green);  // 开启礼包可获得<list>。
std::string use_gives(GoodsView goods);                              // 使用后可获得：<list>
std::string use_gives_in_amber(GoodsView goods);
std::string pick_one(ValueView options);  // 使用可从：, and on a new line ...中选择一个
std::string holiday_claim(GoodsView gift, Literal window);

// How a box lists the fragments that it exchanges for.
enum class Offer {
    pets,       // <甲、乙> 宠物碎片
    relics,     // <甲、乙> 圣物碎片
    wings,      // <甲、乙>碎片
    fragments,  // <甲碎片、乙碎片>
    slashed,    // <甲碎片> / <乙碎片>
};
std::string offer_text(Offer form, Cells options);  // 可兑换...。
std::string offer_of_box(int exchange_box_id);

// What the box or voucher inside a pack exchanges for, where its description says so: the box's own offer, or one
// of its own.
struct InnerOffer {
    int box = 0;  // an exchange box
    Offer form = Offer::pets;
    Cells options = {};
    bool on_the_line = false;  // on the line of the contents, not on one of its own

    bool given() const { return box || options.size() > 0; }
};

// 开启礼包可获得<list>, then on a line of its own (or after a full stop) the first entry and what it exchanges for.
std::string with_inner_offer(GoodsView promise, const InnerOffer& offer);

}  // namespace sablecrest
