#include <charconv>
#include <vector>

#include "code/core/ascii.h"
#include "code/core/serialize.h"

namespace sablecrest {
namespace {

using namespace ascii;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every `read_` function gives false at a departure from the form.
class Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    Value read_whole() {
        Value value;
        if (!read_value(value, 0)) return nothing;
        skip(is_blank);
        return at_ == end_ ? value : Value();
    }

private:
    char peek() const { return at_ < end_ ? *at_ : '\0'; }

    template <class Test>
    std::string_view skip(Test test) {
        const char* const start = at_;
        while (at_ < end_ && test(*at_)) ++at_;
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

    bool read_value(Value& value, int depth) {
        const char first = next_symbol();
        if (first == '{') return depth < deepest_literal && read_map(value, depth + 1);
        if (first == '"' || first == '\'') return read_text(value);
        if (starts_name(first)) return read_keyword(skip(continues_name), value);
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
        const char quote = *at_++;
        const auto is_plain = [quote](char c) { return c != quote && c != '\\'; };
        std::string_view text = skip(is_plain);
        if (peek() == '\\') {
            unescaped_ = text;
            while (peek() == '\\') {
                ++at_;
                if (!read_escape()) return false;
                unescaped_ += skip(is_plain);
            }
            text = unescaped_;
        }
        if (at_ == end_) return false;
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
        const bool negative = peek() == '-';
        at_ += negative;
        double number = 0;
        if (!read_short_integer(number) && !read_any_number(number)) return false;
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

    // A number that a double cannot hold is refused.
    bool read_any_number(double& number) {
        if (std::string_view(at_, end_).starts_with("0x")) {
            at_ += 2;
            const std::string_view digits = skip(is_hex_digit);
            return std::from_chars(digits.data(), at_, number, std::chars_format::hex).ec == std::errc();
        }
        if (!is_digit(peek()) && peek() != '.') return false;
        const auto [after, error] = std::from_chars(at_, end_, number);
        at_ = after;
        return error == std::errc();
    }

    const char* at_;
    const char* end_;
    std::vector<Entry> fields_;
    std::string unescaped_;
};

}  // namespace

Value unserialize(std::string_view text) {
    if (text.empty()) return Value::table();
    if (text.size() > largest_literal) return nothing;
    return Reader(text).read_whole();
}

}  // namespace sablecrest
