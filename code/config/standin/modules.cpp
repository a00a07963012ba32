#include "code/config/config.h"

namespace sablecrest {

// A new loader needs a declaration here and a row in the table below, and its definition must stay
// outside the unnamed namespace to link.
void load_adventures();
void load_cfg_outfit();
void load_cfg_pet();
void load_cfg_skilltag();
void load_cfg_zb();
void load_events();
void load_grades();
void load_growth();
void load_model_names();
void load_numerals();
void load_panels();
void load_world_tuning();

Modules standin_modules() {
    // Static storage lets the table outlive the call.
    static constexpr Module modules[] = {
        {"code/config/standin/adventures", load_adventures},   {"code/config/standin/cfg_outfit", load_cfg_outfit},
        {"code/config/standin/cfg_pet", load_cfg_pet},         {"code/config/standin/cfg_skilltag", load_cfg_skilltag},
        {"code/config/standin/cfg_zb", load_cfg_zb},           {"code/config/standin/events", load_events},
        {"code/config/standin/grades", load_grades},           {"code/config/standin/growth", load_growth},
        {"code/config/standin/model_names", load_model_names}, {"code/config/standin/numerals", load_numerals},
        {"code/config/standin/panels", load_panels},           {"code/config/standin/world_tuning", load_world_tuning},
    };
    return modules;
}

}  // namespace sablecrest
