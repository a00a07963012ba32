/*
 * Shows a number over an actor as a row of atlas images carried by a particle. The images and
 * colour are chosen once, when effect_text is called; they then travel inside the emitter's render
 * callback, which draws them wherever the particle is. The carriers are a fixed set in the world,
 * used in turn, so a current world is needed.
 */
#include "code/world/effect_text.h"

#include <cstdlib>
#include <vector>

#include "code/core/format.h"
#include "code/core/math_ext.h"
#include "code/core/number_texts.h"
#include "code/core/serialize.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "code/world/ant.h"
#include "code/world/atlas.h"

namespace sablecrest {
namespace {

using engine::Colour;
using engine::Rect;

struct FlagColour {
    std::string_view flag;
    Colour colour;
};

constexpr Colour putong = 0xFFFFFFFF;     // ordinary
constexpr Colour me_demage = 0xFFE00000;  // harm to a player or a crystal

// clang-format off
constexpr FlagColour COLORS[] = {
    {"baoji",  0xFFFFDC13}, {"gedang",   0xFFE26800}, {"shanbi",  0xFF56B3FF},
    {"toxin",  0xFF09F24A}, {"thunder",  0xFFB800FF}, {"frozen",  0xFF49AFFF}, {"flame",  0xFFFD7118},
    {"mtoxin", 0xFFFF2500}, {"mthunder", 0xFFFF2500}, {"mfrozen", 0xFFFF2500}, {"mflame", 0xFFFF2500},
};
// clang-format on

bool is_gain(std::string_view flag) {
    return flag == "shengming" || flag == "mofa";
}

Colour colour_of(const Ant& ant, std::string_view flag) {
    // Harm to a player or a crystal overrides the flag's own colour: "baoji" is yellow on other
    // actors but red here. A gain is not in the table and ends up white.
    if (!is_gain(flag) && (ant.iname == "player" || ant.iname == "crystal")) return me_demage;
    for (const FlagColour& entry : COLORS) {
        if (entry.flag == flag) return entry.colour;
    }
    return putong;
}

std::vector<Rect> images_of(std::int64_t amount, std::string_view flag) {
    std::vector<Rect> images;
    const auto add = [&](std::string_view key) {
        const std::optional<Rect> image = atlas_rect(key);
        if (!image) fail(concat("the atlas has no image ", compact_json(key)));
        images.push_back(*image);
    };
    if (!flag.empty()) add(flag);
    if (is_gain(flag)) add("+");
    // A zero shows just its label, so "shanbi" with 0 gives one image. Without a flag the list
    // stays empty and effect_text shows nothing. For comparison, 120 with "shengming" gives the
    // label, "+", "1", "2" and "0".
    if (amount == 0) return images;
    for (const char& digit : NumberFormat(amount)) add({&digit, 1});
    return images;
}

// A row of images, centred on the particle that carries it.
struct FloatingNumber {
    void operator()(const engine::Mat4& particle) const {
        const engine::Vec2 scale = engine::scaling_of(particle) * size;
        // The first image sets the row's height, so the list must not be empty; effect_text checks
        // that before handing it over.
        engine::Vec2 extent{0, images.front().height()};
        for (const Rect& image : images) extent.x += image.width();
        // Images 20, 10 and 10 wide at scale 1.3 make a row of 52, which starts 26 to the left of
        // the projected point.
        engine::Vec2 pen = engine::renderer().project(engine::translation_of(particle)) - extent * scale / 2.0;
        for (const Rect& image : images) {
            draw_from_atlas(image, Rect::sized(pen.x, pen.y, image.width() * scale.x, image.height() * scale.y),
                            colour);
            pen.x += image.width() * scale.x;
        }
    }

    std::vector<Rect> images;
    Colour colour;
    double size;
};

}  // namespace

void effect_text(const Ant& ant, double value, std::string_view flag, double scaleextra) {
    if (Udata->get("no_effect_text") || ant.is_removed()) return;
    FloatingNumber number{images_of(std::abs(toint(value)), flag), colour_of(ant, flag), 1.3 + scaleextra};
    if (number.images.empty()) return;
    const engine::Bone* const bone = ant.getSkeleton() ? ant.getSkeleton()->bone("t") : nullptr;
    require(bone, "a floating number needs the bone t");

    // The index counts from 1 and wraps: with 30 carriers, 29 leads to 30 and 30 to 1. When all
    // are in use, the one started longest ago gives up its number.
    currWorld->piaoxuei = currWorld->piaoxuei % currWorld->piaoxues.size() + 1;
    engine::ParticleEffect& carrier = currWorld->piaoxues[currWorld->piaoxuei - 1];
    const double height = engine::translation_of(bone->matrix).z * ant.scale;
    carrier.transform->local = engine::translation(ant.pos + engine::Vec3(0, 0, height)) *
                               engine::scaling(1.5 / engine::scaling_of(bone->matrix));
    carrier.restart();
    carrier.emitters.front().bind_vector = {1, 0, 0};
    // The callback owns the images from here on, and replaces the one of the number this carrier
    // showed before.
    carrier.emitters.front().on_render = std::move(number);
}

}  // namespace sablecrest
