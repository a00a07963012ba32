#include "code/core/string_ext.h"

#include <algorithm>

#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/utf8.h"

namespace sablecrest {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

constexpr CodeRange ucs[] = {
    {0x0021, 0x007E},  // printable ASCII without the blank
    {0x00B7, 0x00B7},  // middle dot
    {0x2026, 0x2026},  // ellipsis
    {0x3001, 0x3002},  // ideographic comma and full stop
    {0x4E00, 0x9FA5},  // CJK unified ideographs
    {0xFF01, 0xFFE5},  // half-width and full-width forms
};

}  // namespace

std::vector<std::string> string::split(std::string_view text, std::string_view delimiter) {
    require(!delimiter.empty(), "split: the delimiter is empty");
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (std::size_t match; (match = text.find(delimiter)) != text.npos; text.remove_prefix(match + delimiter.size())) {
        pieces.emplace_back(text.substr(0, match));
    }
    pieces.emplace_back(text);
    return pieces;
}

int string::ilen(std::string_view text) {
    const auto wide = std::count_if(text.begin(), text.end(), [](unsigned char c) { return c >= 0x80 && c != 0xFF; });
    return static_cast<int>(std::ssize(text) - wide + (2 * wide + 2) / 3);
}

std::optional<std::string> string::urlencode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string out;
    for (const char c : *text) {
        if (ascii::is_letter(c) || ascii::is_digit(c)) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += c == '\n' ? "%0D%0A" : format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::string_view SubUTF8String(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && utf8::is_continuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

bool checkText(std::string_view text, std::u32string_view extra) {
    while (!text.empty()) {
        const char32_t code = utf8::take(text);
        const auto holds_code = [code](CodeRange range) { return code >= range.first && code <= range.last; };
        if (std::none_of(std::begin(ucs), std::end(ucs), holds_code) && extra.find(code) == extra.npos) return false;
    }
    return true;
}

}  // namespace sablecrest
