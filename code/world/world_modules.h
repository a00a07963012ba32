// Loading the world's modules into a client.
#pragma once

#include "code/services/client.h"
#include "code/world/player.h"

namespace sablecrest {

// Sets up `boardLayer`, `CameraBase`, `Camera` and `Cdata` with its pushes, for the client's life.
void load_world_modules(Client& client, MakePlayer make_player);

}  // namespace sablecrest
