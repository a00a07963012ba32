// The sweep assistant's dialog. Each row is gated by the feature of its own key.
#pragma once

#include "code/hud/sweep/business_xiaomishu.h"
#include "shell/ui/dialogs.h"

namespace sablecrest {

inline constexpr std::string_view sweep_dialog_name = "xiaomishu";

std::unique_ptr<DialogBox> make_sweep_dialog(const DialogButtons& buttons);

// These two work whether or not the dialog is open.
RowButton sweep_button(std::string_view key);
// Does what the row's present state calls for.
void click_sweep_row(std::string_view key);

}  // namespace sablecrest
