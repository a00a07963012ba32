// Provisional: the dialogs' own wording.
#include "shell/ui/dialogs.h"

#include "code/common/items.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "shell/ui/shell_templates.h"

namespace sablecrest {
namespace {

// `onSure`, or what a purchase of runs is to be followed by.
Value action_in(ValueView data) {
    // The key is not looked at, so the first function among the values is the action.
    for (const auto& [name, value] : data.pairs()) {
        if (value.is_function()) return value;
    }
    return {};
}

std::string content_of(std::string_view name, ValueView data) {
    // The caller's own text wins over the wording kept for a name.
    if (data["content1"]) return tostring(data["content1"]);
    if (name == "new_limit") return tostring(__("今日次数已用完，是否购买次数？"));
    if (name == "item") return format(__("%s不足"), gf9(data["itemid"])["name"].text_or());
    return tostring(__("离线模式下没有这个界面。"));
}

}  // namespace

// The clip is attached under the member name, which is declared before clip and so is already set.
DialogBox::DialogBox(std::string_view dialog_name, std::string_view template_name, const DialogButtons& buttons)
    : name(dialog_name), clip(dialog_layer().attach(template_name, name, dialog_layer().next_depth())) {
    // A press on the shade does nothing; in particular, it does not close the box.
    clip["shade"].click = [](engine::Clip&) {};
    // The callback is copied, since buttons is only a reference and the handler outlives this
    // call.
    clip["cancel"].click = [close = buttons.close](engine::Clip&) { close(); };
}

std::unique_ptr<DialogBox> make_plain_dialog(std::string_view name, ValueView data, const DialogButtons& buttons) {
    auto dialog = std::make_unique<DialogBox>(name, "DialogMC", buttons);
    dialog->action = action_in(data);
    engine::Clip& clip = dialog->clip;
    clip.field("title").set_text(dialog->action ? tostring(__("提示")) : tostring(name));
    clip.field("content").set_htmlText(content_of(name, data));
    clip["sure"].click = [confirm = buttons.confirm](engine::Clip&) { confirm(); };
    // With no action there is nothing to decline, so cancel is hidden and the other button moves
    // from 80 to the middle.
    if (!dialog->action) {
        clip["cancel"].set_visible(false);
        clip["sure"].x = 0;
    }
    return dialog;
}

}  // namespace sablecrest
