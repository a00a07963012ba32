// The item families of pages 1 and 2.
#pragma once

#include "code/config/item/catalogue.h"

namespace sablecrest {

void add_tower_materials(const Catalogue& page);
void add_enhancement_stones(const Catalogue& page);

}  // namespace sablecrest
