#include "engine/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/error.h"

namespace engine {

namespace {

// Gives 0, or the error number of the open or the read that failed. Past `most` bytes no more is read.
int read_all(const std::string& path, std::size_t most, std::string& content) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return errno;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(std::min(static_cast<std::size_t>(status.st_size), most));
    }
    int failure = 0;
    std::array<char, 16384> block;
    while (content.size() < most) {
        const ssize_t got = ::read(file, block.data(), std::min(block.size(), most - content.size()));
        if (got == 0) break;
        if (got > 0) {
            content.append(block.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            failure = errno;
            break;
        }
    }
    ::close(file);
    return failure;
}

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

// Where a path leads once its links are followed, the last one too, though what it names need not exist yet. A loop
// is left a link, which cannot be opened and so says why.
std::string followed(std::string path) {
    constexpr int most_links = 40;  // as many as the system follows
    namespace fs = std::filesystem;
    std::error_code unknown;
    for (int links = 0; links < most_links && fs::is_symlink(fs::symlink_status(path, unknown)); ++links) {
        const fs::path target = fs::read_symlink(path, unknown);
        if (unknown) break;
        path = fs::path(path).parent_path() / target;  // an absolute target stands alone
    }
    return path;
}

// Writes where the file stands, checking every write.
int write_in_place(const std::string& path, std::string_view content, bool to_disk) {
    const int file = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return file < 0 ? errno : write_and_close(file, content, to_disk);
}

}  // namespace

std::optional<std::string> read_file(const std::string& path, std::size_t most) {
    std::string content;
    if (read_all(path, most, content) != 0) return std::nullopt;
    return content;
}

std::string read_file_or_fail(const std::string& path, std::size_t most) {
    std::string content;
    if (const int failure = read_all(path, most, content); failure != 0) {
        fail("cannot read " + path + ": " + std::strerror(failure));
    }
    return content;
}

void write_file(const std::string& path, std::string_view content) {
    const std::string target = followed(path);
    struct stat status {};
    const bool found = ::lstat(target.c_str(), &status) == 0;
    int failure = 0;
    if (found && !S_ISREG(status.st_mode)) {
        failure = write_in_place(target, content, false);  // a device or a pipe, which a rename would replace
    } else {
        const std::string unfinished = target + ".unfinished-" + std::to_string(::getpid());
        const int file = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            if (found) ::fchmod(file, status.st_mode & 0777);  // as open as the file that it replaces
            failure = write_and_close(file, content, true);
            if (failure == 0 && std::rename(unfinished.c_str(), target.c_str()) != 0) failure = errno;
            if (failure != 0) ::unlink(unfinished.c_str());
        } else if (errno == EACCES && found) {
            // The folder cannot be written, but the file may be, and the user named it.
            failure = write_in_place(target, content, true);
        } else {
            failure = errno;
        }
    }
    if (failure != 0) fail("cannot write " + path + ": " + std::strerror(failure));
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
