// The UI movie: the layers of the stage, and the library of clip templates, drawn as plain shapes in place of art.
#pragma once

#include <string_view>

#include "engine/stage.h"
#include "engine/text_field.h"

namespace sablecrest {

// From back to front.
enum class UiLayer { boards, hud, dialogs, tips };

// The clip that holds a layer, made under this name at first use.
engine::Clip& SwfBase(std::string_view name, UiLayer layer);

// Screen pixels per design pixel.
inline double windowScaleP() {
    return engine::stage().scale();
}

inline double uiWidth() {
    return engine::stage().width();
}

// The configuration must be loaded: item frames take the colours of the qualities.
void define_templates(engine::Stage& stage);

}  // namespace sablecrest
