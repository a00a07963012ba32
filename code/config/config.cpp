#include "code/config/config.h"

#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/core/region.h"

namespace sablecrest {
namespace {

// The constants come first because later modules add keys to them; the help pages quote everything before them.
constexpr Modules (*subjects[])() = {
    global_modules, item_modules,     combat_modules,   transform_modules, wing_modules,    equip_modules,
    guild_modules,  progress_modules, activity_modules, mount_modules,     standin_modules, help_modules,
};

}  // namespace

void register_configuration() {
    for (const Global& name_space : {CF, LB, ZB}) name_space.publish(Value::table());
    for (const auto subject : subjects) register_modules(subject());
    register_modules(item_page_modules());
}

void load_configuration() {
    {  // what the loading places is frozen as the region closes; `freeze_published` takes care of the rest
        const region::Opened placed;
        register_configuration();
        for (const auto subject : subjects) {
            for (const Module& module : subject()) run_module(module.path);
        }
    }
    freeze_published();
}

}  // namespace sablecrest
