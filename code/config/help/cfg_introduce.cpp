// The help pages by feature tag: a title, the rich text `info`, and for some the viewer's flag `slide`.
#include "code/config/help/pages.h"
#include "code/config/help/quotes.h"
#include "code/config/progress/cfg_auction.h"
#include "code/config/settings.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/tables.h"
#include "code/core/translate.h"

namespace sablecrest {
namespace {

// What a line may quote: every published table. A line is filled before it is translated, so the texts that it quotes
// are those as written: the auction's descriptions of its privileges stand in for their translations.
Value quotable_tables() {
    const Value auction = with(cfg_auction, {{"items", auction_offers_as_written()}});
    return with(all_published(), {{cfg_auction.name(), auction}});
}

// The operator's publication details, quoted under "settings". They are legal names and numbers, which stand as the
// operator gives them in every language, so they are filled in after the line is translated.
Value operator_details() {
    return record({{"settings", record({{"rights_holder", settings::rights_holder},
                                        {"publishing_company", settings::publishing_company},
                                        {"approval_number", settings::approval_number},
                                        {"publication_number", settings::publication_number}})}});
}

// A quote that gives no value fails the load, naming the page and the quote.
void require_filled(const help::HelpPage& page, std::string_view filled, ValueView details) {
    std::string all;
    help::append_quoted(all, filled, details);
    const std::size_t left = all.find("$(");
    if (left == std::string::npos) return;
    const std::string_view quote = std::string_view(all).substr(left);
    const std::size_t end = quote.find(')');
    fail_with("help page {#1} quotes {#2}, which gives no value",
              {page.tag, quote.substr(0, end == quote.npos ? end : end + 1)});
}

// Each line is filled and then translated whole, so that its key is the text that the page shows, but for the
// operator's details.
std::string info_of(const help::HelpPage& page, ValueView tables, ValueView details) {
    std::string info;
    for (const help::Line& line : page.lines) {
        const std::string segment = help::segment_of(line, page.form);
        if (line.kind == help::Line::Kind::spacer) {
            info += segment;
        } else {
            std::string filled;
            help::append_quoted(filled, segment, tables);
            require_filled(page, filled, details);
            help::append_quoted(info, __(filled).text_or(filled), details);
        }
    }
    return info;
}

}  // namespace

Value load_cfg_introduce() {
    const Value tables = quotable_tables();
    const Value details = operator_details();
    Value pages = Value::table();
    for (const auto group : help::groups) {
        for (const help::HelpPage& page : group()) {
            pages.set(page.tag, record({{"slide", when((page.form & help::slide) != 0, true)},
                                        {"title", __(page.title)},
                                        {"info", info_of(page, tables, details)}}));
        }
    }
    return pages;
}

}  // namespace sablecrest
