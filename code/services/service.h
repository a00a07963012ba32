// How code reaches the parts of the client that whoever runs it provides: through a `Service`, so that
// `JB->call("jjc")` with no `JB` throws an `Error` that names it.
#pragma once

#include "engine/error.h"

namespace sablecrest {

// Throws the `Error` that names a service that nothing has provided.
[[noreturn]] void missing_service(const char* name);

// A service's global, by the name that the client gives it. It is empty until `Client::provide` points it at an
// implementation, and again when that client ends. Reaching through an empty one throws; `if (currWorld)` asks.
template <class Interface>
class Service {
public:
    explicit constexpr Service(const char* name) : name_(name) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Service& operator=(Interface* provided) {
        provided_ = provided;
        return *this;
    }

    Interface* operator->() const {
        if (provided_ == nullptr) [[unlikely]]
            missing_service(name_);
        return provided_;
    }
    Interface& operator*() const { return *operator->(); }
    explicit operator bool() const { return provided_ != nullptr; }

private:
    Interface* provided_ = nullptr;
    const char* name_;
};

}  // namespace sablecrest
