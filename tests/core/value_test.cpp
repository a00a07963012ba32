/*
 * Exercises Value, the dynamic type for nothing, booleans, numbers, texts, tables and functions,
 * and the rules on who owns a table and who may still write to it. Tables are counted by
 * reference, except those made while a region::Opened is alive: the region holds them uncounted,
 * freezes them when the scope closes and releases them at region::drop(). Published tables freeze
 * too, at freeze_published() or, outside a loading, at once. Region and published globals outlive
 * a test, so the tests that use them clear them at their end.
 */
#include <functional>
#include <map>

#include "code/core/function.h"
#include "code/core/globals.h"
#include "code/core/region.h"
#include "code/core/serialize.h"
#include "engine/random.h"
#include "tests/support/values.h"

namespace sablecrest {
namespace {

TEST(Value, KeepsTheFiveEmptyThingsApart) {
    const Value kinds[] = {nothing, false, 0, "", Value::table()};
    for (const Value& a : kinds) {
        // Equality must hold for the same element alone, so 0, false, "" and an empty table stay
        // distinct from one another and from nothing.
        for (const Value& b : kinds) EXPECT_EQ(a == b, &a == &b);
        // From 0 onwards the kinds count as true: an empty text or table is no failed condition,
        // unlike nothing and false.
        EXPECT_EQ(static_cast<bool>(a), &a >= &kinds[2]);
    }
    // The number 1 and the text "1" are separate keys, whereas -0.0 finds what is stored under 0.
    const Value table = record({{1, "number"}, {"1", "text"}, {0, "zero"}});
    EXPECT_EQ(table[1], "number");
    EXPECT_EQ(table["1"], "text");
    EXPECT_EQ(table[-0.0], "zero");
    // Indexing nothing gives nothing again, so a chain of lookups needs no check at each step.
    EXPECT_EQ(table["no"]["such"][1], nothing);
    EXPECT_EQ(Value("7").number_or(-1), -1);
    EXPECT_EQ(error_of([] { Value("7").number(); }), "number expected, got string");
}

TEST(Value, PointsAtLiteralsAndCopiesOtherTexts) {
    static constexpr Literal literal = "text";
    EXPECT_EQ(Value(literal).text().data(), literal.data());
    std::string buffer = "text";
    // Only a Literal is pointed at. These four must have copied the bytes, or the change to
    // `buffer` below would show in them.
    const Value copies[] = {buffer, std::string_view(buffer), buffer.c_str(), std::optional(buffer)};
    buffer[0] = 'n';
    for (const Value& copy : copies) EXPECT_EQ(copy, literal);
}

TEST(Value, RowsMayHoldCellsOfAnyKind) {
    struct Row {
        ValueView id;
        Fields attr;
        Cells sources;
    };
    // A field set to nothing is left out of its record, but an empty cell keeps its place in the
    // list, so 'x' stays third. The row "coin" gives no fields or cells and still gets two empty
    // tables.
    static constexpr Row rows[] = {{50, {{"hp", 5}, {"off", {}}}, {1, {}, "x"}}, {"coin"}};
    const Value table = keyed_by(rows, &Row::id, [](const Row& row) {
        return list({record(row.attr), list(row.sources)});
    });
    EXPECT_TRUE(holds(table, "{[50] = {{hp = 5}, {1, nil, 'x'}}, coin = {{}, {}}}"));
}

TEST(Value, WalksTheListThenTheKeysInStoredOrder) {
    // Keys 1 to 3 form the list whatever order they came in; z, a and 0 follow as they were
    // stored. Removing the current key during the walk must not disturb it.
    const Value table = record({{"z", 1}, {3, 1}, {"a", 1}, {2, 1}, {0, 1}, {1, 1}});
    std::string walked;
    for (const auto& [key, value] : table.pairs()) {
        walked += tostring(key);
        table.set(key, nothing);
    }
    EXPECT_EQ(walked, "123za0");
    EXPECT_EQ(table.count(), 0);
}

TEST(Value, TablesAgreeWithAPlainMapUnderRandomChanges) {
    engine::Random random;
    const Value table = Value::table();
    std::map<std::int64_t, int> model;
    // Numbers below -5 become text keys, so the changes hit list entries, other numbers and texts
    // in one table.
    const auto key_of = [](std::int64_t n) { return n < -5 ? Value(concat("key", n)) : Value(n); };
    for (int step = 0; step < 20000; ++step) {
        const std::int64_t n = random.between(-40, 30);
        // Phases of 500 steps alternate between mostly removing (threshold 2) and mostly storing
        // (threshold 9), so the table repeatedly shrinks and grows.
        const bool stores = random.between(0, 9) < (step / 500 % 2 ? 9 : 2);
        table.set(key_of(n), when(stores, step));
        model.erase(n);
        if (stores) model[n] = step;
        ASSERT_EQ(table.count(), static_cast<int>(model.size()));
        if (step % 50 != 0) continue;
        for (const auto& [key, value] : model) ASSERT_EQ(table[key_of(key)], value);
        // Whatever holes the removals leave, the reported length must be followed by a free place.
        ASSERT_FALSE(table.has(table.length() + 1));
    }
}

TEST(Value, RefusesBadWrites) {
    const Value table = Value::table();
    EXPECT_THROW(table.set(nothing, 1), Error);
    EXPECT_THROW(Value().set(1, 1), Error);
}

TEST(Value, AFrozenTableRefusesEveryWriteAndNamesIt) {
    const Value table = unserialize("{10, 20, name = 'bow', [7] = 1}");
    table.freeze();
    const struct {
        std::function<void()> write;
        std::string_view error;
    } writes[] = {
        {[&] { table.set("name", "axe"); }, R"(cannot store "axe" at "name" in a read-only table)"},
        {[&] { table.set("new", 0.5); }, R"(cannot store 0.5 at "new" in a read-only table)"},
        {[&] { table.set(1, Value::table()); }, "cannot store a table at 1 in a read-only table"},
        {[&] { table.push(true); }, "cannot store true at 3 in a read-only table"},
        {[&] { table.set("name", nothing); }, R"(cannot remove "name" from a read-only table)"},
        {[&] { table.set(7, nothing); }, "cannot remove 7 from a read-only table"},
        {[&] { table.set("absent", nothing); }, R"(cannot remove "absent" from a read-only table)"},
    };
    // Even a removal that would change nothing is refused, and a push names the index it would
    // have taken.
    for (const auto& [write, error] : writes) EXPECT_EQ(error_of(write), error);
    EXPECT_TRUE(holds(table, "{10, 20, name = 'bow', [7] = 1}"));
    // A copy of a frozen table can be written to, and leaves the original as it was.
    const Value copy = Value::copy_of(table);
    copy.set("name", "axe");
    EXPECT_FALSE(copy.is_frozen());
    EXPECT_EQ(copy["name"], "axe");
}

TEST(Value, WhatTheRegionHoldsCountsNoReferencesAndFreezesAsItCloses) {
    const std::string name = "bow";
    Value bow;
    {
        const region::Opened placed;
        // `name` is a std::string and not a literal, so its characters have to be copied, and the
        // copy must lie in the region as well.
        bow = record({{"name", name}});
        bow.set("cost", list({1}));
        EXPECT_FALSE(bow.is_frozen());
    }
    EXPECT_TRUE(bow.is_frozen() && bow["cost"].is_frozen());
    EXPECT_EQ(error_of([&] { bow["cost"].push(2); }), "cannot store 2 at 2 in a read-only table");
    EXPECT_TRUE(region::holds(bow.identity()) && region::holds(bow["name"].text().data()));
    const Value copies[] = {bow, bow["cost"], bow["name"]};
    // Copying a value that the region holds leaves its count at zero.
    for (const Value& copy : copies) EXPECT_EQ(copy.references(), 0) << copy;
    const Value later = Value::table();
    EXPECT_FALSE(later.is_frozen() || region::holds(later.identity()));
    EXPECT_EQ(later.references(), 1);
    bow = nothing;
    region::drop();
}

// The seal reaches only what the region holds; what it holds from outside is frozen with it, at every depth.
TEST(Value, ATableFromOutsideFreezesWithThePlacedTableThatHoldsIt) {
    const Value inner = list({1});
    const Value outside = record({{"inner", inner}});
    // A table used as a key has to freeze like one stored as a value.
    const Value key = Value::table();
    const Value copied = list({2});
    Value placed;
    {
        const region::Opened open;
        placed = record({{"outside", outside}, {key, true}});
        // The copy is made in the region but shares `copied` with its source, so the seal has to
        // reach through it.
        placed.set("copy", Value::copy_of(record({{"copied", copied}})));
        EXPECT_FALSE(outside.is_frozen());
    }
    for (const Value& table : {placed, outside, inner, key, copied}) EXPECT_TRUE(table.is_frozen()) << table;
    EXPECT_EQ(error_of([&] { inner.push(2); }), "cannot store 2 at 2 in a read-only table");
    placed = nothing;
    region::drop();
}

TEST(Value, GivingTheRegionBackReleasesWhatItHeldFromOutside) {
    const Value outside = list({1});
    const Value called = list({2});
    {
        const region::Opened placed;
        const Value holder = record({{"outside", outside}});
        const Value copy = Value::copy_of(holder);
        const Value held = function([called](Arguments) { return called; });
        // The variable, `holder` and the shallow `copy` make three; for `called` it is the
        // variable and the function's capture.
        EXPECT_EQ(outside.references(), 3);
        EXPECT_EQ(called.references(), 2);
    }
    region::drop();
    // The holders were never counted themselves, so it is region::drop() that has to give back the
    // references they took.
    EXPECT_EQ(outside.references(), 1);
    EXPECT_EQ(called.references(), 1);
}

// A static, a cache or a tool may hold a table from before the loading and free it after the region is given back.
TEST(Value, ATableOutsideTheRegionKeepsWhatItGainsWhileOpenOutsideIt) {
    const Value outside = Value::table();
    const Value copied = Value::copy_of(list({1}));
    {
        const region::Opened placed;
        // Forty entries of either kind make the table grow while the region is open. Its storage
        // and texts must still come from outside, or the reads after the drop would touch released
        // memory.
        for (int at = 1; at <= 40; ++at) outside.set(at, concat("text ", at));
        for (int at = 1; at <= 40; ++at) outside.set(concat("key ", at), std::to_string(at));
        const Value grown = Value::copy_of(outside, 40);
        copied.set("grown", grown);
        copied.set("text", std::string("held"));
        EXPECT_TRUE(region::holds(grown.identity()));
    }
    region::drop();
    EXPECT_EQ(outside[40], "text 40");
    EXPECT_EQ(outside["key 40"], "40");
    EXPECT_EQ(copied["text"], "held");
    for (int at = 41; at <= 80; ++at) outside.set(at, at);
    outside.set("key 1", nothing);
    // The list now has 80 entries, and 39 of the 40 text keys remain.
    EXPECT_EQ(outside.count(), 119);
}

TEST(Value, WhatIsPublishedFreezesAtEveryDepthWhenTheLoadingEndsOrAtOnceOutsideOne) {
    const Value weapon = unserialize("{[401] = {name = 'bow', cost = {{id = 1, num = 2}}}}");
    const Value shared = list({1});
    {
        const region::Opened loading;
        publish("cfg_weapon", weapon);
        // The same table is reached under two names and as a key, so freezing must cope with
        // meeting it again.
        publish("cfg_shared", record({{"a", shared}, {"b", shared}, {shared, true}}));
        weapon[401]["cost"].push(record({{"id", 2}}));  // a later module may add to what an earlier one published
    }
    freeze_published();
    EXPECT_EQ(error_of([&] { weapon[401]["cost"][1].set("num", 3); }),
              R"(cannot store 3 at "num" in a read-only table)");
    // Index 3 shows that the push made during the loading took place 2.
    EXPECT_EQ(error_of([&] { weapon[401]["cost"].push(1); }), "cannot store 1 at 3 in a read-only table");
    EXPECT_EQ(error_of([&] { shared.set(1, nothing); }), "cannot remove 1 from a read-only table");
    // With no loading open, publishing replaces the earlier table and freezes the new one
    // immediately.
    publish("cfg_weapon", unserialize("{[401] = {name = 'axe'}}"));
    EXPECT_EQ(published("cfg_weapon")[401]["name"], "axe");
    EXPECT_EQ(error_of([] { published("cfg_weapon")[401].set("name", "sword"); }),
              R"(cannot store "sword" at "name" in a read-only table)");
    // The table under "cfg_shared" was made in the region, so the published names let go of it
    // before the region is dropped.
    forget_published();
    region::drop();
}

TEST(Value, FunctionsAndGlobalsReadLikeAnyValue) {
    constexpr Global tools{"tools"};
    // A Global is looked up by name at each use, so it may exist before anything is published and
    // reads as nothing until then.
    EXPECT_EQ(tools["add"], nothing);
    tools.publish(
        record({{"add", function([](Arguments given) { return given[0].number() + given[1].number_or(1); })}}));
    EXPECT_EQ(tools["add"](2, 3), 5);
    // The missing second argument reads as nothing, so number_or supplies 1.
    EXPECT_EQ(tools["add"](2), 3);
    // Overriding a field with nothing removes it from the result.
    EXPECT_EQ(with(tools, {{"add", nothing}}).count(), 0);
    forget_published();
}

}  // namespace
}  // namespace sablecrest
