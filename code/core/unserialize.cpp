#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/serialize.h"
#include "code/core/utf8.h"

namespace sablecrest {
namespace {

using namespace ascii;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Counts in characters, not bytes, as an editor does.
std::string place_in(std::string_view text, const char* at) {
    const std::string_view before(text.data(), at);
    const std::size_t line_start = before.rfind('\n') + 1;  // 0 on the first line
    const auto starts_character = [](char c) { return !utf8::is_continuation(c); };
    return concat("line ", std::ranges::count(before, '\n') + 1, ", column ",
                  std::ranges::count_if(before.substr(line_start), starts_character) + 1);
}

// Every `read_` function gives false at a departure from the form, where `at_` stands unless `refuse` says otherwise.
class Reader {
public:
    // The field list is sized once from the text, at a field for every 128 bytes (a language table's entry is about
    // 160), so that a long text does not grow it by doubling; pages reserved and never written cost nothing.
    Reader(std::string_view text, std::size_t most_values)
        : text_(text), at_(text.data()), end_(text.data() + text.size()), most_values_(most_values) {
        fields_.reserve(std::min(text.size() / 128, most_values));
    }

    Value read_whole(std::string& fault) {
        Value value;
        if (read_value(value, 0)) {
            skip(is_blank);
            if (at_ == end_) return value;
        }
        fault =
            concat(fault_.empty() ? "a syntax error" : fault_, " at ", place_in(text_, fault_at_ ? fault_at_ : at_));
        return nothing;
    }

private:
    bool refuse(const char* at, std::string_view what) {
        fault_at_ = at;
        fault_ = what;
        return false;
    }

    char peek() const { return at_ < end_ ? *at_ : '\0'; }

    template <class Test>
    std::string_view skip(Test test) {
        const char* const start = at_;
        while (at_ < end_ && test(*at_)) ++at_;
        return {start, at_};
    }

    // Up to the closing quote or the next escape. Long texts (a language table is mostly texts) are searched for
    // the two bytes in bulk rather than a byte at a time. The quote found is kept until the reading passes it, so a
    // text of many escapes is still searched once.
    std::string_view skip_plain_text(char quote) {
        const char* const start = at_;
        if (closing_ < at_) {
            const void* found = std::memchr(at_, quote, static_cast<std::size_t>(end_ - at_));
            closing_ = found ? static_cast<const char*>(found) : end_;
        }
        const char* stop = closing_;
        if (const void* escape = std::memchr(at_, '\\', static_cast<std::size_t>(stop - at_))) {
            stop = static_cast<const char*>(escape);
        }
        at_ = stop;
        return {start, at_};
    }

    char next_symbol() {
        while (at_ < end_ && is_blank(*at_)) ++at_;
        return peek();
    }

    bool accept(char symbol) {
        if (next_symbol() != symbol) return false;
        ++at_;
        return true;
    }

    bool count_value() {
        return ++values_ <= most_values_ || refuse(at_, concat("more than ", most_values_, " values"));
    }

    bool read_value(Value& value, int depth) {
        const char first = next_symbol();
        if (!count_value()) return false;
        if (first == '{') {
            if (depth >= deepest_literal) return refuse(at_, concat("tables nested deeper than ", deepest_literal));
            return read_map(value, depth + 1);
        }
        if (first == '"' || first == '\'') return read_text(value);
        if (starts_name(first)) {
            const char* const start = at_;
            return read_keyword(skip(continues_name), value) || refuse(start, "a syntax error");
        }
        return read_number(value);
    }

    static bool read_keyword(std::string_view word, Value& value) {
        if (word != "true" && word != "false") return word == "nil";
        value = word == "true";
        return true;
    }

    // The fields wait on a stack until the map closes, so that its table is made once, at its size.
    bool read_map(Value& value, int depth) {
        ++at_;
        const std::size_t first = fields_.size();
        while (!accept('}')) {
            Entry field;
            if (!read_field(field, depth)) return false;
            fields_.push_back(std::move(field));
            if (!accept(',') && !accept(';') && peek() != '}') return false;
        }
        value = table_of_fields_from(first);
        fields_.resize(first);
        return true;
    }

    // A positional field is left without a key.
    bool read_field(Entry& field, int depth) {
        if (accept('[')) {
            if (next_symbol() == '{' || !read_value(field.key, depth) || field.key.is_nothing()) return false;
            if (!accept(']') || !accept('=')) return false;
        } else if (starts_name(peek())) {
            if (!count_value()) return false;
            const std::string_view word = skip(continues_name);
            if (read_keyword(word, field.value)) return true;
            field.key = word;
            if (!accept('=')) return false;
        }
        return read_value(field.value, depth);
    }

