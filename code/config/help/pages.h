// The groups of help pages, a file each, and the lines that pages of two groups have in common.
#pragma once

#include "code/config/help/page.h"

namespace sablecrest::help {

// Declared without a table in sight: a group's pages stay in its own source file, and the function
// is the way to them.
Pages character_help();
Pages defences_help();
Pages equipment_help();
Pages wings_help();
Pages pets_help();
Pages mounts_help();
Pages transformations_help();
Pages puppeteer_help();
Pages instances_help();
Pages contests_help();
Pages battlefields_help();
Pages guild_help();
Pages guild_artifacts_help();
Pages companions_help();
Pages shops_help();
Pages offers_help();
Pages lotteries_help();
Pages festivals_help();
Pages rankings_help();

// Holds functions, so a group's table is reached by calling its entry. A group declared above but
// left out here is not reached through this array; a new one needs both lines.
inline constexpr Pages (*groups[])() = {
    character_help,    defences_help,        equipment_help,       wings_help,      pets_help,
    mounts_help,       transformations_help, puppeteer_help,       instances_help,  contests_help,
    battlefields_help, guild_help,           guild_artifacts_help, companions_help, shops_help,
    offers_help,       lotteries_help,       festivals_help,       rankings_help,
};

// Both numbers are plain text: days 1 to 5 count for the ranking and day 6 does not. A change of
// either is made by hand.
inline constexpr Literal six_days = "活动持续{6天}，前5天参与排名，最后一天不再排名。";
inline constexpr Literal rewards_by_mail = "排名奖励将在结算后通过{邮件}发放，请注意查收。";

}  // namespace sablecrest::help
