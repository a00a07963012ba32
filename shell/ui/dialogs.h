// The shell's dialogs: a modal box with a title, which is a confirmation when its data holds an action.
#pragma once

#include <functional>
#include <memory>

#include "code/services/world.h"
#include "engine/clip.h"

namespace sablecrest {

// What the buttons of the top dialog do.
struct DialogButtons {
    std::function<void()> confirm, close;
};

// It is on the screen for as long as it lives, and takes every press.
class DialogBox : public Dialog {
public:
    DialogBox(std::string_view dialog_name, std::string_view template_name, const DialogButtons& buttons);
    DialogBox(const DialogBox&) = delete;
    DialogBox& operator=(const DialogBox&) = delete;
    ~DialogBox() override { clip.remove(); }

    // The player's state has changed.
    virtual void refresh() {}

    const std::string name;
    engine::Clip& clip;
    Value action;  // what confirming it runs, if anything
};

// For every dialog that has no panel here.
std::unique_ptr<DialogBox> make_plain_dialog(std::string_view name, ValueView data, const DialogButtons& buttons);

}  // namespace sablecrest
