/*
 * Lists the global configuration modules, pairing each module path with the function that loads
 * it.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_glb();
// The only loader here that returns a value; the others return nothing, and the table below
// accepts both kinds.
Value load_cfg_device();
void load_cfg_exp();
void load_cfg_attr();
void load_cfg_guangbo();
void load_cfg_guide_tip();
void load_cfg_guild();

Modules global_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_glb", load_cfg_glb},         {"code/config/cfg_device", load_cfg_device},
        {"code/config/cfg_exp", load_cfg_exp},         {"code/config/cfg_attr", load_cfg_attr},
        {"code/config/cfg_guangbo", load_cfg_guangbo}, {"code/config/cfg_guide_tip", load_cfg_guide_tip},
        {"code/config/cfg_guild", load_cfg_guild},
    };
    return modules;
}

}  // namespace sablecrest
