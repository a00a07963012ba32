/*
 * Hands the client the board layer, two cameras and the city peers, and passes the player factory
 * on to the peers alone.
 */
#include "code/world/world_modules.h"

#include "code/world/board.h"
#include "code/world/camera.h"
#include "code/world/camerabase.h"
#include "code/world/cdata.h"

namespace sablecrest {

void load_world_modules(Client& client, MakePlayer make_player) {
    client.provide<BoardLayer>(boardLayer);
    client.provide<FollowCamera>(CameraBase);
    client.provide<ScriptedCamera>(Camera);
    client.provide<CityPeers>(Cdata, std::move(make_player));
}

}  // namespace sablecrest
