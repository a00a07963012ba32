// The language of stored conditions, read as data and never run: a path such as `sdata.pets[vars[1]].star`, which
// "and 1 or 0" after it turns into a test of presence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "code/core/tables.h"

namespace sablecrest {

class PathExpression {
public:
    // Nothing for a text outside the language.
    static std::optional<PathExpression> parse(std::string_view text);

    // A path that starts at no input, or leads through an absent value, is absent.
    Value evaluate(Fields inputs) const;

private:
    // A constant key, or an input's name with the steps that lead on from it.
    struct Term {
        Value key;
        std::string input;
        std::vector<Term> steps;

        Value evaluate(Fields inputs) const;
    };
    class Parser;

    Term path_;
    bool tests_presence_ = false;
};

}  // namespace sablecrest
