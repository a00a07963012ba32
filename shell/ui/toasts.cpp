/*
 * Stacks short messages on the toast layer and shows a single tip box on the tip layer. A new
 * toast pushes the older ones up and joins the back of a queue; one shared timer takes them from
 * the front until the queue is empty. The tip box stands apart from the queue, and a new one first
 * removes the one before.
 */
#include "shell/ui/toasts.h"

#include <algorithm>

#include "code/common/item_slots.h"
#include "code/common/items.h"
#include "code/core/format.h"
#include "shell/ui/shell_templates.h"

namespace sablecrest {
namespace {

constexpr std::size_t most_shown = 3;
constexpr double life = 2000;
constexpr double newest_y = 130, pitch = 38, margin = 20;
constexpr std::uint32_t danger_colour = 0xFF7A6E;
constexpr double tip_padding = 12, tip_title_height = 30;

}  // namespace

void Toasts::showTiShi(ValueView text, std::string_view kind) {
    transcript_.note({{"event", "toast"}, {"text", text}, {"kind", when(!kind.empty(), kind)}});
    if (shown_.size() == most_shown) drop_oldest();
    // With three toasts up, they stand at 54, 92 and 130, the newest lowest.
    for (engine::Clip* older : shown_) older->y -= pitch;

    engine::Clip& toast = toast_layer().attach("ToastMC", "toast", toast_layer().next_depth());
    engine::TextField& line = toast.field("text");
    if (kind == "Danger") line.set_textColor(danger_colour);
    line.set_htmlText(tostring(text));
    toast["bg"].set_width(line.textWidth() + 2 * margin);
    toast.y = newest_y;
    shown_.push_back(&toast);
    timer_.start("fade", life, [this] { drop_oldest(); });
}

// Needs a toast in the queue, which is why the timer is stopped as the last one goes.
void Toasts::drop_oldest() {
    shown_.front()->remove();
    shown_.pop_front();
    if (shown_.empty()) timer_.stop("fade");
}

void Toasts::showTips(std::string_view title, std::string_view body, double x, double y) {
    hideTips();
    engine::Clip& tip = tip_layer().attach("TipMC", "tip", 0);
    tip.field("title").set_htmlText(title);
    engine::TextField& text = tip.field("body");
    text.set_htmlText(body);
    const double height = tip_title_height + text.textHeight() + 2 * tip_padding;
    tip["bg"].set_height(height);
    tip["bg"].y = height / 2;
    const engine::Stage& stage = engine::stage();
    const double half_width = tip["bg"].width() / 2;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires,
    // when the box is larger than the screen.
    tip.x = std::clamp(x, half_width, std::max(half_width, stage.width() - half_width));
    tip.y = std::clamp(y - height / 2, 0.0, std::max(0.0, stage.height() - height));
    tip_ = tip.ref();
}

void Toasts::itemtips_p(engine::Clip& slot) {
    if (const Value item = getItemConfigExt(slot.data<ItemSlot>().itemid)) {
        show_item_tip(slot, slot.global_position(), item);
    }
}

void Toasts::hideTips() {
    if (tip_) tip_->remove();
}

}  // namespace sablecrest
