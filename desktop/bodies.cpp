/*
 * Paints a simple shaded shape on a canvas where a model would stand. The entry function makes a
 * painter from the projected body and its look, then lays down the outline ring, the shadow and
 * the shape in that order, since later paint covers earlier. The painter turns shares of width,
 * length and height into screen points, so a shape is written without regard to size or direction.
 * Screen y grows downwards: what lies lower on the ground is nearer to the viewer and has to be
 * painted later.
 */
#include "desktop/bodies.h"

#include <algorithm>
#include <array>

namespace sablecrest {
namespace {

using engine::Colour;
using engine::Vec2;
using Shape = engine::BodyLook::Shape;

constexpr Colour black = 0xFF10141C;
constexpr Colour skin = 0xFFF3D2B0;
constexpr Colour brass = 0xFFF0C860;
constexpr double flattening = 0.6;  // of a circle on the ground, as the follow camera sees it

Colour lighter(Colour colour, double share) {
    return mix(colour, engine::white, share);
}

Colour darker(Colour colour, double share) {
    return mix(colour, black, share);
}

// Paints in the body's own measures: radii across and ahead, and shares of its height. Light falls from the upper left.
class BodyPainter {
public:
    // across_ is ahead_ turned by a quarter on the ground: y is stretched back by the flattening,
    // the vector turned, and y flattened again. An ahead_ of (0, 6) gives (-10, 0), and (10, 0)
    // gives (0, 6). It is computed from ahead_, which must therefore stay declared before it. A
    // lit body lightens colour_ itself, and with it the shades derived from it.
    BodyPainter(Canvas& canvas, const engine::BodyDraw& body, Colour colour)
        : canvas_(canvas),
          foot_(body.foot),
          up_(body.head - body.foot),
          ahead_(body.front - body.foot),
          across_(-ahead_.y / flattening, ahead_.x * flattening),
          radius_(body.half_width),
          colour_(body.lit ? lighter(colour, 0.1) : colour) {}

    void disc(double size, Colour colour) const { level_disc(foot_, size, colour); }

    void shadow() const {
        // Each disc has an alpha of 40, about 16%. The middle lies under all three and ends about
        // 40% darker, so hard discs add up to a soft edge.
        for (const double size : {1.35, 1.15, 0.95}) level_disc(foot_ + Vec2(0.2, 0.05) * radius_, size, 0x28000000);
    }

    void figure() const {
        const Vec2 neck = at(0, 0, 0.62), wide{radius_ * 0.95, 0}, narrow{radius_ * 0.55, 0};
        const Paint cloth{lighter(colour_, 0.25), foot_ - wide, darker(colour_, 0.45), foot_ + wide};
        level_disc(foot_, 0.95, cloth);
        canvas_.fill_polygon({foot_ - wide, neck - narrow, neck + narrow, foot_ + wide}, cloth);
        level_disc(neck, 0.55, lighter(colour_, 0.3));

        const Vec2 head = at(0, 0, 0.83);
        ball(head, 0.66, darker(colour_, 0.5));
        if (ahead_.y < -0.2 * radius_) return;  // it faces away
        const Vec2 face = head + ahead_ * 0.16 + Vec2(0, 0.08 * radius_);
        ball(face, 0.5, skin);
        for (const double side : {-0.19, 0.19}) ball(face + ahead_ * 0.2 + Vec2(side * radius_, 0), 0.07, black);
    }

    void beast() const {
        for (const double side : {-0.35, 0.35}) {
            for (const double end : {-0.6, 0.6}) {
                canvas_.draw_line(at(side, end, 0), at(side, end, 0.6), radius_ * 0.24, darker(colour_, 0.45));
            }
        }
        std::array<double, 5> spine{-0.6, -0.3, 0, 0.3, 0.6};
        // The spine is listed from tail to head. When the front points up the screen, the head is
        // the far end, so the order is reversed and the head goes first; otherwise it goes last,
        // over the body.
        const bool faces_away = ahead_.y < 0;
        if (faces_away) std::ranges::reverse(spine);
        if (faces_away) beast_head();
        for (const double place : spine) ball(at(0, place, 0.7), 0.52, colour_);
        if (!faces_away) beast_head();
    }

    // Lower than the model, since its far edge shows above its middle and must stay clear of a head board.
    void box() const {
        constexpr double top = 0.55;
        const Vec2 rise = up_ * top;
        // The corners go round the base in such an order that a near wall runs from left to right
        // on the screen and a far one from right to left. With ahead_ at (0, 6), across_ is (-10,
        // 0), and only the wall from the last corner to the first, x -10 to 10, is drawn.
        const std::array<Vec2, 4> base{at(-1, 0.75, 0), at(-1, -0.75, 0), at(1, -0.75, 0), at(1, 0.75, 0)};
        for (std::size_t i = 0; i < base.size(); ++i) {
            const Vec2 a = base[i], b = base[(i + 1) % base.size()];
            if (a.x >= b.x) continue;  // a far wall
            const double shade = 0.3 + 0.2 * glm::normalize(b - a).y;
            canvas_.fill_polygon({a, b, b + rise, a + rise}, darker(colour_, shade));
            canvas_.draw_line(a + rise * 0.65, b + rise * 0.65, radius_ * 0.12, darker(brass, shade));
        }
        canvas_.fill_polygon({base[0] + rise, base[1] + rise, base[2] + rise, base[3] + rise}, lighter(colour_, 0.15));
        for (const double side : {-0.55, 0.55}) {
            canvas_.draw_line(at(side, -0.75, top), at(side, 0.75, top), radius_ * 0.16, brass);
        }
    }

