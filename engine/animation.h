// Skeletal animations with their end and tag events, and the skeletons that hold them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/particles.h"

namespace engine {

class Animation;
using SharedAnimation = std::shared_ptr<Animation>;

// Events that fell due while time passed. They are raised afterwards, so a handler may change any model or scene.
class AnimationEvents {
public:
    // Without a tag it is the animation's end.
    void add(SharedAnimation animation, std::optional<std::string> tag = {});
    void raise();

private:
    struct Due {
        SharedAnimation animation;
        std::optional<std::string> tag;
    };

    std::vector<Due> due_;
};

// What a frame reads of it comes first, in a cache line of its own.
class alignas(64) Animation : public std::enable_shared_from_this<Animation> {
public:
    struct Tag {
        double time;
        std::string event;
    };

    // `request` is the animation's file, then each of its tag files after a "|". A tag file that exists is read
    // from the animation's folder: one event a line, as its time in milliseconds and its name.
    explicit Animation(std::string request);

    // Starts from the beginning.
    void play();
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    void advance(double milliseconds, AnimationEvents& events);

private:
    void queue_tags(double from, double to, AnimationEvents& events);

    bool playing_ = false;
    double elapsed_ = 0;

public:
    bool loop = false;
    bool backward = false;
    double duration = 1000;
    std::vector<Tag> tags;
    std::string path;  // the request
    std::string name;  // under which its skeleton finds it
    // Called when it has run to its end, not when it is stopped.
    std::function<void()> on_end;
    // Tells whether it handled the event.
    std::function<bool(const std::string& event)> on_event;
    std::any user_data;
};

struct Bone {
    std::string name;
    Mat4 matrix;  // in the model's frame
};

class alignas(64) Skeleton {
public:
    explicit Skeleton(std::string file = {}) : path(std::move(file)) {}

    const Bone* bone(std::string_view name) const;

    // Loads an animation and keeps it under the name (the request, if none), in place of an earlier one of that name.
    SharedAnimation add_animation(std::string request, std::string name = {});
    SharedAnimation animation(std::string_view name) const;
    void stop_animations();

    void advance(double milliseconds, AnimationEvents& events);

    std::vector<SharedAnimation> animations;
    ParticlePlayer particles;
    std::string path;
    std::vector<Bone> bones;
    std::optional<Mat4> root_binding;  // where the root hangs in the parent model
    std::any user_data;
};

using SharedSkeleton = std::shared_ptr<Skeleton>;

}  // namespace engine
