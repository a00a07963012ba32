// The way to the three servers: `dataRequest`, and the endpoints that `LoginMgr` and `svillage` name.
#pragma once

#include <functional>
#include <string>

#include "code/core/value.h"
#include "code/services/service.h"

namespace sablecrest {

// Means something only to the request layer.
using Endpoint = std::string;
// Receives a table, or a text that should be a map literal.
using ReplyCallback = std::function<void(const Value& reply)>;

struct Request {
    std::string rpc;
    Value param;
    ReplyCallback callback;  // may be empty
    Endpoint endpoint;
    bool notshowloading = false;
};

class RequestLayer {
public:
    virtual ~RequestLayer() = default;

    // Requests to one endpoint arrive in the order sent. The callback runs at most once, on a later frame.
    virtual void send(Request request) = 0;
};

class LoginManager {
public:
    virtual ~LoginManager() = default;

    virtual Endpoint getCS() const = 0;
    virtual Endpoint getGS() const = 0;
    virtual int server_id() const = 0;
    // The distribution channel that the login ticket names.
    virtual int channel_id() const = 0;
};

inline constinit Service<RequestLayer> request_layer{"request_layer"};
inline constinit Service<LoginManager> LoginMgr{"LoginMgr"};
inline Endpoint svillage;

void dataRequest(std::string_view rpc, ValueView param, ReplyCallback callback, Endpoint endpoint,
                 bool notshowloading = false);

// For senders without a business object. A reply text reaches the callback read: as its table, or as nothing.
void SendCS(std::string_view rpc, ValueView param, ReplyCallback callback = {});
void SendGS(std::string_view rpc, ValueView param, ReplyCallback callback = {});

// The table that a reply text spells, or nothing; any other reply as it is.
Value read_reply(const Value& reply);

}  // namespace sablecrest
