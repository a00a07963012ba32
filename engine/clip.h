// A clip: one node of the UI's display tree, with frames, children by depth and name, and click handlers.
#pragma once

#include <any>
#include <forward_list>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip_template.h"
#include "engine/image.h"

namespace engine {

class Clip;
class Stage;
class TextField;

// A handle for whatever may outlive a clip (a timer, a download, a reply). It empties when the clip is removed.
class ClipRef {
public:
    ClipRef() = default;

    Clip* get() const { return cell_ ? *cell_ : nullptr; }
    Clip* operator->() const { return get(); }
    Clip& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class Clip;
    std::shared_ptr<Clip*> cell_;
};

// How a clip's own coordinates map to those of an ancestor or the screen.
struct Placement {
    Vec2 origin{0};
    Vec2 scale{1};

    Vec2 of(Vec2 point) const { return origin + point * scale; }
    Rect of(const Rect& r) const {
        return {origin.x + r.x1 * scale.x, origin.y + r.y1 * scale.y, origin.x + r.x2 * scale.x,
                origin.y + r.y2 * scale.y};
    }
    Placement of(const Placement& inner) const { return {of(inner.origin), scale * inner.scale}; }
    Vec2 back(Vec2 outer_point) const { return (outer_point - origin) / scale; }
};

// A parent owns its children. A removed clip leaves the tree at once but is freed only when the next frame starts, so
// any callback may remove any clip, and references that are in use stay good. A clip starts a cache line, which its
// position shares with what drawing reads.
class alignas(64) Clip {
public:
    using Handler = std::function<void(Clip& target)>;

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip() = default;

    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    ClipRef ref();

    // Each of these replaces the child that held the depth. A higher depth is drawn later, in front.
    Clip& attach(std::string_view template_name, std::string name, int depth);
    Clip& create_empty(std::string name, int depth);
    TextField& create_field(std::string name, int depth, const TextFormat& format);

    // Finding a child by name walks the children: keep the result where there are many.
    Clip* child(std::string_view name) const;
    // The child must exist.
    Clip& operator[](std::string_view name) const;
    TextField& field(std::string_view name) const;
    std::size_t child_count() const { return children_.size(); }
    std::size_t descendant_count() const;

    int depth() const { return depth_; }
    // Above every child, and never below 0.
    int next_depth() const;
    void swap_depths(Clip& sibling);

    void remove();
    // Removes the children and the image.
    void unload();
    // Draws the image with its top left corner on the clip's origin.
    void set_image(Image image);
    const Image* image() const { return image_.get(); }

    bool visible() const { return visible_; }
    void set_visible(bool visible);

    // Frames count from 1. A number outside them takes the nearest; an unknown label only stops the clip.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void stop() { gotoAndStop(frame()); }
    int frame() const;
    std::string_view frame_label() const;

    // What it and its visible children cover, in its own coordinates.
    virtual Rect bounds() const;
    // Sizes are in the parent's coordinates. Setting one scales the clip, which needs content to have any effect.
    double width() const { return bounds().width() * scale_x; }
    double height() const { return bounds().height() * scale_y; }
    virtual void set_width(double width);
    virtual void set_height(double height);
    // Its origin in the stage's design pixels.
    Vec2 global_position() const { return placement_on_stage().origin; }
    // What it covers on the screen, in screen pixels.
    Rect screen_bounds() const;

    // The clip's own record of type T, made at first use: a place for what the game notes on a clip.
    template <class T>
    T& data() {
        for (std::any& record : data_) {
            if (T* found = std::any_cast<T>(&record)) return *found;
        }
        return data_.emplace_front().emplace<T>();
    }

    // In the parent's coordinates.
    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;

protected:
    Clip(Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) {}

    Stage& owner() const { return stage_; }
    // Its own looks, under its children.
    virtual void paint(DrawList& list, const Placement& placement) const;
    // Drawing passes over a clip that has nothing to paint and no children. Call `looks_changed` when it gains any.
    virtual bool has_looks() const;
    void looks_changed() const;
    virtual bool takes_press(Vec2 point) const;
    virtual void clicked(Vec2 point);

private:
    friend class Stage;

    Clip& instantiate(const ClipTemplate& source, std::string name, int depth);
    Clip& adopt(std::unique_ptr<Clip> child, int depth);
    void mark_removed();
    int first_frame() const;
    const ClipFrame* shown_frame() const;
    const std::vector<Clip*>& drawn_children() const;
    Placement placement() const { return {{x, y}, {scale_x, scale_y}}; }
    Placement placement_on_stage() const;
    void draw(DrawList& list, const Placement& of_parent) const;
    // The foremost clip that takes a press at a point of the parent.
    Clip* target_at(Vec2 point);

    // What drawing reads comes first, to share cache lines with the position.
    const ClipTemplate* template_ = nullptr;
    std::unique_ptr<Image> image_;
    mutable std::vector<Clip*> drawn_;  // so that drawing never touches the hidden and the blank children
    mutable bool drawn_is_stale_ = false;
    bool visible_ = true;
    bool playing_ = false;
    bool removed_ = false;
    int frame_ = 1;

    using Children = std::map<int, std::unique_ptr<Clip>>;

    Stage& stage_;
    Clip* parent_ = nullptr;
    int depth_ = 0;
    Children::iterator place_;  // its entry among the parent's children, so that leaving needs no search
    std::string name_;
    Children children_;
    ClipRef ref_;
    std::forward_list<std::any> data_;

public:
    bool hit_test = true;  // off: presses pass through it and its children
    Handler click;
    // A press that is held starts a long press, when there is a handler for it; its release then is no click.
    Handler longClickStart;
    Handler longClickEnd;
};

}  // namespace engine
