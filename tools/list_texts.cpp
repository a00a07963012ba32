// Prints, as a JSON object's keys, every text that the configuration translates while it loads.
#include <cstdio>

#include "code/config/config.h"
#include "code/core/common.h"
#include "code/core/serialize.h"
#include "code/core/translate.h"

using namespace sablecrest;

int main() {
    static const Value texts = Value::table();
    on_translate = [](ValueView text) {
        if (text.is_text()) texts.set(text, true);
    };
    const engine::Platform platform;
    const CoreLibrary core(platform);
    load_configuration();
    std::puts(table2json(texts).c_str());
}
