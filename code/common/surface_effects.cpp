/*
 * Sets a mesh's surface maps and its flowing light, and pauses or resumes that light and the
 * particles. The light's state lives in the notes of `info(mesh)`: `setLiuguang` writes the image
 * and the blender, pausing parks the blender there, and resuming puts both back. The helpers
 * differ in how deep they go into the sub-meshes.
 */
#include "code/common/surface_effects.h"

#include "code/common/model_info.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/services/render_settings.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

using engine::Mesh;

void make_matt(Mesh& mesh) {
    // This goes down through all sub-meshes, unlike the light, which stops at the direct pieces.
    mesh.material = {.shine = 0, .power = 0};
    for (const auto& sub : mesh.sub_meshes()) make_matt(*sub);
}

double brightness_of(std::string_view job, int star) {
    if (star <= 0) return 0;
    const bool creating = currWorld && currWorld->iname == "create";
    // While a character is being created, the star just above `STAR_EFFECT` has a fixed brightness
    // for this class, whatever the table says.
    if (creating && job == "frozen" && star == STAR_EFFECT.get().number() + 1) return 0.5;
    return LIUGUANG_LIGHT[job][star].number_or(0);
}

template <class Action>
void on_mesh_and_pieces(Mesh& mesh, Action action) {
    action(mesh);
    for (const auto& piece : mesh.sub_meshes()) action(*piece);
}

void show_particles(Mesh& mesh, bool shown) {
    if (!mesh.skeleton) return;
    const auto show = [shown](Mesh& part) {
        if (part.skeleton) part.skeleton->particles.visible = shown;
    };
    show(mesh);
    // Reaches two levels down: the pieces and their own pieces. A root without a skeleton has
    // returned already, whatever its pieces hold.
    for (const auto& piece : mesh.sub_meshes()) on_mesh_and_pieces(*piece, show);
}

}  // namespace

void set_surface_maps(Mesh& mesh, std::string_view base, bool only_specular) {
    if (LSETTING.renderLevel > 1) {
        mesh.specular_map = concat(base, "_specular.bmp");
        if (!only_specular) mesh.normal_map = concat(base, "_normal.bmp");
    } else {
        mesh.specular_map.clear();
        mesh.normal_map.clear();
        make_matt(mesh);
    }
}

bool setNormalSpecular(Mesh& mesh, std::string_view base, bool only_specular) {
    // The specular map's file is not checked in either case.
    if (!only_specular && !ResMgr->exists(concat(base, "_normal.bmp"))) return false;
    set_surface_maps(mesh, base, only_specular);
    return true;
}

void setLiuguang(Mesh& mesh, std::string_view job, int star, bool is_weapon, std::string image) {
    const double brightness = brightness_of(job, star);
    // The first coordinate runs from 0 to -1 and starts over while the brightness stays constant,
    // and all parts share this one blender.
    const auto blender = std::make_shared<const engine::Blender>(engine::Blender{
        .from = {0, 0, brightness}, .to = {-1, 0, brightness}, .period = LIUGUANG_SPEED.get().number(), .loop = true});
    if (image.empty()) image = concat("liuguang_", job, is_weapon ? "_weapon.tga" : ".tga");
    // Noted before the name is moved away below, since resuming needs it.
    info(mesh).lgimg = image;
    mesh.environment_map = {.image = std::move(image), .strength = 1};
    on_mesh_and_pieces(mesh, [&](Mesh& part) {
        info(part).isPaint = true;
        // Drops a blender parked by an earlier pause, which a later resume would otherwise put
        // over the new one.
        info(part).tempblender = nullptr;
        part.blender = blender;
    });
}

// The pieces keep their own light maps, without their animation, until the light resumes.
void pauseClothLiuguang(Mesh& mesh) {
    mesh.environment_map = {};
    on_mesh_and_pieces(mesh, [](Mesh& part) {
        // The test keeps a second pause from overwriting the parked blender with null.
        if (part.blender) info(part).tempblender = std::exchange(part.blender, nullptr);
    });
}

void resumeClothLiuguang(Mesh& mesh) {
    on_mesh_and_pieces(mesh, [](Mesh& part) {
        MeshInfo& notes = info(part);
        notes.isPaint = true;
        if (notes.tempblender) part.blender = std::exchange(notes.tempblender, nullptr);
        // `setLiuguang` notes the image on the main mesh alone, so a piece without an image of its
        // own keeps its present map.
        if (!notes.lgimg.empty()) part.environment_map = {.image = notes.lgimg, .strength = 1};
    });
}

void pauseClothPfx(Mesh& mesh) {
    show_particles(mesh, false);
}

void resumeClothPfx(Mesh& mesh) {
    show_particles(mesh, true);
}

}  // namespace sablecrest
