// The catalogue's loader: a new table, filled by the numbered pages in their order.
#include "code/config/config.h"
#include "code/config/names.h"

namespace sablecrest {

void load_cfg_item() {
    constexpr std::size_t expected_items = 4096;
    cfg_item.publish(Value::table(0, expected_items));
    for (const Module& page : item_page_modules()) run_module(page.path);
}

}  // namespace sablecrest
