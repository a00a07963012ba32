// `UiTop`: toasts that stack up over the middle of the screen and go after a while.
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

    // Only item slots ask for tips, and the shell shows none.
    void showTips(std::string_view /*title*/, std::string_view /*body*/, double /*x*/, double /*y*/) override {}
    void itemtips_p(engine::Clip& /*slot*/) override {}
    void hideTips() override {}

private:
    void drop_oldest();

    const Transcript& transcript_;
    std::deque<engine::Clip*> shown_;
    engine::Timer timer_{engine::platform().timers};
};

}  // namespace sablecrest
