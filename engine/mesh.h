// A model: a tree of meshes with skeletons, surface maps and effects. It is drawn as a placeholder that names its file.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/blender.h"
#include "engine/math.h"
#include "engine/particles.h"

namespace engine {

class Mesh;
using SharedMesh = std::shared_ptr<Mesh>;

struct Material {
    double shine = 1;
    double power = 20;
};

struct EnvironmentMap {
    std::string image;  // empty for none
    double strength = 0;
};

// A frame reads its first fields for every model and sub-mesh, so they start a cache line of their own: the time
// passes through the first line, and drawing reads the second and the transform.
class alignas(64) Mesh {
public:
    explicit Mesh(std::string file = {}) : path(std::move(file)) {}

    void add_sub_mesh(SharedMesh mesh);
    // Removes every direct sub-mesh of the name.
    void remove_sub_mesh(std::string_view sub_name);
    SharedMesh sub_mesh(std::string_view sub_name) const;
    const std::vector<SharedMesh>& sub_meshes() const { return sub_meshes_; }

    void advance(double milliseconds, AnimationEvents& events);
    // For a model outside any scene: lets the time pass and raises the events.
    void advance(double milliseconds);
    void draw(const Mat4& placement) const;

private:
    std::vector<SharedMesh> sub_meshes_;

public:
    SharedSkeleton skeleton;
    ParticlePlayer particles;
    double radius = 4;
    double height = 22;
    std::string path;  // empty for a mesh that only carries others
    Matrix3D transform;

    std::string name;
    Material material;
    std::string normal_map;
    std::string specular_map;
    EnvironmentMap environment_map;
    std::shared_ptr<const Blender> blender;
    std::any user_data;
};

}  // namespace engine
