// The dark enchantment: its prices and name words, and the two grade tables that it draws with.
#include "code/config/equip/darkfm/tables.h"
#include "code/config/equip/materials.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// clang-format off
struct EnchantmentTable { int curse_stones; Amount enchant_stones; };
constexpr EnchantmentTable enchantment_tables[] = {
    // to activate  an ordinary enchantment
    { 200,          {43,   3}},
    { 400,          {43,   3}},
    { 600,          {45,   3}},
    { 800,          {45,   3}},
    {1000,          {46,   3}},
    {2000,          {46,   3}},
    {4000,          {46, 100}},
    {6000,          {46, 100}},
};

//                              quality 2     3      4      5      6
constexpr Literal normal_words[] =  {"变·", "升·", "天·", "极·", "神·"};
constexpr Literal special_words[] = {"合·", "堕·", "地·", "混·", "魔·"};
// clang-format on

Value activation_cost(const EnchantmentTable& row) {
    return count_map({{curse_stone, row.curse_stones}});
}

Value enchantment_cost(const EnchantmentTable& row) {
    return count_map({row.enchant_stones});
}

Value grade_table(DarkGrade grade) {
    return record(
        {{"qianzhui", seal_pool(grade)}, {"normal", normal_line_pool(grade)}, {"special", special_line_pool(grade)}});
}

}  // namespace

void load_cfg_darkfm() {
    const Value config = record({
        {"condition_num", 26},  // flames of the slot's ordinary enchantment
        {"fumozhizun", 50},     // diamonds for a supreme enchantment
        {"opennum", 5},
        {"zidongfumo_vip", 5},  // the VIP level of auto-enchantment
        {"jihuocost", list_of(enchantment_tables, activation_cost)},
        {"fumocost", list_of(enchantment_tables, enchantment_cost)},
        {"lockdiamond", list({25, 25, 25})},
        {"normalname", by_dark_quality([](int column) { return __(normal_words[column]); })},
        {"specialname", by_dark_quality([](int column) { return __(special_words[column]); })},
        {"putong", grade_table(DarkGrade::ordinary)},
        {"zhizun", grade_table(DarkGrade::supreme)},
        {"jiacheng", seal_combinations()},
    });
    add_dark_power(config);
    cfg_darkfm.publish(config);
}

}  // namespace sablecrest
