#include "code/config/item/catalogue.h"

namespace sablecrest {

void load_cfg_item12() {}

}  // namespace sablecrest
