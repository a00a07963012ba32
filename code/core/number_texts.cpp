#include "code/core/number_texts.h"

#include <algorithm>

#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/translate.h"

namespace sablecrest {
namespace {

constexpr std::int64_t wan = 10'000;
constexpr std::int64_t yi = wan * wan;

}  // namespace

std::string NumberFormat(std::int64_t n) {
    std::string text = std::to_string(n);
    const int first_digit = n < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string formatNumText(std::int64_t n, NumTextOptions options) {
    if (n >= yi && !options.isAllNum) {
        const std::int64_t rest = n % yi / wan;
        return rest > 0 ? concat(n / yi, __("亿"), rest, __("万")) : concat(n / yi, __("亿"));
    }
    if (n >= 10 * wan && !options.isAllNum) return concat(n / wan, __("万"));
    if (n >= wan && options.isShort) return concat(n / wan, ".", n % wan / 1000, __("万"));
    return NumberFormat(n);
}

std::string getBigNum(std::int64_t n) {
    std::string text;
    for (const int digit : getNumByStep(n)) text += upper_nums[digit].text();
    return text;
}

std::string get00Num(std::optional<std::int64_t> n, std::optional<int> len) {
    if (!n || !len) return "";
    const std::string digits = std::to_string(*n);
    const std::size_t width = std::max(*len, 0);
    return digits.size() > width ? std::string(width, '9') : std::string(width - digits.size(), '0') + digits;
}

std::vector<int> getNumByStep(std::int64_t n, int showNum) {
    std::vector<int> digits;
    do {
        digits.push_back(static_cast<int>(std::abs(n % 10)));
        n /= 10;
    } while (n != 0 || std::ssize(digits) < showNum);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace sablecrest
