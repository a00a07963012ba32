#include "code/core/math_ext.h"

#include <cmath>
#include <numbers>

#include "code/core/format.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

constexpr std::uint32_t cell_mask = 0xF;

int cell_shift(int cell) {
    require(cell >= 1 && cell <= 8, "a bit-matrix row has 8 cells");
    return 4 * (cell - 1);
}

std::uint32_t row_bits(ValueView matrix, int row) {
    return static_cast<std::uint32_t>(matrix[row].integer_or(0));
}

}  // namespace

Value math::round(double number, int decimals) {
    if (number == std::floor(number)) return number;
    return format(concat("%.", decimals, "f"), number);
}

int math::radd(int position, int step, int size) {
    require(size != 0, "radd: the cycle is empty");
    const int reached = position - 1 + step;
    return reached - static_cast<int>(floor_divide(reached, size)) * size + 1;
}

double math::average(ValueView numbers) {
    return numbers.count() == 0 ? 0 : table::sum(numbers) / numbers.count();
}

double math::variance(ValueView numbers) {
    const double mean = average(numbers);
    double squares = 0;
    for (const Value& number : numbers.items()) squares += std::pow(number.number() - mean, 2);
    return numbers.count() == 0 ? 0 : squares / numbers.count();
}

// By the arc tangent, since rounding can push the cosine of parallel vectors past 1, where it has no arc.
double math::included_angle(PlanePoint a, PlanePoint b) {
    const double angle = std::atan2(a.x * b.y - b.x * a.y + 0.0, a.x * b.x + a.y * b.y + 0.0);
    return angle < 0 ? std::fmod(angle + 2 * std::numbers::pi, 2 * std::numbers::pi) : angle;
}

int bit_matrix_get(ValueView matrix, int row, int cell) {
    return static_cast<int>(row_bits(matrix, row) >> cell_shift(cell) & cell_mask);
}

void bit_matrix_set(ValueView matrix, int row, int cell, int value) {
    require(value >= 0 && value <= 15);
    const int shift = cell_shift(cell);
    matrix.set(row, (row_bits(matrix, row) & ~(cell_mask << shift)) | static_cast<std::uint32_t>(value) << shift);
}

}  // namespace sablecrest
