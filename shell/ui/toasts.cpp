#include "shell/ui/toasts.h"

#include "code/core/format.h"
#include "shell/ui/shell_templates.h"

namespace sablecrest {
namespace {

constexpr std::size_t most_shown = 3;
constexpr double life = 2000;
constexpr double newest_y = 130, pitch = 38, margin = 20;
constexpr std::uint32_t danger_colour = 0xFF7A6E;

}  // namespace

void Toasts::showTiShi(ValueView text, std::string_view kind) {
    transcript_.note({{"event", "toast"}, {"text", text}, {"kind", when(!kind.empty(), kind)}});
    if (shown_.size() == most_shown) drop_oldest();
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

void Toasts::drop_oldest() {
    shown_.front()->remove();
    shown_.pop_front();
    if (shown_.empty()) timer_.stop("fade");
}

}  // namespace sablecrest
