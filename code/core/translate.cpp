/*
 * Looks up each shown text in one shared table, which loading a language replaces as a whole.
 * Without a table the lookup finds nothing and the source text itself comes back, so callers need
 * no special case. A code is joined into a path only after the check on its characters.
 */
#include "code/core/translate.h"

#include <algorithm>

#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/modules.h"
#include "code/core/region.h"
#include "code/core/serialize.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constinit Value language;

// The code becomes part of a path.
bool is_plain_code(std::string_view code) {
    return std::all_of(code.begin(), code.end(), [](char c) { return ascii::continues_name(c) || c == '-'; });
}

std::string path_of(std::string_view code) {
    return concat("code/config/text-", code);
}

}  // namespace

Value __(ValueView text) {
    if (on_translate) on_translate(text);
    // Indexing `language` while it is nothing gives nothing. An entry of "" counts as set, so it
    // shows as empty instead of falling back.
    Value entry = language[text];
    return entry ? std::move(entry) : Value(text);
}

void load_language(std::string_view code) {
    // Cleared first, so that both early returns below leave the source texts showing.
    language = nothing;
    if (code.empty() || code == "zh") return;
    if (!is_language(code, engine::platform().files)) {
        engine::platform().console.print(concat("no language table for \"", code, "\": showing the source texts"));
        return;
    }
    const region::Opened placed;
    language = read_data_file(path_of(code), fault_of_language);
}

std::optional<std::string> fault_of_language(ValueView table) {
    for (const auto& [key, text] : table.pairs()) {
        if (!text.is_text())
            return concat("the entry ", compact_json(key), " must be a string, not a ", text.kind_name());
    }
    return {};
}

bool is_language(std::string_view code, const engine::Files& files) {
    return code.empty() || code == "zh" || (is_plain_code(code) && files.has(path_of(code)));
}

}  // namespace sablecrest
