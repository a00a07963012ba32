#include "code/config/config.h"

namespace sablecrest {

void load_cfg_feast();

Modules activity_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_feast", load_cfg_feast},
    };
    return modules;
}

}  // namespace sablecrest
