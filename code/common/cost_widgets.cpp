/*
 * Fills in price widgets and colours them by whether the player can pay. A button's container has
 * one label for use without a cost, `btntext`, and another, `btntext2`, that goes with the icon
 * and number in `cc`. When `setBtnData` shows a cost it also notes it on the button, and
 * `refeshBtn` works from that note alone, so it can recolour the button without the caller naming
 * the cost again.
 */
#include "code/common/cost_widgets.h"

#include "code/common/images.h"
#include "code/common/items.h"
#include "code/config/names.h"
#include "code/config/standin/grades.h"
#include "code/core/format.h"
#include "code/core/number_texts.h"
#include "code/services/main_ui.h"
#include "code/services/player_state.h"
#include "code/services/user_state.h"

namespace sablecrest {
namespace {

using engine::Clip;

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;

struct CostColours {
    std::uint32_t label;
    std::uint32_t count;
};

constexpr CostColours payable{0xFFDDAA, white};
constexpr CostColours unpayable{red, red};
constexpr CostColours real_money{white, white};

// Where the cost group stood before it was first shifted.
struct CostGroup {
    // Empty until the first shift, which tells an untouched group from one that stands at 0.
    std::optional<double> oldx;
};

CostColours colours_of(const CostButton& cost) {
    // Real money is singled out first, as its price is not compared with the player's holdings.
    if (cost.itemid == "rmb") return real_money;
    return checkIsEnough(cost.itemid, cost.usenumber, false) ? payable : unpayable;
}

void set_colours(Clip& container, CostColours colours) {
    container.field("btntext2").set_textColor(colours.label);
    container["cc"].field("usenumber").set_textColor(colours.count);
}

void show_icon(Clip& container, std::string_view file, std::optional<double> size) {
    Clip& holder = container["cc"]["useicon"];
    UI_LoadImg(holder, file);
    // The holder keeps its scale when its content changes, so the scaling done for an earlier icon
    // has to be undone, above all when no size is given.
    holder.scale_x = holder.scale_y = 1;
    if (!size) return;
    holder.set_width(*size);
    holder.set_height(*size);
}

void show_count(Clip& container, std::string_view text, double shift) {
    Clip& group = container["cc"];
    std::optional<double>& oldx = group.data<CostGroup>().oldx;
    if (!oldx) oldx = group.x;
    // Counted from the remembered place, not the current one, so repeated calls don't drift: from
    // 100, a shift of 15 gives 85 every time.
    group.x = *oldx - shift;
    group.field("usenumber").set_text(text);
}

std::string amount_text(double amount, bool is_short = false) {
    return formatNumText(Value(amount).integer(), {.isShort = is_short});
}

void show_cost(Clip& container, double cost, bool is_short) {
    // A longer number moves the group further left: 5 shifts by 8, 50 by 15, 500 by 21, 5000 by 30
    // and 12000 by 40.
    const double shift = cost > 9999 ? 40 : cost > 999 ? 30 : cost > 99 ? 21 : cost > 9 ? 15 : 8;
    show_count(container, amount_text(cost, is_short), shift);
}

void show_owned_and_cost(Clip& container, double owned, double cost) {
    const double shift = cost > 999 ? 20 : cost > 99 ? 15 : cost > 9 ? 10 : 8;
    // Owning 1500 at a cost of 20 shows "999+/20", shifted by 10. The shift follows the cost
    // alone, as the owned part is cut off at 999.
    show_count(container, concat(owned > 999 ? "999+" : tostring(owned), "/", cost), shift);
}

void show_label_alone(Clip& container, std::string_view label) {
    container.field("btntext").set_htmlText(label);
    // These are looked up in the container itself, not in `cc`, and passed over where it has none.
    for (const char* name : {"useicon", "usenumber"}) {
        if (Clip* part = container.child(name)) part->set_visible(false);
    }
}

// What `VD` doesn't list is counted as an item. The rest is read from the player's state, with
// "clubcoin" kept under the guild's.
double owned_for_widget(ValueView reference) {
    if (!VD[reference]) return Udata->getItemNum(reference);
    return Sdata[reference == "clubcoin" ? "pclub" : "pinfo"][reference].number_or();
}

}  // namespace

void setBtnData(Clip& button, std::string_view label, ValueView reference, double cost, CostOptions options) {
    if (!button.child("container")) return button.field("btntext").set_htmlText(label);
    Clip& container = button["container"];
    const bool has_cost = static_cast<bool>(reference);
    // All three are set on each call, so one button can change between showing a cost and showing
    // none.
    container["btntext"].set_visible(!has_cost);
    container["btntext2"].set_visible(has_cost);
    container["cc"].set_visible(has_cost);
    if (!has_cost) return show_label_alone(container, label);

    // Has to precede `refeshBtn` below, which takes its colours from this note.
    button.data<CostButton>() = {reference, cost};
    container.field("btntext2").set_htmlText(label);
    if (reference == "diamond") {
        show_icon(container, diamond_movie, 32);
    } else {
        show_icon(container, concat(gf9(reference)["path"].text_or(), ".png"),
                  reference == "rmb" ? std::nullopt : std::optional(40.0));
    }
    options.show_owned ? show_owned_and_cost(container, Udata->getItemNum(reference), cost)
                       : show_cost(container, cost, options.short_number);
    refeshBtn(button);
}

void setBtnXiaohao(Clip& button, std::string_view label, std::string_view icon, double cost, double owned) {
    // The owned amount comes from the caller and can't be looked up again, so the note is emptied
    // and `refeshBtn` leaves this button's colours alone.
    button.data<CostButton>() = {};
    Clip& container = button["container"];
    container["btntext"].set_visible(false);
    container.field("btntext2").set_htmlText(label);
    show_icon(container, concat(icon, ".png"), 40);
    show_cost(container, cost, false);
    set_colours(container, owned >= cost ? payable : unpayable);
}

void refeshBtn(Clip& button) {
    if (const CostButton& cost = button.data<CostButton>(); cost.itemid)
        set_colours(button["container"], colours_of(cost));
}

void setMoneyMc(Clip& widget, ValueView reference, const MoneyOptions& options) {
    const Value item = gf9(reference);
    const double owned = owned_for_widget(reference);
    engine::TextField& amount = widget.field("num");
    amount.set_text(concat(options.is_cost ? "x" : "", amount_text(options.count.value_or(owned))));
    // Without a count the field shows the owned amount and keeps the colour it had.
    if (options.count)
        amount.set_textColor((*options.count <= owned ? commoncolor["green"] : commoncolor["red"]).integer());

    engine::TextField& name = widget.field("name");
    name.set_text(options.name.value_or(item["name"].text_or()));
    name.set_textColor(quality_rgb(item["quality"].integer_or(1)));
    UI::htmlImg(widget.field("icon"), item["path"].text_or());

    if (options.hide_background) widget["bg"].set_visible(false);
    if (!options.clickable) return;
    // The handler captures nothing, so the id travels on the clip that it is given.
    widget.data<MoneyWidget>().id = reference;
    widget.click = [](Clip& target) { mainui->click_money(target); };
}

bool formatText(engine::TextField& field, double need, double total, std::string_view prefix, bool isformatNum) {
    field.set_text(concat(prefix, isformatNum ? amount_text(need) : tostring(need)));
    // An exact match is enough: a need of 100 with a total of 100 shows white and gives true.
    field.set_textColor(total < need ? red : white);
    return total >= need;
}

}  // namespace sablecrest
