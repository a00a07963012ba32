// How catalogue pages are written: the item record, family defaults and description mark-up.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

// The fields of an item, written in this order. One that is left out comes from the family, else from the catalogue's
// default given here. Texts are given composed and in Chinese; the catalogue translates each of them whole.
struct Item {
    Value id;
    Value name;
    Value bln;          // the caption on the icon; ""
    Value desc;         // ""
    Value caty;         // kind; "cailiao" (material)
    Value itemcaty;     // sub-kind; "daoju" (general item)
    Value path;         // icon name
    Value modelid;      // none
    Value quality;      // 0 to 7
    Value quality2;     // glow grade; none
    Value lv;           // level, or rank within the family
    Value price;        // 0
    Value sort;         // 9999
    Value stack;        // 9999
    Value usable;       // true
    Value usecost;      // 0
    Value usecosttype;  // ""
    Value uselimitlv;   // none
    Value usedf;        // use action; ""
    Value param;        // empty
    Value turn;         // the screen that the item leads to; empty
    Value whereget;     // item-source ids; empty
    Value recom;        // the recommended sources; all of `whereget`

    ~Item();
};

// The `quality2` of an item whose icon glows; the divine weapons' top tier has a grade of its own.
inline constexpr int glow = 7;

// The display models that the items of many families share, named for the items that show them most; a pack of one
// companion usually shows that companion's own. The catalogue only states them: no screen here reads them.
inline constexpr int pack_model = 80002;      // packs, boxes and titles
inline constexpr int stone_model = 80003;     // stones, vouchers, guild artifacts and packs
inline constexpr int material_model = 80004;  // glyphs, gems, fragments and most other materials
inline constexpr int book_model = 80005;      // awakening skill books, immortal dust and essences
inline constexpr int prize_model = 200007;    // the ranking prizes
inline constexpr int bundle_model = 200013;   // the bundles and boxes of skill books, and packs

// Stands for a field that an item lacks although its family has it.
inline constexpr ValueView omitted = "(omitted)";

// A page's way into `cfg_item`, carrying the defaults of the family being written.
class Catalogue {
public:
    Catalogue();

    // The same page with further defaults. Families nest.
    [[nodiscard]] Catalogue family(const Item& defaults) const;

    // Stores a record under its id, replacing any earlier one whole.
    void add(const Item& item) const;

    // All stores so far. If a load makes more of them than it leaves records, some id is written twice.
    static std::int64_t stores();

private:
    Value items_;
    Item defaults_;
};

// The `turn` that opens a dialog, at a tab if one is given.
Value turn_to(ValueView dialog, ValueView tab1 = {});

inline constexpr Literal purpose_heading = "【道具用途】";
inline constexpr Literal source_heading = "【获取途径】";

// A section of a description: its heading on a line of its own, then the text. Join sections with `lines`.
std::string purpose(ValueView text);
std::string source(ValueView text);

}  // namespace sablecrest
