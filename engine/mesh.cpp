/*
 * Runs a tree of meshes. Time passes down through all sub-meshes with one shared list of events,
 * whereas `draw` covers just this mesh's body and particles and does not descend.
 */
#include "engine/mesh.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/renderer.h"

namespace engine {

void Mesh::add_sub_mesh(SharedMesh mesh) {
    // Only the direct loop is refused; callers must avoid longer ones, as `advance` recurses.
    require(mesh && mesh.get() != this, "a sub-mesh must be another mesh");
    sub_meshes_.push_back(std::move(mesh));
}

void Mesh::remove_sub_mesh(std::string_view sub_name) {
    // The name is copied because the view may point into a mesh that the erasure destroys.
    std::erase_if(sub_meshes_, [name = std::string(sub_name)](const SharedMesh& sub) { return sub->name == name; });
}

SharedMesh Mesh::sub_mesh(std::string_view sub_name) const {
    const auto found = std::find_if(sub_meshes_.begin(), sub_meshes_.end(),
                                    [&](const SharedMesh& sub) { return sub->name == sub_name; });
    return found == sub_meshes_.end() ? nullptr : *found;
}

void Mesh::advance(double milliseconds, AnimationEvents& events) {
    if (skeleton) skeleton->advance(milliseconds, events);
    particles.advance(milliseconds);
    for (const SharedMesh& sub : sub_meshes_) sub->advance(milliseconds, events);
}

void Mesh::advance(double milliseconds) {
    AnimationEvents events;
    advance(milliseconds, events);
    // Raised only once the whole tree has advanced.
    events.raise();
}

void Mesh::draw(const Mat4& placement) const {
    const Mat4 world = placement * transform.local;
    // A mesh without a file borrows its first sub-mesh's path as its label.
    const std::string& label = path.empty() && !sub_meshes_.empty() ? sub_meshes_.front()->path : path;
    renderer().draw_body(label, world, radius, height);
    particles.draw(world);
    if (skeleton) skeleton->particles.draw(world);
}

}  // namespace engine
