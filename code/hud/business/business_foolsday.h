// The judges that turn a condition of the festival (foolsday) and `hdtj` activities into a number.
#pragma once

#include <map>

#include "code/hud/business/path_expression.h"

namespace sablecrest {

class ExpressionJudges {
public:
    // Expressions read `sdata`, `vars` and, under the name `data_input`, the player's counters in the activity.
    ExpressionJudges(Literal activity, Literal data_input) : activity_(activity), data_input_(data_input) {}

    // 0 when the condition cannot be judged.
    double value(std::string_view fname, ValueView vars);

    // Adds conditions that are the activity's counters of the same names.
    void add_counters(std::initializer_list<Literal> names);

    // By condition name: an expression, parsed at its first use and never again, or a function of the three inputs.
    Value judges = Value::table();

private:
    Value judge(std::string_view fname, ValueView vars);

    Literal activity_;
    Literal data_input_;
    std::map<std::string, std::optional<PathExpression>, std::less<>> parsed_;
};

ExpressionJudges festival_judges();
ExpressionJudges hdtj_judges();

}  // namespace sablecrest
