// Motion expressions: a bullet's offset as a formula of its elapsed time, in a closed vocabulary.
//
//     "T = 8000; k = floor(t / T); (-1)^k * 105, 0"
//
// Definitions end in ";" and are followed by the two results, x and y. An expression is made of numbers, `t`
// (milliseconds), `PI`, earlier definitions, + - * / ^, parentheses, and floor, ceil, abs, sin, cos, tan, asin, acos
// and atan.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sablecrest {

class Motion {
public:
    static constexpr int deepest_expression = 32;

    struct Offset {
        double x, y;
    };

    // A text outside the vocabulary, or nested too deeply, raises an error that says where.
    explicit Motion(std::string_view text);

    Offset at(double t) const;

private:
    class Parser;

    // One operation on the results of earlier steps. Step 0 is `t`.
    struct Step {
        double (*operation)(double, double);
        std::size_t first, second;
    };

    std::vector<Step> steps_;
    mutable std::vector<double> results_;  // one a step; those of steps without an operation are constants
    std::size_t x_ = 0;
    std::size_t y_ = 0;
};

// The text itself, once it is known to be a motion: how a table states one, so that a bad one fails the load.
std::string checked_motion(std::string text);

}  // namespace sablecrest
