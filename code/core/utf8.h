// Reading UTF-8 texts a code point at a time.
#pragma once

#include <string_view>

namespace sablecrest::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

// The C0 and C1 controls and DEL, which a terminal may take as commands.
constexpr bool is_control(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// What moves the text about it on a terminal: the line and paragraph separators, the bidirectional controls
// (embeddings, overrides, isolates and marks) and the byte-order mark.
constexpr bool rearranges(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// What outside text shows as a \u escape wherever it reaches a terminal, a transcript or a refusal. A byte that begins
// no code point is taken as `replacement` and so shows as \ufffd, in JSON as anywhere else.
constexpr bool shows_escaped(char32_t code) {
    return is_control(code) || rearranges(code) || code == replacement;
}

constexpr bool is_continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes the first code point off a text that is not empty. A byte that starts none is taken alone, as `replacement`.
constexpr char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return replacement;
    char32_t code = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if (!is_continuation(byte)) return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return replacement;
    text.remove_prefix(more);
    return code;
}

}  // namespace sablecrest::utf8
