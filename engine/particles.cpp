/*
 * Keeps a player's list of effects, ages them and draws those still running. `play` adds an effect
 * and starts its age, `advance_effects` drops it once its lifetime is reached, and `draw` turns
 * the age into a progress that drives its emitters. Adding or erasing can move the others in the
 * vector.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"

namespace engine {
namespace {

constexpr double ring_radius = 5;
constexpr Colour ring_colour = 0xC0FFB050;
constexpr double one_shot_time = 800;

}  // namespace

void ParticleEffect::draw(const Mat4& owner) const {
    if (!is_running()) return;
    const Mat4 world = owner * transform->world();
    Renderer& view = renderer();
    if (emitters.empty() && view.draw_list.rings().size() < view.particle_budget) {
        // The rim follows the placement's own axes, so the ring tilts and scales with its owner.
        view.draw_ring(world[3], world[0] * ring_radius, world[1] * ring_radius, ring_colour, path);
    }
    // A running effect is younger than its lifetime, so this never divides by zero and stays below
    // 1: 200 of 800 ms gives 0.25. Endless effects stay at 0.
    const double progress = lifetime ? *age_ / *lifetime : 0;
    for (const Emitter& emitter : emitters) {
        if (!emitter.on_render) continue;
        const double scale = std::lerp(emitter.first_scale, emitter.last_scale, progress);
        // The rise is applied outside the placement, so it goes straight up however the owner is
        // tilted.
        emitter.on_render(translation({0, 0, emitter.rise * progress}) * world * scaling(scale));
    }
}

ParticleEffect& ParticlePlayer::play(std::string path, std::string name, SharedMatrix at) {
    if (!name.empty()) stop(name);
    ParticleEffect& effect = effects_.emplace_back();
    // The path must be copied here before the next line moves it away.
    effect.name = name.empty() ? path : std::move(name);
    effect.path = std::move(path);
    if (at) effect.transform = std::move(at);
    effect.restart();
    return effect;
}

void ParticlePlayer::play_once(std::string path, SharedMatrix at) {
    play(std::move(path), {}, std::move(at)).lifetime = one_shot_time;
}

void ParticlePlayer::stop(std::string_view name) {
    // Copied, as the view may point into the name of an effect being erased.
    std::erase_if(effects_, [name = std::string(name)](const ParticleEffect& effect) { return effect.name == name; });
}

const ParticleEffect* ParticlePlayer::find(std::string_view name) const {
    const auto found = std::find_if(effects_.begin(), effects_.end(),
                                    [&](const ParticleEffect& effect) { return effect.name == name; });
    return found == effects_.end() ? nullptr : &*found;
}

void ParticlePlayer::advance_effects(double milliseconds) {
    for (ParticleEffect& effect : effects_) effect.advance(milliseconds);
    std::erase_if(effects_, [](const ParticleEffect& effect) { return !effect.is_running(); });
}

}  // namespace engine
