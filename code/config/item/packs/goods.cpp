/*
 * Turns the entries of a pack into two things: the values that hold its contents and the Chinese
 * text that lists them. Names are worked out from the id alone, first by search in two sorted
 * tables, then by id ranges and digit rules. Both the contents and the text start from the same
 * rows, but `called` and `stated` change only the text. The list functions all build on
 * `entry_text`, which gets its names through `goods_name`. Nothing here changes after start-up, so
 * calls may come in any order.
 */
#include "code/config/item/packs/goods.h"

#include <algorithm>

#include "code/config/global/currency_names.h"
#include "code/config/guild/relic_names.h"
#include "code/config/item/gear/families.h"
#include "code/config/item/glyphs/glyphs.h"
#include "code/config/item/packs/pack.h"
#include "code/config/item/pet_names.h"
#include "code/config/mount/cfg_horseequip.h"
#include "code/config/mount/mount_names.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// Not read from the catalogue, whose names are translated and whose later pages are not loaded yet: a test holds
// these to its records' names.
// clang-format off
constexpr NamedGood names[] = {
    {5, "藏宝图"},              {6, "永恒石"},              {15, "雕琢代券"},           {23, "古卷"},
    {36, "升星石"},             {37, "星芒石"},             {38, "星魂石"},             {42, "洗炼石"},
    {43, "初级附魔石"},         {45, "中级附魔石"},         {46, "高级附魔石"},         {50, "扫荡券"},
    {53, "精铁矿"},             {54, "加固石"},             {61, "涅魔符"},             {62, "诅咒石"},
    {63, "幻域凭证"},           {64, "地暮之盒"},           {73, "镶金手杖"},           {75, "秘境之钥"},
    {80, "进阶精华"},           {81, "进阶神石"},           {86, "怒魂"},               {776, "一级宝石宝箱"},
    {6000, "宝石精华"},         {11200, "龙晶"},            {11500, "龙魂"},            {12007, "神级坐骑兑换券"},
    {14002, "水桶"},            {14018, "雪球"},            {14020, "玫瑰花"},          {14023, "小丑"},
    {15134, "飞翼可选礼包"},    {15151, "黑暗超级礼包"},    {30001, "精炼石"},          {50001, "羊头法师碎片"},
    {50002, "火焰蜘蛛碎片"},    {50003, "钢铁傀儡碎片"},    {50009, "雪孩碎片"},        {80001, "指引之杖碎片"},
    {80002, "先知之杖碎片"},    {300002, "中级宠物石"},     {300003, "高级宠物石"},     {300005, "中级神炼石"},
    {300006, "高级神炼石"},     {300007, "升腾圣剂"},       {300100, "加护灵石"},       {300200, "圣羽"},
    {300300, "天赋石"},         {300400, "觉醒石"},         {300500, "铁砧"},           {300600, "钢炼符"},
    {300900, "金线"},           {301000, "野望之魂"},       {301001, "霸主之魂"},       {301100, "玄铁"},
    {301500, "碎魄"},           {302500, "精灵果实"},       {303000, "鹤雪魂灵"},       {304000, "魂斗石"},
    {305000, "星辰之力"},       {310001, "情谊币"},         {310006, "龙凤币"},         {310008, "精米"},
    {310009, "魔之原力"},       {310010, "神之原力"},       {310011, "原力觉醒石"},     {320000, "兽魂币"},
    {320001, "神印"},           {320004, "羽印"},           {320005, "圣印"},           {320006, "帝印"},
    {323000, "魔眼"},           {323001, "琥珀"},           {341012, "一级符文宝箱"},   {341181, "蓝色妖姬"},
    {341182, "恺丝特玫瑰"},     {341276, "冰棍"},           {345001, "铁手环"},         {360004, "四级宝石典藏"},
    {400101, "神秘药剂"},       {500001, "珠联璧合碎片"},   {620000, "1星雕文宝箱"},    {620011, "宠之灵"},
};

// Descriptions call three exchange vouchers by a shorter name than their records'.
constexpr NamedGood short_names[] = {{12001, "高级宠物券"}, {12003, "高级怒翼券"}, {12006, "高级坐骑券"}};
// clang-format on
static_assert(std::ranges::is_sorted(names, {}, &NamedGood::id));
// `named_in` searches by halves, so a row out of order could be missed; these checks stop the
// build instead.
static_assert(std::ranges::is_sorted(short_names, {}, &NamedGood::id));

constexpr IdRange armour_pieces = {armour_item_id(1, 1), armour_item_id(armour_slots, armour_stars)};
constexpr IdRange relic_fragments = {first_personal_relic, last_personal_relic};
constexpr IdRange mount_fragments = {400001, 400099};
constexpr IdRange skill_books = {skill_book_id(1, 1, 1, 1, 1), skill_book_id(3, 2, 4, 1, 6)};  // first to last

