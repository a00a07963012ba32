// The relics (shengwu) by id, for their catalogues and for their fragments, whose item ids are the relic ids.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int first_personal_relic = 250001;
inline constexpr int last_personal_relic = 250012;
inline constexpr int first_guild_relic = 250013;
inline constexpr int last_guild_relic = 250018;

// The texts are untranslated.
struct Relic {
    int id;
    Literal name;
    Literal smallname;
    Literal icon;  // the fragment's is "item_" and this
    int pinzhi;
    int partreq;  // fragments that activate it
    int model;
    double scale;
    double sscale;         // on a character's bone
    ValueView anima = {};  // an animation of its own
    // Where its fragment's description sends the player: the shop that the sentence names, or the source section's.
    struct Fragment {
        Literal named_shop = {};
        Literal source_shop = {};
        bool whereget = false;  // found through source 925
    } fragment = {};
};

// Any other id than the eighteen is a programming error.
const Relic& relic_by_id(int relic_id);

}  // namespace sablecrest
