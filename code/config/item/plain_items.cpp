/*
 * Turns short rows into full catalogue records. For a row, description expands the bracket marks
 * through with_spans and joins the texts, and add_plain_items fills the remaining fields from the
 * row and its traits. Traits left empty become empty values or fall back on the row, as `bln` does
 * on the name.
 */
#include "code/config/item/plain_items.h"

namespace sablecrest {
namespace {

// Replaces marks one by one without pairing them: "a[b]c" becomes a, the highlight's opening tag,
// b, the end tag, c. There is no escape, so a bracket or brace cannot appear as text.
std::string with_spans(std::string_view text, const Traits& traits) {
    std::string rich;
    // Going byte by byte does not break UTF-8 text, since the four marks are ASCII and cannot
    // occur inside a longer character.
    for (const char byte : text) {
        switch (byte) {
            case '[': rich += open_span(traits.highlight, ""); break;
            case '{': rich += open_span(traits.accent, ""); break;
            case ']':
            // Both closing marks give the same end tag, whichever colour was opened.
            case '}': rich += end_tag; break;
            default: rich += byte;
        }
    }
    return rich;
}

std::string description(const PlainItem& item) {
    const std::string use = purpose(with_spans(item.use, item.traits));
    // Without sources the heading is left out too, so no empty section follows the purpose.
    if (item.sources.empty()) return use;
    return lines({use, item.traits.sources_under, with_spans(item.sources, item.traits)});
}

}  // namespace

// Records are added in the order of the rows. An empty `param` or `whereget` gives an empty Value
// instead of an empty record or list, and `screen_args` counts only when `screen` is set.
void add_plain_items(const Catalogue& page, std::span<const PlainItem> items) {
    for (const PlainItem& item : items) {
        const Traits& traits = item.traits;
        page.add({.id = item.id,
                  .name = item.name,
                  .bln = traits.bln ? traits.bln : item.name,
                  .desc = description(item),
                  .itemcaty = traits.itemcaty,
                  .path = item.icon,
                  .modelid = traits.modelid,
                  .quality = item.quality,
                  .quality2 = traits.quality2,
                  .lv = item.lv,
                  .price = item.price,
                  .sort = item.sort,
                  .stack = traits.stack,
                  .usable = traits.usable,
                  .uselimitlv = traits.uselimitlv,
                  .usedf = traits.usedf,
                  .param = traits.param.size() == 0 ? Value() : record(traits.param),
                  .turn = traits.screen ? with(turn_to(traits.screen), traits.screen_args) : Value(),
                  .whereget = traits.whereget.size() == 0 ? Value() : list(traits.whereget)});
    }
}

}  // namespace sablecrest
