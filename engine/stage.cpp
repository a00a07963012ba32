/*
 * Owns the tree of clips and turns presses on the screen into clicks or long presses. `press`
 * notes the clip under the point, `advance` makes the press a long one after enough time, and
 * `release` either clicks the clip or ends the long press. Removed clips wait in a list that
 * `advance` empties at the start of a frame.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

#include "engine/error.h"

namespace engine {
namespace {
Stage* current = nullptr;
}

Stage::Stage(Renderer& renderer) : renderer_(renderer), root_(*this, "root") {
    require(current == nullptr, "a Stage exists already");
    current = this;
}

Stage::~Stage() {
    root_.unload();
    root_.mark_removed();
    // `current` is cleared after this, so whatever the clips run as they go can still reach
    // `stage()`.
    free_removed();
    current = nullptr;
}

void Stage::define(ClipTemplate source) {
    // Copied first, since `source` is moved from in the next line and the message needs the name.
    const std::string name = source.name;
    if (!library_.emplace(name, std::move(source)).second) fail("clip template " + name + " is defined twice");
}

const ClipTemplate& Stage::template_named(std::string_view name) const {
    const auto found = library_.find(name);
    if (found == library_.end()) fail("no clip template " + std::string(name));
    return found->second;
}

double Stage::scale() const {
    // The smaller ratio lets the whole design screen fit: 2272 by 960 gives min(2, 1.5) = 1.5, and
    // `height()` is then 640.
    return std::min(renderer_.width / design_width, renderer_.height / design_height);
}

void Stage::advance(double milliseconds) {
    // A long press whose clip has gone ends now, while the clip can still be shown to its handler.
    if (!press_.target) end_press();
    free_removed();
    time_ += milliseconds;
    if (!press_.target || press_.held || time_ - press_.since < long_press_milliseconds) return;
    // The handler is copied, so it may replace itself, and `held` is set before the call, so a
    // press ended from within it counts as long.
    if (const Clip::Handler start = press_.target->longClickStart) {
        press_.held = press_.target.get();
        start(*press_.held);
    }
}

// What a clip's handlers captured may remove further clips as it is destroyed.
void Stage::free_removed() {
    while (!removed_.empty()) {
        // The clip leaves the list before it is destroyed at the end of the turn, so the list may
        // grow meanwhile.
        const std::unique_ptr<Clip> clip = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Stage::draw() const {
    root_.draw(renderer_.draw_list, on_screen());
}

bool Stage::press(Vec2 point) {
    end_press();
    Clip* target = root_.target_at(on_screen().back(point));
    if (target) press_ = {.target = target->ref(), .since = time_};
    return target != nullptr;
}

void Stage::release(Vec2 point) {
    // Read before `end_press` clears the press. A long press gives no click, nor does a release
    // over another clip.
    Clip* pressed = press_.held ? nullptr : press_.target.get();
    end_press();
    point = on_screen().back(point);
    if (pressed && pressed == root_.target_at(point)) pressed->clicked(pressed->placement_on_stage().back(point));
}

void Stage::end_press() {
    // The press is cleared before the handler runs, so a handler that presses or releases cannot
    // end it twice.
    Clip* held = std::exchange(press_, {}).held;
    if (!held) return;
    if (const Clip::Handler end = held->longClickEnd) end(*held);
}

Stage& stage() {
    require(current != nullptr, "no Stage exists");
    return *current;
}

}  // namespace engine
