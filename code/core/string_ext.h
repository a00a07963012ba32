// The string extensions: splitting, cutting, measuring, checking and URL-encoding UTF-8 texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sablecrest {

namespace string {

// The pieces between the delimiters, empty ones included; none for the empty text.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// The display width, in which a Chinese character counts 2.
int ilen(std::string_view text);

// Form-style: everything but ASCII letters and digits is encoded, and a blank is "+".
std::optional<std::string> urlencode(std::optional<std::string_view> text);

}  // namespace string

// The longest prefix of at most `bytes` bytes that does not end inside a character.
std::string_view SubUTF8String(std::string_view text, std::size_t bytes);

// Whether a text holds only the characters allowed in names and chat, or those of `extra`.
bool checkText(std::string_view text, std::u32string_view extra = {});

}  // namespace sablecrest
