#include "code/config/config.h"

namespace sablecrest {

void load_cfg_horseequip();

Modules mount_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_horseequip", load_cfg_horseequip},
    };
    return modules;
}

}  // namespace sablecrest
