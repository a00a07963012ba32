/*
 * Loads a chest's model, forwards the events of its opening animation to handlers, and outlines it
 * while the world names it as the target. The order is init, then attachment by culling, which
 * copies the picking data to the scene node; playOpen needs the skeleton from init.
 */
#include "code/world/baoxiang.h"

#include "code/core/format.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"
#include "code/world/board.h"
#include "engine/renderer.h"

namespace sablecrest {

Baoxiang::Baoxiang() : Ant("baoxiang") {
    invincible = true;
}

void Baoxiang::init(std::string stem, engine::SharedMatrix matrix) {
    modelid = std::move(stem);
    mesh = ResMgr->mesh(modelid + "-jj.skn");
    ResMgr->meshSkl(*mesh, modelid + "_skeleton.skl");
    mat = std::move(matrix);
    // Read through mat, since matrix has just been moved from.
    pos = mat->translation();
}

void Baoxiang::playOpen(std::string_view name) {
    if (!getSkeleton()) return;
    openAnima = getSkeleton()->add_animation(concat(modelid, "_", name, ".san"));
    // Set before play, and an empty Ref reports the event as unhandled.
    openAnima->on_event = [chest = Ref(this)](const std::string& event) { return chest && chest->handle(event); };
    openAnima->play();
}

bool Baoxiang::handle(const std::string& event) const {
    // An event "open" runs the handler "af_open".
    const auto found = handlers.find("af_" + event);
    if (found == handlers.end()) return false;
    const auto handler = found->second;  // it may replace itself
    handler();
    return true;
}

void Baoxiang::onAddMesh() {
    sceneNode->pickFlag = pickFlag;
    info(*sceneNode) = {.bid = bid, .pickWho = pickWho, .chest_caty = chest_caty, .chestid = chestid};
    board().setDrawing(false);
}

void Baoxiang::iionRender(double /*e*/) {
    engine::Renderer& renderer = engine::renderer();
    const bool targeted = chestid && currWorld->chestID == chestid;
    if (targeted && !renderer.switches.outline_disabled) {
        renderer.outline = {.colour = engine::opaque(0x00FF00), .quality = 2, .mode = 4};
    }
    draw_mesh();
    // The outline is renderer state, so it would carry over to later draws.
    if (targeted) renderer.outline.reset();
}

}  // namespace sablecrest
