/*
 * Builds, measures, draws and hit-tests a tree of clips. A new child enters through adopt, which
 * files it by depth in its parent's map, and leaves through remove, which hands it to the stage
 * and empties the handles to its whole subtree. Drawing walks a cached list of the children worth
 * visiting; a change that could add to that list marks the parent's copy stale, and the next draw
 * rebuilds it. Placements are composed from parent to child for drawing and undone level by level
 * for presses.
 */
#include "engine/clip.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/error.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace engine {
namespace {

constexpr int first_template_depth = -10000;
constexpr double frame_milliseconds = 100;

// An empty rectangle adds nothing, so a default one does not stretch the result towards the
// origin.
Rect united(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) return b.empty() ? a : b;
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

void paint_frame(const ClipFrame& frame, DrawList& list, const Placement& placement) {
    for (const FillDraw& shape : frame.shapes) {
        list.add(FillDraw{placement.of(shape.target), shape.colour, shape.corner_radius * placement.scale.y});
    }
    if (frame.caption.empty() || frame.shapes.empty()) return;
    const TextStyle& style = frame.caption_style;
    const Rect& box = frame.shapes.front().target;
    const double width = estimate_text_width(frame.caption, style), height = line_height(style);
    // Centres the caption: in a box from 0 to 100, a width of 40 starts at 30.
    const Rect target = Rect::sized((box.x1 + box.x2 - width) / 2, (box.y1 + box.y2 - height) / 2, width, height);
    list.add(
        TextDraw{frame.caption, placement.of(target), style.size * placement.scale.y, opaque(style.color), style.bold});
}

}  // namespace

// The cell is made at the first request and shared by every handle copied from it, so clearing it
// once empties them all. A clip already removed gets no new cell.
ClipRef Clip::ref() {
    if (!ref_.cell_ && !removed_) ref_.cell_ = std::make_shared<Clip*>(this);
    return ref_;
}

Clip& Clip::attach(std::string_view template_name, std::string name, int depth) {
    return instantiate(stage_.template_named(template_name), std::move(name), depth);
}

Clip& Clip::create_empty(std::string name, int depth) {
    return adopt(std::unique_ptr<Clip>(new Clip(stage_, std::move(name))), depth);
}

TextField& Clip::create_field(std::string name, int depth, const TextFormat& format) {
    return static_cast<TextField&>(adopt(std::unique_ptr<Clip>(new TextField(stage_, std::move(name), format)), depth));
}

Clip& Clip::instantiate(const ClipTemplate& source, std::string name, int depth) {
    Clip& clip =
        source.text ? create_field(std::move(name), depth, *source.text) : create_empty(std::move(name), depth);
    // Only the address is kept, so the template must outlive the clip and stay where it is.
    clip.template_ = &source;
    clip.x = source.x;
    clip.y = source.y;
    clip.visible_ = source.visible;
    // A playing clip thus has a template with at least two frames, which frame() relies on when it
    // divides by their count.
    clip.playing_ = source.plays && source.frames.size() > 1;
    clip.frame_ = source.first_frame;
    int child_depth = first_template_depth;
    for (const ClipTemplate& child : source.children) clip.instantiate(child, child.name, child_depth++);
    return clip;
}

// A new child mostly goes above all others, where its place is found without a search.
Clip& Clip::adopt(std::unique_ptr<Clip> child, int depth) {
    const bool on_top = children_.empty() || depth > children_.rbegin()->first;
    auto place = on_top ? children_.end() : children_.lower_bound(depth);
    // Steps past the old child before removing it, because removal takes its entry out of the map
    // and would leave the hint unusable.
    if (place != children_.end() && place->first == depth) std::exchange(place, std::next(place))->second->remove();
    child->parent_ = this;
    child->depth_ = depth;
    // A child added under a removed clip counts as removed too, so it hands out no live handle.
    child->removed_ = removed_;
    drawn_is_stale_ = true;
    // A blank clip without children is left out of its parent's drawn list, so its first child
    // must bring it in. The test has to come before the insertion.
    if (children_.empty()) looks_changed();
    Clip& adopted = *child;
    adopted.place_ = children_.emplace_hint(place, depth, std::move(child));
    return adopted;
}

std::size_t Clip::descendant_count() const {
    std::size_t count = children_.size();
    for (const auto& [depth, child] : children_) count += child->descendant_count();
    return count;
}

Clip* Clip::child(std::string_view name) const {
    for (const auto& [depth, child] : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
    Clip* found = child(name);
    if (!found) fail("clip " + name_ + " has no child " + std::string(name));
    return *found;
}

TextField& Clip::field(std::string_view name) const {
    auto* found = dynamic_cast<TextField*>(child(name));
    if (!found) fail("clip " + name_ + " has no text field " + std::string(name));
    return *found;
}

int Clip::next_depth() const {
    // Template children alone, at -10000 and up, still give 0.
    return children_.empty() ? 0 : std::max(0, children_.rbegin()->first + 1);
}

void Clip::swap_depths(Clip& sibling) {
    require(parent_ && parent_ == sibling.parent_, "only siblings can swap depths");
    // The map's keys stay put and the owners trade entries. With A at 1 and B at 5, entry 1 then
    // holds B and entry 5 holds A, so the iterators and depths must be swapped as well.
    std::swap(place_->second, sibling.place_->second);
    std::swap(place_, sibling.place_);
    std::swap(depth_, sibling.depth_);
    parent_->drawn_is_stale_ = true;
}

void Clip::remove() {
    if (!parent_) return;
    // The stage takes ownership, so a clip may remove itself from its own handler and still finish
    // running.
    stage_.removed_.push_back(std::move(parent_->children_.extract(place_).mapped()));
    parent_->drawn_is_stale_ = true;
    parent_ = nullptr;
    mark_removed();
}

// The subtree stays joined below the removed clip; only flags and handles change.
void Clip::mark_removed() {
    removed_ = true;
    if (ref_.cell_) *ref_.cell_ = nullptr;
    for (const auto& [depth, child] : children_) child->mark_removed();
}

void Clip::unload() {
    while (!children_.empty()) children_.begin()->second->remove();
    image_.reset();
}

void Clip::set_image(Image image) {
    image_ = std::make_unique<Image>(std::move(image));
    looks_changed();
}

void Clip::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    looks_changed();
}

