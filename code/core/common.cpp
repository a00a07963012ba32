#include "code/core/common.h"

#include "code/core/clock.h"
#include "code/core/globals.h"
#include "code/core/modules.h"
#include "code/core/region.h"
#include "code/core/translate.h"

namespace sablecrest {

CoreLibrary::CoreLibrary(const engine::Platform& platform) {
    load_language(platform.device.language);
    USECDIFF = 0;
    publish("DAY", DAY);
    publish("HOUR", HOUR);
    publish("MINUTE", MINUTE);
    publish("__1970", __1970);
    EMPTY.publish(Value::frozen_empty());
}

CoreLibrary::~CoreLibrary() {
    forget_modules();
    forget_published();
    load_language("");
    region::drop();
}

}  // namespace sablecrest
