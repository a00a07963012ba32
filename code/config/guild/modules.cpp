/*
 * Pairs the path of each guild config module with the function that loads it. The loaders are
 * declared by hand, so one that is renamed in its own source has to be renamed here too, or
 * linking fails.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_club();
void load_cfg_clubarea_drink();
void load_cfg_clubfuben();
void load_cfg_clubshenqi();
void load_cfg_altarofwar();
void load_cfg_ghkf();
void load_cfg_holy();

Modules guild_modules() {
    static constexpr Module modules[] = {
        {"code/config/cfg_club", load_cfg_club},
        {"code/config/cfg_clubarea_drink", load_cfg_clubarea_drink},
        {"code/config/cfg_clubfuben", load_cfg_clubfuben},
        {"code/config/cfg_clubshenqi", load_cfg_clubshenqi},
        {"code/config/cfg_altarofwar", load_cfg_altarofwar},
        {"code/config/cfg_ghkf", load_cfg_ghkf},
        {"code/config/cfg_holy", load_cfg_holy},
    };
    return modules;
}

}  // namespace sablecrest