// A book's digits: flying wing, group, tier, two for the skill and two for the level.
std::string book_name(int id) {
    // The wing and skill digits count from 1, the lists from 0. For 1120304: wing index 0, group
    // 1, tier 2, skill index 2, level 4. A 0 in either place would index before the list.
    const auto skills = awakening_skills(flying_wing_ids[id / 1'000'000 - 1], id / 100'000 % 10, id / 10'000 % 10);
    return concat(id % 100, "级", skills[id / 100 % 100 - 1], "技能书");
}

// Apart from pets, whose fragment ids are mapped first, a fragment's id is used directly as its
// owner's. `wing_name` is the fallback and takes whatever the other tests leave.
Literal owner_of_fragment(int id) {
    if (std::ranges::count(flying_wing_ids, id) > 0) return flying_wing_name(id);
    if (is_pet_fragment(id)) return pet_name(pet_of_fragment(id));
    if (relic_fragments.has(id)) return relic_by_id(id).name;
    return mount_fragments.has(id) ? mount_name(id) : wing_name(id);
}

const NamedGood* named_in(std::span<const NamedGood> list, int id) {
    // `lower_bound` gives the first row whose id is not less than the one sought, which may be a
    // different id or the end; hence both tests below.
    const auto named = std::ranges::lower_bound(list, id, {}, &NamedGood::id);
    return named != list.end() && named->id == id ? &*named : nullptr;
}

// The first match wins: a listed name overrides every rule after it, and an id that fits no rule
// is called a fragment.
std::string item_name(int id) {
    if (const NamedGood* named = named_in(names, id)) return std::string(named->name);
    if (const NamedGood* named = named_in(short_names, id)) return std::string(named->name);
    if (armour_chests.has(id)) return concat(id - armour_chests.first + 1, "星装甲宝箱");
    // An id ending in 35 gives 3 stars and the fifth slot's name, at index 4.
    if (armour_pieces.has(id)) return concat(id / 10 % 10, "星", armour_slot_names[id % 10 - 1]);
    if (const int wing = wing_of_immortal_dust(id)) return concat(wing_name(wing), "不灭之尘");
    if (skill_books.has(id)) return book_name(id);
    if (skill_book_boxes.has(id)) return skill_book_box_name(id);
    return concat(owner_of_fragment(id), "碎片");
}

}  // namespace

std::span<const NamedGood> names_as_recorded() {
    return names;
}

std::span<const NamedGood> shortened_names() {
    return short_names;
}

// Numbers are item ids. Text is tried as a currency, then returned unchanged.
std::string goods_name(ValueView id) {
    if (id.is_number()) return item_name(static_cast<int>(id.integer()));
    if (const std::optional<Literal> name = currency_name(id.text())) return std::string(*name);
    return std::string(id.text());
}

Value granting(GoodsView goods, Fields more) {
    const Value entries = Value::table(goods.size());
    for (const Good& good : goods) {
        // A row with `num` 0 is left out of the contents but can still be described through
        // `stated`.
        if (good.num > 0) entries.push(roll_entry({{good.id}, good.num}));
    }
    return with(record({{"a", entries}}), more);
}

// Rows become id-to-count pairs, as 36 to 2 in `common_materials`; unlike `granting`, there is no
// test for a `num` of 0.
Value offering(GoodsView goods) {
    return keyed_by(goods, &Good::id, [](const Good& good) { return good.num; });
}

std::string entry_text(const Good& good) {
    // Without `stated` the count is `num`, so a row with `num` 0 needs a `stated` count to appear
    // in the text.
    const std::int64_t count = good.stated.integer_or(good.num);
    return count == unlisted ? "" : concat(goods_name(good.called ? good.called : good.id), "*", count);
}

std::string listed(GoodsView goods, Literal separator) {
    return joined(goods, separator, entry_text);
}

std::string each_green(GoodsView goods, Literal separator) {
    // Each row is wrapped before joining, which keeps the separators outside the green spans.
    return joined(goods, separator, [](const Good& good) { return green(entry_text(good)); });
}

std::string in_shades(GoodsView goods, Shades shades) {
    // The pointer below has no end check of its own; this bound keeps it inside the list.
    require(goods.size() <= shades.size(), "a list needs a shade for each entry");
    const int* shade = shades.begin();
    return joined(goods, "/", [&shade](const Good& good) {
        const std::string text = entry_text(good);
        // Only a listed entry uses up a shade. With `shuffled_shades`, four listed entries take 0,
        // 1, 2 and 4; if the second is unlisted, the third takes 1.
        return text.empty() ? text : span(green_shade(*shade++), text);
    });
}

}  // namespace sablecrest
