// Vectors, rectangles and 3D matrices. The ground is the x-y plane and z points up; on the screen y grows downwards.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Mat4 = glm::dmat4;
using Rotation = glm::dmat3;

// 0xAARRGGBB.
using Colour = std::uint32_t;
constexpr Colour white = 0xFFFFFFFF;
constexpr Colour opaque(std::uint32_t rgb) {
    return 0xFF000000 | rgb;
}

// From the corner (x1, y1) to the corner (x2, y2).
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    static constexpr Rect sized(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    constexpr double width() const { return x2 - x1; }
    constexpr double height() const { return y2 - y1; }
    constexpr bool empty() const { return x1 == x2 || y1 == y2; }
    bool contains(Vec2 point) const { return point.x >= x1 && point.x < x2 && point.y >= y1 && point.y < y2; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{};  // of length 1
};

// The vector at length 1; the zero vector stays zero.
Vec3 normalised(Vec3 vector);

Mat4 translation(Vec3 offset);
Mat4 scaling(Vec3 factors);
Mat4 scaling(double factor);
// Counter-clockwise turns about an axis, in radians.
Mat4 rotation_x(double angle);
Mat4 rotation_y(double angle);
Mat4 rotation_z(double angle);

Vec3 translation_of(const Mat4& matrix);
Vec3 scaling_of(const Mat4& matrix);
Rotation rotation_of(const Mat4& matrix);

// A placement that scene nodes, particles and their owners share, and that can move and turn over time.
// Aligned to a cache line, since a frame reads one for every node.
class alignas(64) Matrix3D {
public:
    Matrix3D() = default;
    explicit Matrix3D(const Mat4& matrix) : local(matrix) {}

    Vec3 translation() const { return local[3]; }
    Rotation rotation() const { return rotation_of(local); }
    Mat4 world() const { return parent ? parent->world() * local : local; }

    // Keeps rotation and scaling, and ends a timed move.
    void set_translation(Vec3 position);
    // `step` acts on the model first, in its own frame.
    void apply_before(const Mat4& step) { local = local * step; }

    // Shifts by `offset` in the parent's frame, spread over the time. What is left of a running move is made up too.
    void move_by(Vec3 offset, double milliseconds = 0);
    // Turns about the vertical axis, the short way, from one facing to another. It replaces a running turn.
    void face_to(Vec3 from, Vec3 to, double milliseconds = 0);
    // Lets time pass for the timed move and turn. A scene does this for its nodes.
    void advance(double milliseconds) {
        if (move_time_ > 0) advance_move(milliseconds);
        if (turn_time_ > 0) advance_turn(milliseconds);
    }

    Mat4 local{1};
    std::shared_ptr<const Matrix3D> parent;

private:
    void advance_move(double milliseconds);
    void advance_turn(double milliseconds);

    double move_time_ = 0;
    double turn_time_ = 0;
    Vec3 move_left_{};
    double turn_left_ = 0;
};

using SharedMatrix = std::shared_ptr<Matrix3D>;

inline SharedMatrix make_matrix(const Mat4& matrix = Mat4(1)) {
    return std::make_shared<Matrix3D>(matrix);
}

}  // namespace engine
