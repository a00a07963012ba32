/*
 * Pairs the module name of each wing table with the function that loads it, and hands the pairs
 * out without running a loader.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_change();
void load_cfg_flywing();
void load_cfg_fytz();
void load_cfg_flywingskill();
void load_cfg_fly_learn();
void load_cfg_flycs();
void load_cfg_flyquest();

Modules wing_modules() {
    // Static storage keeps the array alive after the function has returned.
    static constexpr Module modules[] = {
        {"code/config/cfg_change", load_cfg_change},       {"code/config/cfg_flywing", load_cfg_flywing},
        {"code/config/cfg_fytz", load_cfg_fytz},           {"code/config/cfg_flywingskill", load_cfg_flywingskill},
        {"code/config/cfg_fly_learn", load_cfg_fly_learn}, {"code/config/cfg_flycs", load_cfg_flycs},
        {"code/config/cfg_flyquest", load_cfg_flyquest},
    };
    return modules;
}

}  // namespace sablecrest
