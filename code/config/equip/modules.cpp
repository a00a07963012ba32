/*
 * Pairs the path of each equipment module with the function that loads it. The loaders are
 * declared by hand, so a further module needs both a declaration and a row in the table.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_addition();
void load_cfg_darkfm();
void load_cfg_darksuit();
void load_cfg_diaowen();
void load_cfg_divine_weapon();
void load_cfg_duanzao();
void load_cfg_equip();
void load_cfg_equipshow();

Modules equip_modules() {
    // `static` keeps the rows alive after the call, for a result that refers to them.
    static constexpr Module modules[] = {
        {"code/config/cfg_addition", load_cfg_addition},
        {"code/config/cfg_darkfm", load_cfg_darkfm},
        {"code/config/cfg_darksuit", load_cfg_darksuit},
        {"code/config/cfg_diaowen", load_cfg_diaowen},
        {"code/config/cfg_divine_weapon", load_cfg_divine_weapon},
        {"code/config/cfg_duanzao", load_cfg_duanzao},
        {"code/config/cfg_equip", load_cfg_equip},
        {"code/config/cfg_equipshow", load_cfg_equipshow},
    };
    return modules;
}

}  // namespace sablecrest
