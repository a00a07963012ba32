// The two ways in which a HUD rule answers a click: it refuses with a toast, or it opens a dialog.
#pragma once

#include <string_view>

#include "code/core/value.h"

namespace sablecrest {

// Toasts a translated text as a refusal.
void refuse(ValueView text);
// Does nothing while the player is between worlds.
void open_dialog(std::string_view name, ValueView data = {}, ValueView options = {}, bool flag = false);
// Closes all dialogs if this one is among them, and tells whether it was.
bool close_dialogs_with(std::string_view name);

}  // namespace sablecrest
