#include "code/core/serialize.h"

#include <cmath>

#include "code/core/format.h"
#include "code/core/utf8.h"

namespace sablecrest {
namespace {

void append_literal(std::string& out, ValueView value, int depth) {
    if (value.is_text()) return append_quoted(out, value.text());
    if (!value.is_table()) return append_plain(out, value);
    check_nesting(depth);
    out += '{';
    const char* opening = "[";
    for (const auto& [key, entry] : value.pairs()) {
        require(key.is_number() || key.is_text(), "serialize: a key must be a number or a text");
        out += std::exchange(opening, ",[");
        append_literal(out, key, depth);
        out += "]=";
        append_literal(out, entry, depth + 1);
    }
    out += '}';
}

void append_json_text(std::string& out, std::string_view text, std::size_t longest) {
    out += '"';
    for (const std::size_t size = text.size(); !text.empty();) {
        if (size - text.size() >= longest) {
            out += "…";
            break;
        }
        const std::string_view before = text;
        const char32_t code = utf8::take(text);
        if (code == '"' || code == '\\') {
            out += {'\\', static_cast<char>(code)};
        } else if (code == '\n') {
            out += "\\n";
        } else if (utf8::shows_escaped(code)) {
            out += format("\\u%04x", static_cast<int>(code));
        } else {
            out += before.substr(0, before.size() - text.size());
        }
    }
    out += '"';
}

struct JsonForm {
    std::string_view colon;
    bool whole_numbers_exactly = false;  // up to 2^53, where %.14g writes 123456789012345 as 1.2345678901234e+14
    std::size_t longest_text = std::string_view::npos;  // in bytes, past which the characters are left out
};

void append_json_number(std::string& out, double number, const JsonForm& form) {
    if (form.whole_numbers_exactly && std::abs(number) <= 0x1p53 && number == std::trunc(number)) {
        out += std::to_string(static_cast<std::int64_t>(number));
    } else {
        append_plain(out, number);
    }
}

void append_json(std::string& out, ValueView value, const JsonForm& form, int depth) {
    if (value.is_text()) return append_json_text(out, value.text(), form.longest_text);
    if (value.is_flag()) return append_plain(out, value);
    if (std::isfinite(value.number_or(NAN))) return append_json_number(out, value.number(), form);
    if (!value.is_table()) {
        out += "null";
        return;
    }
    check_nesting(depth);
    out += '{';
    const char* separator = "";
    std::string number_key;
    for (const auto& [key, entry] : value.pairs()) {
        if (!key.is_number() && !key.is_text()) continue;
        out += std::exchange(separator, ",");
        if (key.is_number()) {
            number_key.clear();
            append_json_number(number_key, key.number(), form);
        }
        append_json_text(out, key.is_number() ? number_key : key.text(), form.longest_text);
        out += form.colon;
        append_json(out, entry, form, depth + 1);
    }
    out += '}';
}

}  // namespace

void check_nesting(int depth) {
    require(depth < 5 * deepest_literal, "a table that contains itself cannot be written");
}

void append_quoted(std::string& out, std::string_view text, char quote) {
    out += quote;
    for (const char c : text) {
        if (c == quote || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += format("\\%03d", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += quote;
}

std::string serialize(ValueView value) {
    if (!value.is_table()) return "nil";
    std::string out;
    append_literal(out, value, 0);
    return out;
}

std::string table2json(ValueView value, std::string prefix) {
    append_json(prefix, value, {.colon = " : "}, 0);
    return prefix;
}

std::string compact_json(ValueView value) {
    std::string out;
    append_json(out, value, {.colon = ":", .whole_numbers_exactly = true}, 0);
    return out;
}

std::string short_json(ValueView value) {
    std::string out;
    append_json(out, value, {.colon = ":", .whole_numbers_exactly = true, .longest_text = longest_quoted}, 0);
    return out;
}

}  // namespace sablecrest
