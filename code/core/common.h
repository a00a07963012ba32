// The core library's own state, from its load to its end.
#pragma once

#include "engine/platform.h"

namespace sablecrest {

// Stands on the platform and under everything else: starts the shared namespace, reads the language table and resets
// the server offset; when it ends, it drops every published table and known module.
class CoreLibrary {
public:
    explicit CoreLibrary(const engine::Platform& platform);
    CoreLibrary(const CoreLibrary&) = delete;
    CoreLibrary& operator=(const CoreLibrary&) = delete;
    ~CoreLibrary();
};

}  // namespace sablecrest
