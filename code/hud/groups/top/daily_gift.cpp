// The daily gift (meiri youli): once activated, its button counts down until it lapses.
#include <algorithm>
#include <memory>

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/modules.h"
#include "code/core/serialize.h"
#include "code/core/table_ext.h"
#include "code/core/time_texts.h"
#include "code/hud/answers.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "engine/platform.h"
#include "engine/text_field.h"

namespace sablecrest {
namespace {

Value activation_time() {
    return Sdata["penergy"]["mryl_activate"];
}

bool is_today(ValueView time) {
    return time.is_number() && sameDay(time.integer(), now());
}

// The last position of an ascending list whose lower bound the player has reached.
std::optional<int> last_reached(ValueView list, Literal bound, std::int64_t own) {
    for (int position = list.length(); position >= 1; --position) {
        if (list[position][bound].integer() <= own) return position;
    }
    return {};
}

constexpr std::string_view gift_file = "code/config/cfg_everydaygift";

std::string kind_of(ValueView value) {
    return value.is_nothing() ? "nil" : concat("a ", value.kind_name());
}

// A list has its positions from 1 as its only keys.
std::optional<std::string> fault_of_list(ValueView list, std::string_view where) {
    if (!list.is_table()) return concat(where, " must be a list, not ", kind_of(list));
    const int positions = table::jinhao(list);
    for (const Entry& entry : list.pairs()) {
        const double key = entry.key.number_or(0);
        if (!(key >= 1 && key <= positions && key == static_cast<int>(key)))
            return concat(where, " must be a list, but has the key ", compact_json(entry.key));
    }
    return {};
}

std::optional<std::string> fault_of_number(ValueView record, Literal name, std::string_view where) {
    if (record[name].is_number()) return {};
    return concat(where, ".", name, " must be a number, not ", kind_of(record[name]));
}

// Each of its entries is a table whose fields pass the check.
template <class Check>
std::optional<std::string> fault_of_records(ValueView list, std::string_view where, Check check) {
    if (std::optional<std::string> fault = fault_of_list(list, where.empty() ? "the file" : where)) return fault;
    for (int position = 1; position <= list.length(); ++position) {
        const std::string at = where.empty() ? concat(position) : concat(where, ".", position);
        const Value record = list[position];
        if (!record.is_table()) return concat(at, " must be a table, not ", kind_of(record));
        if (std::optional<std::string> fault = check(record, at)) return fault;
    }
    return {};
}

// What the draw reads: the tiers, each with its `vip` and `itemgroup`, and each group with its `lv` and `items`.
std::optional<std::string> fault_of_tiers(ValueView tiers) {
    const auto group_fault = [](ValueView group, const std::string& at) {
        std::optional<std::string> fault = fault_of_number(group, "lv", at);
        return fault ? fault : fault_of_list(group["items"], concat(at, ".items"));
    };
    const auto tier_fault = [&](ValueView tier, const std::string& at) {
        std::optional<std::string> fault = fault_of_number(tier, "vip", at);
        return fault ? fault : fault_of_records(tier["itemgroup"], concat(at, ".itemgroup"), group_fault);
    };
    return fault_of_records(tiers, "", tier_fault);
}

Value draw_activation(ValueView tiers) {
    const std::optional<int> tier = last_reached(tiers, "vip", player("vip"));
    const Value groups = tiers[tier]["itemgroup"];
    const std::optional<int> group = last_reached(groups, "lv", player("level"));
    const int items = groups[group]["items"].length();
    const Value item = items > 0 ? Value(engine::platform().random.between(1, items)) : Value();
    return record({{"mryl_activate", now()}, {"mryl_iix", item}, {"mryl_igi", group}, {"mryl_vip", tier}});
}

class GiftCountdown {
public:
    explicit GiftCountdown(CityButtonGroup& group) : group_(group) {}

    bool i_meirigift(engine::Clip& clip) {
        if (!JB->isopen("mryl") || is_today(Sdata["penergy"]["mryl_goted"]) || !is_today(activation_time()))
            return false;
        left_ = std::min(activation_time().integer() + CCC["MRYL_TIME_ING"].integer(), day0time() + DAY) - now();
        if (left_ <= 0) return false;
        clip.field("text_time").set_textColor(text_green);
        timer_.every_second([this, button = clip.ref()] { tick(button); });
        return true;
    }

private:
    void tick(const engine::ClipRef& button) {
        if (--left_ < 0) return lapse();
        if (button) write_under(*button, getShowTimer(left_, hours_minutes_seconds), text_green);
    }

    void lapse() {
        timer_.release();
        close_dialogs_with("meiri_gift");
        // Backdated so that the button goes even if the timer ran ahead of the clock; but within its day, or the gift
        // could be activated a second time.
        if (activation_time().is_number()) {
            const GameTime activated = activation_time().integer();
            Sdata["penergy"].set("mryl_activate", std::max(activated - MINUTE, day0time(activated)));
        }
        group_.refresh();
        if (engine::Clip* part = group_.container ? group_.container->child("meirigift") : nullptr)
            part->set_visible(false);
    }

    CityButtonGroup& group_;
    HudTimer timer_;
    std::int64_t left_ = 0;
};

}  // namespace

bool pop_up_daily_gift() {
    if (!JB->isopen("mryl") || Udata->get("leaveAt") != "to_maoxian" || is_today(activation_time())) return false;
    if (!currWorld || currWorld->getdialognum() >= 1) return false;
    Value tiers;
    try {
        // Provisional: the tiers, groups and items of the data file `code/config/cfg_everydaygift`, which cannot hold a
        // comment.
        tiers = read_data_file(gift_file, fault_of_tiers);
    } catch (const Error& error) {
        // A bad file costs the gift, not the run; the next chance reads it again.
        engine::platform().console.print(concat("the daily gift does not pop up: ", error.what()));
        return false;
    }
    const Value activation = draw_activation(tiers);
    if (!Sdata["penergy"].is_table()) Sdata.set("penergy", record());
    table::merge(Sdata["penergy"], activation);
    mainui->sendCS("mrylsave", activation);
    open_dialog("meiri_gift");
    return true;
}

void add_daily_gift(CityButtonGroup& group) {
    const auto gift = std::make_shared<GiftCountdown>(group);
    group.rules["meirigift"].shown = [gift](engine::Clip& clip, ButtonEntry&) { return gift->i_meirigift(clip); };
}

}  // namespace sablecrest
