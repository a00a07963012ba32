#include "code/core/motion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "code/core/ascii.h"
#include "engine/error.h"

namespace sablecrest {
namespace {

using Operation = double (*)(double, double);

struct Function {
    std::string_view name;
    Operation operation;
};

// clang-format off
constexpr Function functions[] = {
    {"floor", [](double a, double) { return std::floor(a); }},
    {"ceil",  [](double a, double) { return std::ceil(a); }},
    {"abs",   [](double a, double) { return std::fabs(a); }},
    {"sin",   [](double a, double) { return std::sin(a); }},
    {"cos",   [](double a, double) { return std::cos(a); }},
    {"tan",   [](double a, double) { return std::tan(a); }},
    {"asin",  [](double a, double) { return std::asin(a); }},
    {"acos",  [](double a, double) { return std::acos(a); }},
    {"atan",  [](double a, double) { return std::atan(a); }},
};

constexpr Operation add      = [](double a, double b) { return a + b; };
constexpr Operation subtract = [](double a, double b) { return a - b; };
constexpr Operation multiply = [](double a, double b) { return a * b; };
constexpr Operation divide   = [](double a, double b) { return a / b; };
constexpr Operation raise    = [](double a, double b) { return std::pow(a, b); };
constexpr Operation negate   = [](double a, double) { return -a; };
// clang-format on

Operation function_named(std::string_view name) {
    for (const Function& function : functions) {
        if (function.name == name) return function.operation;
    }
    return nullptr;
}

}  // namespace

// Recursive descent. Each rule appends its steps and gives the number of the one that holds its result.
class Motion::Parser {
public:
    Parser(Motion& motion, std::string_view text) : motion_(motion), text_(text) {
        names_["t"] = constant(0);
        names_["PI"] = constant(std::numbers::pi);
    }

    void parse() {
        while (definition()) expect(';');
        motion_.x_ = sum();
        expect(',');
        motion_.y_ = sum();
        peek();
        if (at_ < text_.size()) refuse("unexpected text");
    }

private:
    bool definition() {
        const std::size_t start = at_;
        const std::string_view name = word();
        if (name.empty() || !take('=')) {
            at_ = start;
            return false;
        }
        if (names_.contains(name) || function_named(name)) refuse("name already in use");
        const std::size_t result = sum();
        names_[name] = result;
        return true;
    }

    std::size_t sum() {
        std::size_t result = product();
        while (const Operation operation = take('+') ? add : take('-') ? subtract : nullptr) {
            result = step(operation, result, product());
        }
        return result;
    }

    std::size_t product() {
        std::size_t result = signed_power();
        while (const Operation operation = take('*') ? multiply : take('/') ? divide : nullptr) {
            result = step(operation, result, signed_power());
        }
        return result;
    }

    // Every kind of nesting passes through here.
    std::size_t signed_power() {
        if (++depth_ > deepest_expression) refuse("nested too deeply");
        std::size_t result = take('-') ? step(negate, signed_power()) : operand();
        if (take('^')) result = step(raise, result, signed_power());
        --depth_;
        return result;
    }

    std::size_t operand() {
        if (peek() == '(') return parenthesised();
        if (ascii::is_digit(peek()) || peek() == '.') return number();
        const std::string_view name = word();
        if (const Operation function = function_named(name)) return step(function, parenthesised());
        const auto found = names_.find(name);
        if (found == names_.end()) refuse(name.empty() ? "expected an operand" : "unknown name");
        return found->second;
    }

    std::size_t parenthesised() {
        expect('(');
        const std::size_t result = sum();
        expect(')');
        return result;
    }

    std::size_t number() {
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (error != std::errc()) refuse("bad number");
        at_ = end - text_.data();
        return constant(value);
    }

    std::size_t constant(double value) {
        const std::size_t place = step(nullptr, 0);
        motion_.results_[place] = value;
        return place;
    }

    std::size_t step(Operation operation, std::size_t first, std::size_t second = 0) {
        motion_.steps_.push_back({operation, first, second});
        motion_.results_.push_back(0);
        return motion_.steps_.size() - 1;
    }

    std::string_view word() {
        if (!ascii::starts_name(peek())) return {};
        const std::size_t start = at_;
        while (at_ < text_.size() && ascii::continues_name(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    char peek() {
        at_ = std::min(text_.find_first_not_of(" \t\n", at_), text_.size());
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    bool take(char wanted) {
        if (peek() != wanted) return false;
        ++at_;
        return true;
    }

    void expect(char wanted) {
        if (!take(wanted)) refuse(std::string("expected ") + wanted);
    }

    [[noreturn]] void refuse(const std::string& reason) const {
        engine::fail("bad motion: " + reason + " at " + std::to_string(at_) + " in \"" + std::string(text_) + '"');
    }

    Motion& motion_;
    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::map<std::string_view, std::size_t> names_;
};

Motion::Motion(std::string_view text) {
    Parser(*this, text).parse();
}

Motion::Offset Motion::at(double t) const {
    results_[0] = t;
    for (std::size_t i = 1; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        if (step.operation) results_[i] = step.operation(results_[step.first], results_[step.second]);
    }
    return {results_[x_], results_[y_]};
}

std::string checked_motion(std::string text) {
    [[maybe_unused]] const Motion parsed(text);
    return text;
}

}  // namespace sablecrest
