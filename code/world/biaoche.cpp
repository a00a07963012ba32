/*
 * Puts an escort cart into the world: `init` loads the model, adds it to the scene and gives the
 * cart its head board. After that, an update with an answer from the sight test sets the cart's
 * visibility and switches the board off, and a draw switches it on again.
 */
#include "code/world/biaoche.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"
#include "code/world/board.h"

namespace sablecrest {
namespace {

constexpr ModelId cart_model = 21000;

}  // namespace

Biaoche::Biaoche(double starting_hp) : Ant("biaoche") {
    hp = hpmax = starting_hp;
}

void Biaoche::init(ActorId id, engine::SharedMatrix matrix, int selected) {
    bid = id;
    figure.modelid = cart_model;
    speed = cfg_husong["movespeed"].number();
    mat = std::move(matrix);
    pos = mat->translation();

    // Colours 1 and 2 load variants 2 and 3; any other number, 3 included, loads variant 1.
    const int variant = selected == 1 || selected == 2 ? selected + 1 : 1;
    mesh = ResMgr->mesh(concat(folder::objects, "model_", cart_model, "_", variant, ".skn"));
    const auto skeleton = ResMgr->meshSkl(*mesh, concat(folder::objects, "model_", cart_model, "_skeleton.skl"));
    info(*skeleton) = {.modelid = cart_model, .dir = std::string(folder::objects)};
    onCreated();

    add_to_scene(mesh, mat);
    setNV(false);
    onAddMesh();
    // The bar is green for a cart of the player's own team, and red also while there is no player.
    set_board(std::make_unique<Board>(*this)).set_bloodColor(currWorld->me && currWorld->me->team == team);
}

void Biaoche::onAddMesh() {
    board().setDrawing(true);
}

// Drawing the cart switches its board on again, so the board shows in just the frames in which the cart does.
void Biaoche::iiupdate(double /*e*/) {
    const std::optional<bool> in_sight = is_in_sight();
    // Without an answer the cart and its board stay as they were.
    if (!in_sight) return;
    setNV(*in_sight);
    board().setDrawing(false);
}

void Biaoche::ionRender(double /*e*/) {
    board().setDrawing(true);
    draw_mesh();
}

}  // namespace sablecrest
