/*
 * Turns a plain animation name into a key and a load request, and reuses what the skeleton already
 * holds. tryGetAnima builds the key from the model id and picks the folder by usual_folder;
 * tryGetAnima_r takes the name as it is and uses raw_folder. Both look on the skeleton first and
 * go to ResMgr through load only when nothing is held. tryGetAnima also links the animation of a
 * motor to the one it returns, and with_companions then plays or stops the two together.
 */
#include "code/world/anima.h"

#include <algorithm>

#include "code/common/meshes.h"
#include "code/core/format.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::SharedAnimation;

// Marks a range with no lower end; `within` tests for it, so that such a range has no first id to
// leave out.
constexpr ModelId unbounded = INT64_MIN;

// The ids of a kind of model, from `first` to before `end`, and the folder that holds them.
struct ModelRange {
    ModelId first, end;
    std::string_view folder;

    constexpr bool has(ModelId id) const { return id >= first && id < end; }
    // Without its first id, as `tryGetAnima_r` and the fly variant read it.
    constexpr bool within(ModelId id) const { return (first == unbounded || id > first) && id < end; }
};

// clang-format off
//                              first      end     folder
constexpr ModelRange monsters = {unbounded,  10000, folder::monsters};
constexpr ModelRange heroes =   {    10000,  20000, folder::heroes};  // player characters
constexpr ModelRange npcs =     {    20000,  30000, folder::npcs};
constexpr ModelRange pets =     {   200000, 300000, folder::pets};
constexpr ModelRange model_ranges[] = {
    monsters, heroes, npcs, pets,
    {300000, 350000, folder::mounts},
    {360000, 370000, folder::monsters},  // the later monsters
};
// clang-format on

constexpr std::string_view looping_names[] = {"run",  "walk",    "std",     "sbtl",     "sbtl1",
                                              "talk", "sitdown", "qicheng", "qicheng1", "qicheng2"};
constexpr std::string_view motor_prefix = "wuqir_";

// Null for an id in a gap, such as 355000, which lies between the mounts and the later monsters.
// Ends are exclusive: 10000 is a hero, not a monster.
const ModelRange* range_of(ModelId id) {
    const auto range = std::ranges::find_if(model_ranges, [id](const ModelRange& kind) { return kind.has(id); });
    return range == std::end(model_ranges) ? nullptr : range;
}

// A mech with an id below 10000 stays with the monsters; with another id it uses the heroes'
// folder, whatever its range.
std::string_view usual_folder(ModelId id, bool is_mech) {
    if (is_mech && !monsters.has(id)) return heroes.folder;
    const ModelRange* range = range_of(id);
    return range ? range->folder : "";
}

// Leaves out the first id of each range, and knows neither mounts nor the later monsters.
std::string_view raw_folder(ModelId id, bool is_mech) {
    // Tested before is_mech, so a mech with an npc's id keeps the npcs' folder here, unlike in
    // usual_folder.
    if (npcs.within(id)) return npcs.folder;
    if (is_mech) return heroes.folder;
    for (const ModelRange& range : {monsters, heroes, pets}) {
        if (range.within(id)) return range.folder;
    }
    return "";
}

std::string folder_of(const SkeletonInfo& notes, std::string_view (*folder_by_id)(ModelId, bool)) {
    if (!notes.modelid) return "";
    if (!notes.dir.empty()) return notes.dir;
    return std::string(folder_by_id(*notes.modelid, notes.isjijia));
}

// For a shared id of 10001, "run" gives "model_10001_run", or "model_10001_run_f" in flight. Only
// model ids from 10001 to 19999 have the flying form, so the world's useflyskill leaves other
// models alone.
std::string key_of(const SkeletonInfo& notes, std::string_view name, bool fly) {
    if (!notes.modelid) return std::string(name);
    const bool flying = heroes.within(*notes.modelid) && (fly || (currWorld && currWorld->useflyskill));
    return concat("model_", getSharedSkl(*notes.modelid), "_", name, flying ? "_f" : "");
}

SharedAnimation load(engine::Skeleton& skeleton, const std::string& request, const std::string& key, bool loop) {
    const SharedAnimation animation = ResMgr->sklAnima(skeleton, request);
    if (!animation) return nullptr;
    animation->loop = loop;
    animation->name = key;
    animation->stop();
    return animation;
}

void with_companions(std::initializer_list<SharedAnimation> animations, void (engine::Animation::*action)(),
                     std::string_view debug_line) {
    for (const SharedAnimation& animation : animations) {
        if (!animation) continue;
        const AnimationInfo& notes = info(*animation);
        if (notes.debug) engine::platform().console.print(concat(debug_line, "\t", engine::call_trace()));
        if (notes.motor) (*notes.motor.*action)();
        (*animation.*action)();
    }
}

}  // namespace

// The folder's name under "res/".
std::string_view getModelCaty(ModelId modelid) {
    const ModelRange* range = range_of(modelid);
    if (!range) return {};
    std::string_view caty = range->folder;
    caty.remove_prefix(caty.find('/') + 1);
    caty.remove_suffix(1);
    return caty;
}

SharedAnimation tryGetAnima(engine::Skeleton& skeleton, std::string_view name, Tags suffixes, bool fly) {
    const SkeletonInfo& notes = info(skeleton);
    const std::string key = key_of(notes, name, fly);
    SharedAnimation animation = skeleton.animation(key);
    if (!animation) {
        // With the key "model_7_run" and the suffix "_a", the request is the folder and then
        // "model_7_run.san|model_7_run_a.tag".
        std::string request = concat(folder_of(notes, usual_folder), key, ".san");
        if (!name.starts_with(motor_prefix)) {
            for (const std::string_view suffix : suffixes) request += concat("|", key, suffix, ".tag");
        }
        animation = load(skeleton, request, key, std::ranges::count(looping_names, name) > 0);
        if (!animation) fail(concat(name, "|CreateFail:file ", request));
        info(*animation).oname = name;
    }
    // Done on each call, also for an animation that was held already, so a motor attached later is
    // linked too.
    if (notes.luolimotor && notes.luolimotor->skeleton) {
        const SharedAnimation motor =
            tryGetAnima(*notes.luolimotor->skeleton, concat(motor_prefix, name), suffixes, fly);
        // The prefixed name matches no entry of looping_names, so the motor's loop flag has to be
        // copied from here.
        motor->loop = animation->loop;
        info(*animation).motor = motor;
    }
    return animation;
}

SharedAnimation tryGetAnima_r(engine::Skeleton& skeleton, std::string_view name, Tags tags, bool loop) {
    // The tags are part of the key, so one file with different tags is held separately: "run" with
    // "a" and "b" gives "runa|b".
    std::string key(name);
    const char* separator = "";
    for (const std::string_view tag : tags) key += concat(std::exchange(separator, "|"), tag);
    if (const SharedAnimation held = skeleton.animation(key)) return held;

    std::string request = concat(folder_of(info(skeleton), raw_folder), name, ".san");
    for (const std::string_view tag : tags) request += concat("|", tag, ".tag");
    return load(skeleton, request, key, loop);
}

void playAnima(std::initializer_list<SharedAnimation> animations) {
    with_companions(animations, &engine::Animation::play, "__playAnima__________");
}

void stopAnima(std::initializer_list<SharedAnimation> animations) {
    with_companions(animations, &engine::Animation::stop, "__stopAnima__________");
}

}  // namespace sablecrest
