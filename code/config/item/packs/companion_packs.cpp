// The packs of a pet's, wing's or mount's fragments, and the promotion packs that continue their run of ids.
// Provisional: the wording of page 12's packs 361000 to 361009, and the explanatory line of 10058.
#include <algorithm>

#include "code/config/item/packs/pack.h"
#include "code/config/item/pet_names.h"
#include "code/config/mount/mount_names.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// clang-format off
// Each promises the fragments that activate its companion. Without a model of its own it has the fragment's id for one.
// A few hold another number of fragments, or are labelled otherwise.
struct Labels { Literal name = {}; Literal bln = {}; int fragments = 0; };
// The fragment's id is the key of a row: companion_of looks up the name, the icon, the number of
// fragments and the preview from it, so a row carries what can't be derived. The model falls back
// on it too: 10001 gets model 200001, while 10003 promises fragments of 200003 and has model
// 200006.
struct ActivationPack { int id; int fragment; int quality; ValueView quality2; int drop; ValueView modelid = {}; Labels own = {}; };
// A fragment may recur, told apart by its labels: 10027, 10029 and 10031 all hold 10400, and the
// last two state 10 and 120 fragments under names of their own. The models of 10037 and 10039
// cross, 200036 taking 200037 and the reverse, so both are written out; the fallback would give
// each its own fragment's id.
constexpr ActivationPack activation_packs[] = {
    // id   fragment quality drop   model    name, bln, fragments
    {10001, 200001, 4, glow, 82231},
    {10002, 200002, 4, glow, 82232},
    {10003, 200003, 5, glow, 82233, 200006},
    {10004, 200004, 5, glow, 82234},
    {10005, 200005, 5, glow, 82235},
    {10006, 200007, 6, glow, 82236, 200011},
    {10007, 200008, 6, glow, 82237},
    {10008, 200009, 6, glow, 82238},
    {10009, 200010, 6, glow, 82239},
    {10010, 200012, 6, glow, 82240},
    {10011, 200018, 5, glow, 82241, 200017},
    {10012, 200038, 4, glow, 82242},
    {10013, 200028, 6, glow, 82243},
    {10014, 200033, 6, glow, 82244},
    {10015, 10200,  4, glow, 82245},
    {10016, 20100,  4, glow, 82246},
    {10017, 20200,  4, glow, 82247},
    {10018, 20300,  4, glow, 82248},
    {10019, 20400,  4, glow, 82249},
    {10020, 30100,  4, glow, 82250},
    {10021, 30500,  5, glow, 82251},
    {10022, 200030, 4, glow, 82252},
    {10023, 40340,  6, glow, 82253},
    {10024, 40360,  6, glow, 82254},
    {10025, 40380,  6, glow, 82255},
    {10026, 30400,  6, glow, 82288},
    {10027, 10400,  6, glow, 82270},
    {10028, 200035, 6, {},   82271, {}, {"麒异兽礼包", "激活礼包", 75}},
    {10029, 10400,  5, glow, 82272, {}, {"杰克碎片礼包", "碎片礼包", 10}},
    {10030, 200035, 5, {},   82273, {}, {"麒异兽碎片礼包", "碎片礼包", 10}},
    {10031, 10400,  6, glow, 82287, {}, {"杰克之翼2星礼包", "2星礼包", 120}},
    {10032, 200032, 5, glow, 82317},
    {10033, 200025, 4, glow, 82318, 200026},
    {10034, 200039, 5, glow, 82319},
    {10035, 200041, 4, glow, 82320},
    {10036, 200043, 5, glow, 82321},
    {10037, 200036, 6, glow, 82322, 200037},
    {10038, 200040, 6, glow, 82323},
    {10039, 200037, 5, glow, 82324, 200036},
    {10040, 10100,  3, glow, 82325},
    {10041, 30600,  6, glow, 82326},
    {10042, 40230,  6, glow, 82327},
    {10043, 40240,  6, glow, 82328},
    {10044, 40370,  6, glow, 82329},
    {10045, 40300,  6, glow, 82330},
    {10046, 200037, 5, glow, 82337, 200036, {"魔眼蛛碎片礼包", "魔眼蛛", 10}},
    {10047, 200044, 6, glow, 82391},
    {10048, 200045, 5, glow, 82392},
    {10049, 40350,  6, glow, 82393},
    {10050, 40390,  6, glow, 82418},
    {10051, 200034, 6, glow, 82421},
    {10052, 40230,  6, glow, 82426, {}, {"冰蝠碎片礼包", "冰蝠之翼", 10}},
    {10053, 400001, 6, glow, 82428, material_model},
    {10054, 200042, 6, glow, 82450},
    {10055, 40440,  6, glow, 82451, material_model},
    {10056, 40410,  6, glow, 82452, material_model},
    {10057, 40250,  6, glow, 82454, material_model},
};

