#include "code/core/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "code/core/ascii.h"

namespace sablecrest {
namespace {

void append_number(std::string& out, double number) {
    std::array<char, 32> digits;
    char* const first = digits.data();
    char* const last = first + digits.size();
    const bool whole = std::abs(number) < 1e14 && number == static_cast<double>(static_cast<std::int64_t>(number));
    out.append(first, whole ? std::to_chars(first, last, static_cast<std::int64_t>(number)).ptr
                            : std::to_chars(first, last, number, std::chars_format::general, 14).ptr);
}

// What follows a "%": flags, a width and a precision of at most two digits each, and the conversion letter.
struct Directive {
    std::string_view modifiers;
    bool left_aligned = false;
    std::size_t width = 0;
    std::size_t precision = std::string_view::npos;
    char conversion = 0;
};

Directive read_directive(std::string_view& rest) {
    Directive directive;
    std::size_t at = 0;
    const auto peek = [&] { return at < rest.size() ? rest[at] : '\0'; };
    const auto read_count = [&] {
        std::size_t count = 0;
        for (int digits = 0; digits < 2 && ascii::is_digit(peek()); ++digits) count = count * 10 + (rest[at++] - '0');
        return count;
    };
    for (; at < 5 && std::string_view("-+ #0").find(peek()) != std::string_view::npos; ++at) {
        directive.left_aligned |= peek() == '-';
    }
    directive.width = read_count();
    if (peek() == '.') {
        ++at;
        directive.precision = read_count();
    }
    directive.modifiers = rest.substr(0, at);
    directive.conversion = peek();
    rest.remove_prefix(std::min(at + 1, rest.size()));
    return directive;
}

void append_text(std::string& out, const Directive& directive, ValueView value) {
    const std::size_t start = out.size();
    append_plain(out, value);
    const std::size_t size = std::min(out.size() - start, directive.precision);
    out.resize(start + size);
    if (size < directive.width) out.insert(directive.left_aligned ? out.size() : start, directive.width - size, ' ');
}

// Only a directive rebuilt from checked pieces, with a value of its own C type, reaches the C library.
template <class Number>
void append_printf(std::string& out, const Directive& directive, std::string_view size, Number number) {
    const std::string pattern = "%" + std::string(directive.modifiers) + std::string(size) + directive.conversion;
    std::array<char, 512> text;  // the largest double with 99 decimals fits
    out.append(text.data(), std::snprintf(text.data(), text.size(), pattern.c_str(), number));
}

// False if the directive is unknown or the value does not fit it.
bool append_directive(std::string& out, const Directive& directive, ValueView value) {
    const auto is_one_of = [&](std::string_view letters) { return letters.find(directive.conversion) != letters.npos; };
    if (directive.conversion == 's' && !value.is_nothing()) {
        append_text(out, directive, value);
    } else if (!value.is_number()) {
        return false;
    } else if (directive.conversion == 'd' && directive.modifiers.empty()) {
        out += std::to_string(value.integer());
    } else if (is_one_of("diuoxX")) {
        append_printf(out, directive, "ll", static_cast<long long>(value.integer()));
    } else if (is_one_of("eEfgG")) {
        append_printf(out, directive, "", value.number());
    } else if (directive.conversion == 'c') {
        out += static_cast<char>(value.integer());
    } else {
        return false;
    }
    return true;
}

std::string format_span(std::string_view pattern, std::span<const ValueView> values) {
    std::string out;
    out.reserve(pattern.size() + 8 * values.size());
    std::string_view rest = pattern;
    for (std::size_t used = 0, mark; (mark = rest.find('%')) != rest.npos;) {
        out += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        if (rest.starts_with('%')) {
            out += '%';
            rest.remove_prefix(1);
            continue;
        }
        const ValueView value = used < values.size() ? values[used] : nothing;
        ++used;
        if (!append_directive(out, read_directive(rest), value)) {
            fail(concat("bad directive or value #", used, " (", value.kind_name(), ") in the format ", pattern));
        }
    }
    return out += rest;
}

}  // namespace

void append_plain(std::string& out, ValueView value) {
    switch (value.kind()) {
        case Value::Kind::nothing: out += "nil"; break;
        case Value::Kind::flag: out += value ? "true" : "false"; break;
        case Value::Kind::number: append_number(out, value.number()); break;
        case Value::Kind::text: out += value.text(); break;
        case Value::Kind::table:
        case Value::Kind::function:
            out += format("%s: 0x%x", value.kind_name(), reinterpret_cast<std::uintptr_t>(value.identity()));
    }
}

std::string tostring(ValueView value) {
    std::string out;
    append_plain(out, value);
    return out;
}

std::optional<double> tonumber(ValueView value) {
    if (value.is_number()) return value.number();
    const std::string_view text = value.text_or();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string concat_all(Cells pieces) {
    std::size_t room = 0;
    for (const ValueView piece : pieces) room += piece.is_text() ? piece.text().size() : 4;
    std::string out;
    out.reserve(room);
    for (const ValueView piece : pieces) append_plain(out, piece);
    return out;
}

std::string format_all(ValueView pattern, Cells values) {
    return format_span(pattern.text(), {values.begin(), values.size()});
}

std::string operator%(ValueView pattern, ValueView values) {
    if (!values.is_table()) return format(pattern, values);
    std::vector<ValueView> cells;  // the list keeps them alive
    for (const Value& value : values.items()) cells.push_back(value);
    return format_span(pattern.text(), cells);
}

namespace {

const Referrer* innermost_referrer = nullptr;

}  // namespace

Referrer::Referrer(Literal kind, ValueView id) noexcept : kind_(kind), id_(id), outer_(innermost_referrer) {
    innermost_referrer = this;
}

Referrer::~Referrer() {
    innermost_referrer = outer_;
}

void fail_with(std::string_view message, Cells values) {
    std::string out;
    for (const Referrer* referrer = innermost_referrer; referrer; referrer = referrer->outer_) {
        if (!referrer->id_) continue;
        out = concat(referrer->kind_, " ", referrer->id_, ": ");
        break;
    }
    for (std::size_t mark; (mark = message.find("{#")) != message.npos;) {
        const std::size_t place = mark + 3 < message.size() ? message[mark + 2] - '1' : values.size();
        const bool filled = place < values.size() && message[mark + 3] == '}';
        out += message.substr(0, filled ? mark : mark + 2);
        if (filled) append_plain(out, values.begin()[place]);
        message.remove_prefix(mark + (filled ? 4 : 2));
    }
    fail(out += message);
}

std::string string::format1(std::string_view text, ValueView values) {
    int known = 0;
    while (values.has(known + 1)) ++known;

    std::string out;
    for (std::size_t mark; (mark = text.find('$')) != text.npos;) {
        out += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        std::int64_t position = 0;
        while (!text.empty() && ascii::is_digit(text.front())) {
            const std::int64_t longer = position * 10 + (text.front() - '0');
            if (longer == 0 || longer > known) break;
            position = longer;
            text.remove_prefix(1);
        }
        append_plain(out, position == 0 ? Value("$") : values[position]);
    }
    return out += text;
}

}  // namespace sablecrest
