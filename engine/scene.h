// A 3D scene: placed meshes, named markers, a particle player, the ground, and ray picking.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mesh.h"
#include "engine/terrain.h"

namespace engine {

// A mesh at a place. Once removed it is never updated, drawn or picked again, but stays usable to those who hold it.
// A frame reads its first fields for every node, so they start a cache line of their own.
class alignas(64) SceneNode {
public:
    SceneNode(SharedMesh shown, SharedMatrix place) : mesh(std::move(shown)), transform(std::move(place)) {}

    void remove() { removed_ = true; }
    bool is_removed() const { return removed_; }
    void draw() const { mesh->draw(transform->world()); }

private:
    bool removed_ = false;

public:
    bool visible = true;
    bool updating = true;
    unsigned pickFlag = 0;  // a pick finds it when their flags share a bit
    const SharedMesh mesh;
    const SharedMatrix transform;
    std::function<void(double milliseconds)> on_render;  // takes the place of `draw`
    std::any user_data;
};

using SharedNode = std::shared_ptr<SceneNode>;

struct Pick {
    SharedNode node;  // none for the ground
    Vec3 point;
};

class Scene {
public:
    // The walkable surface of the terrain. It is picked only while it is visible.
    struct LogicNode {
        bool visible = false;
        unsigned pickFlag = 1;
    };

    // The node's transform is the given matrix itself.
    SharedNode add(SharedMesh mesh, SharedMatrix transform);
    std::vector<SharedNode> nodes() const;
    // A copy of the marker, or none.
    SharedMatrix marker(std::string_view name) const;

    // Callbacks of either pass may add and remove nodes; a new node joins from the next pass on.
    void update(double milliseconds);
    void render(double milliseconds);

    // The nearest hit. Models are tested by their bounding boxes, or else by their shapes.
    std::optional<Pick> pick(const Ray& ray, unsigned flag, bool bounding_boxes) const;

    std::shared_ptr<Terrain> terrain;  // a UI scene has none
    LogicNode logicNode;
    std::map<std::string, Mat4, std::less<>> markers;
    ParticlePlayer particles;

private:
    std::vector<SharedNode> nodes_;
};

}  // namespace engine
