/*
 * Lists the activity configuration modules as pairs of a module path and the function that loads
 * it. The loaders are only declared here, and building the list calls none of them.
 */
#include "code/config/config.h"

namespace sablecrest {

// Declared by hand rather than through a header, so a new module needs a line here, a row in the
// table below and a definition with this very signature in this namespace.
void load_cfg_feast();
void load_cfg_icefire();
void load_cfg_exile();
void load_cfg_fish();
void load_cfg_day7();
void load_cfg_heka();
void load_cfg_hquest();
void load_cfg_htalk();
void load_cfg_arena();
void load_cfg_arena_award();
void load_cfg_arena_renwu();
void load_cfg_arena_rank();
void load_cfg_arena_robot();
void load_cfg_cbtasks();
void load_cfg_cbtentasks();
void load_cfg_hunjie();
void load_cfg_dhicon();

Modules activity_modules() {
    // Static storage keeps the rows alive after the return, even if Modules merely refers to them.
    static constexpr Module modules[] = {
        {"code/config/cfg_feast", load_cfg_feast},
        {"code/config/cfg_icefire", load_cfg_icefire},
        {"code/config/cfg_exile", load_cfg_exile},
        {"code/config/cfg_fish", load_cfg_fish},
        {"code/config/cfg_day7", load_cfg_day7},
        {"code/config/cfg_heka", load_cfg_heka},
        {"code/config/cfg_hquest", load_cfg_hquest},
        {"code/config/cfg_htalk", load_cfg_htalk},
        {"code/config/cfg_arena", load_cfg_arena},
        {"code/config/cfg_arena_award", load_cfg_arena_award},
        {"code/config/cfg_arena_renwu", load_cfg_arena_renwu},
        {"code/config/cfg_arena_rank", load_cfg_arena_rank},
        {"code/config/cfg_arena_robot", load_cfg_arena_robot},
        {"code/config/cfg_cbtasks", load_cfg_cbtasks},
        {"code/config/cfg_cbtentasks", load_cfg_cbtentasks},
        {"code/config/cfg_hunjie", load_cfg_hunjie},
        {"code/config/cfg_dhicon", load_cfg_dhicon},
    };
    return modules;
}

}  // namespace sablecrest
