// The record of each mount: its look, speed, activation and codex page.
#include "code/config/mount/horse/families.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// The initial talents as the activation text words them, which is not always as the stage texts do.
constexpr Literal rage_guard = "自身怒气大于50点时, 受到玩家伤害降低5%";
// The percent signs in these texts stand single because `activation_text` joins a talent on after
// `format` has run. A text moved into a format string would need each of them doubled.
constexpr Literal calm_strike = "自身怒气小于50点时, 造成伤害增加16%";
constexpr Literal blood_power = "血量大于70%, 命中/暴伤+15%, 血量小于30%, 韧性/暴免+20%";
constexpr Literal upper_hand = "自身血量比例大于敌方玩家时, 对敌方玩家造成伤害增加16%";
constexpr Literal underdog = "自身血量比例小于敌方玩家时, 受到伤害-6%, 造成伤害+16%";
constexpr Literal silence = "使用技能攻击时有35%的概率提升自己20%攻击，并沉默对方2秒";
constexpr Literal armour_break = "使用技能攻击时有10%的概率降低敌方15%减伤，移动速度提升50%，持续2秒";
constexpr Literal haste = "普通攻击敌方玩家时有5%概率3秒内增60%攻速，降对方60%攻速";
constexpr Literal recovery = "被攻击时有20%的概率恢复50%最大生命";

// What differs from mount to mount and is not derived. `mount_record` takes the name, quality and
// icon from `mount_of(id)`, so each id here must be known there too, and it must be unique because
// `mount_catalogue` files the record under it.
struct Row {
    int id;
    Literal model;
    int speed;
    int height;  // by which the rider's head board is lifted
    // Positions in the codex's `combinations`, counted from 1: 400023 has {70, 71, 72}, and the
    // entry marked 70 there is its first. The numbers are kept by hand, so a combination that
    // moved would leave them pointing at another one.
    Cells codex_page = {};
    // Only words for `showdesc`: the amounts in it drive nothing here. Empty means that the
    // activation text has no talent line.
    Literal talent = {};
    struct Own {
        bool tga = false;      // `istga`
        bool chariot = false;  // ridden with the third animation, in the city and out of it
    } own = {};
};

// clang-format off
constexpr Row rows[] = {
    // id    model     speed height codex page       initial talent, own
    {400001, "300000", 10,   6,     {1, 2, 4}},
    {400002, "300001", 15,   6,     {1, 3, 4}},
    {400003, "300003", 20,   11,    {2, 3, 4},       rage_guard},
    {400004, "300004", 10,   6,     {13, 14, 15}},
    {400005, "300005", 20,   7,     {10, 11, 12},    calm_strike},
    {400006, "300006", 10,   6,     {5, 6}},
    {400007, "300002", 15,   6,     {7, 8, 9}},
    {400008, "300008", 22,   6,     {16, 17, 18},    blood_power},
    {400009, "300007", 20,   6,     {22, 23, 24},    upper_hand},
    {400010, "300009", 15,   6,     {19, 20, 21}, {}, {.tga = true}},
    {400011, "300010", 20,   6,     {25, 26, 27},    underdog},
    {400012, "300011", 20,   6,     {28, 29, 30},    silence},
    {400013, "300013", 20,   6,     {31, 32, 33},    armour_break, {.chariot = true}},
    {400014, "300012", 10,   6,     {34, 35, 36}},
    {400015, "300014", 15,   6,     {37, 38, 39}},
    {400016, "300015", 15,   6,     {40, 41, 42}},
    {400017, "300017", 15,   6,     {43, 44, 45}},
    {400018, "300016", 18,   7,     {46, 47, 48},    haste},
    {400019, "300019", 15,   6,     {49, 50, 51}},
    {400020, "300018", 18,   7,     {52, 53, 54},    haste, {.tga = true}},
    {400021, "300021", 15,   6,     {55, 56, 57}},
    {400022, "300022", 22,   6,     {58, 59, 60},    blood_power},
    {400023, "300023", 30,   7,     {70, 71, 72},    recovery},
    {400024, "300024", 15,   6,     {64, 65, 66}},
    {400025, "300025", 15,   6,     {61, 62, 63}, {}, {.tga = true}},
    {400026, "300026", 18,   7,     {67, 68, 69},    armour_break},
    {400027, "300027", 30,   7,     {94, 95, 96},    recovery},
    {400029, "300029", 15,   6,     {73, 74, 75}},
    {400030, "300030", 18,   7,     {76, 77, 78},    haste},
    {400032, "300032", 22,   6,     {88, 89, 90},    blood_power},
    {400033, "300033", 20,   7,     {79, 80, 81},    rage_guard},
    {400034, "300034", 15,   6,     {85, 86, 87}},
    {400035, "300035", 15,   6,     {115, 116, 117}},
    {400036, "300036", 20,   7,     {82, 83, 84},    armour_break},
    {400037, "300037", 15,   6,     {91, 92, 93}},
    {400038, "300038", 15,   6,     {97, 98, 99}},
    {400039, "300039", 30,   7,     {100, 101, 102}, recovery, {.tga = true}},
    {400040, "300040", 20,   7,     {103, 104, 105}, armour_break, {.tga = true}},
    {400041, "300041", 20,   7,     {109, 110, 111}, armour_break},
    {400042, "300042", 22,   6,     {121, 122, 123}, blood_power},
    {400043, "300043", 15,   6,     {106, 107, 108}},
    {400044, "300044", 30,   7,     {112, 113, 114}, recovery},
    {400046, "300046", 20,   7,     {118, 119, 120}, armour_break, {.tga = true}},
    {400047, "300055", 22,   6,     {133, 134, 135}, blood_power, {.tga = true}},
    {400049, "300049", 20,   7,     {124, 125, 126}, haste},
    {400050, "300050", 30,   7,     {130, 131, 132}, recovery, {.tga = true}},
    {400052, "300052", 15,   6,     {127, 128, 129}},
    {400054, "300054", 15,   6,     {136, 137, 138}},
    {101,    "300045", 18,   6},
    {102,    "300048", 18,   6, {}, {}, {.chariot = true}},
    {103,    "300051", 18,   6},
    {104,    "300053", 18,   6},
};
// clang-format on

