// Provisional: the activity names.
#include "shell/ui/sweep_dialog.h"

#include <vector>

#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/biz.h"
#include "code/hud/sweep/rows.h"
#include "engine/platform.h"
#include "shell/ui/shell_templates.h"

namespace sablecrest {
namespace {

// The key names the activity's row in BIZ->tinySEC as well as its row clip in the dialog, so both
// lookups depend on its spelling. The assertion under the table compares only the two lengths; the
// keys themselves must be matched by hand.
struct Activity {
    Literal key;
    Literal name;
    bool is_tower = false;  // it has a sweep-all of its own
};

// clang-format off
constexpr Activity activities[] = {
    {"shilian", "永恒之塔", true}, {"shilians", "噩梦之塔", true}, {"zzfb", "勇攀高峰", true}, {"jingcai",   "特色副本"},
    {"jingying", "精英关卡"},      {"tiaozhan", "符文秘境"},       {"fuben",    "元素试炼"},   {"grhy",      "个人幻域"},
    {"shouhu",   "守护主城"},      {"coinfeast", "金币副本"},      {"expfeast", "经验副本"},   {"yuanzheng", "远征"},
    {"icefire",  "冰火战场"},      {"fall",     "陨落战场"},       {"ring",     "环任务"},     {"flyring",   "飞行环任务"},
};
// clang-format on
static_assert(std::size(activities) == std::size(SweepAssistant::keys));

// Sixteen activities make two columns of eight. The count has to stay even: a seventeenth would
// get place 16, and 16 % 8 would lay it over place 8.
constexpr std::size_t rows_per_column = std::size(activities) / 2;
constexpr engine::Vec2 row_gap{12, 4};
constexpr double refresh_interval = 1000;  // rows open and close with the time of day

// Works in two passes, so that nothing is swept until the tickets for all the chosen rows have
// been added up. With too few for the whole, it offers tickets and sweeps no row.
void sweep_all() {
    std::vector<std::pair<const Activity*, AllSweep>> plans;
    std::int64_t tickets = 0;
    for (const Activity& activity : activities) {
        const std::optional<AllSweep> plan = BIZ->tinySEC.row(activity.key).qbsdcheck();
        if (!plan || !plan->iscan || sweep_button(activity.key).state == RowState::level) continue;
        tickets += plan->saodangquan;
        plans.emplace_back(&activity, *plan);
    }
    if (plans.empty()) return refuse(__("没有可扫荡的活动"));
    if (!has_tickets(tickets)) return offer_tickets();
    for (const auto& [activity, plan] : plans) {
        SweepRow& row = BIZ->tinySEC.row(activity->key);
        // A tower takes the plan gathered above; another row goes the way of a click on its own
        // button.
        activity->is_tower ? row.qbsd(plan) : row.yjsd();
    }
}

class SweepDialog : public DialogBox {
public:
    explicit SweepDialog(const DialogButtons& buttons) : DialogBox(sweep_dialog_name, "SweepDialogMC", buttons) {
        clip.field("title").set_text(__("小秘书").text());
        clip["all"].click = [](engine::Clip&) { sweep_all(); };
        for (std::size_t place = 0; place < std::size(activities); ++place) add_row(activities[place], place);
        timer_.start("refresh", refresh_interval, [this] { refresh(); });
        // Named with its class because a virtual call made during construction can't reach an
        // override further down. It must follow add_row, whose clips it fills.
        SweepDialog::refresh();
    }

    void sweepback(ValueView /*response*/) override {
        clip.field("status").set_text(format(__("已完成%d次扫荡"), ++sweeps_));
        refresh();
    }

    void refresh() override {
        for (const Activity& activity : activities) {
            const RowButton button = sweep_button(activity.key);
            const bool ended = button.state == RowState::end;
            engine::Clip& row = clip["rows"][activity.key];
            row["shine"].set_visible(button.shine);
            row["btn"].gotoAndStop(ended ? "text" : button.style);
            row["btn"].field("caption").set_htmlText(ended ? tostring(__("扫荡完毕")) : button.caption);
        }
    }

private:
    // Place 9 goes into the right column: x is 372 * 0.5 = 186 and y is 52 * 1 = 52. The click
    // handler may keep a reference to the activity because the table lives as long as the program.
    void add_row(const Activity& activity, std::size_t place) {
        engine::Clip& row = clip["rows"].attach("SweepRowMC", std::string(activity.key), static_cast<int>(place));
        const engine::Vec2 pitch = sweep_row_size + row_gap;
        row.x = pitch.x * (place < rows_per_column ? -0.5 : 0.5);
        row.y = pitch.y * static_cast<double>(place % rows_per_column);
        row.field("name").set_text(__(activity.name).text());
        row["btn"].click = [&activity](engine::Clip&) { click_sweep_row(activity.key); };
    }

    engine::Timer timer_{engine::platform().timers};
    int sweeps_ = 0;
};

}  // namespace

std::unique_ptr<DialogBox> make_sweep_dialog(const DialogButtons& buttons) {
    return std::make_unique<SweepDialog>(buttons);
}

RowButton sweep_button(std::string_view key) {
    return BIZ->tinySEC.getBtnInfo(key, key);
}

// Reads the state afresh at the click, since the rows may have changed after the dialog's last
// refresh. A closed, ended or level row does nothing.
void click_sweep_row(std::string_view key) {
    SweepRow& row = BIZ->tinySEC.row(key);
    switch (sweep_button(key).state) {
        case RowState::sweep:
        case RowState::cond: return row.yjsd();
        case RowState::reset: return row.reset();
        case RowState::go: return row.go();
        case RowState::close:
        case RowState::end:
        case RowState::level: return;
    }
}

}  // namespace sablecrest
