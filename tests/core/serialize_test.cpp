/*
 * Checks the reader of table literals and the writers that turn values into literals, JSON and
 * dumps. Reading gives either a value or nothing, and on request a message with the line and
 * column of the fault. Limits on size, depth and number of values are tested on both sides. The
 * JSON tests cover the escaping of text, the digits kept in numbers and the shortening of long
 * quotations. Tables that contain themselves must not keep a writer running for ever.
 */
#include "code/core/serialize.h"

#include <cmath>
#include <tuple>

#include "code/core/debug.h"
#include "code/core/function.h"
#include "code/core/globals.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using Serialisation = CoreTest;

TEST_F(Serialisation, ReadsEveryFormOfTheLiteral) {
    const std::string_view cases[][2] = {
        {"", "{}"},
        {" {10, 20; name = 'x',\n sub = {a = true},} ", R"({[1]=10,[2]=20,["name"]="x",["sub"]={["a"]=true}})"},
        {"{'first', [1] = 'lost', nil, 3, a = 1, a = 2, b = nil}", R"({[1]="first",["a"]=2,[3]=3})"},
        {"{-7, .5, 2., 1E3, 1e+20, 0x1F, [2.5] = false}",
         "{[1]=-7,[2]=0.5,[3]=2,[4]=1000,[5]=1e+20,[6]=31,[2.5]=false}"},
        {"{'\\65\\0651\\'\"\\\\\\t\\\n'}", R"({[1]="AA1'\"\\\009\n"})"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(serialize(unserialize(text)), written);
        // Whatever the writer produces must read back as the same content.
        EXPECT_TRUE(same_content(unserialize(written), unserialize(text))) << text;
    }
    EXPECT_EQ(unserialize("{[true] = 1}")[true], 1);
    EXPECT_EQ(unserialize("'alone'"), "alone");
    EXPECT_EQ(serialize(3), "nil");
}

TEST_F(Serialisation, GivesNothingForAnythingElse) {
    for (const char* text : {"nil",        " ",          "{",     "{1 2}", "{,}",     "{a}",       "{a = b}",
                             "{f()}",      "{1+1}",      "{} {}", "{'a}",  "{'\\q'}", "{'\\256'}", "{[nil] = 1}",
                             "{[{}] = 1}", "{true = 1}", "{-}",   "{1e}",  "{0x}",    "{inf}",     "1e999"}) {
        EXPECT_EQ(unserialize(text), nothing) << text;
    }
    const auto nested = [](int depth) { return std::string(depth, '{') + std::string(depth, '}'); };
    // Depth 200 is the last that is accepted.
    EXPECT_TRUE(unserialize(nested(200)).is_table());
    EXPECT_EQ(unserialize(nested(201)), nothing);
    EXPECT_EQ(unserialize("{}" + std::string(largest_literal, ' ')), nothing);
}

TEST_F(Serialisation, ANumberTooSmallForADoubleIsTheNearestOne) {
    const std::pair<std::string_view, double> cases[] = {
        {"1e-400", 0.0},        {"-1e-400", -0.0},  {"0.0000001e-320", 0.0}, {"1e-2000000000000", 0.0},
        {"2.5e-324", 4.9e-324}, {"1e-310", 1e-310}, {"1000e-400", 0.0},      {".5e-330", 0.0},
        {"1e308", 1e308},       {"0e999999", 0.0},
    };
    for (const auto& [text, number] : cases) {
        const Value read = unserialize(concat("{", text, "}"))[1];
        EXPECT_EQ(read, number) << text;
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(read.number_or(NAN)), std::signbit(number)) << text;
    }
}

TEST_F(Serialisation, SaysWhatIsWrongAndWhere) {
    const std::string cases[][2] = {
        {"{a = 1,\n b = 2e400}", "a number too large for a double at line 2, column 6"},
        {"{-0x" + std::string(300, 'F') + "}", "a number too large for a double at line 1, column 2"},
        {"{1e9999999999999999999}", "a number too large for a double at line 1, column 2"},
        {"{10000" + std::string(400, '0') + "e-80}", "a number too large for a double at line 1, column 2"},
        {"{'甲乙' b}", "a syntax error at line 1, column 7"},
        {"{a = 1,\n\n   b = c}", "a syntax error at line 3, column 8"},
        {"{steps = {", "a syntax error at line 1, column 11"},
        {"{} {}", "a syntax error at line 1, column 4"},
        {"{x = 'open", "a text that is not closed at line 1, column 6"},
        {std::string(201, '{'), "tables nested deeper than 200 at line 1, column 201"},
    };
    for (const auto& [text, fault] : cases) {
        std::string found;
        EXPECT_EQ(unserialize(text, found), nothing) << text;
        EXPECT_EQ(found, fault) << text;
    }
    std::string found;
    EXPECT_EQ(unserialize(std::string(largest_literal + 1, ' '), found), nothing);
    EXPECT_EQ(found, "a text longer than 16777216 bytes");
}

