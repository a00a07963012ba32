// The rules for reading `cfg_darkfm`, the dark enchantment (fumo) of the dark suit's pieces.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "code/core/value.h"

namespace sablecrest {

enum class DarkGrade { ordinary, supreme };  // putong and zhizun

struct DarkLine {
    std::string key;
    int quality = 0;
    int value = 0;

    bool operator==(const DarkLine&) const = default;
};

// The three lines of one enchantment table.
struct DarkEnchantment {
    int seal = 0;
    DarkLine normal;
    DarkLine special;
};

// At most two may be set.
struct DarkLocks {
    bool seal = false;
    bool normal = false;
    bool special = false;
};

// Whether a slot's ordinary enchantments (its list in `pfumo`) have the flames that its dark piece needs.
bool can_dark_enchant(ValueView enchantments);

// A count map with the stones or diamonds of one enchantment on a table (1 to 8) and the diamonds of its locks.
Value dark_enchantment_cost(DarkGrade grade, int table_number, DarkLocks locks = {});

// Draws the lines that are not locked; the others stay as in `held`.
DarkEnchantment draw_dark_enchantment(DarkGrade grade, DarkEnchantment held = {}, DarkLocks locks = {});

// Auto-enchantment repeats supreme enchantments until one has a line that is orange or better.
bool can_auto_enchant(int vip);
bool ends_auto_enchantment(const DarkEnchantment& enchantment);

// "极·生命上限+52000"
std::string normal_line_text(const DarkLine& line);
std::string special_line_text(const DarkLine& line);

// The numbers of the combinations that the seals on the tables of one piece make, and the sum of their bonuses.
std::vector<int> active_seal_combinations(std::span<const int> seals);
Value seal_combination_bonus(std::span<const int> seals);

// The dark power experience that an enchantment earns with the lines that it drew.
int dark_power_earned(const DarkEnchantment& enchantment, DarkLocks locks = {});
bool can_raise_dark_power(int level, double experience);

// The bonus of the addition tier in force at a count; nothing below the first.
Value dark_addition(int count);

}  // namespace sablecrest
