/*
 * Decides whether a player may join the cross-server battle and turns each refusal into a message.
 * A click checks the season, then the hours, then the brotherhood, and sends the join request only
 * when none of them objects. The objection is a text or nothing, so the fitness check can reuse it
 * as a yes or no.
 */
#include "code/hud/groups/sworn_battle.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/math_ext.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/requests.h"

namespace sablecrest {
namespace {

std::string opening_hours(ValueView schedule) {
    std::string text = tostring(__("跨服结拜战将于"));
    for (int window = 1; window <= schedule["opens"].length(); ++window) {
        const std::int64_t start = schedule["opens"][window].integer();
        const std::int64_t end = schedule["offs"][window].integer();
        if (window > 1) append_plain(text, __("、"));
        // Times are seconds of the day: a start of 70200 prints as 19时30分.
        text += format(__("%02d时%02d分~%02d时%02d分"), start / HOUR, start % HOUR / MINUTE, end / HOUR,
                       end % HOUR / MINUTE);
    }
    return concat(text, __("开启"));
}

// Nothing when there is no objection.
Value objection_to(ValueView members) {
    const Value needed = cfg_jiebai["hudong"]["kf"];
    if (members.count() == 0) return __("您还未结拜");
    if (members.count() == 1) return __("结拜不足两人");
    if (Sdata["igroup"]["lv"].number_or() < needed["level"].number()) return __("结拜等级不足");
    // A missing join time counts as now, so the full wait still lies ahead. With limittime 24, the
    // objection goes once more than 24 hours have passed.
    const GameTime joined = Sdata["pgroup"]["jointime"].integer_or(now());
    if (joined + toint(needed["limittime"].number() * HOUR) < now()) return nothing;
    return concat(__("加入结拜"), needed["limittime"], __("小时后方可参与"));
}

}  // namespace

void jbkf_click(const Value& members) {
    if (!cfeastBy("jbkf")) return refuse(__("赛季未开启"));
    if (!in_window(cfg_jbkf["fighttime"])) return refuse(opening_hours(cfg_jbkf["fighttime"]));
    if (const Value objection = objection_to(members)) return refuse(objection);
    SendGS("joinServer", record({{"jiebai", true}}));
}

bool is_fit_for_sworn_battle(ValueView members) {
    return !objection_to(members);
}

}  // namespace sablecrest
