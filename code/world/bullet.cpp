/*
 * Places a skill's bullet on its path. `init` reads the record, chooses the frame that the bullet
 * moves in, shows a mesh or an effect and sets the clock. Each update advances the clock and works
 * out the offset again, and the picture follows through the shared `mat`. Removal takes the
 * picture away and may play a closing effect.
 */
#include "code/world/bullet.h"

#include "code/common/meshes.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/math_ext.h"
#include "code/services/render_settings.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

// A local offset along -y lies along the shot's direction.
engine::SharedMatrix fixed_frame(const WorldScene& world, const Shot& shot) {
    const double turn = math::included_angle({0, -1}, {shot.dir0.x, shot.dir0.y});
    return engine::make_matrix(engine::translation(world.getV3(shot.pos0.x, shot.pos0.y)) * engine::rotation_z(turn));
}

}  // namespace

Bullet::~Bullet() {
    if (sceneNode) sceneNode->remove();
}

void Bullet::init(WorldScene& into, const Shot& shot) {
    world = &into;
    bullet_id = shot.id;
    bid = shot.bid;
    master = into.ants.find(shot.master);
    cfg = cfg_bullet[shot.id];
    const bool follows = cfg["follow"] && master && master->mat;
    mat->parent = follows ? master->mat : fixed_frame(into, shot);
    if (const Value factors = cfg["pfx_scale"])
        scale_ = {factors[1].number(), factors[2].number(), factors[3].number()};
    show();

    const Value move = cfg["move"];
    if (move.is_text()) move_.emplace(move.text());
    offset_ = {move[1].number_or(0), move[2].number_or(0)};
    // A fixed offset in a fixed frame needs just the one placing at the end of `init`, so updates
    // skip it.
    is_static = !move_ && !cfg["follow"];
    sizeR = cfg["r"].number_or(0);
    curr_time = shot.t;
    // A shot with 300 milliseconds behind it starts at that point of its path, not at the
    // beginning.
    calc_pos(curr_time);
}

void Bullet::show() {
    if (cfg["mesh"]) {
        sceneNode = world->addMesh(common_get_mesh(cfg["mesh"]), mat);
        // The callback holds `this`, so the node must leave the scene before the bullet dies; the
        // destructor sees to that.
        sceneNode->on_render = [this](double e) { onRender(e); };
    } else if (cfg["pfx"]) {
        world->scene.particles.play(concat(cfg["pfx"], ".pfx"), effect_name(), mat);
    }
}

std::string Bullet::effect_name() const {
    return concat("bullet", bid);
}

void Bullet::calc_pos(double t) {
    const auto [x, y] = move_ ? move_->at(t) : offset_;
    // Scaling comes first, so it resizes the picture but not the offset.
    mat->local = engine::translation({x, y, 0}) * engine::scaling(scale_);
}

void Bullet::debug_pos(double x, double y) {
    if (world) true_pos = world->getV3(x, y);
}

void Bullet::iupdate(double e) {
    curr_time += e;
    if (!is_static) calc_pos(curr_time);
    if (LSETTING.DRAW_CIRCLE && true_pos) engine::renderer().draw_circle(*true_pos, sizeR, engine::opaque(0xFF0000));
}

void Bullet::ionRender(double /*e*/) {
    if (sceneNode) sceneNode->draw();
}

void Bullet::iremove() {
    if (sceneNode) sceneNode->remove();
    if (!world) return;
    engine::ParticlePlayer& particles = world->scene.particles;
    if (!sceneNode && cfg["pfx"]) particles.stop(effect_name());
    // The effect gets a matrix of its own with the last world position, independent of the
    // shooter's frame.
    if (cfg["remove_pfx"]) particles.play_once(concat(cfg["remove_pfx"], ".pfx"), engine::make_matrix(mat->world()));
}

}  // namespace sablecrest
