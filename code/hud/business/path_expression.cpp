/*
 * Parses a stored condition into a tree of terms and walks that tree over named inputs. The parser
 * descends recursively: a path holds steps, and a step in brackets may be a path of its own. It
 * accepts a text only when nothing is left over. Evaluation resolves inner paths against the same
 * inputs as the outer one.
 */
#include "code/hud/business/path_expression.h"

#include <algorithm>

#include "code/core/ascii.h"
#include "code/core/format.h"

namespace sablecrest {
namespace {

// A leading digit is what separates an index such as `1` from a name such as `vars`.
bool is_name(std::string_view word) {
    return !word.empty() && !ascii::is_digit(word[0]);
}

bool is_whole_number(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, ascii::is_digit);
}

}  // namespace

// Each method consumes what it reads from the front of `rest_`, so the order of the calls is the
// grammar.
class PathExpression::Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::optional<PathExpression> expression() {
        std::optional<Term> whole = path(word());
        if (!whole) return {};
        PathExpression result;
        result.path_ = std::move(*whole);
        result.tests_presence_ = !at_end();
        // The `&&` chain reads the four words from left to right, and the first wrong one rejects
        // the text.
        if (result.tests_presence_ && !(word() == "and" && word() == "1" && word() == "or" && word() == "0")) return {};
        return at_end() ? std::optional(std::move(result)) : std::nullopt;
    }

private:
    std::optional<Term> path(std::string_view input) {
        if (!is_name(input)) return {};
        Term result{.input = std::string(input)};
        // The loop stops at a mark other than `.` or `[`, which leaves a closing `]` to `index`
        // and the trailing words to `expression`.
        for (bool is_field; (is_field = take('.')) || take('[');) {
            std::optional<Term> step = is_field ? field() : index();
            if (!step) return {};
            result.steps.push_back(std::move(*step));
        }
        return result;
    }

    std::optional<Term> field() {
        const std::string_view name = word();
        return is_name(name) ? std::optional(Term{.key = name}) : std::nullopt;
    }

    std::optional<Term> index() {
        const std::string_view first = word();
        // Digits become a number key, so `[1]` looks up the number 1 and not the text "1".
        std::optional<Term> result = is_whole_number(first) ? Term{.key = tonumber(first)} : path(first);
        return take(']') ? std::move(result) : std::nullopt;
    }

    std::string_view word() {
        skip_blanks();
        // The word is empty when the next character cannot belong to a name. Both checks above
        // then fail, so a quoted key or a minus sign is refused.
        const std::string_view result(rest_.begin(), std::ranges::find_if_not(rest_, ascii::continues_name));
        rest_.remove_prefix(result.size());
        return result;
    }

    bool take(char mark) {
        if (at_end() || rest_[0] != mark) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool at_end() {
        skip_blanks();
        return rest_.empty();
    }

    void skip_blanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

std::optional<PathExpression> PathExpression::parse(std::string_view text) {
    return Parser(text).expression();
}

Value PathExpression::evaluate(Fields inputs) const {
    const Value value = path_.evaluate(inputs);
    return tests_presence_ ? Value(value ? 1 : 0) : value;
}

Value PathExpression::Term::evaluate(Fields inputs) const {
    // A parsed path has a name as its input, so an empty input marks a constant key.
    if (input.empty()) return key;
    const Field* bound = std::ranges::find(inputs, ValueView(input), &Field::key);
    if (bound == inputs.end()) return nothing;
    Value value = bound->value;
    // For `sdata.pets[vars[1]].star` with 7 as `vars[1]`, the steps give `pets`, 7 and `star` in
    // turn.
    for (const Term& step : steps) value = value[step.evaluate(inputs)];
    return value;
}

}  // namespace sablecrest
