#include "engine/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/error.h"

namespace engine {

std::optional<std::string> read_file(const std::string& path, std::size_t most) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    std::error_code no_size;
    if (const auto size = std::filesystem::file_size(path, no_size); !no_size) content.reserve(std::min(size, most));
    std::array<char, 16384> block;
    while (content.size() < most && file) {
        file.read(block.data(), static_cast<std::streamsize>(std::min(block.size(), most - content.size())));
        content.append(block.data(), file.gcount());
    }
    if (file.bad() || (!file.eof() && content.size() < most)) return std::nullopt;
    return content;
}

namespace {

// Gives 0, or the error number of the first write or close that failed.
int write_all(int file, std::string_view content, bool to_disk) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t wrote = ::write(file, content.data() + done, content.size() - done);
        if (wrote < 0 && errno != EINTR) return errno;
        done += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
    if (to_disk && ::fsync(file) != 0) return errno;
    return 0;
}

int write_and_close(int file, std::string_view content, bool to_disk) {
    const int failure = write_all(file, content, to_disk);
    return ::close(file) != 0 && failure == 0 ? errno : failure;
}

}  // namespace

void write_file(const std::string& path, std::string_view content) {
    std::error_code unknown;
    const auto status = std::filesystem::symlink_status(path, unknown);
    const bool in_place = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    const std::string written = in_place ? path : path + ".unfinished-" + std::to_string(::getpid());
    const int file = ::open(written.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (in_place ? O_TRUNC : O_EXCL), 0666);
    int failure = file < 0 ? errno : write_and_close(file, content, !in_place);
    if (failure == 0 && !in_place && std::rename(written.c_str(), path.c_str()) != 0) failure = errno;
    if (failure == 0) return;
    if (file >= 0 && !in_place) ::unlink(written.c_str());
    fail("cannot write " + path + ": " + std::strerror(failure));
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

namespace {

// A file's pages, mapped read-only for as long as this lives.
class Mapping {
public:
    explicit Mapping(const std::string& path) {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status {};
        if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* pages = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (pages != MAP_FAILED) {
                ::madvise(pages, static_cast<std::size_t>(status.st_size), MADV_WILLNEED);
                content_ = {static_cast<const char*>(pages), static_cast<std::size_t>(status.st_size)};
            }
        }
        ::close(file);
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        if (!content_.empty()) ::munmap(const_cast<char*>(content_.data()), content_.size());
    }

    // Empty where the file could not be mapped, which an empty file cannot be.
    std::string_view content() const { return content_; }

private:
    std::string_view content_;
};

}  // namespace

bool Files::read_in_place(std::string_view path, const std::function<void(std::string_view)>& use) const {
    if (const auto found = overlaid_.find(path); found != overlaid_.end()) {
        use(found->second);
        return true;
    }
    // Mapped, the pages come straight from the system's cache: no buffer to fault in, zero and copy into.
    if (const Mapping mapped(location(path)); !mapped.content().empty()) {
        use(mapped.content());
        return true;
    }
    const std::optional<std::string> content = read_file(location(path));
    if (content) use(*content);
    return content.has_value();
}

}  // namespace engine
