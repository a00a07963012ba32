/*
 * Keeps the nodes of a scene, moves them on, draws them and finds the one that a ray hits.
 * Removing a node only marks it; each pass skips marked nodes, and `update` alone takes them out
 * of the list. Animation events are gathered during `update` and raised at its end, whereas
 * `on_render` callbacks run in the middle of the drawing loop. A pick compares the ground with the
 * nodes by their distance along the ray.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/error.h"
#include "engine/renderer.h"

namespace engine {
namespace {

// The stretch of a ray that lies inside a shape, narrowed by one side of the shape after another.
struct Stretch {
    // Distances count in lengths of the ray's direction. Starting at 0 leaves out what lies behind
    // the origin, and the stretch is empty once `enter` exceeds `leave`, so a `leave` of -1 marks
    // a miss for good.
    double enter = 0;
    double leave = INFINITY;

    void narrow(double a, double b) {
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    void keep_between(double origin, double step, double low, double high) {
        // From 5 with a step of -1, the sides -1 and 1 are met at 6 and 4, which `narrow` puts in
        // order. A ray parallel to the sides would divide by zero, so only its origin is tested.
        if (step != 0) return narrow((low - origin) / step, (high - origin) / step);
        if (origin < low || origin > high) leave = -1;
    }
    void keep_in_circle(Vec2 origin, Vec2 step, double radius) {
        const double a = glm::dot(step, step);
        const double b = glm::dot(origin, step);
        const double c = glm::dot(origin, origin) - radius * radius;
        // Solves for where the ray crosses the circle, with b as half the usual middle term. From
        // (-3, 0) with step (1, 0) and radius 1, a = 1, b = -3 and c = 8 give 1 here, hence the
        // distances 2 and 4. An upright ray has a = 0 and is inside or outside throughout.
        const double discriminant = b * b - a * c;
        if (a != 0 && discriminant >= 0) {
            narrow((-b - std::sqrt(discriminant)) / a, (-b + std::sqrt(discriminant)) / a);
        } else if (c > 0) {
            leave = -1;
        }
    }
};

// A placeholder's shape is an upright cylinder.
std::optional<double> distance_to(const SceneNode& node, const Ray& ray, bool bounding_box) {
    const Mesh& mesh = *node.mesh;
    // The ray is brought into the model's space instead of the shape into the world. The step is
    // not normalised there, so the distance found holds for the world's ray too.
    const Mat4 to_model = glm::inverse(node.transform->world() * mesh.transform.local);
    const Vec3 origin = to_model * glm::dvec4(ray.origin, 1);
    const Vec3 step = to_model * glm::dvec4(ray.direction, 0);
    if (!std::isfinite(origin.x + origin.y + origin.z)) return std::nullopt;  // scaled to nothing
    Stretch inside;
    inside.keep_between(origin.x, step.x, -mesh.radius, mesh.radius);
    inside.keep_between(origin.y, step.y, -mesh.radius, mesh.radius);
    inside.keep_between(origin.z, step.z, 0, mesh.height);
    // The sides above form a square box; the circle cuts off its corners.
    if (!bounding_box) inside.keep_in_circle(origin, step, mesh.radius);
    return inside.enter <= inside.leave ? std::optional(inside.enter) : std::nullopt;
}

}  // namespace

SharedNode Scene::add(SharedMesh mesh, SharedMatrix transform) {
    // Later passes follow both pointers without a check.
    require(mesh && transform, "a scene node needs a mesh and a matrix");
    return nodes_.emplace_back(std::make_shared<SceneNode>(std::move(mesh), std::move(transform)));
}

std::vector<SharedNode> Scene::nodes() const {
    // The result is a copy, so a caller may add or remove nodes while walking it. Nodes marked
    // since the last update are still in the list and are filtered out.
    std::vector<SharedNode> present = nodes_;
    std::erase_if(present, [](const SharedNode& node) { return node->is_removed(); });
    return present;
}

SharedMatrix Scene::marker(std::string_view name) const {
    const auto found = markers.find(name);
    return found == markers.end() ? nullptr : make_matrix(found->second);
}

void Scene::update(double milliseconds) {
    AnimationEvents events;
    bool any_removed = false;
    for (const SharedNode& node : nodes_) {
        any_removed = any_removed || node->is_removed();
        if (node->is_removed() || !node->updating) continue;
        node->transform->advance(milliseconds);
        node->mesh->advance(milliseconds, events);
    }
    if (any_removed) std::erase_if(nodes_, [](const SharedNode& node) { return node->is_removed(); });
    particles.advance(milliseconds);
    // No loop over `nodes_` is running any more, so a callback may add nodes without upsetting
    // one.
    events.raise();
}

void Scene::render(double milliseconds) {
    if (terrain) renderer().draw_ground(terrain->height(renderer().camera->look()));
    // An index and a count fixed beforehand, as `on_render` may add nodes and make the vector move
    // its pointers. The node itself stays where it is, so the reference holds.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        const SceneNode& node = *nodes_[i];
        if (node.is_removed() || !node.visible) continue;
        if (node.on_render) {
            node.on_render(milliseconds);
        } else {
            node.draw();
        }
    }
    particles.draw();
}

std::optional<Pick> Scene::pick(const Ray& ray, unsigned flag, bool bounding_boxes) const {
    std::optional<Pick> nearest;
    double best = INFINITY;
    if (terrain && logicNode.visible && (logicNode.pickFlag & flag)) {
        if (const auto ground = terrain->hit(ray)) {
            nearest = Pick{nullptr, *ground};
            // This matches the nodes' distances only for a ray whose direction has length 1.
            best = glm::distance(ray.origin, *ground);
        }
    }
    for (const SharedNode& node : nodes_) {
        if (node->is_removed() || !node->visible || !(node->pickFlag & flag)) continue;
        const auto distance = distance_to(*node, ray, bounding_boxes);
        // On a tie the earlier hit stays, and the ground comes before any node.
        if (!distance || *distance >= best) continue;
        best = *distance;
        nearest = Pick{node, ray.origin + ray.direction * best};
    }
    return nearest;
}

}  // namespace engine
