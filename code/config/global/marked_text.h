// The shorthand in which the guide, the tips and the broadcasts write their key phrases.
#pragma once

#include <string>
#include <string_view>

namespace sablecrest {

// The text with each "[phrase]" turned into a span of the colour. It is the result that is the translation key.
inline std::string colour_brackets(std::string_view text, std::string_view colour) {
    std::string html;
    for (const char c : text) {
        if (c == '[') {
            html.append("<font color=\"").append(colour).append("\">");
        } else if (c == ']') {
            html += "</font>";
        } else {
            html += c;
        }
    }
    return html;
}

}  // namespace sablecrest
