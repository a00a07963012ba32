// Finding a skeleton's animations by their plain names, and playing them together with their companions.
#pragma once

#include <initializer_list>
#include <string_view>

#include "code/common/model_info.h"

namespace sablecrest {

class Ant;

using Tags = std::initializer_list<std::string_view>;

// The folder under "res/" of a model id; empty for an id in no range.
std::string_view getModelCaty(ModelId modelid);

// Loads the animation the first time, with a tag file for each suffix, and finds it on the skeleton afterwards.
// One that cannot be loaded is a programming error.
engine::SharedAnimation tryGetAnima(engine::Skeleton& skeleton, std::string_view name, Tags suffixes = {},
                                    bool fly = false);
// The same for a file that bears the name as it is; none if it cannot be loaded.
engine::SharedAnimation tryGetAnima_r(engine::Skeleton& skeleton, std::string_view name, Tags tags, bool loop);

// Absent ones are skipped.
void playAnima(std::initializer_list<engine::SharedAnimation> animations);
void stopAnima(std::initializer_list<engine::SharedAnimation> animations);

// Animations are loaded when they are first asked for, so a new mesh needs no preparing.
inline void resetAnima(Ant& /*ant*/, engine::Mesh& /*mesh*/, bool /*dead*/ = false, bool /*no_load*/ = false) {}

}  // namespace sablecrest
