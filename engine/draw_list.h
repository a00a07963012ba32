// Everything drawn in one frame, in screen pixels: tests read it and a painter puts it on the screen.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace engine {

struct GroundTile {
    std::array<Vec2, 4> corners;  // in order round the tile
    Colour colour;
};

// A circle in the world as the screen shows it: the points centre + axis_x cos a + axis_y sin a.
struct RingDraw {
    Vec2 centre, axis_x, axis_y;
    Colour colour = white;
    int segments = 40;
    std::string_view path;  // the particle effect that it stands for, if any
};

// The placeholder of a model: an upright body from `foot` to `head`.
struct BodyDraw {
    std::string_view path;
    Vec2 foot, head;
    Vec2 front;  // the point of its rim that it faces, at the height of the foot
    double half_width;
    double depth;  // distance from the camera
    std::optional<Colour> outline;
    bool lit = false;
};

struct ImageDraw {
    std::string_view path;  // from the package's root, or absolute
    Rect source;            // in pixels of the image; empty for all of it
    Rect target;            // corners given the other way round mirror the image
    Colour tint = white;
    bool grey = false;
};

struct FillDraw {
    Rect target;
    Colour colour = white;
    double corner_radius = 0;
};

// Text of one style on one line.
struct TextDraw {
    std::string_view text;
    Rect target;  // the box that layout measured for it; centre the text in it
    double size;  // of the font, in pixels
    Colour colour = white;
    bool bold = false;
    bool underline = false;
};

// A radial blur of the world drawn so far, centred on a point: everything within the radius is smeared outwards.
struct BlurDraw {
    Vec2 centre;
    double radius;
    double strength;
    double share;  // of its time that is still to run, from 1 down, so that it can fade
};

using OverlayDraw = std::variant<ImageDraw, FillDraw, TextDraw>;

// Paint the ground, the rings, the bodies from far to near, the blurs, and then the overlay in its order.
// Paths and texts are copied in and stay valid until `clear`. The memory is kept, so steady frames allocate nothing.
class DrawList {
public:
    void clear();

    void add(const GroundTile& tile) { ground_.push_back(tile); }
    void add(const RingDraw& ring) { rings_.emplace_back(ring).path = keep(ring.path); }
    void add(const BodyDraw& body) { bodies_.emplace_back(body).path = keep(body.path); }
    void add(const BlurDraw& blur) { blurs_.push_back(blur); }
    void add(const ImageDraw& image) { std::get<ImageDraw>(overlay_.emplace_back(image)).path = keep(image.path); }
    void add(const FillDraw& fill) { overlay_.emplace_back(fill); }
    void add(const TextDraw& text) { std::get<TextDraw>(overlay_.emplace_back(text)).text = keep(text.text); }

    const std::vector<GroundTile>& ground() const { return ground_; }
    const std::vector<RingDraw>& rings() const { return rings_; }
    const std::vector<BodyDraw>& bodies() const { return bodies_; }
    const std::vector<BlurDraw>& blurs() const { return blurs_; }
    const std::vector<OverlayDraw>& overlay() const { return overlay_; }

    // The overlay's entries of one kind, in order.
    std::vector<ImageDraw> images() const;
    std::vector<FillDraw> fills() const;
    std::vector<TextDraw> texts() const;

private:
    std::string_view keep(std::string_view text);

    std::vector<GroundTile> ground_;
    std::vector<RingDraw> rings_;
    std::vector<BodyDraw> bodies_;
    std::vector<BlurDraw> blurs_;
    std::vector<OverlayDraw> overlay_;

    std::vector<std::vector<char>> blocks_;  // never resized, so views into them hold
    std::size_t block_ = 0;
    std::size_t used_ = 0;
};

}  // namespace engine
