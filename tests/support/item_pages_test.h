// The fixture of the tests that check whole catalogue pages: their order, their tallies and their mark-up.
#pragma once

#include <algorithm>
#include <vector>

#include "tests/support/config_test.h"

namespace sablecrest {

class ItemPagesTest : public ConfigTest {
protected:
    static Value item_pages(std::initializer_list<int> numbers) {
        const Value items = Value::table();
        for (const int number : numbers) {
            const Value page = item_page(number);
            for (const auto& [id, item] : page.pairs()) items.set(id, item);
        }
        return items;
    }

    static int occurrences(std::string_view text, std::string_view part) {
        int found = 0;
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
        return found;
    }

    // How a description's spans stand, read as the text reader reads them.
    struct SpanShape {
        bool left_open = false;       // a span still open at the end
        bool closes_nothing = false;  // an end tag while no span is open
        bool nests = false;           // an opening tag while a span is open
    };
    static SpanShape span_shape(std::string_view text) {
        SpanShape shape;
        int depth = 0;
        for (auto at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
            if (text.substr(at).starts_with("</")) {
                shape.closes_nothing |= depth == 0;
                depth = std::max(depth - 1, 0);
            } else {
                shape.nests |= depth > 0;
                ++depth;
            }
        }
        shape.left_open = depth > 0;
        return shape;
    }

    // A stretch of records of one family.
    struct FamilyRun {
        int records;
        int first_id;
        int last_id = first_id;
    };

    // `descents` is how often an id is lower than the one before it.
    static void expect_order(ValueView page, int descents, std::initializer_list<FamilyRun> runs) {
        std::vector<std::int64_t> ids;
        for (const Entry& entry : page.pairs()) ids.push_back(entry.key.integer());
        ASSERT_EQ(ids.size(), 300);

        std::size_t position = 0;
        for (const FamilyRun& run : runs) {
            EXPECT_EQ(ids.at(position), run.first_id);
            position += run.records;
            EXPECT_EQ(ids.at(position - 1), run.last_id);
        }
        EXPECT_EQ(position, ids.size());

        int found = 0;
        for (std::size_t i = 1; i < ids.size(); ++i) found += ids[i] < ids[i - 1];
        EXPECT_EQ(found, descents);
    }
};

}  // namespace sablecrest