// Of the gifts' series 1081 to 1089, whose run it begins: shown by its wing's large icon, and usable from a level.
struct SeriesPack : ActivationPack { int uselimitlv; };
// The inner braces fill the ActivationPack, and the 14 after them is uselimitlv. As it stands
// outside activation_packs, add_companion_packs tests its id separately, and its promise closes
// the green span.
constexpr SeriesPack molten_wing_pack = {{1080, 30300, 6, glow, 82230, pack_model}, 14};

// These rows add no texts, so the name, the icon and the stated number all come from companion_of.
// 361009 draws on fragment 30300 as 1080 does, but keeps the derived icon and sets no level.
constexpr ActivationPack early_packs[] = {
    // id    fragment quality drop   model
    {361000, 200022, 6, glow, 81041},
    {361001, 200013, 6, glow, 70091},
    {361002, 200016, 6, glow, 70092},
    {361003, 200014, 6, glow, 70093},
    {361004, 200017, 6, glow, 70094, 200019},
    {361005, 40210,  6, glow, 70095, bundle_model},
    {361006, 40200,  6, glow, 70096, bundle_model},
    {361007, 40220,  6, glow, 70097, bundle_model},
    {361008, 200011, 6, glow, 4084,  prize_model},
    {361009, 30300,  6, glow, 70119, prize_model},
};

// These go on from them, and promise a number of fragments of their own.
struct CountedPack : ActivationPack { int fragments; bool previewed = true; };
// The number here replaces the one that activation takes, so a fragment can have a large and a
// small pack: 361101 states 100 of 200023, and 361102 states 10. The inherited `own` stays empty
// in these rows, as the loop that adds them doesn't read it.
constexpr CountedPack counted_packs[] = {
    // id     fragment quality drop   model          fragments previewed
    {{361101, 200023, 6, glow, 81214},               100, false},
    {{361102, 200023, 6, glow, 81215},                10, false},
    {{361103, 200022, 6, glow, 81216},                10},
    {{361104, 200013, 6, glow, 81217},                10},
    {{361105, 200016, 6, glow, 81218},                10},
    {{361106, 200014, 6, glow, 81219},                10},
    {{361107, 200017, 6, glow, 81220, 200019},        10},
    {{361108, 10300,  6, glow, 82214, bundle_model},  80},
    {{361109, 40310,  6, glow, 82215, bundle_model},  80},
    {{361110, 40200,  6, glow, 82216, bundle_model},  10},
    {{361111, 40220,  6, glow, 82217, bundle_model},  10},
    {{361112, 40210,  6, glow, 82218, bundle_model},  10},
    {{361113, 10300,  6, glow, 82219, bundle_model},  10},
    {{361114, 40310,  6, glow, 82220, bundle_model},  10},
    {{364022, 200024, 6, glow, 82223, bundle_model}, 100},
    {{364023, 200024, 6, glow, 82224, bundle_model},  10},
    {{364029, 40250,  6, glow, 82226, bundle_model},  80},
    {{364030, 40250,  6, glow, 82227, bundle_model},  10},
};

// Each entry of its promise in green, and a line on what one of them is for.
struct ExplainedPack : DropPack { Literal itemcaty; int modelid; Literal explained; Literal use; };
// An entry of the promise may be given by number or by name, as 91003 and 金线 are here. The
// explained name has to be one of those entries, or the second line would speak of something that
// the first doesn't list.
constexpr ExplainedPack explained_packs[] = {
    // id    name            bln         icon              quality drop   promise, itemcaty, model, explained, its use
    {{10058, "蓝雪飞翼礼包", "蓝雪飞翼", "item_yurenjie3", 6, glow, 82559, {{91003, 100}, {"金线", 20}}},
     "daoju", stone_model, "金线", "是培养飞翼的珍贵材料。"},
};

// These hold the fragments in the record, and preview only pets.
struct StatedPack { int id; int fragment; ValueView modelid = {}; };
// A row has no drop and no quality: add_stated_pack writes the contents themselves and gives each
// record quality 6.
constexpr StatedPack stated_packs[] = {
    // id   fragment model
    {10059, 200024},
    {10060, 200048,  200051},
    {10061, 200056},
    {10062, 40480,   material_model},
    {10063, 40490,   material_model},
    {10064, 200057,  200058},
};

