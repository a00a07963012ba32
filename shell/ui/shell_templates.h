// The shell's own clips: dialogs, sweep rows, toasts, the tip box and the player's plate, and the layers that they
// stand in.
#pragma once

#include "code/services/ui_movie.h"

namespace sablecrest {

inline constexpr engine::Vec2 sweep_row_size{360, 48};

void define_shell_templates(engine::Stage& stage);

// Their origin is the middle of the screen, once they have been centred.
engine::Clip& dialog_layer();
engine::Clip& toast_layer();
void centre_shell_layers();
// Its origin is the top left corner of the screen.
engine::Clip& tip_layer();

}  // namespace sablecrest
