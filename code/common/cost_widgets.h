// Showing what something costs: cost buttons ("CostButtonMC"), the currency widget ("MoneyMC") and the cost text.
#pragma once

#include <optional>

#include "code/core/value.h"
#include "engine/text_field.h"

namespace sablecrest {

// What a cost button notes on its clip: the cost that `setBtnData` last showed.
struct CostButton {
    Value itemid;
    double usenumber = 0;
};

struct CostOptions {
    bool show_owned = false;  // as "owned/cost"
    bool short_number = false;
};

// The labels are mark-up. Without a reference, or on a "PlainButtonMC", only the label shows.
void setBtnData(engine::Clip& button, std::string_view label, ValueView reference = {}, double cost = 0,
                CostOptions options = {});
// xiaohao: a cost, here with the caller's own icon and owned amount.
void setBtnXiaohao(engine::Clip& button, std::string_view label, std::string_view icon, double cost, double owned);
// Colours the cost of `setBtnData` anew, after the player's holdings have changed.
void refeshBtn(engine::Clip& button);

// What a clickable currency widget notes on its clip.
struct MoneyWidget {
    Value id;
};

struct MoneyOptions {
    std::optional<double> count;  // shown in place of the owned amount, in green if that covers it and in red if not
    std::optional<std::string_view> name;
    bool clickable = false;
    bool hide_background = false;
    bool is_cost = false;
};
void setMoneyMc(engine::Clip& widget, ValueView reference, const MoneyOptions& options = {});

// Writes the need, in white if the total covers it and in red if not, and tells which.
bool formatText(engine::TextField& field, double need, double total, std::string_view prefix = {},
                bool isformatNum = false);

}  // namespace sablecrest
