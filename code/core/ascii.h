// Classes of ASCII characters, for readers of text. Unlike those of <cctype> they ignore the locale and take any byte.
#pragma once

namespace sablecrest::ascii {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A name is a letter or "_", followed by letters, digits and "_".
constexpr bool starts_name(char c) {
    return is_letter(c) || c == '_';
}

constexpr bool continues_name(char c) {
    return starts_name(c) || is_digit(c);
}

}  // namespace sablecrest::ascii
