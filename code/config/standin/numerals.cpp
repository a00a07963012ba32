// Stand-in: the Chinese numeral of each decimal digit (upper_nums), with which `getBigNum` writes a number.
// Provisional: the ten numerals 零 to 九 of `upper_nums`.
#include "code/config/builders.h"
#include "code/core/number_texts.h"

namespace sablecrest {
namespace {

constexpr Literal numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

}  // namespace

void load_numerals() {
    upper_nums.publish(ladder(0, 9, [](int digit) { return Value(numerals[digit]); }));
}

}  // namespace sablecrest
