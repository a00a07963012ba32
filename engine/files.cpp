#include "engine/files.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    std::error_code no_size;
    if (const auto size = std::filesystem::file_size(path, no_size); !no_size) content.reserve(size);
    std::array<char, 16384> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) content.append(block.data(), file.gcount());
    if (!file.eof() || file.bad()) return std::nullopt;
    return content;
}

std::string program_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Files::exists(std::string_view path) const {
    std::error_code unreachable;
    return overlaid_.contains(path) || std::filesystem::is_regular_file(location(path), unreachable);
}

std::optional<std::string> Files::read(std::string_view path) const {
    if (const auto found = overlaid_.find(path); found != overlaid_.end()) return found->second;
    return read_file(location(path));
}

}  // namespace engine
