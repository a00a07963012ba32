/*
 * Saves the render level alone, as decimal text; other settings are not stored here.
 */
#include "code/services/render_settings.h"

#include "engine/platform.h"

namespace sablecrest {

void SettingsStore::save() {
    engine::platform().store.set("renderLevel", std::to_string(LSETTING.renderLevel));
}

}  // namespace sablecrest
