// `currWorld`, the world that the player is in, with its dialogs. There is none before the first world is entered.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "code/core/value.h"
#include "code/services/requests.h"
#include "code/services/service.h"
#include "code/services/world_scene.h"
#include "engine/image.h"

namespace sablecrest {

class Dialog {
public:
    virtual ~Dialog() = default;

    // The reply to a sweep, for the sweep assistant's dialog.
    virtual void sweepback(ValueView /*response*/) {}
};

// Its `iname` is its kind ("city", "jiehuang", "phb" ...) and `iiname` the finer one ("clubarea", "courtyard" ...).
class World : public WorldScene {
public:
    using WorldScene::WorldScene;

    // Actions in `data`, such as a confirmation's `onSure`, are function Values.
    virtual void popDialog(std::string_view name, ValueView data = {}, ValueView options = {}, bool flag = false) = 0;
    // The open dialog of that name, if any.
    virtual Dialog* getDialog(std::string_view name) = 0;
    virtual int getdialognum() const = 0;
    // Closes the top one.
    virtual void removeDialog() = 0;
    virtual void removeAllDialog() = 0;

    void sendCS(std::string_view rpc, ValueView param) const { SendCS(rpc, param); }
    void sendGS(std::string_view rpc, ValueView param) const { SendGS(rpc, param); }

    std::map<std::string, engine::Image, std::less<>> numberimgcache;  // digit images by file name
};

inline constinit Service<World> currWorld{"currWorld"};

}  // namespace sablecrest