    // Positional fields are stored last, since they win over a bracketed key for the same position.
    Value table_of_fields_from(std::size_t first) const {
        std::size_t listed = 0;
        for (std::size_t i = first; i < fields_.size(); ++i) {
            listed += fields_[i].key.is_nothing() || fields_[i].key.number_or() == static_cast<double>(listed + 1);
        }
        Value table = Value::table(listed, fields_.size() - first - listed);
        for (std::size_t i = first; i < fields_.size(); ++i) {
            if (!fields_[i].key.is_nothing()) table.set(fields_[i].key, fields_[i].value);
        }
        for (std::size_t i = first, position = 0; i < fields_.size(); ++i) {
            if (fields_[i].key.is_nothing()) table.set(++position, fields_[i].value);
        }
        return table;
    }

    bool read_text(Value& value) {
        const char* const start = at_;
        const char quote = *at_++;
        std::string_view text = skip_plain_text(quote);
        if (peek() == '\\') {
            unescaped_ = text;
            while (peek() == '\\') {
                ++at_;
                if (!read_escape()) return false;
                unescaped_ += skip_plain_text(quote);
            }
            text = unescaped_;
        }
        if (at_ == end_) return refuse(start, "a text that is not closed");
        ++at_;
        value = text;
        return true;
    }

    bool read_escape() {
        if (is_digit(peek())) {
            int byte = 0;
            for (int digits = 0; digits < 3 && is_digit(peek()); ++digits) byte = byte * 10 + (*at_++ - '0');
            unescaped_ += static_cast<char>(byte);
            return byte <= 255;
        }
        constexpr std::string_view written = "nrtabfv\\\"'\n\r";
        constexpr std::string_view meant = "\n\r\t\a\b\f\v\\\"'\n\n";
        const std::size_t which = written.find(peek());
        if (which == written.npos) return false;
        unescaped_ += meant[which];
        if (*at_++ == '\r' && peek() == '\n') ++at_;
        return true;
    }

    bool read_number(Value& value) {
        const char* const start = at_;
        const bool negative = peek() == '-';
        at_ += negative;
        double number = 0;
        if (!read_short_integer(number) && !read_any_number(number)) {
            return std::isinf(number) ? refuse(start, "a number too large for a double") : false;
        }
        value = negative ? -number : number;
        return true;
    }

    // Nearly every number that a server sends.
    bool read_short_integer(double& number) {
        const char* const start = at_;
        std::int64_t whole = 0;
        while (at_ - start < 15 && is_digit(peek())) whole = whole * 10 + (*at_++ - '0');
        number = static_cast<double>(whole);
        if (at_ > start && !continues_name(peek()) && peek() != '.') return true;
        at_ = start;
        return false;
    }

    // A number too small for a double is read as the nearest one, 0; one too large is refused, and left infinite.
    bool read_any_number(double& number) {
        const char* const start = at_;
        const bool hex = std::string_view(at_, end_).starts_with("0x");
        if (hex) {
            at_ += 2;
            skip(is_hex_digit);
        } else if (!is_digit(peek()) && peek() != '.') {
            return false;
        }
        const auto [after, error] = std::from_chars(start + 2 * hex, hex ? at_ : end_, number,
                                                    hex ? std::chars_format::hex : std::chars_format::general);
        if (after == start + 2 * hex) return false;
        at_ = after;
        if (error != std::errc::result_out_of_range) return error == std::errc();
        number = !hex && is_below_one({start, after}) ? 0 : INFINITY;
        return number == 0;
    }

    // Whether the power of ten of a decimal number's first significant digit is negative.
    static bool is_below_one(std::string_view number) {
        const std::size_t e = std::min(number.find_first_of("eE"), number.size());
        const std::string_view digits = number.substr(0, e);
        const std::size_t point = std::min(digits.find('.'), digits.size());
        const std::size_t first = std::min(digits.find_first_not_of("0."), digits.size());
        std::int64_t power =
            first < point ? static_cast<std::int64_t>(point - first) - 1 : -static_cast<std::int64_t>(first - point);
        std::string_view exponent = number.substr(std::min(e + 1, number.size()));
        const bool negative = exponent.starts_with('-');
        if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
        std::int64_t size = 0;  // held short of overflowing; beyond it, any power is far outside a double's
        for (const char digit : exponent) size = std::min<std::int64_t>(size * 10 + (digit - '0'), 1'000'000'000);
        return power + (negative ? -size : size) < 0;
    }

    std::string_view text_;
    const char* at_;
    const char* end_;
    const char* closing_ = at_;  // the next quote that the reading of a text found, until it is passed
    const char* fault_at_ = nullptr;
    std::string fault_;
    std::vector<Entry> fields_;
    std::string unescaped_;
    std::size_t values_ = 0, most_values_;
};

}  // namespace

Value unserialize(std::string_view text) {
    std::string unread;
    return unserialize(text, unread);
}

Value unserialize(std::string_view text, std::string& fault, std::size_t most_values) {
    if (text.empty()) return Value::table();
    if (text.size() > largest_literal) {
        fault = concat("a text longer than ", largest_literal, " bytes");
        return nothing;
    }
    return Reader(text, most_values).read_whole(fault);
}

}  // namespace sablecrest
