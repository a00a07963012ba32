// The status displays of the player's plate and the HUD: signal bars, the experience bar and the level badge.
#pragma once

#include "engine/clip.h"

namespace sablecrest {

// From 5 bars down to 1, for the delay between two times in milliseconds.
int getSignalStrength(double sent, double received);

// On an "ExpBarMC": the bar (jindutiao), and the text that pops up over it.
void refresh_expjindutiao(engine::Clip& clip);
void pop_expinfo(engine::Clip& clip);
// On a "LevelBadgeMC".
void set_dianfenglv_head(engine::Clip& clip);

}  // namespace sablecrest
