// The elemental war (yuansuzz): four camps kill for element energy (yuansu) and sacrifice (xianji) it for points.
#include "code/config/activity/feast/families.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {

Value elemental_war() {
    const Value element_monster = record({
        {"num", 60},
        {"rebirthtime", 5000},
        {"yuansu", 50},
        {"marker", markers({{"b", 1, 60}, {"a", 1, 30}})},
    });
    const Value sacrifice_button =
        record({{"act", "xianji"}, {"cd", 0}, {"icon", "button_s_dunling"}, {"btntext", __("献祭")}});
    return record({
        {"opent", day_seconds(18)},
        {"endt", day_seconds(23)},
        {"opentime", __("開啟時間：每日18:00~23:00")},
        {"limittime", 10 * MINUTE},
        {"deadline", 6 * MINUTE},  // into a match, when its final phase begins
        {"times", 5},
        {"bmtime", 10},
        {"team2caty", list({"bing", "huo", "dian", "an"})},  // ice, fire, lightning, dark
        {"homes", markers({{"x", 1, 4}})},
        {"home_size", 40},
        {"downbuffs", 20},                                 // the starting damage reduction, in percent
        {"qiang", 0.5},                                    // the share of a victim's energy that a kill takes
        {"xianji", record({{"geren", 1}, {"zhufu", 2}})},  // sacrifice points and blessing points
        {"xianji_loading", 5000},
        {"light_endtime", 60000},
        {"light_geren", 5000},
        {"ewai_score", 10},  // the most extra season points of a match
        {"rank_cache_cd", 600},
        {"reborntime", 5},
        {"cbdg_tips_award", list({40680, 306000})},
        {"boss", record({{"id", 70002}, {"marker", "x5"}})},
        {"monster", record({{70001, element_monster}})},
        {"props", record({{2, sacrifice_button}})},
    });
}

}  // namespace sablecrest