void Clip::gotoAndStop(int frame) {
    const int first = first_frame();
    const int count = template_ ? static_cast<int>(template_->frames.size()) : 0;
    // Without frames the upper limit falls below first, and the outer max still gives first, a
    // case std::clamp does not allow. With five frames from 1, 9 gives 5 and 0 gives 1.
    frame_ = std::max(first, std::min(frame, first + count - 1));
    playing_ = false;
}

void Clip::gotoAndStop(std::string_view label) {
    // Freezes the frame now showing, which is what remains if the label is not found.
    stop();
    if (!template_) return;
    const auto& frames = template_->frames;
    const auto found = std::ranges::find(frames, label, &ClipFrame::label);
    if (found != frames.end()) frame_ = static_cast<int>(found - frames.begin()) + first_frame();
}

int Clip::frame() const {
    if (!playing_) return frame_;
    // Playing clips take their frame from the stage's time and keep no counter. At 730 ms with
    // five frames from 1, 7.3 leaves 2.3, which is frame 3.
    return first_frame() + static_cast<int>(std::fmod(stage_.time_ / frame_milliseconds, template_->frames.size()));
}

int Clip::first_frame() const {
    return template_ ? template_->first_frame : 1;
}

const ClipFrame* Clip::shown_frame() const {
    // Frame numbers start at first_frame, so it is subtracted to get an index.
    return template_ && !template_->frames.empty() ? &template_->frames[frame() - first_frame()] : nullptr;
}

std::string_view Clip::frame_label() const {
    const ClipFrame* shown = shown_frame();
    return shown ? shown->label : std::string_view();
}

bool Clip::has_looks() const {
    return image_ || shown_frame();
}

void Clip::looks_changed() const {
    if (parent_) parent_->drawn_is_stale_ = true;
}

// The raw pointers hold because adding, removing or swapping children marks the list stale. The
// map's order makes it run from back to front.
const std::vector<Clip*>& Clip::drawn_children() const {
    if (drawn_is_stale_) {
        drawn_.clear();
        drawn_.reserve(children_.size());
        for (const auto& [depth, child] : children_) {
            if (child->visible_ && (child->has_looks() || !child->children_.empty())) drawn_.push_back(child.get());
        }
        drawn_is_stale_ = false;
    }
    return drawn_;
}

Rect Clip::bounds() const {
    Rect covered = image_ ? Rect::sized(0, 0, image_->width, image_->height) : Rect();
    if (const ClipFrame* shown = shown_frame()) {
        for (const FillDraw& shape : shown->shapes) covered = united(covered, shape.target);
    }
    for (const auto& [depth, child] : children_) {
        // The child's own bounds ignore its position and scale, so they are mapped into this
        // clip's coordinates before joining.
        if (child->visible_) covered = united(covered, child->placement().of(child->bounds()));
    }
    return covered;
}

void Clip::set_width(double width) {
    // Measures the content before this clip's scale, so repeated calls do not build up: content 50
    // wide set to 100 gives 2 each time.
    if (const Rect content = bounds(); !content.empty()) scale_x = width / content.width();
}

void Clip::set_height(double height) {
    if (const Rect content = bounds(); !content.empty()) scale_y = height / content.height();
}

Placement Clip::placement_on_stage() const {
    return parent_ ? parent_->placement_on_stage().of(placement()) : placement();
}

Rect Clip::screen_bounds() const {
    return stage_.on_screen().of(placement_on_stage()).of(bounds());
}

void Clip::paint(DrawList& list, const Placement& placement) const {
    if (const ClipFrame* shown = shown_frame()) paint_frame(*shown, list, placement);
    if (!image_) return;
    list.add(ImageDraw{.path = image_->path,
                       .target = placement.of(Rect::sized(0, 0, image_->width, image_->height)),
                       .tint = opaque(image_->tint.value_or(white)),
                       .grey = image_->grey});
}

void Clip::draw(DrawList& list, const Placement& of_parent) const {
    // Paints itself before its children, which therefore cover it.
    const Placement own = of_parent.of(placement());
    paint(list, own);
    for (const Clip* child : drawn_children()) child->draw(list, own);
}

bool Clip::takes_press(Vec2 point) const {
    return (click || longClickStart) && bounds().contains(point);
}

void Clip::clicked(Vec2) {
    if (const Handler handler = click) handler(*this);  // on a copy: it may replace itself
}

Clip* Clip::target_at(Vec2 point) {
    if (!hit_test) return nullptr;
    // Undoes this clip's placement, so the children and the bounds are tested in its own
    // coordinates.
    const Vec2 inside = placement().back(point);
    // Goes from the highest depth down and asks the children before the clip itself, the reverse
    // of drawing, so the foremost taker wins.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (!child->second->visible_) continue;
        if (Clip* target = child->second->target_at(inside)) return target;
    }
    return takes_press(inside) ? this : nullptr;
}

}  // namespace engine
