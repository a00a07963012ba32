// Tables with an entry for each class (job). Most of equipment growth has none for the fourth class.
#pragma once

#include "code/config/builders.h"

namespace sablecrest {

// The order of the class columns in this folder's rows.
inline constexpr Literal job_columns[] = {"flame", "thunder", "frozen", "luoli"};

// make(column) under the key of each of the first `jobs` classes, the columns counting from 0.
template <class Make>
Value by_job(Make make, int jobs = 3) {
    Value map = Value::table(0, jobs);
    for (int column = 0; column < jobs; ++column) map.set(job_columns[column], make(column));
    return map;
}

}  // namespace sablecrest
