#include "code/config/item/catalogue.h"

namespace sablecrest {

void load_cfg_item3() {}
void load_cfg_item4() {}
void load_cfg_item5() {}
void load_cfg_item6() {}
void load_cfg_item7() {}
void load_cfg_item8() {}
void load_cfg_item9() {}
void load_cfg_item20() {}
void load_cfg_item21() {}
void load_cfg_item22() {}
void load_cfg_item23() {}

}  // namespace sablecrest
