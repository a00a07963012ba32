// The packs, boxes and chests of pages 12 to 19. Each family adds those of its items whose ids lie in `ids`.
// Their `lv` is no level but a running number among all items of one `sort`.
#pragma once

#include "code/config/item/forms.h"

namespace sablecrest {

void add_companion_packs(const Catalogue& page, IdRange ids);  // 1080, 10001-10087, 361000-361114, 364022-364030
void add_event_packs(const Catalogue& page, IdRange ids);      // 11001, 12101-12109, 13004-13054, 17001-17008
void add_gift_packs(const Catalogue& page, IdRange ids);       // 15001-15224
void add_festival_packs(const Catalogue& page, IdRange ids);   // 341024-341225, 343208, 343213, 343214
void add_holiday_packs(const Catalogue& page, IdRange ids);    // 341049, 341056-341067
void add_shop_packs(const Catalogue& page, IdRange ids);       // 364001-364204, with the exchange boxes among them
void add_exchange_boxes(const Catalogue& page, IdRange ids);   // 14, 17, 12001-12007, 260001-260006, 340009, 340104
void add_ranking_packs(const Catalogue& page, IdRange ids);    // 411001-411054, 421001-421094
void add_guild_items(const Catalogue& page, IdRange ids);      // 68, 69, 5000101-5001301
void add_single_wing_glyph_chests(const Catalogue& page, IdRange ids);  // 362101-362206, 364034

// 64, 14022, 306800-307102, 310003-310005, 344000-344009, 364350, 370006-370009, 630001-630004
void add_chests(const Catalogue& page, IdRange ids);

// Families that stand whole on one page.
void add_graded_wing_glyph_chests(const Catalogue& page);  // 363101-363104
void add_wing_glyph_choice_chest(const Catalogue& page);   // 371001
void add_gem_feast_boxes(const Catalogue& page);           // 783, 784
void add_gem_boxes_and_packs(const Catalogue& page);       // 360011-360034
void add_book_bundles(const Catalogue& page);              // 364351-364359, 364401-364454

}  // namespace sablecrest
