#include "code/core/translate.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using TraditionalChinese = ConfigTest;

// Directives, placeholders, mark-up and numbers are all ASCII.
std::string ascii_of(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](unsigned char byte) { return byte >= 0x80; });
    return kept;
}

void expect_alike(ValueView source, ValueView translated, const std::string& path) {
    ASSERT_EQ(source.kind(), translated.kind()) << path;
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
    const Value simplified = Value::copy_of(all_published());
    load_language("tw");
    load_configuration();
    EXPECT_EQ(at("VD.diamond.name"), "鑽石");
    EXPECT_EQ(at("cfg_tianfudian_desc.jichu.91.desc"), "獲得4點天賦");
    expect_alike(simplified, all_published(), "");

    for (const auto& [key, text] : read_data_file("code/config/text-tw").pairs()) {
        ASSERT_EQ(ascii_of(key.text()), ascii_of(text.text()));
    }
}

}  // namespace
}  // namespace sablecrest
