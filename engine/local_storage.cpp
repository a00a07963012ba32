#include "engine/local_storage.h"

#include <algorithm>
#include <filesystem>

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
    // Written beside the file under a name of its own, which no caller can ask for (as "\\" is refused), synced and
    // then renamed over it: two programs storing one file at once each store the whole of theirs, the last one stays,
    // and neither takes the other's for its own; a full disk or a crash leaves no half file, and a write that fails (a
    // full disk, the limit on a file's size) leaves nothing of it. A link planted in the folder is replaced, never
    // followed. The leftovers of killed runs under that name are removed as it is written.
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    return replace_file(location(name), content, "\\unfinished-");
}

}  // namespace engine
