// Composing an actor's model: the body, and for a player the pieces of equipment, outfit, dark suit or fashion.
// `isComplex` chooses the detailed files over those for the UI.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "code/world/figure.h"

namespace sablecrest {

class Ant;

engine::SharedMesh createAntMesh(const Ant& ant, bool isComplex);

// The layers work on a body that `createAntMesh` made, and take the class from it.
void setDarksuitMesh(engine::Mesh& body, const Figure& figure, bool isComplex);
void setOutfitMesh(engine::Mesh& body, const Figure& figure, bool isComplex);
// shizhuang: fashion. None for the fourth class, or a fashion that the catalogue lacks.
engine::SharedMesh setShizhuangMesh(engine::Mesh& body, std::int64_t fashion, bool isComplex);
void delShizhuangMesh(engine::Mesh& body);

struct Cloth {
    Value itemid;  // absent for a slot that was never set, 0 for an empty one
    int star = 0;
    bool isOnlySpecular = false;
    bool isComplex = false;
    bool awakened = false;
    bool noliuguang = false;
};
void setClothMesh(engine::Mesh& body, std::string_view part, const Cloth& cloth);
void delClothMesh(engine::Mesh& body, std::string_view part);
void setClothPfx(engine::Mesh& body, std::string_view stem, std::string_view part);
void delClothPfx(engine::Mesh& body, std::string_view part);
void updatesubmeshres(engine::Mesh& body, std::string_view sub_mesh, std::string resname);

struct Piece {
    engine::SharedMesh mesh;
    std::string stem;
};
// None for a piece that the class does not have.
std::optional<Piece> getLowMesh(std::string_view part, int level, std::string_view job, bool isComplex = false);

}  // namespace sablecrest
