// Rows for the one-off items that follow no rule: materials, currencies and tokens.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

// Where an item departs from a material that is only spent, by the screen that asks for it.
struct Traits {
    ValueView bln = {};  // the name if left out
    ValueView itemcaty = {};
    int modelid = material_model;
    ValueView quality2 = {};
    ValueView stack = {};
    bool usable = false;
    ValueView uselimitlv = {};
    Literal usedf = "{turn}";
    Fields param = {};
    ValueView screen = {};    // of `turn`
    Fields screen_args = {};  // its further fields
    Cells whereget = {};
    Literal highlight = colour::green;  // of what stands in [ ]
    Literal accent = colour::orange;    // of what stands in { }
    Literal sources_under = source_heading;
};

// In `use` and `sources`, [ ] and { } stand for the tags of colour spans. Where one of a pair is missing, so is the
// tag.
struct PlainItem {
    int id;
    Literal name;
    Literal icon;
    int quality;
    ValueView lv;  // a running number among the items of one `sort`; none where the run over its id gives it
    int price;
    int sort;
    Traits traits;
    Literal use;
    Literal sources = {};
};

// The other heading of a source section.
inline constexpr Literal origin_heading = "【道具来源】";

void add_plain_items(const Catalogue& page, std::span<const PlainItem> items);

}  // namespace sablecrest
