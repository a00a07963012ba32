// The item records of the wing glyphs: six slots of twelve levels for each wing that has them.
#include "code/config/global/cfg_attr.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/glyphs/glyphs.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// Builds the item records of the wing glyphs, one for each slot and level whose id the page
// covers. add_wing_glyphs sets the fields that the glyphs share and picks the wings that the id
// range touches; add_glyphs_of then adds a wing's icon and link and walks its slots and levels.
// The bonuses are worked out once per glyph and serve both the description and the param, so the
// two agree.
constexpr Literal slot_names[glyph_slots] = {"浮光", "圣盾", "万物", "湮灭", "追影", "碎城"};

// What a wing's descriptions have before and between the bonuses.
struct Wording {
    std::string opening;
    std::string separator;
};

// The opening ends in a green span that description() closes. In the usual form the separator is
// that same line break and span, so each bonus starts a line of its own; in the compact form a
// comma keeps them together on one line.
Wording wording_of(const GlyphWing& wing) {
    const std::string engraving =
        concat("可镌刻在", green(wing_name(wing.id)), "上，增强怒翼属性。同类型只能镶嵌1颗。");
    const std::string green_line = "\n" + open_span(colour::green, "");
    if (wing.compact) return {concat(purpose_heading, engraving, green_line), ","};
    return {engraving + green_line, green_line};
}

// The values are plain amounts, yet each is shown with a percent sign. Only the last span is closed.
std::string description(const Wording& wording, ValueView attr) {
    std::string text;
    for (const Value& entry : attr.items()) {
        text += text.empty() ? wording.opening : wording.separator;
        text += concat("怒翼", attr_short_label(entry["k"].text()), "+", entry["v"], "%");
    }
    text += "</font>\n可合成为更高级雕文。";
    return text;
}

Value attr_list(const GlyphProfile& profile, int slot, int level) {
    // Slots count from 1, the array from 0.
    return list_of(profile.slots[slot - 1], [&](const GlyphBonus& bonus) {
        return attr_entry(bonus.key, tostring(profile.value(bonus, level)));
    });
}

void add_glyphs_of(const Catalogue& page, const GlyphWing& wing, IdRange ids) {
    const Catalogue glyphs =
        page.family({.path = concat("item_nydiaowen_", wing.icon_word), .turn = turn_to_glyphs(wing.id)});
    const Wording wording = wording_of(wing);
    const Value sources = list({glyph_source});
    for (int slot = 1; slot <= glyph_slots; ++slot) {
        const Value name = concat(slot_names[slot - 1], "雕文");
        for (int level = 1; level <= glyph_levels; ++level) {
            const int id = wing_glyph_id(wing.id, slot, level);
            // A page's range may begin or end inside a wing, so each glyph's id is checked by
            // itself.
            if (!ids.has(id)) continue;
            const Value attr = attr_list(wing.profile, slot, level);
            glyphs.add({.id = id,
                        .name = name,
                        .bln = level_caption(slot_names[slot - 1], level),
                        .desc = description(wording, attr),
                        .quality = wing.quality[level - 1],
                        .quality2 = when(level >= wing.glows_from, glow),
                        .lv = level,
                        .param = record({{"caty", slot}, {"wingid", wing.id}, {"attr", attr}}),
                        .whereget = when(level <= wing.sourced_up_to, sources)});
        }
    }
}

}  // namespace

void add_wing_glyphs(const Catalogue& page, IdRange ids) {
    const Catalogue glyphs =
        page.family({.itemcaty = "diaowen", .modelid = material_model, .sort = 10000, .usedf = "{turn}"});
    // An id divided by 10000 gives its wing: a range of 103000000 to 204009999 yields wings 10300
    // to 20400. The division rounds down, so a wing covered in part stays in, and add_glyphs_of
    // drops the ids outside the range.
    const IdRange wings = {ids.first / 10000, ids.last / 10000};
    for (const GlyphWing& wing : glyph_wings()) {
        if (wings.has(wing.id)) add_glyphs_of(glyphs, wing, ids);
    }
}

}  // namespace sablecrest
