#include "shell/looks/models.h"

#include <algorithm>

namespace sablecrest {
namespace {

using enum engine::BodyLook::Shape;

struct Placeholder {
    std::string_view in_path;
    engine::BodyLook look;
    double radius = 4;
    double height = 22;
};

// The first that matches counts.
// clang-format off
constexpr Placeholder placeholders[] = {
    // in the path    shape    colour       radius height
    {"wing_",        {wings,   0xFFD9B8F5}, 12,   21},
    {"model_10001",  {figure,  0xFFE2603F}},            // the four classes
    {"model_10002",  {figure,  0xFF9168E0}},
    {"model_10003",  {figure,  0xFF45A5E6}},
    {"model_10004",  {figure,  0xFFF07FB0}},
    {"zuoqi/",       {beast,   0xFFC9A679},  9,   10},  // mounts
    {"chongwu/",     {beast,   0xFF8FD08A},  4,    5},  // pets
    {"holy_",        {orb,     0xFFFFE08A},  1.6,  4},  // relics
    {"model_3500",   {crystal, 0xFF6FD8E0},  7,   23},  // guild relics
    {"baoxiang",     {box,     0xFFB5702F},  5.5, 11},
    {"model_21000",  {box,     0xFF5C8FA8},  9,   19},  // escort carts
    {"model_30060",  {orb,     0xFFB5413C},  3,    6},  // the hazard
    {"model_30067",  {box,     0xFF6B5442},  6,    5},  // the bonfire, out and lit
    {"model_30072",  {flame,   0xFFFF7A29},  8,   22},
    {"model_9000",   {orb,     0xFFFFC247},  2.2, 14},  // bullets
    {"",             {}},
};
// clang-format on

const Placeholder& placeholder_for(std::string_view path) {
    return *std::ranges::find_if(placeholders,
                                 [path](const Placeholder& row) { return path.find(row.in_path) != path.npos; });
}

}  // namespace

engine::BodyLook look_of_model(std::string_view path) {
    return placeholder_for(path).look;
}

engine::SharedMesh PlaceholderModels::mesh(std::string path) {
    const Placeholder& placeholder = placeholder_for(path);
    const engine::SharedMesh made = Resources::mesh(std::move(path));
    made->radius = placeholder.radius;
    made->height = placeholder.height;
    return made;
}

}  // namespace sablecrest
