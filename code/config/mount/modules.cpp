/*
 * Pairs the path of each mount configuration module with the function that loads it; the array is
 * static, so it outlives the call that returns it.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_horse();
void load_cfg_donkey();
void load_cfg_horsejx();
void load_cfg_horseequip();

Modules mount_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_horse", load_cfg_horse},
        {"code/config/cfg_donkey", load_cfg_donkey},
        {"code/config/cfg_horsejx", load_cfg_horsejx},
        {"code/config/cfg_horseequip", load_cfg_horseequip},
    };
    return modules;
}

}  // namespace sablecrest
