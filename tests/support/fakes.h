// Fakes of the client's services. Each answers from public members that a test sets, and records what it is told.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "code/core/format.h"
#include "code/core/function.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"
#include "code/services/player_state.h"
#include "code/services/requests.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "engine/network.h"

namespace sablecrest {

using Names = std::set<std::string, std::less<>>;
using Log = std::vector<std::string>;

// Answers the client's services from memory, so that a test decides each answer and can read back
// what was asked. Queries look keys up in Value tables, where a key that was not set falls back to
// the default of number_or and its kin; item counts and the player's level come from the shared
// Sdata instead. Commands are counted or appended to logs. Requests and downloads do not finish by
// themselves: they wait in a queue until the test calls their callback. FakeWorld keeps its open
// dialogs as a stack.
struct FakeUserState : UserState {
    double getItemNum(ValueView id) const override { return Sdata["pbag"][id].number_or(); }
    int getMisstionStar(ValueView id) const override { return stars[id].integer_or(); }
    PeakLevel dianfenglv_getinfo() const override { return peak; }
    std::string getChatContent(ValueView message, ValueView) const override {
        return engine::escape_html(message["content"].text_or());
    }
    void rideHorse() override { ++rides; }
    double getdafuwengt() const override { return tycoon_turns; }
    bool isHolidayOpen() const override { return holiday; }
    bool isznqOpen() const override { return anniversary; }
    double taskdone(ValueView task) const override { return progress[task["id"]].number_or(); }
    Value hddata(ValueView activity) const override { return activity_data[activity]; }
    // Only the activity is kept; the number is dropped.
    void remind(std::string_view activity, int) override { reminders.emplace_back(activity); }

    Value stars = Value::table();
    Value progress = Value::table();
    Value activity_data = Value::table();
    PeakLevel peak;
    double tycoon_turns = 0;
    bool holiday = false;
    bool anniversary = false;
    int rides = 0;
    Log reminders;
};

struct FakeGating : Gating {
    bool isopen(std::string_view feature, std::optional<int> level) const override {
        // A level given by the caller replaces the player's own. For a feature opened from 30, 29
        // fails and 30 passes.
        const bool reached = level.value_or(Sdata["pinfo"]["level"].integer_or()) >= getflv(feature);
        // all_open lifts the need to be listed but not the level: a feature listed from 30 still
        // refuses a player of 29.
        return (all_open || features.has(feature)) && reached;
    }
    // With no level passed, the player's own decides. Only the answer is given; no toast reaches
    // FakeTips.
    bool isOpenAndTishi(std::string_view feature) const override { return isopen(feature, {}); }
    int getflv(std::string_view feature) const override { return features[feature].integer_or(); }
    bool canjoin(std::string_view activity) const override { return joinable.contains(activity); }
    bool fires(std::string_view key) const override { return badges.contains(key); }
    bool tongyonghd(std::string_view activity, bool) const override { return shared_badges.contains(activity); }
    Value call(std::string_view name, Cells arguments) const override {
        const Value answer = functions[name];
        // A plain value is the answer whatever the arguments; a function runs anew on each call,
        // so its answer can depend on them.
        return answer.is_function() ? answer.call(arguments) : answer;
    }

    // Const, since set works on a const Value, so a test that holds the gating by const reference
    // can still open a feature.
    void open(std::string_view feature, int from_level = 0) const { features.set(feature, from_level); }

    Value features = Value::table();   // to the unlock level; one that is not listed is locked
    Value functions = Value::table();  // to the answer, or to a function that gives it
    bool all_open = false;
    Names joinable, badges, shared_badges;
};

struct FakeCalendar : ActivityCalendar {
    Value running(std::string_view activity) const override { return activities[activity]; }

    Value activities = Value::table();
};

struct FakeLogin : LoginManager {
    Endpoint getCS() const override { return cs; }
    Endpoint getGS() const override { return gs; }
    int server_id() const override { return server; }
    int channel_id() const override { return channel; }