// One constant for the five packs that contain item 80002, so that they word it alike.
constexpr Literal seer_light = "先知之光碎片";
// How a promotion pack's description lists its contents; the last `bonus` entries stand apart, in red.
enum class Promotion {
    // The default, so a row without options is worded this way.
    opened,   // 开启礼包可获得<list in green>。
    amber,    // 使用后可获得：<list in amber>
    // Reads just the first entry, whose id must be a number because it is taken as an integer to
    // find the name. Further entries or a bonus would go unmentioned.
    counted,  // 开启礼包可获得<n个 the first entry, in green>。
};
// The options have a struct of their own because C++ doesn't let designated and positional
// initialisers mix in one brace list. With nested braces a row can name the one option it needs.
struct PromotionPack : Pack {
    struct Own {
        Promotion form = Promotion::opened;
        // Counted from the end of the contents, so the order of a row matters. It must not exceed
        // the number of entries: the subtraction in promotion_description is unsigned and would
        // wrap round.
        std::size_t bonus = 0;
    } own = {};
};

// In 10069 a bonus of 1 leaves 80002 and 14020 in the green list and puts 341182 in red. In 10075
// a bonus of 2 splits eight entries into six in amber and two in red.
constexpr PromotionPack promotion_packs[] = {
    // id   name                bln         icon                  quality  contents
    {10065, "浮游鲸培养礼包",   "浮游鲸",   "mount_fyqpj",        6, glow, {{400003, 100}, {300007, 300}, {15125, 3}}},
    {10066, "影魄兽培养礼包",   "影魄兽",   "pet_22",             6, glow, {{200022, 100}, {300003, 300}, {73, 1000}}},
    {10067, "尸鬼培养礼包",     "尸鬼之翼", "nuyi_d14",           6, glow, {{40420, 80, {}, 100}, {86, 500}, {620000, 10}}},
    {10068, "觉醒石礼包",       "觉醒石",   "item_zb_juexingshi", 6, glow, {{300400, 50}}, {.form = Promotion::counted}},
    {10069, "先知之光礼包",     "圣光法杖", "item_hlg.libao2",    6, glow,
     {{80002, 100, seer_light}, {14020, 200}, {341182, 520}}, {.bonus = 1}},
    {10070, "先知之光礼包",     "圣光法杖", "item_hlg.libao2",    6, glow, {{80002, 100, seer_light}, {620011, 1000}}},
    {10071, "咕咕鸡礼包",       "咕咕鸡",   "item_hlg.libao1",    6, glow,
     {{400010, 80}, {15128, 1}, {300007, 500}, {14020, 200}, {341181, 3344}}, {.bonus = 1}},
    {10072, "丘比特礼包",       "丘比特",   "item_hlg.libao1",    6, glow,
     {{200057, 80, {}, 75}, {300003, 300}, {73, 1000}, {620011, 500}}},
    {10073, "诅咒之石礼包",     "诅咒石",   "item_hlg.libao3",    6, glow, {{62, 50}, {61, 300}, {14020, 50}, {341181, 99}}, {.bonus = 1}},
    {10074, "诅咒之石礼包",     "诅咒石",   "item_hlg.libao3",    6, glow, {{62, 50}, {61, 300}, {620011, 200}}},
    {10075, "情人节特惠",       "情人节",   "item_1111.libao2",   6, glow,
     {{36, 20}, {86, 20}, {300300, 10}, {6000, 10}, {300003, 10}, {14020, 10}, {341181, 69}, {341182, 10}}, {.form = Promotion::amber, .bonus = 2}},
    {10076, "超值礼包",         "超值礼包", "item_1111.libao2",   6, glow,
     {{36, 20}, {86, 20}, {300300, 10}, {6000, 10}, {300003, 10}, {620011, 40}}, {.form = Promotion::amber}},
    {10077, "先知之光礼包",     "圣光法杖", "item_hlg.libao2",    6, glow, {{80002, 100, seer_light}}},
    {10078, "战神超值礼包",     "战神之翼", "nuyi_d7",            6, glow, {{40310, 80}, {740310, 200}}},
    {10079, "尸鬼超值礼包",     "尸鬼之翼", "nuyi_d14",           6, glow, {{40420, 80}, {740420, 200}}},
    {10080, "先知之光碎片礼包", "先知之光", "gz_model_30070",     6, glow, {{80002, 10, seer_light}}},
    {10081, "冥王烈骑礼包",     "冥王烈骑", "mount_mwlq",         6, glow, {{400004, 100}, {400101, 500}}},
    {10082, "咕咕鸡礼包",       "咕咕鸡",   "mount_ggj",          6, glow, {{400010, 80}, {400101, 1000}}},
    {10083, "宠物培养礼包",     "宠物",     "item_1111.libao2",   6, glow, {{300003, 500}, {300006, 500}, {73, 1000}}},
    {10084, "雪孩礼包",         "雪孩",     "item_hlg.libao1",    6, glow, {{50009, 100}, {302500, 0, {}, 50}, {14002, 200}}},
    {10085, "先知之光礼包",     "圣光法杖", "item_hlg.libao2",    6, glow, {{80002, 100, seer_light}, {14002, 200}}},
    {10086, "诅咒之石礼包",     "诅咒石",   "item_hlg.libao3",    6, glow, {{62, 50}, {61, 300}, {14002, 50}}},
    {10087, "超值礼包",         "超值礼包", "item_1111.libao2",   6, glow,
     {{36, 20}, {86, 20}, {300300, 10}, {6000, 10}, {300003, 10}, {14002, 10}}, {.form = Promotion::amber}},
};
// clang-format on

