/*
 * Pairs the path of each combat module with the function that loads it; the configuration
 * registers these pairs and runs them in this order.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_battleeffect();
void load_cfg_buff();
void load_cfg_bullet();
void load_cfg_ai();

Modules combat_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_battleeffect", load_cfg_battleeffect},
        {"code/config/cfg_buff", load_cfg_buff},
        {"code/config/cfg_bullet", load_cfg_bullet},
        {"code/config/cfg_ai", load_cfg_ai},
    };
    return modules;
}

}  // namespace sablecrest
