// The fixture of configuration tests: everything loaded, and checks written as tables.
#pragma once

#include <span>

#include "code/config/config.h"
#include "code/config/names.h"
#include "code/core/common.h"
#include "code/core/paths.h"
#include "code/core/region.h"
#include "tests/support/values.h"

namespace sablecrest {

class ConfigTest : public testing::Test {
protected:
    ConfigTest() { load_configuration(); }

    // The value at a path. A path whose first step names no published table fails, so that a misspelt name cannot
    // pass for an absent record.
    static Value at(std::string_view path) {
        const std::string_view table = path.substr(0, path.find('.'));
        if (!all_published().has(table)) fail(concat("no table is published as ", table));
        return at_path(all_published(), path);
    }

    // A path and the map literal of what stands there; "nil" for absent.
    struct Sample {
        std::string_view path;
        std::string_view literal;
    };
    static void expect_samples(std::initializer_list<Sample> samples) {
        for (const auto& [path, literal] : samples) EXPECT_TRUE(holds(at(path), literal)) << path;
    }

    // A path and the number of entries of the table there.
    struct Size {
        std::string_view path;
        int entries;
    };
    static void expect_sizes(std::initializer_list<Size> sizes) {
        for (const auto& [path, entries] : sizes) EXPECT_EQ(at(path).count(), entries) << path;
    }

    // How many of the records hold each value at a path: a map from the value to the count. Tables count as "table".
    static Value tally(ValueView records, std::string_view path) {
        const Value counts = Value::table();
        for (const Entry& entry : records.pairs()) {
            const Value value = at_path(entry.value, path);
            count_one(counts, value.is_table() ? Value("table") : value);
        }
        return counts;
    }
    // The records that hold a value at a path; without a value, those that hold anything there.
    static Value having(ValueView records, std::string_view path, ValueView value = {}) {
        const Value found = Value::table();
        for (const auto& [id, record] : records.pairs()) {
            const Value held = at_path(record, path);
            if (value.is_nothing() ? !held.is_nothing() : held == value) found.set(id, record);
        }
        return found;
    }
    // A path and the map literal of its tally.
    static void expect_tallies(ValueView records, std::span<const Sample> tallies) {
        for (const auto& [path, counts] : tallies) EXPECT_TRUE(holds(tally(records, path), counts)) << path;
    }
    static void expect_tallies(ValueView records, std::initializer_list<Sample> tallies) {
        expect_tallies(records, std::span(tallies.begin(), tallies.size()));
    }
    // A path, one of its values and how many of the records hold it there.
    struct Count {
        std::string_view path;
        Value value;
        int records;
    };
    static void expect_counts(ValueView records, std::span<const Count> counts) {
        for (const auto& [path, value, holding] : counts) EXPECT_EQ(tally(records, path)[value], holding) << path;
    }

    // The records of one catalogue page, run alone as the loading runs it.
    static Value item_page(int number) {
        const region::Opened loading;
        const Value whole = cfg_item;
        const Value page = Value::table();
        cfg_item.publish(page);
        run_module(concat("code/config/cfg_item", number));
        cfg_item.publish(whole);
        return page;
    }

    engine::Platform platform;
    CoreLibrary core{platform};
};

}  // namespace sablecrest
