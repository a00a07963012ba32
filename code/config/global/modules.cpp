#include "code/config/config.h"

namespace sablecrest {

void load_cfg_exp();

Modules global_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_exp", load_cfg_exp},
    };
    return modules;
}

}  // namespace sablecrest
