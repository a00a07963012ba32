// The run-time data files, read from a package folder of their own: the language table at the start, the daily gift's
// tiers at every pop-up.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "code/core/modules.h"
#include "code/core/serialize.h"
#include "code/core/translate.h"
#include "code/hud/groups/cityrighttop.h"
#include "tests/hud/group_test.h"

namespace sablecrest {
namespace {

namespace fs = std::filesystem;

enum class Kind { plain, missing, pipe, device, folder };

class DataFilesTest : public GroupTest<CityRightTop> {
protected:
    DataFilesTest() {
        fs::create_directories(package_ / "code/config");
        platform.files = engine::Files(package_.string() + "/");
        platform.console.write = [this](std::string_view text) { printed += text; };
        gating.open("mryl");
        user.set("leaveAt", "to_maoxian");
        set_state("{pinfo = {vip = 3, level = 50}}");
    }
    ~DataFilesTest() override { fs::remove_all(package_); }

    fs::path place(std::string_view file) const { return package_ / "code/config" / file; }

    void lay(std::string_view file, Kind kind, const std::string& content = "") const {
        const fs::path path = place(file);
        fs::remove_all(path);
        if (kind == Kind::plain) std::ofstream(path, std::ios::binary) << content;
        if (kind == Kind::missing) fs::create_symlink(package_ / "nowhere", path);
        if (kind == Kind::pipe && ::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "no pipe at " << path;
        if (kind == Kind::device) fs::create_symlink("/dev/zero", path);
        if (kind == Kind::folder) fs::create_directory(path);
    }

    // Why the file was refused where it is read: at the start for the language table, at a pop-up for the gift.
    std::string refusal_of(std::string_view file) {
        if (file == "text-tw") return error_of([] { load_language("tw"); });
        printed.clear();
        Sdata.set("penergy", record());
        group.checkpopdaygift();
        EXPECT_TRUE(server.requests.empty() && world.dialogs.empty()) << "the gift popped up";
        const std::string_view line = printed;
        EXPECT_TRUE(line.ends_with('\n') && line.find('\n') == line.size() - 1) << line;
        return line.starts_with(lost_gift)
                   ? std::string(line.substr(lost_gift.size(), line.size() - lost_gift.size() - 1))
                   : printed;
    }

    static constexpr std::string_view lost_gift = "the daily gift does not pop up: ";
    const fs::path package_ = [] {
        std::string folder = testing::TempDir() + "sablecrest-package-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        return fs::path(folder);
    }();
    std::string printed;
};

TEST_F(DataFilesTest, AFileThatCannotServeIsRefusedWithWhatIsWrongAndWhere) {
    const std::string gift = "{{vip = 0, itemgroup = {{lv = 1, items = {}}}}, ";
    const struct {
        std::string_view file;
        Kind kind;
        std::string content;
        std::string_view refusal;  // after "data file code/config/" and the file
    } cases[] = {
        {"cfg_everydaygift", Kind::missing, "", " cannot be read: No such file or directory"},
        {"text-tw", Kind::missing, "", " cannot be read: No such file or directory"},
        {"cfg_everydaygift", Kind::pipe, "", " cannot be read: it is not a plain file"},
        {"cfg_everydaygift", Kind::device, "", " cannot be read: it is not a plain file"},
        {"text-tw", Kind::folder, "", " cannot be read: it is not a plain file"},
        {"text-tw", Kind::plain, "", " holds no entries"},
        {"cfg_everydaygift", Kind::plain, " {\n}\n", " holds no entries"},
        {"text-tw", Kind::plain, "{['攻击'] = '攻擊',\n['防御'] = '防",
         " does not hold a map: a text that is not closed at line 2, column 10"},
        {"text-tw", Kind::plain, "{\n['a'] = 'b',\n['c' = 'd'}",
         " does not hold a map: a syntax error at line 3, column 6"},
        {"text-tw", Kind::plain, std::string(largest_literal + 1, ' '), " holds more than 16777216 bytes"},
        {"text-tw", Kind::plain, "5", " holds a number, not a map"},
        {"cfg_everydaygift", Kind::plain, "nil", " holds nil, not a map"},
        {"text-tw", Kind::plain, "{['攻击'] = '攻擊', ['防御'] = {}}",
         ": the entry \"防御\" must be a string, not a table"},
        {"cfg_everydaygift", Kind::plain, "{vip = 0, itemgroup = {}}",
         ": the file must be a list, but has the key \"vip\""},
        {"cfg_everydaygift", Kind::plain, gift + "7}", ": 2 must be a table, not a number"},
        {"cfg_everydaygift", Kind::plain, gift + "{itemgroup = {}}}", ": 2.vip must be a number, not nil"},
        {"cfg_everydaygift", Kind::plain, gift + "{vip = 2, itemgroup = {[2] = {}}}}",
         ": 2.itemgroup must be a list, but has the key 2"},
        {"cfg_everydaygift", Kind::plain, gift + "{vip = 2, itemgroup = {{lv = '1', items = {}}}}}",
         ": 2.itemgroup.1.lv must be a number, not a string"},
        {"cfg_everydaygift", Kind::plain, gift + "{vip = 2, itemgroup = {{lv = 1, items = true}}}}",
         ": 2.itemgroup.1.items must be a list, not a boolean"},
    };
    for (const auto& [file, kind, content, refusal] : cases) {
        lay(file, kind, content);
        EXPECT_EQ(refusal_of(file), concat("data file code/config/", file, refusal)) << content.substr(0, 80);
        fs::remove_all(place(file));
    }
    EXPECT_EQ(__("攻击"), "攻击") << "a refused table is not taken";
}

TEST_F(DataFilesTest, AFileAsLongAsALiteralMayBeIsRead) {
    const std::string entry = "{['攻击'] = '攻擊'}";
    lay("text-tw", Kind::plain, entry + std::string(largest_literal - entry.size(), '\n'));
    load_language("tw");
    EXPECT_EQ(__("攻击"), "攻擊");
    load_language("");
}

// What a data file holds is configuration as the loaded tables are: read-only at every depth.
TEST_F(DataFilesTest, WhatAFileHoldsIsReadOnly) {
    lay("cfg_everydaygift", Kind::plain, "{{vip = 0, itemgroup = {}}}");
    const Value tiers = read_data_file("code/config/cfg_everydaygift");
    EXPECT_THROW(tiers.set(2, record()), Error);
    EXPECT_THROW(tiers[1].set("vip", 5), Error);
    EXPECT_THROW(tiers[1]["itemgroup"].push(1), Error);
}

// Each write of the list changes the file after a read of it and before the reader looks again: a read under which
// the file changed is made again, and a file that changes under every read is refused. Lengths differ from one write
// to the next, so that the system's clock for file times need not move.
TEST_F(DataFilesTest, AFileThatChangesUnderTheReadIsReadAgain) {
    static std::vector<std::string> writes;
    static fs::path file;
    file = place("text-tw");
    engine::on_snapshot_read = [](const std::string&) {
        if (writes.empty()) return;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << writes.front();
        writes.erase(writes.begin());
    };
    const struct {
        std::vector<std::string> writes;
        std::string_view read;
    } cases[] = {
        {{}, "old"},
        {{"{a = 'new'}"}, "new"},
        {{"{a = 'new'}", "{a = 'newer'}"}, "newer"},
        {{""}, "data file code/config/text-tw holds no entries"},  // as `cp` begins
        {{"{a = 'n'}", "{a = 'ne'}", "{a = 'new'}"},
         "data file code/config/text-tw cannot be read: it changed while it was read"},
    };
    for (const auto& [changes, read] : cases) {
        lay("text-tw", Kind::plain, "{a = 'old'}");
        writes = changes;
        std::string got;
        try {
            got = tostring(read_data_file("code/config/text-tw", fault_of_language)["a"]);
        } catch (const Error& error) {
            got = error.what();
        }
        EXPECT_EQ(got, read) << changes.size() << " changes";
    }
    engine::on_snapshot_read = nullptr;
}

// A writer replaces the file over and over while it is read, as `cp` does: it truncates it and writes the other
// version. Each read gives one version whole or is refused: one that finds the file empty or cut, as it stands for a
// moment while it is written, is refused as such. None takes a mixture, and none dies of a page that went.
TEST_F(DataFilesTest, AFileRewrittenWhileItIsReadGivesOneVersionWhole) {
    // Of unequal lengths, neither a whole number of pages, so that no stage of one writing has the other's length.
    const std::string versions[] = {std::string(300'001, 'a'), std::string(700'003, 'b')};
    lay("text-tw", Kind::plain, "{a = '" + versions[0] + "'}");
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int round = 1; !done; ++round) {
            std::ofstream(place("text-tw"), std::ios::binary | std::ios::trunc)
                << "{a = '" << versions[round % 2] << "'}";
            // Longer than a step of the system's clock for file times, so that each writing moves them.
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    });
    int seen[2] = {0, 0}, refused = 0;
    std::string wrong;
    for (const auto started = std::chrono::steady_clock::now();
         wrong.empty() && std::chrono::steady_clock::now() - started < std::chrono::milliseconds(1500);) {
        try {
            const std::string text = tostring(read_data_file("code/config/text-tw", fault_of_language)["a"]);
            const int version = text == versions[1];
            if (text != versions[version]) {
                wrong = concat(std::ranges::count(text, 'a'), " a and ", std::ranges::count(text, 'b'), " b");
            }
            ++seen[version];
        } catch (const Error&) {
            ++refused;
        }
    }
    done = true;
    writer.join();
    EXPECT_EQ(wrong, "") << "a mixture";
    EXPECT_GT(seen[0] * seen[1], 0) << "both versions are read whole; " << refused << " reads refused";
}

}  // namespace
}  // namespace sablecrest
