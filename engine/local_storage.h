// The device's cache of downloaded files: one flat folder. Addresses name its files, so keep nothing trusted in it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LocalStorage {
public:
    // Whether `name` names a file inside the folder and nothing else. Every operation refuses any other name.
    static bool is_file_name(std::string_view name);

    // Until it is given a folder (an absolute path) the storage lives in memory, which is what tests and simulated runs
    // want.
    void keep_in(std::string folder) { folder_ = std::move(folder); }

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // Stores the whole content or nothing: written beside the file under a name of its own and synced, then renamed
    // over it, so that two programs storing one file at once each store theirs whole and the last one stays. Signals
    // are held meanwhile, as by `write_file`. What a run killed in the middle of storing a file left beside it (as a
    // phone's system kills a game in the background) is removed by the next write of that name, but never what a
    // write still under way has written, in this program or another: each holds a lock on its file while it writes,
    // which dies with it, and a file whose name bears the id of another process that runs is kept as well, as an
    // earlier version of this program, which takes no lock, may be writing it (leftovers.h says more, and where that
    // falls short).
    bool write(std::string_view name, std::string_view content);
    std::string location(std::string_view name) const { return folder_ + '/' + std::string(name); }

private:
    std::string folder_;
    std::map<std::string, std::string, std::less<>> in_memory_;
};

}  // namespace engine
