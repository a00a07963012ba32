// Lookups of configuration and of the player's progress that many panels share.
#pragma once

#include <optional>

#include "code/core/value.h"

namespace sablecrest {

struct StagePlace {
    int position;  // of the largest key not above the level; 0 if none
    Value keys;    // all of them, sorted
    Value key;
};
StagePlace getStageCfg(ValueView stages, double level);

struct Collectible {
    Value cfg;    // nothing for an unknown id
    Value state;  // a read-only empty record when the player has none
};
// The kinds are "shengling", "horse", "pet", "bianshen", "lightbar" and "wing".
std::optional<Collectible> getCatyCfgAndSdata(std::string_view kind, ValueView id);

// A key drawn by the weights in a field. A total above their sum leaves room for drawing nothing.
Value getrkey2(ValueView map, ValueView weight_field, std::optional<std::int64_t> total = {});

// The refine band of a relic's attribute that a value lies in; 1 when it lies in none.
int getcllv(ValueView relic_id, ValueView entry, double value);

// A main-line stage's place on its chapter's path, chests included. Takes the record, or else the id.
int getMissionLevel(ValueView mission, ValueView mission_id = {});

struct ChapterStars {
    int star = 0;
    int maxStar = 0;
};
ChapterStars getChapterTotalStarData(ValueView chapter_id);

// The id and record of the pet that is out, among the given pets or the player's.
Entry getZhuPet(ValueView pets = {});
// The id of the pet in a formation slot; 1 for an open, empty slot and 0 for a locked one.
Value getPetIdInIndex(int slot);

// The model of the fashion of a kind that is worn, shown and not expired.
Value GetShizhuangId(ValueView fashions, ValueView kind);

}  // namespace sablecrest
