// Particle effects and the players that run them. An effect without emitters is drawn as a ring that names its file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/terrain.h"

namespace engine {

// Sends out one particle that rises and changes size over the life of its effect, and leaves drawing it to its owner.
struct Emitter {
    double rise = 0;
    double first_scale = 1;
    double last_scale = 1;
    Vec3 bind_vector{};  // the axis along which the particle is laid
    std::function<void(const Mat4& world)> on_render;
};

class ParticleEffect {
public:
    void restart() { age_ = 0; }
    bool is_running() const { return age_ && (!lifetime || *age_ < *lifetime); }
    void advance(double milliseconds) {
        if (age_) *age_ += milliseconds;
    }
    // `owner` is the placement of the model that it plays on.
    void draw(const Mat4& owner = Mat4(1)) const;

    std::string path;
    std::string name;
    SharedMatrix transform = make_matrix();
    std::optional<double> lifetime;  // in milliseconds; without one it runs until it is stopped
    std::vector<Emitter> emitters;

private:
    std::optional<double> age_;  // absent until it is first started
};

class ParticlePlayer {
public:
    // Runs until it is stopped, in place of a running effect of that name. The result holds until the next call.
    ParticleEffect& play(std::string path, std::string name = {}, SharedMatrix at = nullptr);
    void play_once(std::string path, SharedMatrix at = nullptr);
    void stop(std::string_view name);

    // By its name, or by its path if it has none.
    const ParticleEffect* find(std::string_view name) const;
    const std::vector<ParticleEffect>& effects() const { return effects_; }

    void advance(double milliseconds) {
        if (!effects_.empty()) advance_effects(milliseconds);
    }
    void draw(const Mat4& owner = Mat4(1)) const {
        if (!visible) return;
        for (const ParticleEffect& effect : effects_) effect.draw(owner);
    }

private:
    void advance_effects(double milliseconds);

    std::vector<ParticleEffect> effects_;

public:
    bool visible = true;
    std::shared_ptr<const Terrain> terrain;  // the ground that its particles fall on
};

}  // namespace engine
