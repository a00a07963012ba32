/*
 * Applies a render level in a fixed order: particle budget, stored setting, device preset, then
 * multisampling. The lookups below it read the counts that a scene kind is allowed on this system
 * and device.
 */
#include "code/common/render_level.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/services/render_settings.h"
#include "engine/platform.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

std::string preset_for(int level) {
    if (engine::platform().device.os == "ios") return concat("ios", level);
    // An Android device of render quality 3 gets "android0" in place of "android3".
    return concat("android", level == 3 && DeviceType->getRenderQuality() == 3 ? 0 : level);
}

}  // namespace

void setRenderLevel(int level, RenderLevelOptions options) {
    require(level >= 1 && level <= 3, "no such render level");
    engine::Renderer& renderer = engine::renderer();
    renderer.particle_budget = TT["QualityShowPfxNum"][level].integer();
    if (options.change) LSETTING.renderLevel = level;
    if (options.change && !options.no_save) {
        // With `no_save` the level changes in memory, but is neither marked as set nor written
        // out.
        LSETTING.issetlevel = true;
        Localconfig->save();
    }
    cfg_device[preset_for(level)]();
    // Read after the preset has run, so that a switch it changes takes effect.
    renderer.multisampling = !renderer.switches.msaaDisable;
}

Value getRenderNums(std::string_view scene_kind) {
    return TT["renderPN"][engine::platform().device.os][DeviceType->renderl()][scene_kind];
}

int getRenderNum(std::string_view scene_kind, std::optional<int> level) {
    return level ? getRenderNums(scene_kind)[*level].integer_or() : 0;
}

}  // namespace sablecrest
