// CCC: the names and rules of the resource-tycoon rankings (ziyuan daheng), in the small event and the full one.
#include <optional>

#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

struct Thresholds {
    int entry;  // the lowest score that is ranked
    int grand_prize;
};

struct Ranking {
    Literal key;
    Literal name;
    std::optional<Thresholds> zydh;
    std::optional<Thresholds> zydhall;
    Literal resource;  // what scores; the first ranking sums the others
    Literal not_counted;
};

// clang-format off
constexpr Ranking rankings[] = {
    // Provisional: the wording of `gzdesc` in `zydh` and `zydhall`, and which gains are not counted; the thresholds are
    // live.
    // key         name        zydh               zydhall            resource    not counted
    {"zyscore",    "资源大亨", {{10000, 100000}}, {{50000, 250000}}, "",         "邮件和本活动奖励"},
    {"jbscore",    "金币大亨", {{ 4000,  10000}}, {{10000,  50000}}, "金币",     "邮件、礼包和本活动奖励"},
    {"sxscore",    "升星大亨", {{ 4000,  50000}}, {{10000, 120000}}, "升星石",   "邮件、礼包和本活动奖励"},
    {"bsscore",    "宝石大亨", {{ 8000,  50000}}, {{  100,  75000}}, "宝石",     "邮件、合成、挖宝和本活动奖励"},
    {"fmscore",    "附魔大亨", {{ 4000,  20000}}, {{10000, 100000}}, "附魔材料", "邮件、礼包和本活动奖励"},
    {"xlscore",    "洗炼大亨", {},                {{10000, 100000}}, "洗炼石",   "邮件、礼包和本活动奖励"},
    {"dwscore",    "雕文大亨", {},                {{  100,  25000}}, "雕文",     "邮件、合成和本活动奖励"},
    {"zqscore",    "坐骑大亨", {},                {{  100,  75000}}, "坐骑材料", "邮件、礼包和本活动奖励"},
    {"nuhunscore", "怒翼大亨", {},                {{  100,  75000}}, "怒魂",     "邮件、礼包和本活动奖励"},
};
// clang-format on

std::string key_phrase(ValueView text) {
    return span("#21ff00", text);
}

std::string rules(const Ranking& ranking, Thresholds thresholds) {
    const std::string source = ranking.resource.empty()
                                   ? format(__("1.本榜积分为%s。"), key_phrase(__("其余各榜积分之和")))
                                   : format(__("1.活动期间获得%s即可获得积分。"), key_phrase(__(ranking.resource)));
    return lines({
        source,
        format(__("2.通过%s获得的资源不计积分。"), key_phrase(__(ranking.not_counted))),
        format(__("3.活动前三天，每天22:00结算一次%s排行。"), key_phrase(__("22点奖励"))),
        format(__("4.最终排行奖励请在活动结束后%s领取。"), key_phrase(__("一天内"))),
        format(__("5.积分达到%s方可上榜，达到%s方可获得超级大奖。"), key_phrase(thresholds.entry),
               key_phrase(thresholds.grand_prize)),
    });
}

Value event(std::optional<Thresholds> Ranking::*variant) {
    const Value names = Value::table();
    const Value rule_texts = Value::table();
    for (const Ranking& ranking : rankings) {
        const std::optional<Thresholds>& thresholds = ranking.*variant;
        if (!thresholds) continue;
        names.set(ranking.key, __(ranking.name));
        rule_texts.set(ranking.key, rules(ranking, *thresholds));
    }
    return record({{"names", names}, {"gzdesc", rule_texts}});
}

}  // namespace

void add_tycoon_rankings(ValueView constants) {
    constants.set("zydh", event(&Ranking::zydh));
    constants.set("zydhall", event(&Ranking::zydhall));
}

}  // namespace sablecrest::glb
