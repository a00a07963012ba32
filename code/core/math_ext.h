// The arithmetic extensions, and bit matrices of 4-bit cells.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

struct PlanePoint {
    double x = 0;
    double y = 0;
};

// The integer part, cut toward zero.
inline std::int64_t toint(double number) {
    return ValueView(number).integer();
}

namespace math {

// Rounds down where `/` cuts toward zero.
constexpr std::int64_t floor_divide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0));
}

// A whole number as it is; any other as a text with so many decimals.
Value round(double number, int decimals);

// Steps forwards or backwards along the cycle 1..size.
int radd(int position, int step, int size);

// Both are 0 for an empty list.
double average(ValueView numbers);
double variance(ValueView numbers);

// The radians, from 0 up to 2π, by which `a` must turn counter-clockwise to point along `b`; 0 if either has no length.
double included_angle(PlanePoint a, PlanePoint b);

}  // namespace math

// A bit matrix is a list of 32-bit rows, each of eight 4-bit cells; rows and cells count from 1.
int bit_matrix_get(ValueView matrix, int row, int cell);
void bit_matrix_set(ValueView matrix, int row, int cell, int value);

}  // namespace sablecrest
