// The three servers and the login to them, played from a scenario's `replies`.
#pragma once

#include <vector>

#include "code/services/requests.h"
#include "shell/transcript.h"

namespace sablecrest {

class ScenarioServer : public RequestLayer {
public:
    ScenarioServer(Value replies, const Transcript& transcript)
        : replies_(std::move(replies)), transcript_(transcript) {}

    void send(Request request) override;
    // Answers, in order, what was sent before this call; a request without a reply in the scenario is never answered.
    // Tells whether the player's state has changed.
    bool answer();
    bool is_waiting() const { return !waiting_.empty(); }

private:
    Value replies_;
    const Transcript& transcript_;
    std::vector<Request> waiting_;
};

// An endpoint is the server's name in the transcript.
class OfflineLogin : public LoginManager {
public:
    explicit OfflineLogin(int channel) : channel_(channel) { svillage = "VS"; }

    Endpoint getCS() const override { return "CS"; }
    Endpoint getGS() const override { return "GS"; }
    int server_id() const override { return 1; }
    int channel_id() const override { return channel_; }

private:
    int channel_;
};

}  // namespace sablecrest
