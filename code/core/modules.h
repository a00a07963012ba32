// The module runner: modules are C++ functions known by path, and data files are map literals.
#pragma once

#include <span>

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

// The map in a data file of the package. A missing file, or one that holds no map, raises an error that names it.
Value read_data_file(std::string_view path);

}  // namespace sablecrest
