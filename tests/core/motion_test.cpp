/*
 * Checks the small expression language that describes a movement as two coordinates over t, with
 * optional definitions before them. Accepted texts are evaluated at chosen times, and everything
 * outside the grammar has to be refused with an error.
 */
#include "code/core/motion.h"

#include <gtest/gtest.h>

#include "engine/error.h"

namespace sablecrest {
namespace {

TEST(Motion, FollowsTheRulesOfArithmetic) {
    const std::pair<std::string, double> cases[] = {
        {"1 + 2 * t", 7},
        {"10 - t - 2", 5},
        {"12 / t / 2", 2},
        {"-2^2", -4},
        {"2^t^2", 512},
        {"2^-1", 0.5},
        {"(-1)^t", -1},
        {"1 - -t", 4},
        {"floor(-.5) + ceil(1.5) * abs(-t)", 5},
        {"1e3 * cos(PI)", -1000},
        {"sin(asin(1)) + acos(1) + tan(atan(t))", 4},
    };
    for (const auto& [text, value] : cases) EXPECT_NEAR(Motion(text + ", 0").at(3).x, value, 1e-12) << text;
}

TEST(Motion, DefinitionsMakeATriangleWave) {
    const Motion wave(
        "T = 8000; A = 105; k = floor(t / T); s = (-1)^k;"
        "d = s * (2 * A / T) * t - s * A * (2 * (k + 1) - 1); 0 * d, 1 * d");
    // At t = 8000, k is 1 and s is -1, so d = -210 + 315 = 105.
    const std::pair<double, double> points[] = {{0, -105}, {4000, 0}, {8000, 105}, {12000, 0}, {16000, -105}};
    for (const auto& [t, y] : points) EXPECT_NEAR(wave.at(t).y, y, 1e-9) << t;
}

TEST(Motion, RefusesAnythingOutsideItsVocabulary) {
    const std::string texts[] = {
        "",
        "1",
        "1, 2, 3",
        "sqrt(4), 0",
        "a, 0",
        "a = a; 0, 0",
        "a = b; b = 1; 0, 0",
        "t = 1; 0, 0",
        "sin = 1; 0, 0",
        "sin, 0",
        "atan(1, 2), 0",
        "t(1), 0",
        "1 % 2, 0",
        "+1, 0",
        "(1, 0",
        "0x10, 0",
        "., 0",
        "1e999, 0",
        std::string("0, 0\0", 5),
        std::string(100000, '(') + "1, 0",
        std::string(100000, '-') + "1, 0",
    };
    for (const std::string& text : texts) EXPECT_THROW(checked_motion(text), engine::Error) << text.substr(0, 20);
}

}  // namespace
}  // namespace sablecrest
