// The quality grades that are derived from a level or a value. Their colours are in config/standin/grades.h.
#pragma once

namespace sablecrest {

// Of a promotion rank. Rank 0 counts as the first, and one that the table lacks as the last.
int get_player_quality(int rank);
int clubQuality(int guild_level);
int clubzfQuality(int blessing);
int getWingQuality(int wing_level);

}  // namespace sablecrest
