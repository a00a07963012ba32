// The client as one object: it sets up the globals in load order and tears them down in reverse.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "code/config/settings.h"
#include "code/core/common.h"
#include "code/services/service.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/stage.h"

namespace sablecrest {

struct ClientOptions {
    engine::Device device;
    bool game_master = settings::game_master;
};

// A new client has its platform, renderer, stage, core library, configuration, clip templates and an empty `Sdata`.
// It has the shared timer, the push layer and plain model and render services too. Whoever runs it (the shell, a test)
// then provides the other services.
class Client {
public:
    explicit Client(ClientOptions options = {});
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    // Makes a service and points its global at it, for the client's life: client.provide<Speaker>(Music).
    template <class Implementation, class Interface, class... Arguments>
    Implementation& provide(Service<Interface>& global, Arguments&&... arguments) {
        auto* service = new Implementation(std::forward<Arguments>(arguments)...);
        services_.emplace_back(service, [&global](Implementation* ending) {
            delete ending;
            global = nullptr;
        });
        global = service;
        return *service;
    }

    // Lets a frame's real time pass for the stage, clock, timers, downloads and renderer. Gives the game time that it
    // is worth, with which the world is then updated.
    double advance(double milliseconds);

    engine::Platform platform;
    engine::Renderer renderer;
    engine::Stage stage{renderer};

private:
    CoreLibrary core_{platform};
    std::vector<std::shared_ptr<void>> services_;
};

}  // namespace sablecrest