struct Companion {
    Literal name;
    std::string icon;
    // The number of fragments that activation takes, and the number a pack states unless it brings
    // its own.
    int partreq;
    // Left empty for a mount, which gets no preview.
    Value spop;
};

// Tells from the id alone whether it belongs to a pet, a mount or a wing, so the tables needn't
// say. The wing is what remains after the other two tests: an id that belongs to no companion
// would end up in the wing functions.
Companion companion_of(int fragment) {
    if (is_pet_fragment(fragment)) {
        // A pet's id differs from its fragment's, so the icon and the preview need pet.id. Mounts
        // and wings are looked up by the fragment's id itself.
        const PetInfo& pet = pet_info(pet_of_fragment(fragment));
        return {pet.name, pet_icon(pet.id), pet.partreq, preview("pet", pet.id)};
    }
    // Takes the first row of ordinary_mounts for the lowest id of a mount. A smaller id further
    // down that table would be treated as a wing.
    if (fragment >= ordinary_mounts[0].id) {
        const Mount& mount = mount_of(fragment);
        return {mount.name, std::string(mount.icon), activation_fragments(mount), {}};
    }
    return {wing_name(fragment), wing_small_icon(fragment), wing_partreq(fragment), preview("wing", fragment)};
}

// The full stop falls inside the green text, and no end tag follows. Keep the parameters and
// result the same as closed_promise's, since add_activation_pack picks one of the two with a
// conditional.
std::string open_promise(int count, int fragment) {
    return purpose("开启礼包可获得" + open_span(colour::green, concat(count, "个", goods_name(fragment), "。")));
}

// The span ends before the full stop. For 10068, count 50 and item 300400 give 开启礼包可获得, then 50个
// and the item's name in green, then 。
std::string closed_promise(int count, int item) {
    return purpose(concat("开启礼包可获得", green(concat(count, "个", goods_name(item))), "。"));
}

Catalogue named_after(const Catalogue& series, const Companion& companion) {
    return series.family({.name = concat(companion.name, "礼包"), .bln = companion.name, .path = companion.icon});
}

// The packs of the activation table leave their green span open.
void add_activation_pack(const Catalogue& series, const ActivationPack& pack, const Item& rest,
                         bool left_open = false) {
    const Companion companion = companion_of(pack.fragment);
    const auto promise = left_open ? open_promise : closed_promise;
    // The derived fields are set as a family first and `rest` is added last, so a field that the
    // caller fills replaces the derived one, and a field left empty keeps it. This is how 10029
    // comes to state 10 fragments and 1080 to show another icon.
    named_after(series, companion)
        .family({.id = pack.id,
                 .desc = promise(companion.partreq, pack.fragment),
                 .modelid = pack.modelid.integer_or(pack.fragment),
                 .quality = pack.quality,
                 .quality2 = pack.quality2,
                 .usedf = "adddj",
                 .param = drop_param(pack.drop, companion.spop)})
        .add(rest);
}

