// Stand-in: the equipment slots, and the words and numbers from which the names of model files are made.
// Provisional: the words and numbers of model file names in `ModelNames`, `JOB_TO_I`, `PART_MASH` (slot to a list of
// mesh parts), `MASH_H_TO_L`, `LoadRule`, `LIUGUANG_SPEED` and `cfg_transform`, and the empty `cfg_model`.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

struct Slot {
    Literal key;
    Cells mesh_parts;  // the pieces of the body that show it
    Literal map_word;  // in the names of its surface maps
};

// clang-format off
constexpr Slot slots[] = {
    // key       mesh parts          map word
    {"weapon",   {"wuqir", "wuqil"}, "wuqi"},
    {"head",     {"toukui"},         "toukui"},
    {"shoulder", {"hujian"},         "hujian"},
    {"coat",     {"yifu"},           "yifu"},
    {"trousers", {"kuzi"},           "kuzi"},
    {"shoes",    {"xiezi"},          "xiezi"},
    {"ring",     {},                 "ring"},
    {"necklace", {},                 "necklace"},
};
// clang-format on

constexpr Literal jobs[] = {"flame", "thunder", "frozen", "luoli"};

Value positions_of(ValueView keys, int base = 0) {
    Value positions = Value::table();
    for (const auto& [position, key] : keys.pairs()) positions.set(key, base + position.number());
    return positions;
}

// File-name suffixes of the detailed files and of those for the UI.
Value load_rules() {
    Value rules = record({{"equipPfx", "-jj"}, {"equipUIPfx", ""}});
    for (const std::string_view kind : {"monster", "pet", "equip"}) {
        assign(rules, {{concat(kind, "Mesh"), "-jj"}, {concat(kind, "UIMesh"), ""}});
    }
    return rules;
}

}  // namespace

void load_model_names() {
    const Value slot_keys = list_of(slots, [](const Slot& slot) { return slot.key; });
    EQUIP_PART.publish(slot_keys);
    PART_I.publish(positions_of(slot_keys));
    PART_MASH.publish(keyed_by(
        slots, &Slot::key, [](const Slot& slot) { return when(slot.mesh_parts.size() > 0, list(slot.mesh_parts)); }));
    MASH_H_TO_L.publish(keyed_by(slots, &Slot::key, [](const Slot& slot) { return slot.map_word; }));
    JOB_TO_I.publish(positions_of(list_of(jobs)));
    ModelNames.publish(positions_of(list_of(jobs), 10000));
    LoadRule.publish(load_rules());
    LIUGUANG_SPEED.publish(3000);  // milliseconds for one pass of the flowing light
    cfg_model.publish(record());   // model id to {sharedskl}
    cfg_transform.publish(record({{1, record({{"modelid", 1}})}, {200, record({{"modelid", 200}})}}));
}

}  // namespace sablecrest
