#include "engine/local_storage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/files.h"

namespace engine {

bool LocalStorage::is_file_name(std::string_view name) {
    constexpr std::size_t longest = 255;
    const auto unsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= longest && name != "." && name != ".." && std::ranges::none_of(name, unsafe);
}

bool LocalStorage::exists(std::string_view name) const {
    if (folder_.empty()) return in_memory_.contains(name);
    std::error_code unreachable;
    return is_file_name(name) && std::filesystem::is_regular_file(location(name), unreachable);
}

std::optional<std::string> LocalStorage::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    return folder_.empty() ? in_memory_.find(name)->second : read_file(location(name));
}

bool LocalStorage::write(std::string_view name, std::string_view content) {
    if (!is_file_name(name)) return false;
    if (folder_.empty()) {
        in_memory_[std::string(name)] = content;
        return true;
    }
    // Written under a name that no caller can ask for, then renamed: a full disk or a crash leaves no half file, and
    // one that fails (a full disk, the limit on a file's size) leaves nothing of it.
    const std::string unfinished = location("\\unfinished");
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    std::ofstream file(unfinished, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (file) std::filesystem::rename(unfinished, location(name), failure);
    std::error_code gone;
    if (!file || failure) std::filesystem::remove(unfinished, gone);
    return file && !failure;
}

}  // namespace engine
