// `UiTop`: toasts that stack up over the middle of the screen and go after a while, and the tip box of a long press.
#pragma once

#include <deque>

#include "code/services/main_ui.h"
#include "engine/platform.h"
#include "shell/transcript.h"

namespace sablecrest {

class Toasts : public Tips {
public:
    explicit Toasts(const Transcript& transcript) : transcript_(transcript) {}

    void showTiShi(ValueView text, std::string_view kind) override;

    // One box at a time, its middle at the point as far as the screen allows; the body is mark-up.
    void showTips(std::string_view title, std::string_view body, double x, double y) override;
    // The tip of the item in a filled slot.
    void itemtips_p(engine::Clip& slot) override;
    void hideTips() override;

private:
    void drop_oldest();

    engine::ClipRef tip_;
    const Transcript& transcript_;
    std::deque<engine::Clip*> shown_;
    engine::Timer timer_{engine::platform().timers};
};

}  // namespace sablecrest
