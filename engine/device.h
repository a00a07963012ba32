// What the device and the installed app say about themselves, and the app's key-value store.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Device {
    std::string os = "android";  // or "ios"
    std::string model;
    std::string system_version;
    std::string language;  // the app language code; empty when none is set
    std::string app_major_version = "1.";
    std::string app_version = ".0";
    std::string platform_version = "ver 000001";
    std::string vendor_id;
    std::string mac_address;
    std::string advertising_id;
    bool notched = false;
};

class KeyValueStore {
public:
    std::optional<std::string> get(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
