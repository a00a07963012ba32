/*
 * Runs downloads on one libcurl multi handle without blocking the caller. download() registers a
 * transfer, poll() moves the transfers along and passes each ended one to finish(), which calls
 * back with the body or with nothing. Nothing moves between calls of poll(), so it has to be
 * called again and again.
 */
#include "desktop/desktop_network.h"

#include <algorithm>

#include <SDL_misc.h>

#include "engine/error.h"

namespace sablecrest {
namespace {

constexpr long timeout_seconds = 30;
constexpr long most_redirections = 5;
constexpr long http_ok = 200;

// Taking less than it was given ends the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* into) {
    std::string& body = *static_cast<std::string*>(into);
    // A body of exactly 16 << 20 = 16,777,216 bytes still passes; one byte more fails the
    // transfer, and the caller gets nothing.
    if (body.size() + count > DesktopNetwork::largest_body) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

DesktopNetwork::DesktopNetwork() {
    // A failure of either step leaves null here, so the one check below covers both.
    multi_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    engine::require(multi_ != nullptr, "cannot start libcurl");
}

DesktopNetwork::~DesktopNetwork() {
    // Handles leave the multi handle before it goes. Downloads still under way end without their
    // callback.
    for (const Transfer& transfer : transfers_) release(transfer.handle);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void DesktopNetwork::download(const std::string& url, Finished finished) {
    CURL* const handle = curl_easy_init();
    if (!handle) return finished(std::nullopt);
    // Stored before the options are set, since libcurl keeps the address of `body`; a list leaves
    // it in place as other transfers come and go.
    transfers_.push_back({handle, std::move(finished)});
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, most_redirections);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, timeout_seconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfers_.back().body);
    curl_multi_add_handle(multi_, handle);
}

void DesktopNetwork::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

void DesktopNetwork::finish(CURL* handle, CURLcode result) {
    const auto found = std::ranges::find(transfers_, handle, &Transfer::handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    release(handle);
    // Taken out of the list before the callback, which may then start another download.
    Transfer done = std::move(*found);
    transfers_.erase(found);
    done.finished(result == CURLE_OK && status == http_ok ? std::optional(std::move(done.body)) : std::nullopt);
}

void DesktopNetwork::release(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
}

void DesktopNetwork::open_in_browser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace sablecrest
