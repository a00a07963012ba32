// What models are drawn with: the flowing light (liuguang) of starred equipment, sample equipment and head lights.
#include "code/config/global/glb/families.h"
#include "code/config/names.h"

namespace sablecrest::glb {
namespace {

// clang-format off
struct Brightness { int up_to_star; double usual; double luoli; };

constexpr Brightness brightnesses[] = {
    // stars  usual  luoli
    { 0,      0,     0},
    { 5,      0.5,   0.2},
    { 9,      1,     0.3},
    {14,      1.5,   0.4},
    {20,      2.5,   0.5},
    {30,      3,     0.6},
};

struct HeadLight { Literal scene; int height; int power; };

constexpr HeadLight head_lights[] = {
    // scene                 height  power
    {"binghuozhanchang_5v5", 68,     2},
    {"b_jingjichang2",       40,     1},
    {"sijishengdi_bing",     68,     2},
    {"sijishengdi_lei",      68,     2},
};
// clang-format on

Value light_by_star(double Brightness::*column) {
    const Value lights = Value::table();
    int star = 0;
    for (const Brightness& band : brightnesses) {
        for (; star <= band.up_to_star; ++star) lights.set(star, band.*column);
    }
    return lights;
}

Value flowing_light() {
    const Value usual = light_by_star(&Brightness::usual);
    return record(
        {{"flame", usual}, {"thunder", usual}, {"frozen", usual}, {"luoli", light_by_star(&Brightness::luoli)}});
}

Value head_light(const HeadLight& light) {
    return record({{"h", light.height}, {"power", light.power}});
}

}  // namespace

void publish_display_tables() {
    LIUGUANG_LIGHT.publish(flowing_light());
    STAR_EFFECT.publish(5);
    // By quality; adding a slot's number gives that slot's item id.
    CLOTH_QUALITY.publish(list({11110, 11210, 11310, 11330, 11350, 11410}));
    publish("PLAYER_HEAD_LIGHT", keyed_by(head_lights, &HeadLight::scene, head_light));
}

}  // namespace sablecrest::glb
