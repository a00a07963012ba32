// Owning an SDL surface.
#pragma once

#include <memory>

#include <SDL_surface.h>

namespace sablecrest {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace sablecrest
