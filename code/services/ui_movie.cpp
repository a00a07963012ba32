/*
 * Finds or makes the root clips of the layers, and hands the templates of each family to the
 * stage.
 */
#include "code/services/ui_movie.h"

#include "code/services/templates/parts.h"

namespace sablecrest {

engine::Clip& SwfBase(std::string_view name, UiLayer layer) {
    engine::Clip& root = engine::stage().root();
    // A clip that exists is returned as it is; `layer` counts only when one is made.
    engine::Clip* made = root.child(name);
    return made ? *made : root.create_empty(std::string(name), static_cast<int>(layer));
}

void define_templates(engine::Stage& stage) {
    for (const auto family : {templates::head_boards, templates::button_groups, templates::widgets}) {
        for (engine::ClipTemplate& source : family()) stage.define(std::move(source));
    }
}

}  // namespace sablecrest
