/*
 * Lists the item configuration modules as pairs of a path and a load function, in two tables: one
 * for the base module and one for its numbered pages 1 to 23. Nothing here runs a loader; the
 * tables just hand the functions to whoever asks for them. A new page needs both a declaration and
 * a table entry, since a declaration alone leaves it out of the list.
 */
#include "code/config/config.h"

namespace sablecrest {

void load_cfg_item();
void load_cfg_item1();
void load_cfg_item2();
void load_cfg_item3();
void load_cfg_item4();
void load_cfg_item5();
void load_cfg_item6();
void load_cfg_item7();
void load_cfg_item8();
void load_cfg_item9();
void load_cfg_item10();
void load_cfg_item11();
void load_cfg_item12();
void load_cfg_item13();
void load_cfg_item14();
void load_cfg_item15();
void load_cfg_item16();
void load_cfg_item17();
void load_cfg_item18();
void load_cfg_item19();
void load_cfg_item20();
void load_cfg_item21();
void load_cfg_item22();
void load_cfg_item23();

Modules item_modules() {
    // `static` keeps the array alive after the return, so the result may refer to it without
    // dangling.
    static constexpr Module modules[] = {{"code/config/cfg_item", load_cfg_item}};
    return modules;
}

Modules item_page_modules() {
    // Path and function are paired by hand, so their numbers must agree; the compiler cannot
    // notice a swapped pair.
    static constexpr Module pages[] = {
        {"code/config/cfg_item1", load_cfg_item1},   {"code/config/cfg_item2", load_cfg_item2},
        {"code/config/cfg_item3", load_cfg_item3},   {"code/config/cfg_item4", load_cfg_item4},
        {"code/config/cfg_item5", load_cfg_item5},   {"code/config/cfg_item6", load_cfg_item6},
        {"code/config/cfg_item7", load_cfg_item7},   {"code/config/cfg_item8", load_cfg_item8},
        {"code/config/cfg_item9", load_cfg_item9},   {"code/config/cfg_item10", load_cfg_item10},
        {"code/config/cfg_item11", load_cfg_item11}, {"code/config/cfg_item12", load_cfg_item12},
        {"code/config/cfg_item13", load_cfg_item13}, {"code/config/cfg_item14", load_cfg_item14},
        {"code/config/cfg_item15", load_cfg_item15}, {"code/config/cfg_item16", load_cfg_item16},
        {"code/config/cfg_item17", load_cfg_item17}, {"code/config/cfg_item18", load_cfg_item18},
        {"code/config/cfg_item19", load_cfg_item19}, {"code/config/cfg_item20", load_cfg_item20},
        {"code/config/cfg_item21", load_cfg_item21}, {"code/config/cfg_item22", load_cfg_item22},
        {"code/config/cfg_item23", load_cfg_item23},
    };
    return pages;
}

}  // namespace sablecrest
