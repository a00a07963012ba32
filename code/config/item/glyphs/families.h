// The item families of the wing-glyph screen.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

void add_wing_glyphs(const Catalogue& page, IdRange ids);  // ids read wing'slot'level

void add_star_glyphs(const Catalogue& page, int first_star, int last_star);
void add_primary_glyph_chest(const Catalogue& page);
void add_star_glyph_chests(const Catalogue& page, int first_star, int last_star);
void add_star_glyph_boxes(const Catalogue& page, int first_star, int last_star);

// The dust is counted by its running number `lv`, which does not follow the ids.
void add_immortal_dust(const Catalogue& page, int first_lv, int last_lv);
void add_remaining_immortal_dust(const Catalogue& page);  // of the wings that the numbered rows leave out

// The screen opens on the first wing for what serves no wing in particular.
inline Value turn_to_glyphs(int wing = 10100) {
    return turn_to("wing_diaowen", wing);
}

inline constexpr int glyph_source = 919;

}  // namespace sablecrest
