// Loading the configuration. Each subject's folder lists its modules, in their order, in its modules.cpp.
#pragma once

#include "code/core/modules.h"

namespace sablecrest {

// Makes every configuration module known to the runner and creates the namespaces that they fill. Runs none.
void register_configuration();

// Registers and runs them all, in load order, and then makes everything published read-only. The core library must
// be loaded.
void load_configuration();

Modules global_modules();
Modules item_modules();
Modules item_page_modules();  // run by the catalogue's loader
Modules combat_modules();
Modules transform_modules();
Modules wing_modules();
Modules equip_modules();
Modules guild_modules();
Modules progress_modules();
Modules activity_modules();
Modules mount_modules();
Modules standin_modules();
Modules help_modules();

}  // namespace sablecrest
