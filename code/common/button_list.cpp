/*
 * Lays a field of the row's size over it, at a depth meant to top the row's other content.
 */
#include "code/common/button_list.h"

#include "engine/text_field.h"

namespace sablecrest {

engine::Clip& ButtonList::addButton(engine::Clip& row) {
    constexpr int above_all = 1'000'000;
    const engine::Rect area = row.bounds();
    engine::Clip& button = row.create_field("listButton", above_all, {.width = area.width(), .height = area.height()});
    // The row's bounds need not begin at its origin.
    button.x = area.x1;
    button.y = area.y1;
    return button;
}

}  // namespace sablecrest
