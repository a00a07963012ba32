/*
 * Stands the guild territory's fixed objects in the scene. Each init picks a model and a
 * translated name and leaves the rest to the shared stand, which places the model and hangs the
 * name board on it.
 */
#include "code/world/club_actors.h"

#include "code/config/activity/cfg_feast.h"
#include "code/core/translate.h"
#include "code/services/res_mgr.h"
#include "code/world/board.h"
#include "code/world/clubholy.h"
#include "engine/renderer.h"

namespace sablecrest {

void ClubLandmark::stand(engine::SharedMesh model, engine::SharedMatrix matrix, ValueView name) {
    // The position is read before the matrix is moved into the scene, and is set even when there
    // is no model.
    pos = matrix->translation();
    if (!model) return;
    mesh = std::move(model);
    add_to_scene(mesh, std::move(matrix));
    Board& sign = set_board(std::make_unique<Board>(*this, BoardHeight{.noTh = 25}));
    sign.set_showTextName(name.text());
    sign.setDrawing(true);
    sign.set_boardPos();
}

void ClubLandmark::ionRender(double /*e*/) {
    engine::Renderer& renderer = engine::renderer();
    renderer.push_light(renderer.standard_light);
    draw_mesh();
    // Restores the light that was set before, so that it does not carry over to whatever is drawn
    // next.
    renderer.pop_light();
}

void ClubFire::init(engine::SharedMatrix matrix) {
    // The second mesh is the lit fire, the first the unlit one.
    const Value file = ClubAreaFeast["fire"]["mesh"][isopen ? 2 : 1];
    stand(ResMgr->mesh(std::string(file.text())), std::move(matrix), __("篝火"));
}

void ClubShenqi::init(engine::SharedMatrix matrix) {
    stand(GetClubHolyMeshForUI(id), std::move(matrix), __("公会神器"));
}

}  // namespace sablecrest
