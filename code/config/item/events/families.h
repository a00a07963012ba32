// What activities and festivals hand out: coupons, fashion, titles, tokens and fireworks.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

void add_coupons(const Catalogue& page, IdRange ids);

// Fashion: the first blocks, which have a thousand ids each, and the later sets of eleven ids.
void add_fashion_blocks(const Catalogue& page, IdRange ids);
void add_fashion_sets(const Catalogue& page, IdRange ids);

// Titles.
void add_tournament_honours(const Catalogue& page);
void add_peak_contest_honours(const Catalogue& page);
void add_award_titles(const Catalogue& page, IdRange ids);
void add_bonus_titles(const Catalogue& page, IdRange ids);
void add_fashion_block_titles(const Catalogue& page);
void add_battle_glories(const Catalogue& page, IdRange ids);
void add_vip_sign(const Catalogue& page);

// Festivals.
void add_event_tokens(const Catalogue& page, IdRange ids);
void add_provisional_tokens(const Catalogue& page, IdRange ids);
void add_festival_letters(const Catalogue& page, IdRange ids);
void add_school_books(const Catalogue& page);
void add_fireworks(const Catalogue& page, IdRange ids);
void add_firework_packs(const Catalogue& page, IdRange ids);
void add_grand_prank_box(const Catalogue& page);
void add_wedding_fireworks(const Catalogue& page);

}  // namespace sablecrest
