/*
 * Answers questions that combine configuration tables with the player's data in Sdata and Udata:
 * stages, collectibles, weighted draws, mission places, pets and worn fashions. The functions
 * stand alone and change neither side. Most walk a table and take the first entry that fits, so
 * the table's order matters where several could.
 */
#include "code/common/lookups.h"

#include "code/config/mount/cfg_horse.h"
#include "code/config/names.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/clock.h"
#include "code/core/table_ext.h"
#include "code/services/player_state.h"
#include "code/services/user_state.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

// The records of a kind are the table's `field`, or the table itself without one.
struct CollectibleKind {
    std::string_view kind;
    Global table;
    std::string_view field;
};

constexpr CollectibleKind collectible_kinds[] = {
    {"shengling", cfg_shengling, ""},       {"horse", cfg_horse, "info"},       {"pet", cfg_pet, "info"},
    {"bianshen", cfg_bianshen, "wanlings"}, {"lightbar", cfg_lightbar, "info"}, {"wing", cfg_nuyi_bx, ""},
};

Entry pet_with(ValueView pets, ValueView field, int value) {
    for (const Entry& pet : pets.pairs()) {
        if (pet.value[field] == value) return pet;
    }
    return {};
}

bool is_on_show(ValueView fashion) {
    const double end = fashion["endtime"].number_or();
    // A negative endtime means no expiry; otherwise it is compared with the server's time in
    // seconds, and the very second of the end counts as expired.
    return fashion["iswear"] && fashion["isshow"] && (end < 0 || end > serverNow(unit::seconds));
}

}  // namespace

StagePlace getStageCfg(ValueView stages, double level) {
    const table::Split split = table::getSplitK(stages, level);
    return {split.position, split.keys, split.keys[split.position]};
}

std::optional<Collectible> getCatyCfgAndSdata(std::string_view kind, ValueView id) {
    for (const CollectibleKind& row : collectible_kinds) {
        if (row.kind != kind) continue;
        const Value state = Sdata[caty2sdata[kind]][id];
        const Value records = row.field.empty() ? row.table.get() : row.table[row.field];
        // The shared empty record lets callers read fields without testing whether the player has
        // the thing.
        return Collectible{records[id], state ? state : EMPTY.get()};
    }
    return std::nullopt;
}

// The draw is used up weight by weight. With weights 2, 3 and 5 a draw of 4 leaves 2, then -1, so
// the second key is taken. A total of 20 over the same weights gives nothing for draws above 10.
// An entry of weight 0 is never taken, because what is left is still above 0 when its turn comes.
Value getrkey2(ValueView map, ValueView weight_field, std::optional<std::int64_t> total) {
    if (!total) {
        double sum = 0;
        for (const Entry& entry : map.pairs()) sum += entry.value[weight_field].number_or();
        total = Value(sum).integer();
    }
    if (*total < 1) return {};
    double left = engine::platform().random.between(1, *total);
    for (const auto& [key, entry] : map.pairs()) {
        left -= entry[weight_field].number_or();
        if (left <= 0) return key;
    }
    return {};
}

int getcllv(ValueView relic_id, ValueView entry, double value) {
    // Both edges belong to a band, so a value on a shared edge gets the earlier one.
    for (const auto& [position, band] : LB["HOLY"]["cl"][relic_id][entry]["rows"].pairs()) {
        if (band["min"].number() <= value && value <= band["max"].number()) return position.integer();
    }
    return 1;
}

int getMissionLevel(ValueView mission, ValueView mission_id) {
    const Value stage = mission ? Value(mission) : cfg_mission[mission_id];
    int place = stage["indexnum"].integer_or();
    for (const Value& chest : cfg_chapter[stage["chapterid"]]["baoxiang"].items()) {
        // The comparison uses the place as already moved by earlier chests, so the list must run
        // in rising order. With indexnum 3 and chests at 1, 3 and 5, the place goes to 4, then to
        // 5, and the last chest doesn't count.
        if (chest["con"]["i"].number() < place) ++place;
    }
    return place;
}

ChapterStars getChapterTotalStarData(ValueView chapter_id) {
    constexpr int stars_per_stage = 3;
    ChapterStars total;
    for (const Value& mission_id : cfg_chapter[chapter_id]["zhuxian"].items()) {
        total.star += Udata->getMisstionStar(mission_id);
        total.maxStar += stars_per_stage;
    }
    return total;
}

Entry getZhuPet(ValueView pets) {
    constexpr int is_out = 2;
    return pet_with(pets ? Value(pets) : Sdata["pets"], "state", is_out);
}

Value getPetIdInIndex(int slot) {
    // A pet in the slot is returned without testing the level; the level only tells an empty slot
    // from a locked one.
    if (const Value id = pet_with(Sdata["pets"], "zzstate", slot).key) return id;
    const Value opens_at = cfg_petzz["zzkq"][slot];
    return opens_at && Sdata["pinfo"]["level"].number_or() >= opens_at.number() ? 1 : 0;
}

Value GetShizhuangId(ValueView fashions, ValueView kind) {
    const Value catalogue = LB["SHIZHUANG"]["info"];
    for (const auto& [id, fashion] : fashions.pairs()) {
        if (catalogue.has(id) && catalogue[id]["kind"] == kind && is_on_show(fashion)) return catalogue[id]["modelid"];
    }
    return {};
}

}  // namespace sablecrest
