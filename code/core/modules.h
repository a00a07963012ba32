// The module runner: modules are C++ functions known by path, and data files are map literals.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "code/core/value.h"

namespace sablecrest {

// A module either publishes its names itself, or returns a table, which is published under the path's last word.
struct Module {
    constexpr Module(std::string_view path, void (*publishes)()) : path(path), publishes(publishes) {}
    constexpr Module(std::string_view path, Value (*returns)()) : path(path), returns(returns) {}

    std::string_view path;
    void (*publishes)() = nullptr;
    Value (*returns)() = nullptr;
};

using Modules = std::span<const Module>;

void register_modules(Modules modules);
void forget_modules();

// Runs a module, again if it has run before. One that is missing or fails raises an error that names it.
Value run_module(std::string_view path);

// What is wrong with the map of a data file and where ("2.itemgroup.1.lv must be a number, not nil"), if anything.
using DataCheck = std::optional<std::string> (*)(ValueView map);

// The map in a data file of the package, as the file stood at one moment. A file that cannot be read, is not a plain
// file, is longer than a literal may be, does not hold a map, holds an empty one or fails the check raises an error
// that names it and says what is wrong, and where. The map is read-only, as the loaded configuration is.
Value read_data_file(std::string_view path, DataCheck check = nullptr);

}  // namespace sablecrest
