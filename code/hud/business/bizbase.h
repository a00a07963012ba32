// The base of every feature's business object: it sends named requests and hands each reply to a named handler.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/services/requests.h"

namespace sablecrest {

class BizBase {
public:
    BizBase() = default;
    BizBase(const BizBase&) = delete;
    BizBase& operator=(const BizBase&) = delete;

    // `callback` names the handler, which is looked up when the reply arrives; without one the reply is dropped.
    // A reply text reaches it as its table, or as nothing when it is no map literal.
    void sendCS(std::string_view rpc, ValueView param, std::string_view callback = {}, bool notshowloading = false);
    void sendGS(std::string_view rpc, ValueView param, std::string_view callback = {}, bool notshowloading = false);
    void sendVS(std::string_view rpc, ValueView param, std::string_view callback = {}, bool notshowloading = false);

    // Adds or replaces a handler, also for the replies that are on their way.
    void set_handler(std::string name, ReplyCallback handler);

private:
    using Handlers = std::map<std::string, ReplyCallback, std::less<>>;

    ReplyCallback dispatch_to(std::string_view name) const;

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();  // a pending request may outlive the object
};

}  // namespace sablecrest
