/*
 * Keeps the pointer's place and the buttons' state; a press or release carries no position, so it
 * counts at the last move's place.
 */
#include "engine/input.h"

#include "engine/stage.h"

// Each callback is called on a copy, so it may replace itself.
namespace engine {

void Input::move_to(double x, double y) {
    x_ = x;
    y_ = y;
    if (const auto callback = on_move) callback(x, y);
}

void Input::press(MouseButton button) {
    (button == MouseButton::left ? left_down_ : right_down_) = true;
    // A right press ends here, with only its flag changed.
    if (button != MouseButton::left || stage().press({x_, y_})) return;
    if (const auto callback = on_scene_press) callback(x_, y_);
}

void Input::release(MouseButton button) {
    (button == MouseButton::left ? left_down_ : right_down_) = false;
    // The stage is told also where it did not take the press.
    if (button == MouseButton::left) stage().release({x_, y_});
}

void Input::turn_wheel(double notches) const {
    if (const auto callback = on_wheel) callback(notches);
}

void Input::click_at(double x, double y) {
    move_to(x, y);
    press(MouseButton::left);
    release(MouseButton::left);
}

}  // namespace engine
