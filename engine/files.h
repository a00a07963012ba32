// The read-only files of the package, by their path from its root ("code/config/text-tw", "res/icon/a.png").
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of a file anywhere on disk, or nothing if it cannot be read. Past `most` bytes no more is read.
std::optional<std::string> read_file(const std::string& path, std::size_t most = SIZE_MAX);
// The same, or a failure with a line that says why: "cannot read PATH: No such file or directory".
std::string read_file_or_fail(const std::string& path, std::size_t most = SIZE_MAX);

// Writes the whole content or fails with a line that says why. A link is followed to the file that it names, which is
// written under a name of its own beside it and then renamed, so that a full disk or a crash leaves no half file and
// the link stays a link. What is no plain file (a pipe, a device) is written in place, and so is a plain file in a
// folder where no name can be made beside it.
void write_file(const std::string& path, std::string_view content);

// The folder that holds the running program.
std::string program_folder();

class Files {
public:
    bool exists(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    // Hands the whole content to `use` without copying it, where the system can map the file, and says whether the
    // file could be read. The content lasts only as long as the call.
    bool read_in_place(std::string_view path, const std::function<void(std::string_view)>& use) const;
    std::string location(std::string_view path) const { return root_ + std::string(path); }

    // Lays a file over the package, in memory only.
    void overlay(std::string path, std::string content) { overlaid_[std::move(path)] = std::move(content); }

private:
    std::string root_ = program_folder() + "/package/";
    std::map<std::string, std::string, std::less<>> overlaid_;
};

}  // namespace engine
