/*
 * Checks that loading the configuration in Traditional Chinese changes its characters and leaves
 * keys, numbers, flags and ASCII text alone. The language has to be loaded before the
 * configuration, because texts are translated while the tables load. The data file text-tw maps
 * each source text to its translation, and the tests look at it from both sides: its own entries,
 * and the texts that a load asks for.
 */
#include "code/config/settings.h"
#include "code/core/translate.h"
#include "code/core/utf8.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using TraditionalChinese = ConfigTest;

// Directives, placeholders, mark-up and numbers are all ASCII.
std::string ascii_of(std::string_view text) {
    std::string kept(text);
    // In UTF-8 every byte of a character outside ASCII is 0x80 or more, so whole characters go:
    // "生命+1%" leaves "+1%". The byte is taken as unsigned because a signed one would be negative
    // and never pass the test.
    std::erase_if(kept, [](unsigned char byte) { return byte >= 0x80; });
    return kept;
}

bool has_ideograph(std::string_view text) {
    while (!text.empty()) {
        // take removes the character it returns from the front of the text, which is what ends the
        // loop. The range is the main block of Chinese characters; punctuation such as "：" lies
        // outside it.
        if (const char32_t code = utf8::take(text); code >= 0x4E00 && code <= 0x9FFF) return true;
    }
    return false;
}

void expect_alike(ValueView source, ValueView translated, const std::string& path) {
    ASSERT_EQ(source.kind(), translated.kind()) << path;
    // Equal counts rule out extra keys in the translation, since the walk below goes over the keys
    // of the source alone.
    ASSERT_EQ(source.count(), translated.count()) << path;
    if (source.is_text()) {
        ASSERT_EQ(ascii_of(source.text()), ascii_of(translated.text())) << path;
    } else if (source.is_number() || source.is_flag()) {
        ASSERT_EQ(source, translated) << path;
    }
    for (const auto& [key, value] : source.pairs()) {
        if (value != translated[key]) expect_alike(value, translated[key], concat(path, ".", key));
    }
}

TEST_F(TraditionalChinese, ChangesTheCharactersAndNothingElse) {
    // The snapshot has to be a copy taken first, because the load below publishes new tables.
    const Value simplified = Value::copy_of(all_published());
    load_language("tw");
    load_configuration();
    EXPECT_EQ(at("VD.diamond.name"), "鑽石");
    EXPECT_EQ(at("cfg_tianfudian_desc.jichu.91.desc"), "獲得4點天賦");
    expect_alike(simplified, all_published(), "");

    const Value table = read_data_file("code/config/text-tw");
    EXPECT_GT(table.count(), 10000);  // a table of every text, which grows with them
    for (const auto& [key, text] : table.pairs()) {
        ASSERT_EQ(ascii_of(key.text()), ascii_of(text.text()));
    }
}

// A help line quotes other tables as "$(path)", and is filled before it is translated; only the operator's details
// are filled in after.
TEST_F(TraditionalChinese, KeysTheTextsAsTheyAreShown) {
    const Value table = read_data_file("code/config/text-tw");
    EXPECT_GT(table.count(), 10000);
    for (const auto& [key, text] : table.pairs()) {
        const std::string_view words = key.text();
        // Any other "$(" in a key would mean a text stored before it was filled, which no lookup
        // could match.
        for (std::size_t quote = words.find("$("); quote != std::string_view::npos; quote = words.find("$(", quote + 2))
            EXPECT_TRUE(words.substr(quote).starts_with("$(settings.")) << key;
    }
}

// The operator's publication details are legal names, which stand as given in every language; their labels do not.
TEST_F(TraditionalChinese, KeepsTheOperatorsDetailsAsGiven) {
    load_language("tw");
    load_configuration();
    const std::string page(at("cfg_introduce.chuban.info").text());
    for (const std::string_view detail : {settings::rights_holder, settings::publishing_company,
                                          settings::approval_number, settings::publication_number}) {
        // The colon before and the closing tag after make sure that the detail stands there whole.
        EXPECT_NE(page.find(concat("：", detail, "</font>")), std::string::npos) << detail;
    }
    EXPECT_NE(page.find("著作權人："), std::string::npos) << page;
}

TEST_F(TraditionalChinese, HoldsEveryTextOfTheConfiguration) {
    // A static can be used by the lambda without a capture. It is filled afresh below and emptied
    // by the exchange, so no value outlives the test.
    static Value texts;
    texts = Value::table();
    on_translate = [](ValueView text) { texts.set(text.text_or(), true); };
    load_configuration();
    on_translate = nullptr;

    const Value table = read_data_file("code/config/text-tw");
    EXPECT_GT(texts.count(), 10000);
    for (const Entry& seen : std::exchange(texts, nothing).pairs()) {
        // A text without Chinese characters may be missing from the table, as it has nothing to
        // translate.
        ASSERT_TRUE(table.has(seen.key) || !has_ideograph(seen.key.text_or())) << seen.key << ": run `make text-tw`";
    }
}

}  // namespace
}  // namespace sablecrest
