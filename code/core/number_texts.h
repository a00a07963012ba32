// Numbers as the player reads them.
#pragma once

#include <vector>

#include "code/core/globals.h"
#include "code/core/value.h"

namespace sablecrest {

// The numeral of each decimal digit, from 0, with which `getBigNum` writes a number.
inline constexpr Global upper_nums{"upper_nums"};

std::string NumberFormat(std::int64_t n);  // 1,234,567

struct NumTextOptions {
    bool isAllNum = false;  // keep all digits of large amounts
    bool isShort = false;   // 1.2万 from ten thousand up
};

// A short amount with the units 万 (ten thousand) and 亿 (hundred million), rounded down.
std::string formatNumText(std::int64_t n, NumTextOptions options = {});

// Each decimal digit as its Chinese numeral.
std::string getBigNum(std::int64_t n);

// Padded with zeros to `len` characters; all nines when it doesn't fit.
std::string get00Num(std::optional<std::int64_t> n, std::optional<int> len);

// The decimal digits, the highest first, padded at the front to `showNum`.
std::vector<int> getNumByStep(std::int64_t n, int showNum = 0);

}  // namespace sablecrest
