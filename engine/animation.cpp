/*
 * Runs animations on a clock of milliseconds and turns the moments they pass into events.
 * Advancing a skeleton moves each of its playing animations and only queues their tags and ends;
 * raising the queue afterwards calls the handlers, so that none of them runs while the skeleton's
 * list is being walked.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/platform.h"

namespace engine {
namespace {

std::vector<Animation::Tag> read_tags(const std::string& request) {
    std::vector<Animation::Tag> tags;
    std::istringstream files(request);
    std::string file;
    std::getline(files, file, '|');
    // The first part names the animation and the rest are tag files beside it: "a/walk|steps"
    // reads "a/steps". Without a slash, rfind gives npos, which plus one is 0, so the folder is
    // empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    while (std::getline(files, file, '|')) {
        std::istringstream lines(platform().files.read(folder + file).value_or(""));
        for (Animation::Tag tag; lines >> tag.time >> tag.event;) tags.push_back(tag);
    }
    // The order by time lets queue_tags queue events as they fall due; tags at the same time keep
    // the order they were read in.
    std::stable_sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return tags;
}

}  // namespace

void AnimationEvents::add(SharedAnimation animation, std::optional<std::string> tag) {
    due_.push_back({std::move(animation), std::move(tag)});
}

void AnimationEvents::raise() {
    // The queue is emptied before the first call, so events added by a handler wait for the next
    // raise.
    for (const Due& due : std::exchange(due_, {})) {
        // Called as copies, since a handler may replace itself.
        if (due.tag) {
            if (const auto handler = due.animation->on_event) handler(*due.tag);
        } else if (const auto handler = due.animation->on_end) {
            handler();
        }
    }
}

// The name is copied from the path because the request has been moved from by then, so path must
// be declared before name.
Animation::Animation(std::string request) : path(std::move(request)), name(path) {
    if (path.find('|') != std::string::npos) tags = read_tags(path);
}

void Animation::play() {
    playing_ = true;
    elapsed_ = 0;
}

void Animation::advance(double milliseconds, AnimationEvents& events) {
    if (!playing_) return;
    const double before = std::exchange(elapsed_, elapsed_ + milliseconds);
    if (elapsed_ < duration) return queue_tags(before, elapsed_, events);

    // No upper bound, so that tags at or past the duration still go out. With a duration of 1000,
    // a step of 100 from 950 queues the tags from 950 on, then those from 0 up to 50. A step
    // longer than several rounds queues the rounds between only once.
    queue_tags(before, INFINITY, events);
    if (loop && duration > 0) {
        elapsed_ = std::fmod(elapsed_, duration);
        queue_tags(0, elapsed_, events);
    } else {
        playing_ = false;
        if (on_end) events.add(shared_from_this());
    }
}

void Animation::queue_tags(double from, double to, AnimationEvents& events) {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const Tag& tag = tags[backward ? tags.size() - 1 - i : i];
        const double time = backward ? duration - tag.time : tag.time;
        // The end is left out, so a tag on the border of two steps goes out once, in the later
        // one. Backward, with a duration of 1000, tags at 200 and 700 fall due at 800 and 300,
        // hence the walk from the last.
        if (time >= from && time < to) events.add(shared_from_this(), tag.event);
    }
}

const Bone* Skeleton::bone(std::string_view name) const {
    const auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == name; });
    return found == bones.end() ? nullptr : &*found;
}

SharedAnimation Skeleton::add_animation(std::string request, std::string name) {
    auto added = std::make_shared<Animation>(std::move(request));
    if (!name.empty()) added->name = std::move(name);
    std::erase_if(animations, [&](const SharedAnimation& held) { return held->name == added->name; });
    return animations.emplace_back(std::move(added));
}

SharedAnimation Skeleton::animation(std::string_view name) const {
    const auto found = std::find_if(animations.begin(), animations.end(),
                                    [&](const SharedAnimation& held) { return held->name == name; });
    return found == animations.end() ? nullptr : *found;
}

void Skeleton::stop_animations() {
    for (const SharedAnimation& held : animations) held->stop();
}

void Skeleton::advance(double milliseconds, AnimationEvents& events) {
    for (const SharedAnimation& held : animations) held->advance(milliseconds, events);
    particles.advance(milliseconds);
}

}  // namespace engine
