// The mouse and the Shift key. A window or a test feeds it, in screen pixels; a left click goes to the stage first.
#pragma once

#include <functional>

namespace engine {

enum class MouseButton { left, right };

class Input {
public:
    void move_to(double x, double y);
    void press(MouseButton button);
    void release(MouseButton button);
    void turn_wheel(double notches) const;
    // A move, then a press and a release of the left button.
    void click_at(double x, double y);

    bool is_down(MouseButton button) const { return button == MouseButton::left ? left_down_ : right_down_; }

    bool shift = false;

    std::function<void(double x, double y)> on_move;
    std::function<void(double notches)> on_wheel;
    std::function<void(double x, double y)> on_scene_press;  // a press of the left button that no clip took

private:
    double x_ = 0;
    double y_ = 0;
    bool left_down_ = false;
    bool right_down_ = false;
};

}  // namespace engine
