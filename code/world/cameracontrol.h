// The free mouse camera.
#pragma once

namespace sablecrest {

// From here on the right button orbits the renderer's camera, the left one pans it and the wheel zooms it.
void start_camera_control();

}  // namespace sablecrest
