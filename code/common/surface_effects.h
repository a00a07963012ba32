// Surface maps and the flowing light (liuguang) of a mesh, and pausing a character's effects.
#pragma once

#include <string>
#include <string_view>

#include "engine/mesh.h"

namespace sablecrest {

// Gives the mesh the maps `base` + "_normal.bmp" and "_specular.bmp", or a matt surface at the lowest render level.
// False, with nothing changed, when a normal map is wanted and has no file.
bool setNormalSpecular(engine::Mesh& mesh, std::string_view base, bool only_specular = false);
// The same without looking for the file.
void set_surface_maps(engine::Mesh& mesh, std::string_view base, bool only_specular = false);

// Without an image it takes that of the class's body or weapon.
void setLiuguang(engine::Mesh& mesh, std::string_view job, int star, bool is_weapon = false, std::string image = {});
void pauseClothLiuguang(engine::Mesh& mesh);
void resumeClothLiuguang(engine::Mesh& mesh);

void pauseClothPfx(engine::Mesh& mesh);
void resumeClothPfx(engine::Mesh& mesh);

}  // namespace sablecrest
