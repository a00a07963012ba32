/*
 * Answers a HUD click through the shell's toast or the current world's dialogs.
 */
#include "code/hud/answers.h"

#include "code/services/main_ui.h"
#include "code/services/world.h"

namespace sablecrest {

void refuse(ValueView text) {
    UiTop->showTiShi(text, "Danger");
}

void open_dialog(std::string_view name, ValueView data, ValueView options, bool flag) {
    if (currWorld) currWorld->popDialog(name, data, options, flag);
}

bool close_dialogs_with(std::string_view name) {
    // The other dialogs stay open when this one is absent, so the caller can go on to open it.
    if (!currWorld || !currWorld->getDialog(name)) return false;
    currWorld->removeAllDialog();
    return true;
}

}  // namespace sablecrest
