// The web from a desktop: downloads that run beside the frames, and the system browser.
#pragma once

#include <list>

#include <curl/curl.h>

#include "engine/network.h"

namespace sablecrest {

class DesktopNetwork : public engine::Network {
public:
    static constexpr std::size_t largest_body = 16 << 20;

    DesktopNetwork();
    DesktopNetwork(const DesktopNetwork&) = delete;
    DesktopNetwork& operator=(const DesktopNetwork&) = delete;
    ~DesktopNetwork() override;

    // Only over HTTP and HTTPS, also after a redirection.
    void download(const std::string& url, Finished finished) override;
    void poll() override;
    void open_in_browser(const std::string& url) override;

private:
    struct Transfer {
        CURL* handle;
        Finished finished;
        std::string body;
    };

    void finish(CURL* handle, CURLcode result);
    void release(CURL* handle);

    CURLM* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace sablecrest
