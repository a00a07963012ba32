/*
 * Pairs module paths with the functions that load them and returns the pairs as one list.
 */
#include "code/config/config.h"

namespace sablecrest {

// A new loader needs a declaration here and a row below; its definition must match in namespace
// and signature, or linking fails.
void load_cfg_chapter();
void load_cfg_award_item_group();
void load_cfg_bubble();
void load_cfg_10l();
void load_cfg_10l_ny();
void load_cfg_chenghao();
void load_cfg_auction();
void load_cfg_chongzhi();
void load_cfg_chengjiu();
void load_cfg_daily();

Modules progress_modules() {
    // Static storage keeps the rows alive after the function returns.
    static constexpr Module modules[] = {
        {"code/config/cfg_chapter", load_cfg_chapter},
        {"code/config/cfg_award_item_group", load_cfg_award_item_group},
        {"code/config/cfg_bubble", load_cfg_bubble},
        {"code/config/cfg_10l", load_cfg_10l},
        {"code/config/cfg_10l_ny", load_cfg_10l_ny},
        {"code/config/cfg_chenghao", load_cfg_chenghao},
        {"code/config/cfg_auction", load_cfg_auction},
        {"code/config/cfg_chongzhi", load_cfg_chongzhi},
        {"code/config/cfg_chengjiu", load_cfg_chengjiu},
        {"code/config/cfg_daily", load_cfg_daily},
    };
    return modules;
}

}  // namespace sablecrest
