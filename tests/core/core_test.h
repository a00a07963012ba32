// The fixture of core tests: the library on a platform whose clock stands still and whose console is kept.
#pragma once

#include "code/core/clock.h"
#include "code/core/common.h"
#include "tests/support/values.h"

namespace sablecrest {

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        platform.console.write = [this](std::string_view text) { printed += text; };
        set_now("2024-05-06 20:20");
    }

    void set_now(std::string_view date) {
        platform.clock.set((formatDate("", date, unit::seconds) + __1970) * 1'000'000);
    }

    engine::Platform platform;
    CoreLibrary core{platform};
    std::string printed;
};

}  // namespace sablecrest
