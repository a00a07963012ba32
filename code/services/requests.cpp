/*
 * Passes requests to the request layer. `SendCS` and `SendGS` ask `LoginMgr` for the endpoint at
 * each call and have replies read before the callback; `dataRequest` hands over the raw reply.
 */
#include "code/services/requests.h"

#include "code/core/serialize.h"

namespace sablecrest {
namespace {

// An empty callback must stay empty: wrapped, it would look callable and throw when the reply
// came.
ReplyCallback reading(ReplyCallback callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](const Value& reply) { callback(read_reply(reply)); };
}

}  // namespace

void dataRequest(std::string_view rpc, ValueView param, ReplyCallback callback, Endpoint endpoint,
                 bool notshowloading) {
    request_layer->send({std::string(rpc), param, std::move(callback), std::move(endpoint), notshowloading});
}

void SendCS(std::string_view rpc, ValueView param, ReplyCallback callback) {
    dataRequest(rpc, param, reading(std::move(callback)), LoginMgr->getCS());
}

void SendGS(std::string_view rpc, ValueView param, ReplyCallback callback) {
    dataRequest(rpc, param, reading(std::move(callback)), LoginMgr->getGS());
}

Value read_reply(const Value& reply) {
    if (!reply.is_text()) return reply;
    const Value read = unserialize(reply.text());
    // Text that reads as anything but a table, such as a lone number, becomes nothing.
    return read.is_table() ? read : Value();
}

}  // namespace sablecrest
