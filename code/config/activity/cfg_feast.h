// The static settings of the activities (feasts). Whether one is running is the activity calendar's to say.
// In field names a final 0 marks a lower bound and a final 9 an upper one. A player's revive wait is in seconds, the
// respawn time of a monster or an object in milliseconds.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global ExpFeast{"ExpFeast"};              // experience dungeon
inline constexpr Global CoinFeast{"CoinFeast"};            // gold dungeon
inline constexpr Global ShouhuFeast{"ShouhuFeast"};        // guard the city
inline constexpr Global BloodFeast{"BloodFeast"};          // fight to the end
inline constexpr Global ClubFeast{"ClubFeast"};            // weekend guild battle
inline constexpr Global IcefireFeast{"IcefireFeast"};      // rewards of the ice-and-fire battleground
inline constexpr Global TransFeast{"TransFeast"};          // divine-weapon recharge event
inline constexpr Global ClubAreaFeast{"ClubAreaFeast"};    // guild territory
inline constexpr Global hyzzFeast{"hyzzFeast"};            // flying battle
inline constexpr Global holylightFeast{"holylightFeast"};  // crystal defence battle
inline constexpr Global sixiangFeast{"sixiangFeast"};      // four-symbols valley
inline constexpr Global yuansuzzFeast{"yuansuzzFeast"};    // elemental war

// What a score earns in the fight to the end; nothing outside its bands.
Value blood_score_award(int score);

// What a place in the flying battle's ranking earns.
Value flying_battle_rank_award(int rank);

// The valley's protection and heaven-damage settings for a player's arena rank; 0 is unranked.
Value valley_power(int arena_rank);

}  // namespace sablecrest
