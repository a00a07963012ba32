/*
 * Registers load_cfg_introduce as the loader of the module code/config/cfg_introduce.
 */
#include "code/config/config.h"

namespace sablecrest {

Value load_cfg_introduce();

Modules help_modules() {
    static constexpr Module modules[] = {{"code/config/cfg_introduce", load_cfg_introduce}};
    return modules;
}

}  // namespace sablecrest
