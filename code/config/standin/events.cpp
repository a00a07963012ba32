// Stand-in: the events and offers, as far as the city's top buttons read them.
// Provisional: the two combined activities of `cfg_zuhehuodong`; the hours of `cfg_moku` and `cfg_jbkf`; `cfg_jiebai`,
// `cfg_shenshi`, `cfg_zshg`, `cfg_seven_new` and `cfg_sevenbuy_new`.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// zuhe huodong: each becomes a button. One that `islonely` has a badge function of its own.
Value combined_activity(Literal name, bool state, bool islonely) {
    return record({{"name", name},
                   {"icon", concat("menu_huodong_", name)},
                   {"pname", name},
                   {"state", state},
                   {"ise", true},
                   {"islonely", when(islonely, true)}});
}

// jiebai kuafu: the battle between sworn brotherhoods of several servers.
void publish_sworn_battle() {
    cfg_jbkf.publish(record({{"fighttime", record({{"opens", list({day_seconds(20), day_seconds(21)})},
                                                   {"offs", list({day_seconds(20, 30), day_seconds(21, 30)})}})}}));
    cfg_jiebai.publish(record({{"hudong", record({{"kf", record({{"level", 3}, {"limittime", 24}})}})}}));
}

// A day has one task and one offer. The player's records of both share a table, so task ids stay clear of the days.
void publish_seven_days() {
    cfg_seven_new.publish(ladder(1, 7, [](int day) {
        const Value task = record({{"id", 100 + day}, {"num", day}});
        return list({record({{"tasks", list({task})}})});
    }));
    cfg_sevenbuy_new.publish(ladder(1, 7, [](int day) { return list({record({{"limit", 1}, {"xj", 100 * day}})}); }));
}

}  // namespace

void load_events() {
    cfg_zuhehuodong.publish(list({combined_activity("zczy", false, false), combined_activity("xffhl", true, true)}));
    cfg_moku.publish(record({{"open_weekday", list({3, 0})},
                             {"open_time", list({day_seconds(15), day_seconds(22)})},
                             {"duration", 20 * MINUTE}}));
    cfg_shenshi.publish(record({{"times", 1}, {"viptimes", ladder(0, 3, [](int vip) { return vip; })}}));
    cfg_zshg.publish(record({{"fday", 7}}));
    publish_sworn_battle();
    publish_seven_days();
}

}  // namespace sablecrest
