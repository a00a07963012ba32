// What an actor's model is composed from.
#pragma once

#include <optional>
#include <string>

#include "code/common/model_info.h"

namespace sablecrest {

// The records are a server's, and any of them may be absent or odd.
struct Figure {
    ModelId modelid = 0;
    std::string job;
    bool isluoli = false;                     // the fourth class
    std::optional<std::int64_t> beMonsterId;  // a player shown as a monster
    std::optional<std::int64_t> bianshenid;   // a player transformed
    std::optional<int> quality;               // of a monster
    double lightcaty = 0;
    bool bumpMap = false;     // uses normal maps
    bool noliuguang = false;  // shows no flowing light

    Value pclothes;                    // slot to item id, 0 for empty
    Value pshengxing;                  // slot to star level
    Value poutfits;                    // slot to {iswear, level}
    Value darksuit;                    // slot to {iswear, level_mh}
    Value equipawaken;                 // the set of awakened equipment ids
    std::optional<std::int64_t> szid;  // shizhuang: the fashion worn
    std::string showUIDark;            // a preview: "darksuit", or "outfit_" and a level
};

}  // namespace sablecrest
