// Fills a broadcast template in one pass, so that nothing in a player's name is ever read as part of the template.
#include "code/config/global/cfg_guangbo.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "engine/rich_text.h"

namespace sablecrest {
namespace {

// Turns a broadcast id and its values into a line of HTML. fill_broadcast finds the template under
// the id, and fill copies it from left to right, putting the value of that name in place of
// `$name` and the next numbered value in place of `%s`. An id without a record gives no line at
// all.
constexpr std::size_t npos = std::string_view::npos;

// The colour enters the HTML unescaped, so only '#' and six hex digits pass; '#f00' becomes white.
std::string_view colour_of(ValueView value) {
    const std::string_view text = value.text_or();
    const bool valid =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == npos;
    return valid ? text : "#ffffff";
}

std::string shown_as_typed(ValueView value) {
    return value.is_text() || value.is_number() ? engine::escape_html(tostring(value)) : "";
}

// The name of the placeholder that the text starts with, or an empty text.
std::string_view placeholder_at(std::string_view text) {
    if (!text.starts_with('$')) return {};
    text.remove_prefix(1);
    return text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"));
}

std::string fill(std::string_view rest, ValueView values) {
    // Found before the loop eats the text: '%%' shrinks to '%' only in a template that also holds
    // '%s', so '100%%' alone keeps both signs.
    const bool has_directives = rest.find("%s") != npos;
    int position = 0;
    std::string html;
    while (!rest.empty()) {
        std::size_t read = 2;
        if (const std::string_view name = placeholder_at(rest); !name.empty()) {
            if (name == "color" || name == "acolor") {
                html += colour_of(values[name]);
            } else {
                html += shown_as_typed(values[name]);
            }
            read = 1 + name.size();
        } else if (rest.starts_with("%s")) {
            // Numbered from 1; a missing value shows as nothing but still uses up its number.
            html += shown_as_typed(values[++position]);
        } else if (has_directives && rest.starts_with("%%")) {
            html += '%';
        } else {
            html += rest.front();
            read = 1;
        }
        rest.remove_prefix(read);
    }
    return html;
}

}  // namespace

std::optional<BroadcastLine> fill_broadcast(ValueView id, ValueView values) {
    const Value broadcast = cfg_guangbo.get()[id];
    if (!broadcast) return std::nullopt;
    return BroadcastLine{fill(broadcast["desc"].text(), values), broadcast["caty"] == "kuxuan"};
}

}  // namespace sablecrest
