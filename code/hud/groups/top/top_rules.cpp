/*
 * Small helpers shared by the top group's rules: one compares registration dates, the others write
 * the coloured line under a button and word the days left.
 */
#include "code/hud/groups/top/top_rules.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/time_texts.h"
#include "code/core/translate.h"
#include "code/hud/reads.h"
#include "engine/text_field.h"

namespace sablecrest {

bool has_old_targets() {
    return player("regtime") + __1970 < CCC["newsevenstart"].integer();
}

void write_under(const engine::Clip& button, ValueView text, std::uint32_t colour) {
    engine::TextField& field = button.field("text_time");
    field.set_text(text.text());
    if (field.textColor() != colour) field.set_textColor(colour);
}

// 90000 seconds are one day and an hour, so the text says 2.
std::string days_left_text(std::int64_t seconds) {
    return format(__("还剩%d天"), formatCountdown(seconds).day + 1);
}

}  // namespace sablecrest
