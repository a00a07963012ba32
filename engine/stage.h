// The stage: the root of the clips, their template library, and the road from a press to a click or a long press.
// One Stage lives at a time, and `stage()` reaches it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/renderer.h"
#include "engine/text_layout.h"

namespace engine {

// Clips are laid out in design pixels. The design screen is scaled to fit the real one, whose spare room it gains.
constexpr double design_width = 1136;
constexpr double design_height = 640;

class Stage {
public:
    static constexpr double long_press_milliseconds = 500;

    explicit Stage(Renderer& renderer);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // Adds a template to the library, for good.
    void define(ClipTemplate source);
    Clip& root() { return root_; }

    // Screen pixels per design pixel.
    double scale() const;
    // Of the screen, in design pixels.
    double width() const { return renderer_.width / scale(); }
    double height() const { return renderer_.height / scale(); }

    // Starts a frame: frees the removed clips, moves the playing ones on and times a held press.
    void advance(double milliseconds);
    // Adds every visible clip to the renderer's draw list.
    void draw() const;

    // In screen pixels. `press` tells whether a clip took it.
    bool press(Vec2 point);
    void release(Vec2 point);

    // Whoever has real fonts replaces it, before any text is measured.
    TextMeasurer measure_text = estimate_text_width;

private:
    friend class Clip;

    struct Press {
        ClipRef target;
        double since = 0;
        Clip* held = nullptr;  // the target, once the press is a long one
    };

    const ClipTemplate& template_named(std::string_view name) const;
    Placement on_screen() const { return {.scale = Vec2(scale())}; }
    void free_removed();
    void end_press();

    Renderer& renderer_;
    std::map<std::string, ClipTemplate, std::less<>> library_;
    Clip root_;
    std::vector<std::unique_ptr<Clip>> removed_;
    double time_ = 0;
    Press press_;
};

Stage& stage();

}  // namespace engine
