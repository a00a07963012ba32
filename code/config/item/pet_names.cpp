/*
 * Answers questions about pets by searching one constant table, from pet to name, icon or fragment
 * and from fragment back to pet. The name, icon and fragment lookups go through pet_info, which
 * fails on an unknown id. Both directions between pet and fragment rest on fragment_of, so an
 * exception entered in a row holds for both.
 */
#include "code/config/item/pet_names.h"

#include <algorithm>

#include "code/core/format.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr PetInfo pets[] = {
    // id    name    icon partreq, own
    {100001, "荒漠蝎",  1,  25},
    {100002, "幽冥豹",  2,  25},
    {100003, "裂地龙",  6,  50},
    {100004, "噬魂兽",  4,  50},
    {100005, "戮魂兽",  5,  50},
    {100006, "幽白虎",  3,  75},
    {100007, "重踏怪", 11,  75},
    {100008, "岩海兽",  8,  75},
    {100009, "火战犀",  9,  75},
    {100010, "碎空兽", 10,  75},
    {100011, "雷刃豹",  7,  75},
    {100012, "火焱鬼", 12,  75},
    {100013, "双头龙", 13, 100},
    {100014, "圣天使", 14, 100},
    {100015, "蛇尾龙", 15, 100},
    {100016, "霸王龙", 16, 100},
    {100017, "狱女王", 19, 100},
    {100018, "山垒兽", 17,  50},
    {100020, "冰妮娅", 20, 100},
    {100021, "湮灭龙", 21, 100, {.golden = true}},
    {100022, "影魄兽", 22, 100},
    {100023, "血噬龙", 23, 100},
    {100024, "魔光蛟", 24,  75},
    {100025, "呜布怪", 25,  50, {.closed_span = true}},
    {100026, "夜魅声", 27, 100},
    {100028, "捣蛋鬼", 28,  75, {.usecost = 7}},
    {100029, "珑心怪", 29, 100},
    {100030, "小机灵", 30,  25},
    {100031, "魔焱怪", 31,  75},
    {100032, "蛛魔皇", 32,  75},
    {100033, "仙踪麋", 33,  75, {.usecost = 7}},
    {100034, "蛇祭司", 34,  75},
    {100035, "麒异兽", 35,  75, {.usecost = 11}},
    {100036, "华羽凰", 36, 100},
    {100037, "魔眼蛛", 37,  75},
    {100038, "圣翼狮", 38,  25},
    {100039, "梦精灵", 39,  75, {.usecost = 11, .preview_enlarged = 0.5}},
    {100040, "夜煞魔", 41, 100},
    {100041, "谍网者", 42,  50},
    {100042, "毒藤妖", 43,  75},
    {100043, "不死者", 40,  75},
    {100044, "绯凰女", 44, 100},
    {100045, "新月猫", 45,  75},
    {100047, "究极塔", 47, 100},
    {100048, "幽魂狼", 48,  75},
    {100049, "闇女皇", 49,  75},
    {100050, "非难妖", 50, 100},
    {100051, "罪魔神", 51, 100},
    {100053, "岩守卫", 53, 100},
    {100055, "老红帽", 57, 100},
    {100056, "淘气鬼", 54,  75, {.usecost = 11}},
    {100057, "丘比特", 56,  75, {.usecost = 11}},
    {100060, "秋生旺", 60,  50, {.item = 200059}},
    {100061, "守阎魔", 58, 100},
    {100062, "杀破狼", 59, 100},
    {100063, "兔女郎", 61, 100},
    {100064, "小魔女", 63,  75, {.usecost = 11}},
    {100065, "雪灵狐", 62,  50},
    {110001, "海德拉", 26, 100, {.golden = true}},
};
// clang-format on

constexpr int fragment_offset = 100000;

// An item of 0 means the usual offset: pet 100001 gives 200001, while pet 100060 names 200059
// itself.
int fragment_of(const PetInfo& pet) {
    return pet.own.item ? pet.own.item : pet.id + fragment_offset;
}

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// need not copy the row.
const PetInfo& pet_info(int id) {
    const PetInfo* pet = std::ranges::find(pets, id, &PetInfo::id);
    // The row is read right after this check, so fail_with must not return when the search has
    // reached the end.
    if (pet == std::end(pets)) fail_with("no pet {#1}", {id});
    return *pet;
}

// Searches for itself instead of calling pet_info, because an unknown pet must not fail here. Pet
// 100039 gives 0.5.
double preview_enlargement(ValueView pet_id) {
    // A value that is not a number becomes 0, which no row has as its id. Comparing as doubles
    // keeps a fraction from being cut down to a valid id: 100039.5 finds nothing.
    const PetInfo* pet =
        std::ranges::find(pets, pet_id.number_or(0), [](const PetInfo& row) { return double(row.id); });
    return pet == std::end(pets) ? 0 : pet->own.preview_enlarged;
}

Literal pet_name(int id) {
    return pet_info(id).name;
}

// Uses the icon's number, not the pet's: pet 100017 gives "pet_19".
std::string pet_icon(int id) {
    return concat("pet_", pet_info(id).icon);
}

int pet_fragment(int id) {
    return fragment_of(pet_info(id));
}

// Tests the bounds alone, both included, and does not look in the table. So 200019 passes although
// no pet has that fragment, and pet_of_fragment would fail on it.
bool is_pet_fragment(int item_id) {
    return item_id >= 200001 && item_id <= 210001;
}

int pet_of_fragment(int item_id) {
    // Compares the computed fragment of a row instead of subtracting the offset, so 200059 leads
    // to pet 100060 and 200060 finds none. If two rows shared a fragment, the first would win.
    const PetInfo* pet = std::ranges::find(pets, item_id, fragment_of);
    if (pet == std::end(pets)) fail_with("no pet has the fragment {#1}", {item_id});
    return pet->id;
}

}  // namespace sablecrest
