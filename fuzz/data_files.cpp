// Whatever lies where a data file should be, its reader takes it whole or refuses it in one line that names it: it
// neither fails otherwise nor hangs, and takes nothing that the code reading the file cannot use. The language table
// is read as at the start; the daily gift's tiers through the pop-up that reads them.
//
// The first byte chooses the file (its lowest bit) and what lies there (the next three): a plain file holding the rest
// of the input, one that is rewritten with the rest's second part once under its first read, a link that leads
// nowhere, a pipe, a device or a folder. The next two bytes are the player's VIP level and level.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "code/core/modules.h"
#include "code/core/serialize.h"
#include "code/core/translate.h"
#include "code/hud/groups/cityrighttop.h"
#include "tests/support/hud.h"

using namespace sablecrest;

namespace {

namespace fs = std::filesystem;

enum Kind { plain, plain_too, rewritten, missing, pipe, device, folder, plain_again };

constexpr std::string_view language_file = "code/config/text-tw", gift_file = "code/config/cfg_everydaygift";

// The content that the file takes under its first read, if any.
std::optional<std::string> rewrite;
fs::path rewritten_path;

void write(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

class Package : public FakeClient {
public:
    Package() {
        std::string folder = fs::temp_directory_path() / "sablecrest-data-files-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        root_ = folder;
        fs::create_directories(root_ / "code/config");
        platform.files = engine::Files(folder + "/");
        platform.console.write = [this](std::string_view text) { printed_ += text; };
        gating.open("mryl");
        user.set("leaveAt", "to_maoxian");
        mount(top_);
        engine::on_snapshot_read = [](const std::string&) {
            if (rewrite) write(rewritten_path, *std::exchange(rewrite, std::nullopt));
        };
    }
    ~Package() { fs::remove_all(root_); }

    void run(std::string_view input) {
        const unsigned char choice = input.empty() ? 0 : input[0];
        const std::string_view file = choice & 1 ? gift_file : language_file;
        const Kind kind = static_cast<Kind>((choice >> 1) % 8);
        const auto byte = [&](std::size_t at) { return at < input.size() ? static_cast<unsigned char>(input[at]) : 0; };
        set_state(format("{pinfo = {vip = %d, level = %d}}", byte(1) % 16, byte(2)));
        const std::string_view content = input.substr(std::min<std::size_t>(3, input.size()));
        // A rewritten file's first part ends where its fourth byte says.
        const std::size_t split = std::min<std::size_t>(byte(3), content.size());
        const std::string_view first = kind == rewritten ? content.substr(0, split) : content;
        lay(root_ / file, kind, first);
        if (kind == rewritten) {
            rewrite = content.substr(split);
            rewritten_path = root_ / file;
        }
        file == language_file ? read_language(first, kind == rewritten ? content.substr(split) : first) : pop_up_gift();
        rewrite.reset();
        fs::remove_all(root_ / file);
    }

private:
    static void lay(const fs::path& path, Kind kind, std::string_view content) {
        if (kind == missing) fs::create_symlink("nowhere", path);
        if (kind == pipe && ::mkfifo(path.c_str(), 0600) != 0) std::abort();
        if (kind == device) fs::create_symlink("/dev/zero", path);
        if (kind == folder) fs::create_directory(path);
        if (kind == plain || kind == plain_too || kind == plain_again || kind == rewritten) write(path, content);
    }

    // Taken only as one of the file's versions, whole, and then every entry is a text; refused in one line.
    static void read_language(std::string_view first, std::string_view second) {
        try {
            const Value table = read_data_file(language_file, fault_of_language);
            const bool whole = same_content(table, unserialize(first)) || same_content(table, unserialize(second));
            if (!whole || table.count() == 0 || fault_of_language(table)) std::abort();
        } catch (const Error& error) {
            is_refusal(error.what(), language_file);
        }
    }

    static void is_refusal(std::string_view line, std::string_view file) {
        if (!line.starts_with(concat("data file ", file)) || line.find('\n') != line.npos) std::abort();
    }

    // The gift pops up, or a line says why it did not; nothing escapes.
    void pop_up_gift() {
        Sdata.set("penergy", record());
        world.dialogs.clear();
        server.requests.clear();
        printed_.clear();
        top_.checkpopdaygift();
        const bool popped = world.getDialog("meiri_gift") && server.requests.size() == 1;
        constexpr std::string_view lost = "the daily gift does not pop up: ";
        if (popped == !printed_.empty()) std::abort();
        if (!popped) {
            if (!printed_.starts_with(lost) || !printed_.ends_with('\n')) std::abort();
            is_refusal(std::string_view(printed_).substr(lost.size(), printed_.size() - lost.size() - 1), gift_file);
        }
        advance(1000);
    }

    fs::path root_;
    std::string printed_;
    CityRightTop top_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Package package;
    package.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
