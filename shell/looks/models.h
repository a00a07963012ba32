// The placeholders of models: the size, shape and colour that a file's path calls for.
#pragma once

#include "code/services/res_mgr.h"
#include "engine/stand_ins.h"

namespace sablecrest {

engine::BodyLook look_of_model(std::string_view path);

class PlaceholderModels : public Resources {
public:
    engine::SharedMesh mesh(std::string path) override;
};

}  // namespace sablecrest
