/*
 * Checks how a score becomes a ladder tier and sub-level, and how a badge clip displays that place
 * through its frame, text and tier image.
 */
#include "code/common/ladder.h"

#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

using engine::Clip;

TEST_F(UiTest, ALadderBadgeShowsStarsThenFigures) {
    const Value tiers = parse("{{jifen = 10, num = 3, gap = 50}, {jifen = 1000, num = 5, gap = 100}}");
    // Landing on a gap multiple doesn't advance the sub-level: 1100 is 100 past 1000 and stays at
    // 1, while 1250 is 250 past and gives 3.
    for (const auto& [score, tier, sub_level] :
         {std::array{0, 1, 1}, {999, 1, 3}, {1000, 2, 1}, {1100, 2, 1}, {1250, 2, 3}}) {
        EXPECT_EQ(getJB_duan_slvByscore(score, tiers), (LadderPlace{tier, sub_level})) << score;
    }
    Clip& badge = clip.attach("LadderBadgeMC", "badge", 0);
    // 5000 lies many gaps past 1000 but stops at num = 5.
    setJB_duanByscore(5000, badge, tiers);
    EXPECT_EQ(concat(badge.frame(), " ", badge.field("t2").text()), "1 5");
    setJB_duanByscore(1250, badge, tiers);
    EXPECT_EQ(concat(badge.frame(), " ", badge.field("t2").text()), "5 ");
    EXPECT_EQ(drawn_images().at(0).path, "res/icon/jfz_2.png");
}

}  // namespace
}  // namespace sablecrest