// qicheng: riding. The rider's animation in the main city and elsewhere.
Value riding_animations(const Row& row) {
    const auto pair = [](Literal city, Literal mission) { return record({{"city", city}, {"mission", mission}}); };
    // Asked before the rider count, so a chariot that also carries two would still get the third
    // animation; its rider count is published separately, as `duoren`.
    if (row.own.chariot) return pair("qicheng3", "qicheng3");
    return carries_two(row.id) ? pair("qicheng2", "qicheng2") : pair("qicheng", "qicheng1");
}

Value activation_text(const Mount& mount, Literal talent) {
    // A quality 6 mount that carries two states 44 where the formula gives 10 * (6 - 2) = 40.
    // Other qualities keep the formula whatever the rider count: quality 7 gives 50.
    const int percent = mount.quality == 6 && carries_two(mount.id) ? 44 : activation_speed_percent(mount.quality);
    const std::string speed = format("坐骑激活：移动速度+%s%%", percent);
    // The joined text is translated as a whole, so each pairing of a percentage with a talent is a
    // translation key of its own, and even a changed comma in a talent makes a new key.
    return __(talent.empty() ? speed : concat(speed, "\n初始天赋：", talent));
}

Value mount_record(const Row& row, ValueView effect_stages) {
    const Mount& mount = mount_of(row.id);
    // These fields go to war mounts as well, so `mount_stage_names` is asked about every row, 101
    // to 104 included.
    Value result = record({
        {"name", __(mount.name)},
        {"pinzhi", mount.quality},
        {"model", row.model},
        {"icon", mount.icon},
        {"speed", row.speed},
        {"height", row.height},
        {"uiscale", 1},
        {"qcA", riding_animations(row)},
        {"pfxquality", effect_stages},
        {"starName", mount_stage_names(row.id)},
    });
    // War mounts end here, before the story and the fragment item are looked up, so those lookups
    // need no answer for them. A talent or codex page in such a row would be ignored.
    if (is_war_mount(mount)) return with(result, {{"is_donkey", true}});

    const MountStory story = mount_story(row.id);
    const Value ordinary = record({
        {"costrate", 1},
        {"showdesc", activation_text(mount, row.talent)},
        {"story_title", story.title},
        {"story_desc", story.text},
        {"activateitems", count_map({{fragment_item(mount), activation_fragments(mount)}})},
        {"relation", list(row.codex_page)},
        {"istga", when(row.own.tga, true)},
        {"duoren", when(carries_two(row.id), 2)},
    });
    // The two records have no field in common, so nothing is overwritten here; a name added to
    // both would make the outcome depend on the merge.
    table::merge(result, ordinary);
    return result;
}

}  // namespace

Value mount_catalogue() {
    // Built once and handed to every record, since the stages 2, 4, 6 and 9 are the same for all
    // of them.
    const Value effect_stages = list_of(speed_stages);
    return keyed_by(rows, &Row::id, [&](const Row& row) { return mount_record(row, effect_stages); });
}

}  // namespace sablecrest
