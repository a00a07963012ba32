// Writing mark-up: fonts, links and emoticons. A text given to these is mark-up; a player's name is escaped first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "code/common/button_list.h"
#include "code/core/tables.h"
#include "engine/text_field.h"

namespace sablecrest {

struct HtmlStyle {
    std::string color;  // "#rrggbb", or empty
    std::optional<int> size;
    bool underline = false;
    bool bold = false;
};
std::string formatToHtml(std::string_view html, const HtmlStyle& style);
// formatToHtml(engine::escape_html(text), style), in one piece: a name may run to megabytes.
std::string formatTextToHtml(std::string_view text, const HtmlStyle& style);

using LinkParameters = std::vector<std::string>;
using LinkHandler = std::function<void(const LinkParameters&)>;

// The parameters may hold any characters: they come back from a click or from `getHrefParam` as they were given.
std::string href(std::string_view html, Cells parameters, std::string_view color = {}, bool underline = false);
void hrefEvent(engine::TextField& text_area, LinkHandler handler);
// Those of the first link.
std::optional<LinkParameters> getHrefParam(std::string_view html);
// Makes a row that holds a link a button of the list. But for voice links, it works only in the city and the territory.
std::optional<LinkParameters> hrefEventForList(ButtonList& list, engine::Clip& row, std::string_view html,
                                               LinkHandler handler);

// A player's name for chat, in the colour of the promotion rank and linked to the player.
std::string getPlayerChatHead(std::string_view name, int rank, ValueView player_id, bool no_link = false);

struct TextWithFaces {
    std::string html;
    bool found = false;
};
// Turns each code such as "#05#" into its emoticon.
TextWithFaces formatFaceToHtml(std::string_view html, int size = 44);

}  // namespace sablecrest
