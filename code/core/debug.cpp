#include "code/core/debug.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "code/core/ascii.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/serialize.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

void print(Cells values) {
    std::string line;
    const char* separator = "";
    for (const ValueView value : values) append_plain(line += std::exchange(separator, "\t"), value);
    engine::platform().console.print(line);
}

std::string in_quotes(std::string_view text, char quote = '"') {
    std::string out;
    append_quoted(out, text, quote);
    return out;
}

bool is_bare_key(std::string_view key) {
    const auto fits = [](char c) { return ascii::continues_name(c) || c == '.'; };
    return !key.empty() && ascii::starts_name(key.front()) && std::all_of(key.begin(), key.end(), fits);
}

std::string key_text(ValueView key) {
    if (key.is_number()) return format("[%d]", key);
    if (!key.is_text()) return concat("[", key, "]");
    return is_bare_key(key.text()) ? tostring(key) : concat("[", in_quotes(key.text()), "]");
}

std::string scalar_text(ValueView value) {
    if (!value.is_text()) return tostring(value);
    const std::string_view text = value.text();
    const bool has_control = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::iscntrl(c); });
    return text.size() > 40 && !has_control ? concat("[[", text, "]]") : in_quotes(text);
}

class Listing {
public:
    explicit Listing(int limit) : limit_(limit) {}

    void list(ValueView key, ValueView value, int level) {
        const std::string head = key_text(key) + " = ";
        if (!value.is_table()) return write(level, head + scalar_text(value));
        Seen& seen = seen_[value.identity()];
        if (seen == Seen::listed) return write(level, concat(head, "ref", in_quotes(tostring(value))));
        if (limit_ > 0 && limit_ <= level + 1) {
            seen = Seen::cut;
            return write(level, concat(head, value));
        }
        write(level, concat(head, when_cut(seen), "{ -- ", value));
        seen = Seen::listed;
        for (const Entry& entry : value.pairs()) list(entry.key, entry.value, level + 1);
        write(level, "}");
    }

private:
    enum class Seen { never, cut, listed };

    static std::string_view when_cut(Seen seen) { return seen == Seen::cut ? "ref" : ""; }

    static void write(int level, const std::string& line) {
        engine::platform().console.write(std::string(2 * level, ' ') + line + (level == 0 ? "\n" : ",\n"));
    }

    int limit_;
    std::map<const void*, Seen> seen_;
};

}  // namespace

void trace(Cells values) {
    if (IS_TRACE.get()) print(values);
}

void vardump(ValueView tag, ValueView value) {
    print({tag, serialize(value)});
}

void dump(Cells values) {
    for (const ValueView value : values) debug::dump(value);
}

void debug::dump(ValueView value, std::optional<int> depth) {
    Listing(depth.value_or(dumpdepth) + 1).list(tostring(value), value, 0);
}

std::string table::tostr(ValueView map, int level) {
    if (!map.is_table()) fail(concat("bad argument #1(table expected, got ", map.kind_name(), ")"));
    check_nesting(level);
    const std::string indent(level, '\t');
    std::string out = "{\n";
    const char* separator = "";
    for (const auto& [key, value] : map.pairs()) {
        out += concat(std::exchange(separator, ",\n"), indent, key.is_number() ? concat("[", key, "]") : tostring(key),
                      "=");
        out += value.is_table()  ? tostr(value, level + 1)
               : value.is_text() ? in_quotes(value.text(), '\'')
                                 : tostring(value);
    }
    return concat(out, "\n", indent, "}");
}

}  // namespace sablecrest
