/*
 * Writes mark-up and carries parameters through links. `href` packs the parameters into an
 * address, and `read_parameters` unpacks them, whether the address arrives with a click on a text
 * or is cut out of the mark-up by `getHrefParam`. Both directions use one escape table, so they
 * stay in step when it changes. For a list, `hrefEventForList` moves the link from the text to a
 * button over the row.
 */
#include "code/common/html.h"

#include <algorithm>
#include <utility>

#include "code/common/quality.h"
#include "code/common/server_tags.h"
#include "code/config/standin/grades.h"
#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/services/main_ui.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

constexpr std::string_view link_scheme = "asfunction:hrefevent,";

// What would end a parameter or the address, or be read as mark-up or an emoticon, travels percent-encoded.
struct Escape {
    char character;
    std::string_view code;
};

// The percent sign must be listed too, or a parameter with the literal text "%2C" would come back
// as a comma. Every code is three characters long, which `read_parameters` relies on when it looks
// one up.
constexpr Escape escapes[] = {{'%', "%25"}, {',', "%2C"}, {'\'', "%27"}, {'"', "%22"},
                              {'<', "%3C"}, {'>', "%3E"}, {'&', "%26"},  {'#', "%23"}};

void append_parameter(std::string& address, std::string_view parameter) {
    for (const char c : parameter) {
        const auto escape = std::ranges::find(escapes, c, &Escape::character);
        address += escape == std::end(escapes) ? std::string_view(&c, 1) : escape->code;
    }
}

LinkParameters read_parameters(std::string_view joined) {
    // Empty input gives no parameters. Otherwise each comma starts another, so "a,,b" gives "a",
    // an empty one and "b".
    LinkParameters parameters(joined.empty() ? 0 : 1);
    while (!joined.empty()) {
        const auto escape = std::ranges::find(escapes, joined.substr(0, 3), &Escape::code);
        const bool escaped = escape != std::end(escapes);
        // Tests the raw character, so an encoded comma stays inside its parameter: "a%2Cb,c" gives
        // "a,b" and "c". A percent sign that starts no listed code is kept as it is.
        if (joined.front() == ',') {
            parameters.emplace_back();
        } else {
            parameters.back() += escaped ? escape->character : joined.front();
        }
        joined.remove_prefix(escaped ? escape->code.size() : 1);
    }
    return parameters;
}

// Voice links work anywhere, and so does any link while there is no current world.
bool may_follow(const LinkParameters& link) {
    if (!link.empty() && link.front() == "voice") return true;
    return !currWorld || currWorld->iname == "city" || currWorld->iiname == "clubarea";
}

bool starts_with_face_code(std::string_view text) {
    using ascii::is_digit;
    // The length is tested first, as the indexing after it needs four characters.
    return text.size() >= 4 && text[0] == '#' && is_digit(text[1]) && is_digit(text[2]) && text[3] == '#';
}

// The tags that open a style, and those that close it.
std::pair<std::string, std::string> tags_of(const HtmlStyle& style) {
    const std::string color = style.color.empty() ? "" : concat(" color='", style.color, "'");
    const std::string size = style.size ? concat(" size='", *style.size, "' ") : "";
    std::string before, after;
    if (!color.empty() || !size.empty()) {
        before = concat("<font", color, size, ">");
        after = "</font>";
    }
    if (style.underline) {
        // Each further style goes outside the earlier ones, at the front of one string and the end
        // of the other, so the tags nest: bold encloses underline, which encloses the font.
        before.insert(0, "<U>");
        after += "</U>";
    }
    if (style.bold) {
        before.insert(0, "<B>");
        after += "</B>";
    }
    return {before, after};
}

}  // namespace

std::string formatToHtml(std::string_view html, const HtmlStyle& style) {
    const auto [before, after] = tags_of(style);
    return concat(before, html, after);
}

std::string formatTextToHtml(std::string_view text, const HtmlStyle& style) {
    const auto [before, after] = tags_of(style);
    return engine::escape_html(text, before, after);
}

std::string href(std::string_view html, Cells parameters, std::string_view color, bool underline) {
    std::string address(link_scheme);
    for (const ValueView& parameter : parameters) {
        // Compares addresses, not values, because a later parameter may equal the first.
        if (&parameter != parameters.begin()) address += ',';
        append_parameter(address, tostring(parameter));
    }
    const std::string link = formatToHtml(concat("<a href = '", address, "'>", html, "</a>"), {.underline = underline});
    // The colour is applied in a second step so that its font tag encloses the underline as well
    // as the link.
    return formatToHtml(link, {.color = std::string(color)});
}

void hrefEvent(engine::TextField& text_area, LinkHandler handler) {
    text_area.hrefEvent = [handler = std::move(handler)](const std::optional<std::string>& param) {
        if (param) handler(read_parameters(*param));
    };
}

std::optional<LinkParameters> getHrefParam(std::string_view html) {
    const std::size_t start = html.find(link_scheme);
    if (start == html.npos) return std::nullopt;
    html.remove_prefix(start + link_scheme.size());
    // No parameter can hold this end mark, since `href` encodes both of its characters.
    const std::size_t end = html.find("'>");
    return end == html.npos ? std::nullopt : std::optional(read_parameters(html.substr(0, end)));
}

std::optional<LinkParameters> hrefEventForList(ButtonList& list, engine::Clip& row, std::string_view html,
                                               LinkHandler handler) {
    const std::optional<LinkParameters> link = getHrefParam(html);
    if (!link) return std::nullopt;
    engine::Clip& button = list.addButton(row);
    // The button keeps its own copy, as `html` is only a view that the click may outlive.
    button.data<LinkParameters>() = *link;
    button.click = [handler = std::move(handler)](engine::Clip& target) {
        const LinkParameters& parameters = target.data<LinkParameters>();
        // Checked at the click and not when the row is built, because the player may have changed
        // worlds in between.
        may_follow(parameters) ? handler(parameters) : UiTop->showTiShi(__("当前不能执行该操作！"), "Danger");
    };
    return link;
}

std::string getPlayerChatHead(std::string_view name, int rank, ValueView player_id, bool no_link) {
    const std::string head = formatTextToHtml(naming(name), {.color = quality_html(get_player_quality(rank))});
    // The link carries the name as it was given, while the text shown is the escaped result of
    // `naming`. No colour is passed, since `head` already has its own.
    return no_link ? head : href(head, {"player", name, rank, player_id}, {}, true);
}

TextWithFaces formatFaceToHtml(std::string_view html, int size) {
    TextWithFaces result;
    while (!html.empty()) {
        if (starts_with_face_code(html)) {
            result.html += format(R"( <img src="img://res/icon/ui_face_%s.png" width="%d" height="%d"/> )",
                                  html.substr(1, 2), size, size);
            result.found = true;
            // The closing "#" is used up with its code, so "#05#06#" gives one emoticon followed
            // by the plain text "06#".
            html.remove_prefix(4);
        } else {
            result.html += html.front();
            html.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace sablecrest
