#include "code/config/item/catalogue.h"

namespace sablecrest {

void load_cfg_item11() {}

}  // namespace sablecrest