    Endpoint cs = "CS", gs = "GS";
    int server = 1;
    int channel = 0;
};

struct FakeServer : RequestLayer {
    // The callback is not run here, so a reply comes after send has returned, when and in whatever
    // order the test chooses.
    void send(Request request) override { requests.push_back(std::move(request)); }

    Log names() const {
        Log all;
        for (const Request& request : requests) all.push_back(request.rpc);
        return all;
    }

    // A deque keeps references to its elements valid when it grows at the end, so a callback
    // called in place may send a further request.
    std::deque<Request> requests;  // reply by calling one's callback
};

struct FakeDialog : Dialog {
    void sweepback(ValueView response) override { sweep_replies.emplace_back(response); }

    std::string name;
    Value data, options;
    bool flag = false;
    std::vector<Value> sweep_replies;
};

struct FakeWorld : World {
    FakeWorld() : World("city") {}

    void popDialog(std::string_view name, ValueView data, ValueView options, bool flag) override {
        FakeDialog& dialog = dialogs.emplace_back();
        dialog.name = name;
        dialog.data = data;
        dialog.options = options;
        dialog.flag = flag;
    }
    Dialog* getDialog(std::string_view name) override {
        // Searches from the bottom, so of two open dialogs with one name it gives the one opened
        // first.
        const auto found = std::ranges::find(dialogs, name, &FakeDialog::name);
        return found == dialogs.end() ? nullptr : &*found;
    }
    int getdialognum() const override { return static_cast<int>(dialogs.size()); }
    void removeDialog() override {
        // The check matters because pop_back on an empty deque is undefined.
        if (!dialogs.empty()) dialogs.pop_back();
    }
    void removeAllDialog() override { dialogs.clear(); }

    // With a deque, a pointer from getDialog stays valid while more dialogs open on top; it ends
    // when its own dialog is removed.
    std::deque<FakeDialog> dialogs;  // the open ones, the top one last
};

struct FakeMainUi : MainUi {
    void onclick_mainmenu(engine::Clip& btn) override {
        // The clip must carry a MainMenuButton as its data. An abc of "a" and a boxname of "b" are
        // logged as "a/b".
        const MainMenuButton& button = btn.data<MainMenuButton>();
        menus.push_back(button.abc + '/' + button.boxname);
    }
    void click_money(engine::Clip& widget) override { money_clicks.push_back(widget.name()); }
    void displayAll(bool shown) override { displayed = shown; }
    void remove_tips(ValueView bid) override { removed_marks.emplace_back(bid); }
    void replaceScene(ValueView scene) override { scenes.emplace_back(scene["name"].text()); }

    Log menus, money_clicks, scenes;
    std::vector<Value> removed_marks;
    bool displayed = true;
};

struct FakeTips : Tips {
    struct Box {
        std::string title, body;
        double x = 0, y = 0;
    };

    void showTiShi(ValueView text, std::string_view kind) override {
        toasts.push_back(kind.empty() ? tostring(text) : concat(kind, ": ", text));
    }
    void showTips(std::string_view title, std::string_view body, double x, double y) override {
        box = {std::string(title), std::string(body), x, y};
    }
    // Replaces the whole box: the title is the slot's name, the body is empty and the place is 0,
    // 0, whatever showTips had set.
    void itemtips_p(engine::Clip& slot) override { box = {.title = slot.name()}; }
    void hideTips() override { box.reset(); }

    Log toasts;  // "Danger: text", or the text alone
    // Holds the last box shown, and is empty before the first one and after hideTips.
    std::optional<Box> box;
};

struct FakeGuide : NewPlayerGuide {
    void remove_last_show() override { ++removed; }

    int removed = 0;
};

struct FakeSound : Sound {
    void playEffect(std::string_view name) override { played.emplace_back(name); }

    Log played;
};

struct FakeNetwork : engine::Network {
    struct Download {
        std::string url;
        Finished finish;
    };

    // Nothing is fetched; the download ends when the test calls finish, with the result that it
    // wants to try.
    void download(const std::string& url, Finished finished) override { downloads.push_back({url, finished}); }
    void open_in_browser(const std::string& url) override { opened.push_back(url); }

    std::deque<Download> downloads;
    Log opened;
};

}  // namespace sablecrest
