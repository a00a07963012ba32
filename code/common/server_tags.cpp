/*
 * Reads the bracketed tag at the front of a name, and looks up whether a server is listed as an
 * open super server.
 */
#include "code/common/server_tags.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/services/player_state.h"
#include "code/services/requests.h"
#include "code/services/user_state.h"

namespace sablecrest {

std::string naming(std::string_view name) {
    const std::size_t end = name.find(']');
    // "[S1]Ann" becomes "Ann"; a bracket that is not closed stays in the name.
    if (name.starts_with('[') && end != name.npos && !Udata->get("merge")) name.remove_prefix(end + 1);
    return std::string(name);
}

std::string getprefix() {
    const Value own_name = Sdata["pinfo"]["name"];
    const std::string_view name = own_name.text_or();
    const std::size_t end = name.find(']');
    // The test for 0 also keeps `end - 1` from wrapping round to a huge length.
    return end == name.npos || end == 0 ? "" : std::string(name.substr(1, end - 1));
}

bool isSuperServer(ValueView server_id) {
    const std::optional<double> id = server_id ? tonumber(server_id) : LoginMgr->server_id();
    return static_cast<bool>(CCC["supererverList"][id]["isopen"]);
}

}  // namespace sablecrest
