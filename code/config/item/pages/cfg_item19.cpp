#include "code/config/item/catalogue.h"

namespace sablecrest {

void load_cfg_item19() {}

}  // namespace sablecrest
