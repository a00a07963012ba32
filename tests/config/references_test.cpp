// A row that names a row of another table, where the loading follows it, fails the load when it names nothing, and
// says which row named what. (References that the compiler can follow are checked as the tables compile.)
#include "code/config/builders.h"
#include "code/config/guild/relic_names.h"
#include "code/config/item/forms.h"
#include "code/config/item/packs/pack.h"
#include "code/config/item/pet_names.h"
#include "code/config/mount/mount_names.h"
#include "code/config/progress/title_names.h"
#include "code/config/transform/transformation_names.h"
#include "code/config/wing/nuyi/tables.h"
#include "code/config/wing/wing_names.h"
#include "code/core/modules.h"
#include "tests/support/config_test.h"
#include "tests/support/values.h"

namespace sablecrest {
namespace {

using References = ConfigTest;

struct Row {
    int id;
    int wing;
};
// Wing 10100 exists and 10101 does not, so a walk over these rows gets past the first and fails at
// the second.
constexpr Row rows[] = {{1, 10100}, {2, 10101}, {3, 10200}};

TEST_F(References, ThatNameNothingFailTheLoadNamingBothRows) {
    const Value pieces = record({{"coat", record()}});
    // Each case runs one lookup that finds nothing and gives the whole message, since the prefix
    // with the referring row is what leads a maintainer to the bad entry.
    const struct {
        std::function<void()> follow;
        std::string_view error;
    } cases[] = {
        {[] {
             // The referrer speaks for as long as it lives, so it needs a name: an unnamed
             // temporary would be gone before the lookup on the next line.
             Referrer referrer("item", 13005);
             wing_name(10101);
         },
         "item 13005: no wing 10101"},
        {[] {
             Referrer referrer("item", 20093);
             title_name(10070);
         },
         "item 20093: no title 10070"},
        {[] {
             Referrer referrer("item", 15166);
             pet_info(100099);
         },
         "item 15166: no pet 100099"},
        {[] {
             Referrer referrer("item", 15166);
             // This searches the pets by a field and not by their id, so its message says what no
             // pet has.
             pet_of_fragment(200099);
         },
         "item 15166: no pet has the fragment 200099"},
        {[] {
             Referrer referrer("item", 50030);
             transformation_name(21);
         },
         "item 50030: no transformation 21"},
        {[] {
             Referrer referrer("battle effect", 7);
             mount_name(99);
         },
         "battle effect 7: no mount 99"},
        {[] {
             Referrer referrer("item", 260001);
             relic_by_id(250099);
         },
         "item 260001: no relic 250099"},
        {[] {
             Referrer referrer("item", 12105);
             offer_of_box(12099);
         },
         "item 12105: no exchange box 12099"},
        {[] { nuyi::story_of(10101); }, "wing 10101 has no story"},
        {[&] { record_named(pieces, "coatt", "dark suit piece"); }, "no dark suit piece coatt"},
        // The innermost referrer that names a row is the one that speaks.
        {[] {
             Referrer pack("item", 13004);
             // A referrer without an id names no row, so the one around it, item 13004, is still
             // the one reported.
             Referrer choice("item");
             wing_name(10101);
         },
         "item 13004: no wing 10101"},
        {[] {
             Referrer pack("item", 13004);
             // With an id of its own the inner referrer takes over, and 13004 is not mentioned.
             Referrer choice("item", 13007);
             wing_name(10101);
         },
         "item 13007: no wing 10101"},
        // While rows_in's rows are walked, the row at hand is the referrer.
        {[] {
             // The bounds are inclusive. Row 1 passes, row 2 asks for wing 10101 and ends the
             // walk, and row 3 is not reached.
             for (const Row& row : rows_in<rows>({1, 3})) wing_name(row.wing);
         },
         "item 2: no wing 10101"},
        {[] {
             // Taking a row with front() makes it the referrer too, without a loop.
             wing_name(rows_in<rows>({2, 2}).front().wing);
         },
         "item 2: no wing 10101"},
    };
    for (const auto& [follow, error] : cases) EXPECT_EQ(error_of(follow), error);
    // The inner braces end the referrer before the lookup, so the message has no prefix. A
    // referrer that stayed behind would blame item 1 for a later row's mistake.
    EXPECT_EQ(error_of([] {
                  { Referrer gone("item", 1); }
                  wing_name(10101);
              }),
              "no wing 10101");
    // When the name is found, the row comes back and the description "dark suit piece" goes
    // unused.
    EXPECT_EQ(record_named(pieces, "coat", "dark suit piece"), pieces["coat"]);
}

TEST_F(References, OfAHelpLineToATableFailTheLoadWhereTheyGiveNothing) {
    // The loaded table can't be written, so a copy without the quota is published in its place.
    // The module then has to run again, because the help lines are filled while it runs.
    publish("ShouhuFeast", with(at("ShouhuFeast"), {{"quota", nothing}}));
    EXPECT_EQ(error_of([] { run_module("code/config/cfg_introduce"); }),
              "module code/config/cfg_introduce: help page shouhu quotes $(ShouhuFeast.quota), which gives no value");
}

}  // namespace
}  // namespace sablecrest
