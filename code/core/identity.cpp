#include "code/core/identity.h"

#include <algorithm>

#include "code/core/format.h"
#include "code/core/table_ext.h"
#include "engine/md5.h"
#include "engine/platform.h"

namespace sablecrest {

std::string string::genVerify(ValueView params, std::string_view key) {
    std::string signed_text;
    const char* separator = "";
    for (const auto& [name, value] : kpairs(params))
        signed_text += concat(std::exchange(separator, "&"), name, "=", value);
    return engine::md5_hex(signed_text += key);
}

std::string getVersion() {
    const engine::Device& device = engine::platform().device;
    const std::string& platform_version = device.platform_version;
    const std::string build = platform_version.substr(std::min<std::size_t>(4, platform_version.size()), 6);
    return device.app_major_version + build + device.app_version;
}

std::string getIdentity() {
    const engine::Device& device = engine::platform().device;
    if (!device.vendor_id.empty()) return device.vendor_id;
    return device.mac_address.empty() ? device.advertising_id : device.mac_address;
}

}  // namespace sablecrest
