// The names and head-board images of the titles, for the title catalogue and the items that grant them.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// The untranslated name. An id that the catalogue lacks is a programming error; a few items name such ids.
Literal title_name(int title_id);

// The image name, "title_" and a short code.
Literal title_icon(int title_id);

// The title that the head board shows in a slot of its own, before any other: that of the guild war's champion.
int leading_title();

}  // namespace sablecrest