    void orb() const {
        const Vec2 centre = at(0, 0, 0.6);
        // The halos overlap, so the glow is stronger close to the ball.
        for (const double size : {1.5, 1.25}) circle(centre, size, (colour_ & 0xFFFFFF) | 0x38000000);
        ball(centre, 1, colour_);
        circle(centre - Vec2(0.35 * radius_), 0.2, 0xB0FFFFFF);
    }

    void flame() const {
        disc(1.1, 0xFF4A3A30);
        tongue(0.8, 1, colour_);
        tongue(0.5, 0.65, lighter(colour_, 0.5));
    }

    void crystal() const {
        const Vec2 waist = at(0, 0, 0.5), top = at(0, 0, 1), wide{radius_, 0};
        // The four facets meet at this point, right of the middle and below the waist, which gives
        // the flat outline its depth.
        const Vec2 edge = waist + Vec2(0.2, 0.35) * radius_;
        canvas_.fill_polygon({top, waist - wide, edge}, lighter(colour_, 0.4));
        canvas_.fill_polygon({top, edge, waist + wide}, colour_);
        canvas_.fill_polygon({foot_, waist - wide, edge}, darker(colour_, 0.15));
        canvas_.fill_polygon({foot_, edge, waist + wide}, darker(colour_, 0.45));
    }

    void wings() const {
        for (const double side : {-1, 1}) {
            canvas_.fill_polygon(
                {at(0, 0, 0.55), at(side, -0.2, 1), at(side * 0.8, -0.2, 0.55), at(side * 0.4, 0, 0.3)},
                Paint{colour_, foot_, lighter(colour_, 0.6), at(0, 0, 1)});
        }
    }

private:
    // `up` is 0 at the foot and 1 at the head, and may go beyond, as the beast's own head does at
    // 1.4.
    Vec2 at(double across, double ahead, double up) const {
        return foot_ + across_ * across + ahead_ * ahead + up_ * up;
    }

    void level_disc(Vec2 centre, double size, const Paint& paint) const {
        canvas_.fill_ellipse(centre, {radius_ * size, 0}, {0, radius_ * size * flattening}, paint);
    }

    void circle(Vec2 centre, double size, const Paint& paint) const {
        canvas_.fill_ellipse(centre, {radius_ * size, 0}, {0, radius_ * size}, paint);
    }

    void ball(Vec2 centre, double size, Colour colour) const {
        // The gradient runs down and a little to the right, which puts the light side at the upper
        // left.
        const Vec2 reach = Vec2(0.4, 0.9) * radius_ * size;
        circle(centre, size, {lighter(colour, 0.25), centre - reach, darker(colour, 0.3), centre + reach});
    }

    void beast_head() const {
        canvas_.draw_line(at(0, 0.7, 0.8), at(0, 1.05, 1.35), radius_ * 0.42, colour_);
        ball(at(0, 1.1, 1.4), 0.32, colour_);
        ball(at(0, 1.38, 1.25), 0.22, colour_);
    }

    void tongue(double size, double height, Colour colour) const {
        const Vec2 wide{radius_ * size, 0}, tip = at(0, 0, height);
        const Paint paint{colour, foot_, lighter(colour, 0.4), tip};
        level_disc(foot_, size, paint);
        // Still 85% wide at two fifths of the height: the sides bulge, and the outline stays
        // convex, as fill_polygon() needs.
        canvas_.fill_polygon({foot_ - wide, at(0, 0, height * 0.4) - wide * 0.85, tip,
                              at(0, 0, height * 0.4) + wide * 0.85, foot_ + wide},
                             paint);
    }

    Canvas& canvas_;
    Vec2 foot_, up_, ahead_, across_;
    double radius_;
    Colour colour_;
};

}  // namespace

void paint_body(Canvas& canvas, const engine::BodyDraw& body, const engine::BodyLook& look) {
    const BodyPainter painter(canvas, body, look.colour);
    // The outline's own alpha is replaced. At 1.7 the ring shows beyond the widest shadow disc,
    // which is 1.35.
    if (body.outline) painter.disc(1.7, (*body.outline & 0xFFFFFF) | 0x70000000);
    if (look.shape != Shape::wings) painter.shadow();
    switch (look.shape) {
        case Shape::figure: return painter.figure();
        case Shape::beast: return painter.beast();
        case Shape::box: return painter.box();
        case Shape::orb: return painter.orb();
        case Shape::flame: return painter.flame();
        case Shape::crystal: return painter.crystal();
        case Shape::wings: return painter.wings();
    }
}

}  // namespace sablecrest
