// Any bytes must read and lay out as mark-up, and must come back unchanged once escaped.
#include "engine/rich_text.h"

#include <cstdint>

#include "engine/error.h"
#include "engine/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lay_out(read_rich_text(text), estimate_text_width, Align::center, 100);
    require(words_of(read_plain_text(text, {}, SIZE_MAX)) == text);

    const std::vector<Span> escaped = read_rich_text("</font>" + escape_html(text), {}, SIZE_MAX);
    require(words_of(escaped) == text);
    for (const Span& span : escaped) require(span.link.empty() && span.style == TextStyle());
    return 0;
}
