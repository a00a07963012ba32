/*
 * Sends named requests to one of three servers and routes each reply by its handler's name. The
 * name travels with the request instead of the handler, so `set_handler` may come after the send
 * as long as it precedes the reply.
 */
#include "code/hud/business/bizbase.h"

namespace sablecrest {

void BizBase::sendCS(std::string_view rpc, ValueView param, std::string_view callback, bool notshowloading) {
    dataRequest(rpc, param, dispatch_to(callback), LoginMgr->getCS(), notshowloading);
}

void BizBase::sendGS(std::string_view rpc, ValueView param, std::string_view callback, bool notshowloading) {
    dataRequest(rpc, param, dispatch_to(callback), LoginMgr->getGS(), notshowloading);
}

void BizBase::sendVS(std::string_view rpc, ValueView param, std::string_view callback, bool notshowloading) {
    dataRequest(rpc, param, dispatch_to(callback), svillage, notshowloading);
}

void BizBase::set_handler(std::string name, ReplyCallback handler) {
    (*handlers_)[std::move(name)] = std::move(handler);
}

ReplyCallback BizBase::dispatch_to(std::string_view name) const {
    return [owner = std::weak_ptr(handlers_), name = std::string(name)](const Value& reply) {
        // Reading comes before the lookups, so `read_reply` runs even for a reply that nobody
        // handles.
        const Value read = read_reply(reply);
        // The lock keeps the table alive through the call, even if the handler destroys its owner.
        const std::shared_ptr<Handlers> handlers = owner.lock();
        if (!handlers) return;
        const auto found = handlers->find(name);
        if (found == handlers->end()) return;
        if (const ReplyCallback handler = found->second) handler(read);  // on a copy: it may replace itself
    };
}

}  // namespace sablecrest
