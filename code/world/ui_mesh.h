// The preview models that panels ask for by a type number, and placing one in a panel's scene.
#pragma once

#include <optional>
#include <string_view>

#include "code/core/value.h"
#include "engine/scene.h"

namespace sablecrest {

// The type is a number or its text: 1 equipment, 2 wing, 3 pet (with `star` in the parameters), 4 mount,
// 5 flying wing, 6 transformation, 7 a scene prop. None for another type, or an id that has no model.
engine::SharedMesh createUiMesh(ValueView type = "7", ValueView id = {}, ValueView parameters = {});

// None without the mesh, the scene or its marker.
engine::SharedNode addUiSceneNode(engine::SharedMesh mesh, engine::Scene* scene, std::string_view marker,
                                  std::optional<double> scale = {});

}  // namespace sablecrest
