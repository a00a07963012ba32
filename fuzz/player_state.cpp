// Whatever the servers push or reply, no rule, judge or sweep row may fail, and the groups may gain no timers.
// The input is a reply text. If it is a map literal it is also the player's state, in which `activity` may stand for
// the calendar's record of every activity and `vars` for the variables of every condition.
#include <cstdlib>

#include "code/hud/biz.h"
#include "code/hud/groups/cityrightbottom.h"
#include "code/hud/groups/cityrighttop.h"
#include "code/hud/groups/clubrightbottom.h"
#include "tests/support/hud.h"

using namespace sablecrest;

namespace {

// A badge timer for each group; the slot's two; the gift's, the relic's and the recharge's; one for each meal rule.
constexpr std::size_t most_timers = 3 + 2 + 3 + 2;

class Hud : public FakeClient {
public:
    Hud() {
        provide<OpenGating>(JB).badges = {"qrmb"};
        user.set("leaveAt", "to_maoxian");
        for (CityButtonGroup* group : groups_) mount(*group);
        biz_.tinySEC.gettiaozhancfg();
    }

    void run(std::string_view text) {
        set_time({.year = 2024, .month = 5, .day = 11, .hour = 20, .min = 10});
        const Value state = read_reply(text);
        Sdata = state.is_table() ? state : Value::table();
        calendar_.activity = Sdata["activity"] ? Sdata["activity"] : usual_activity_;

        judge_conditions(Sdata["vars"]);
        for (const std::string_view key : SweepAssistant::keys) use_row(key);
        for (CityButtonGroup* group : groups_) use_group(*group);
        world.popDialog("xiaomishu", {}, {}, false);
        for (const Request& request : std::exchange(server.requests, {})) {
            if (request.callback) request.callback(text);
        }
        world.dialogs.clear();
        top_.checkpopdaygift();
        advance(1000);
        if (main_ui.timer_count() > most_timers) std::abort();
        forget();
    }

private:
    void judge_conditions(ValueView vars) {
        for (ExpressionJudges* family : {&biz_.foolsday_cond_judges, &biz_.hdtj_cond_judges}) {
            for (const Entry& judge : family->judges.pairs()) family->value(judge.key.text(), vars);
        }
        for (const OutfitJudge& judge : outfit_cond_judges()) {
            outfit_cond_value(record({{"fname", judge.name}, {"vars", vars}}));
        }
        for (const ShoplistJudge& judge : shoplist_judges()) shoplist_cond_judge(judge.name);
    }

    void use_row(std::string_view key) {
        biz_.tinySEC.getBtnInfo(key, key);
        SweepRow& row = biz_.tinySEC.row(key);
        row.yjsd();
        row.reset();
        row.go();
        if (const std::optional<AllSweep> plan = row.qbsdcheck()) row.qbsd(*plan);
        for (const FakeDialog& dialog : std::exchange(world.dialogs, {})) {
            for (const Entry& field : dialog.data.pairs()) {
                if (field.value.is_function()) field.value();
            }
        }
    }

    // Also the rules of buttons that are hidden or in no list.
    void use_group(CityButtonGroup& group) {
        ButtonEntry entry;
        for (const auto& [name, rules] : group.rules) {
            if (rules.shown) rules.shown(spare_button_, entry);
            if (rules.badge) rules.badge();
            if (rules.glow) rules.glow();
        }
        group.refresh();
        group.delay_refresh_jb();
        for (const CityButtonGroup::Button* button : group.btns()) {
            engine::Clip& btn = (*button->clip)["btn"];
            btn.click(btn);
        }
        SendGS("Group_getgrouplist", record(), CityRightTop::jbkftip);
    }

    void forget() {
        server.requests.clear();
        world.dialogs.clear();
        for (Log* log :
             {&tips.toasts, &sound.played, &user.reminders, &main_ui.menus, &main_ui.scenes, &network.opened}) {
            log->clear();
        }
    }

    Business& biz_ = provide<Business>(BIZ);
    FullCalendar& calendar_ = provide<FullCalendar>(activity_calendar);
    Value usual_activity_ = calendar_.activity;
    engine::Clip& spare_button_ = stage.root().attach("Grid", "spare", 1000);
    CityRightTop top_;
    CityRightBottom bottom_;
    ClubRightBottom territory_;
    CityButtonGroup* groups_[3] = {&top_, &bottom_, &territory_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Hud hud;
    hud.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