Item own_texts(const ActivationPack& pack) {
    const Labels& own = pack.own;
    // The number decides: labels given without one would be ignored, and the pack would keep its
    // derived name and promise.
    if (!own.fragments) return {};
    return {.name = own.name, .bln = own.bln, .desc = open_promise(own.fragments, pack.fragment)};
}

// The description and the contents take their number from the same companion, so the two can't
// drift apart.
void add_stated_pack(const Catalogue& series, const StatedPack& pack) {
    const Companion companion = companion_of(pack.fragment);
    // companion_of fills spop for wings as well, so the condition is needed to keep a wing's
    // preview out of the param.
    named_after(series, companion)
        .add({.id = pack.id,
              .desc = open_promise(companion.partreq, pack.fragment),
              .modelid = pack.modelid.integer_or(pack.fragment),
              .quality = 6,
              .quality2 = glow,
              .usedf = "addgqdl",
              .param = contents_param({{pack.fragment, companion.partreq}},
                                      {{"spop", when(is_pet_fragment(pack.fragment), companion.spop)}})});
}

std::string explained_description(const ExplainedPack& pack) {
    // For 10058 the first line lists 100 of 91003 and 20 of 金线, and the second repeats 金线 in green
    // before the words on its use.
    return purpose(
        lines({concat("开启礼包可获得", each_green(pack.promise), "。"), concat(green(pack.explained), pack.use)}));
}

// The line break belongs to this text, so a pack without a bonus gets nothing appended, not even
// an empty line.
std::string bonus_line(GoodsView bonus) {
    return "\n【附赠】" + span(colour::red, listed(bonus));
}

std::string promotion_description(const PromotionPack& pack) {
    const GoodsView all = pack.contents;
    const std::size_t bonus = pack.own.bonus;
    // From here on the name hides the function `listed`, which bonus_line uses for the red
    // entries.
    const GoodsView listed = all.first(all.size() - bonus);
    const std::string extra = bonus ? bonus_line(all.last(bonus)) : "";
    switch (pack.own.form) {
        // Returns at once because closed_promise has already wrapped its text in purpose.
        case Promotion::counted: return closed_promise(all[0].num, static_cast<int>(all[0].id.integer()));
        case Promotion::amber: return purpose(use_gives_in_amber(listed) + extra);
        case Promotion::opened: break;
    }
    return purpose(opening_gives(listed) + extra);
}

}  // namespace

// Adds the rows whose ids lie in `ids`; a range that meets none of the tables adds nothing. The
// steps follow ascending ids, from 1080 through 10001 to 10087 and on to 364030, so a new table
// belongs where its ids fall.
void add_companion_packs(const Catalogue& page, IdRange ids) {
    const Catalogue packs = page.family({.itemcaty = "libao"});
    const auto numbered = [&](int id) { return in_run(packs, id); };
    if (ids.has(molten_wing_pack.id)) {
        add_activation_pack(numbered(molten_wing_pack.id), molten_wing_pack,
                            {.path = wing_icon(molten_wing_pack.fragment), .uselimitlv = molten_wing_pack.uselimitlv});
    }
    // The last argument leaves the green span open for rows without labels; own_texts does the
    // same for those with them.
    for (const ActivationPack& pack : rows_in<activation_packs>(ids)) {
        add_activation_pack(numbered(pack.id), pack, own_texts(pack), true);
    }
    // The row's own itemcaty, daoju for 10058, replaces the libao that the family above has set.
    for (const ExplainedPack& pack : rows_in<explained_packs>(ids)) {
        add_drop_pack(numbered(pack.id), pack,
                      {.desc = explained_description(pack), .itemcaty = pack.itemcaty, .modelid = pack.modelid});
    }
    for (const StatedPack& pack : rows_in<stated_packs>(ids)) add_stated_pack(numbered(pack.id), pack);
    for (const PromotionPack& pack : rows_in<promotion_packs>(ids)) {
        add_fixed_pack(numbered(pack.id), pack, {.desc = promotion_description(pack), .modelid = material_model});
    }
    for (const ActivationPack& pack : rows_in<early_packs>(ids)) add_activation_pack(numbered(pack.id), pack, {});
    // The description first built from the activation number gives way to one with the row's own.
    // The param is replaced just where previewed is false: 361101 keeps its drop and loses the
    // preview.
    for (const CountedPack& pack : rows_in<counted_packs>(ids)) {
        add_activation_pack(numbered(pack.id), pack,
                            {.desc = closed_promise(pack.fragments, pack.fragment),
                             .param = when(!pack.previewed, drop_param(pack.drop))});
    }
}

}  // namespace sablecrest
