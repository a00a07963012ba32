// The shape of the main story (zhuxian), for the tables that name its chapters and stages.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int chapter_count = 20;

// The two halves of a chapter's title, untranslated: "第四章" and "恶魔城堡".
Literal chapter_ordinal(int chapter);
Literal chapter_place(int chapter);

// A chapter's path is a row of stages and chests that ends with the boss.
constexpr int path_length(int chapter) {
    return chapter == 1 ? 9 : 15;
}

constexpr int stage_id(int chapter, int position) {
    return 100 * chapter + position;
}

constexpr int boss_stage(int chapter) {
    return stage_id(chapter, path_length(chapter));
}

// The award group of a chapter's star award 1, 2 or 3.
constexpr int star_award_id(int chapter, int award) {
    return stage_id(chapter, award * path_length(chapter));
}

}  // namespace sablecrest
