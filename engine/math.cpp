/*
 * Builds matrices and takes them apart by column: 0 to 2 hold the scaled axes, 3 the position.
 * Matrix3D keeps what is left of a move or turn beside its remaining time. Starting one advances
 * it by 0 ms, which completes it at once if it has no time, and later steps take shares of the
 * rest.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

// Takes a frame off `time_left` and gives the share of the remaining way that falls to it.
double spend(double& time_left, double milliseconds) {
    // A share of the rest, not of the whole, keeps the speed even: of 10 units over 100 ms, 30 ms
    // takes 0.3 of 10, then 35 ms takes 0.5 of 7.
    const double share = milliseconds >= time_left ? 1 : milliseconds / time_left;
    time_left = std::max(0.0, time_left - milliseconds);
    return share;
}

}  // namespace

Vec3 normalised(Vec3 vector) {
    const double length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

Mat4 translation(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 scaling(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

Mat4 scaling(double factor) {
    return scaling(Vec3(factor));
}

Mat4 rotation_x(double angle) {
    return glm::rotate(Mat4(1), angle, Vec3(1, 0, 0));
}

Mat4 rotation_y(double angle) {
    return glm::rotate(Mat4(1), angle, Vec3(0, 1, 0));
}

Mat4 rotation_z(double angle) {
    return glm::rotate(Mat4(1), angle, Vec3(0, 0, 1));
}

Vec3 translation_of(const Mat4& matrix) {
    return matrix[3];
}

Vec3 scaling_of(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Rotation rotation_of(const Mat4& matrix) {
    return {normalised(matrix[0]), normalised(matrix[1]), normalised(matrix[2])};
}

void Matrix3D::set_translation(Vec3 position) {
    local[3] = {position, 1};
    // Otherwise the next `move_by` would add the rest of the old move.
    move_left_ = {};
    move_time_ = 0;
}

void Matrix3D::move_by(Vec3 offset, double milliseconds) {
    move_left_ += offset;
    move_time_ = std::max(0.0, milliseconds);
    advance_move(0);
}

void Matrix3D::face_to(Vec3 from, Vec3 to, double milliseconds) {
    const double sine = from.x * to.y - from.y * to.x;
    const double cosine = from.x * to.x + from.y * to.y;
    // From (1, 0) to (0, 1) the sine is 1 and the cosine 0, a quarter turn. The guard matters
    // because atan2 can give pi for a negative zero.
    turn_left_ = sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine);
    turn_time_ = std::max(0.0, milliseconds);
    advance_turn(0);
}

void Matrix3D::advance_move(double milliseconds) {
    const Vec3 step = move_left_ * spend(move_time_, milliseconds);
    local[3] += glm::dvec4(step, 0);
    move_left_ -= step;
}

void Matrix3D::advance_turn(double milliseconds) {
    const double step = turn_left_ * spend(turn_time_, milliseconds);
    apply_before(rotation_z(step));
    turn_left_ -= step;
}

}  // namespace engine
