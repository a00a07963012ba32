/*
 * Pairs the module path of each transformation table with its load function.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_bianshen();
void load_cfg_bianshenequip();
void load_cfg_bsqh();

Modules transform_modules() {
    // Static storage keeps the rows alive after the return.
    static constexpr Module modules[] = {
        {"code/config/cfg_bianshen", load_cfg_bianshen},
        {"code/config/cfg_bianshenequip", load_cfg_bianshenequip},
        {"code/config/cfg_bsqh", load_cfg_bsqh},
    };
    return modules;
}

}  // namespace sablecrest
