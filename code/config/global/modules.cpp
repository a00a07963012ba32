#include "code/config/config.h"

namespace sablecrest {

void load_cfg_glb();
Value load_cfg_device();
void load_cfg_exp();
void load_cfg_attr();

Modules global_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_glb", load_cfg_glb},
        {"code/config/cfg_device", load_cfg_device},
        {"code/config/cfg_exp", load_cfg_exp},
        {"code/config/cfg_attr", load_cfg_attr},
    };
    return modules;
}

}  // namespace sablecrest