TEST_F(Serialisation, CountsEveryTableKeyAndValueAgainstALimit) {
    // A table counts as one, an entry by position as one, and an entry with a key as two. The
    // third text thus needs 5: the outer table, a, the inner table, 2 and nil, which counts
    // although nothing is stored.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"{1, 'a', true}", 4, ""},
        {"{1, 'a', true}", 3, "more than 3 values at line 1, column 10"},
        {"{a = {}, [2] = nil}", 5, ""},
        {"{a = {}, [2] = nil}", 4, "more than 4 values at line 1, column 16"},
        {"{a = 1}", 2, "more than 2 values at line 1, column 6"},
        {"{b = 1}", 1, "more than 1 values at line 1, column 2"},
    };
    for (const auto& [text, most, fault] : cases) {
        std::string found;
        EXPECT_EQ(unserialize(text, found, most).is_table(), *fault == '\0') << text << " " << most;
        EXPECT_EQ(found, fault) << text << " " << most;
    }
}

TEST_F(Serialisation, JsonIsAlwaysValid) {
    const Value odd =
        record({{"f", function([](Arguments) { return 1; })}, {"n", NAN}, {true, 1}, {"\"", "中\n\x01\xFF"}});
    // A function and NaN have no form in JSON and become null, while an entry whose key is true is
    // left out.
    EXPECT_EQ(table2json(odd, "x="), R"(x={"f" : null,"n" : null,"\"" : "中\n\u0001\ufffd"})");
    EXPECT_EQ(table2json(unserialize("{a = 1, b = {true, 'y'}}")), R"({"a" : 1,"b" : {"1" : true,"2" : "y"}})");
    EXPECT_EQ(compact_json("\x7f\u009b\u00a0"), "\"\\u007f\\u009b\u00a0\"") << "DEL and C1 are controls too";
}

// The dump keeps the 14 digits of the map literal; a transcript names ids, which must stay apart.
TEST_F(Serialisation, CompactJsonWritesWholeNumbersUpTo2To53Whole) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {123456789012341, "123456789012341", "1.2345678901234e+14"},
        {-1234567890123456, "-1234567890123456", "-1.2345678901235e+15"},
        {9007199254740992, "9007199254740992", "9.007199254741e+15"},
        {9007199254740994, "9.007199254741e+15", "9.007199254741e+15"},
        {1e20, "1e+20", "1e+20"},
        {0.5, "0.5", "0.5"},
        {-0.0, "0", "0"},
    };
    for (const auto& [number, compact, dumped] : cases) {
        EXPECT_EQ(compact_json(number), compact);
        EXPECT_EQ(compact_json(record({{number, 1}})), concat("{\"", compact, "\":1}"));
        EXPECT_EQ(table2json(record({{number, number}})), concat("{\"", dumped, "\" : ", dumped, "}"));
    }
}

// What would rearrange the line that a terminal shows is escaped, and its neighbours are not. A byte that is not UTF-8
// stands for no character.
TEST_F(Serialisation, JsonEscapesWhatRearrangesALine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}, {"\u202a", "\\u202a"}, {"\u202e", "\\u202e"},
        {"\u2066", "\\u2066"}, {"\u2069", "\\u2069"}, {"\u200e", "\\u200e"}, {"\u200f", "\\u200f"},
        {"\u061c", "\\u061c"}, {"\ufeff", "\\ufeff"}, {"\u2027", "\u2027"},  {"\u202f", "\u202f"},
        {"\u2065", "\u2065"},  {"\u206a", "\u206a"},  {"\u200d", "\u200d"},  {"\ufefe", "\ufefe"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(compact_json(concat("a", text)), concat("\"a", written, "\""));
    // The first two bytes begin a character that is cut off by the exclamation mark, and each of
    // them is replaced separately. The complete character at the end is kept.
    EXPECT_EQ(compact_json("\xE4\xB8!\xFF\xE4\xB8\xAD"), "\"\\ufffd\\ufffd!\\ufffd中\"");
}

// A line that says what is wrong quotes the first 256 bytes of a text, and the character that they end in, whole.
TEST_F(Serialisation, ShortJsonQuotesTheStartOfALongText) {
    const std::string fits(longest_quoted, 'a');
    // The three-byte character starts at byte 256 and is quoted whole, so the quotation runs to
    // 258 bytes. The stray byte after it is dropped.
    const std::string longer = concat(std::string(longest_quoted - 1, 'a'), "镖", "\x80", "b");
    EXPECT_EQ(short_json(fits), concat("\"", fits, "\""));
    EXPECT_EQ(short_json(fits + "\n"), concat("\"", fits, "…\""));
    EXPECT_EQ(short_json(record({{longer, longer}})), concat("{\"", longer.substr(0, longest_quoted + 2), "…\":\"",
                                                             longer.substr(0, longest_quoted + 2), "…\"}"));
    // The cut counts bytes of the source, not of the output: each of the 256 invalid bytes is
    // written as a six-byte escape, and the ellipsis and the two quotes add 5.
    EXPECT_EQ(short_json(std::string(16 << 20, '\x80')).size(), 6 * longest_quoted + 5);
}

TEST_F(Serialisation, ATableThatContainsItselfEndsEveryWriter) {
    const Value map = record({{"a b", "x"}});
    map.set("self", map);
    EXPECT_THROW(serialize(map), Error);
    EXPECT_THROW(table2json(map), Error);
    EXPECT_THROW(table::tostr(map), Error);
    // The dump marks the inner occurrence as a reference and finishes, where the other writers
    // throw.
    dump({map});
    EXPECT_EQ(printed, format("[\"%s\"] = { -- %s\n  [\"a b\"] = \"x\",\n  self = ref\"%s\",\n}\n", map, map, map));
    // Takes the table out of itself, since a loop of handles would keep it alive.
    map.set("self", nothing);
}

}  // namespace
}  // namespace sablecrest
