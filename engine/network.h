// The app's two ways out to the web: HTTP downloads and the system browser. This base is a device that is offline.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Network {
public:
    // Receives the whole body of a successful response, or nothing: never an error page or a part of the body.
    using Finished = std::function<void(std::optional<std::string> body)>;

    virtual ~Network() = default;

    // Calls `finished` once, on the game thread, unless the network is destroyed first.
    virtual void download(const std::string& /*url*/, Finished finished) { finished(std::nullopt); }
    // Called every frame: the place to report the downloads that have ended.
    virtual void poll() {}
    virtual void open_in_browser(const std::string& /*url*/) {}
};

}  // namespace engine
