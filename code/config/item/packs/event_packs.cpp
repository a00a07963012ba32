// The packs that events sell and hand out: happy-buy gifts, the Easter packs and their successors, single materials.
// Provisional: the wording of 11001, the explanatory line of 13054 and the opening words of the Easter packs.
#include "code/config/item/packs/pack.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// An offer, when given, changes the whole wording of the description; without one the promise is
// simply listed.
struct HappyBuyPack : DropPack {
    struct Own {
        InnerOffer offer = {};
    } own = {};
};

// How an Easter pack's description puts its groups: a group is a leading entry and the others behind plus signs.
enum class Easter {
    one_group,  // 使用后可获得：</font><the promise as a group>, with a stray end tag and an unclosed full stop
    whole_group,        // 使用后可获得：<the promise as a group>。
    // A nonzero `choice` wins over `wings`, so a row should set one of them.
    fixed_then_groups,  // the promise, and the groups among which to choose: those of `choice`, or of `wings`
    group_then_fixed,   // the first `grouped` entries as a group, then the others
};

// The form decides which of the other options are read: `choice`, `wings` and `after` belong to
// fixed_then_groups, and `grouped` to group_then_fixed. Set with another form, they have no
// effect.
struct EasterPack : DropPack {
    struct Own {
        Easter form = Easter::one_group;
        // Zero stands for no box, and the groups are then built from `wings`.
        int choice = 0;      // the Easter choice box whose groups are offered
        Cells wings = {};    // or the wings whose dust is
        // Appended as it stands after the last group; 13004 and 13018 put an end tag here.
        Literal after = "";  // what follows the groups
        // With group_then_fixed it must be at least 1, because group_text reads the first entry of
        // the group, and at most the length of the promise.
        std::size_t grouped = 0;
    } own = {};
};

struct EventPack : DropPack {
    struct Own {
        bool each_in_green = false;  // its promise listed in green entry by entry, not in amber
    } own = {};
};

struct ValuePack : Pack {
    struct Own {
        // When true, the description ends in a green full stop whose span stays open. When false,
        // it ends with the group, and neither the full stop nor the open span is written.
        bool full_stop = true;
        ValueView closing = {};  // a line after
    } own = {};
};

// clang-format off
// It sorts with no pack and has a number of its own.
struct Casket : DropPack {
    Literal text;
    Literal itemcaty;
    int modelid;
    int lv;
};
// The promise is left out, since the description is the fixed text. A change to what the text
// names has to be made in the text itself.
constexpr Casket casket = {{11001, "传薪之匣", "", "item_qm_cxzx", 6, glow, 82269},
                           "开启可获得养成材料，以及特殊道具“百年檀木”、“小菊花”、“先祖之牌”中的一种。", "libao", material_model, 1};

// Two rows bring an offer: 12105 points to box 12001, while 12107 lists its five options itself.
// The others are described from the promise alone, so 12104 reads as 80 of 天马之翼碎片.
constexpr HappyBuyPack happy_buy_packs[] = {
    // id   name                bln           icon                   quality  drop   promise
    {12101, "千寂暮垂礼包",     "欢乐购礼包", "item_hlg.libao3",     6, glow, 82279,
     {{"进阶神石", 20}, {"进阶精华", 60}, {"魔眼", 50}, {"琥珀", 50}, {"红石", 500}}},
    {12102, "海棠花雨礼包",     "欢乐购礼包", "item_hlg.libao1",     6, glow, 82280,
     {{"星芒石", 20}, {"升星石", 30}, {"中级附魔石", 20}, {"初级附魔石", 20}, {"精炼石", 100}}},
    {12103, "细雨纷纷礼包",     "欢乐购礼包", "item_hlg.libao2",     6, glow, 82281,
     {{"怒魂", 100}, {"高级宠物石", 20}, {"中级宠物石", 50}, {"高级神炼石", 20}, {"中级神炼石", 50}}},
    {12104, "天马之翼礼包",     "天马之翼",   "nuyi_b10",            6, glow, 82282, {{"天马之翼碎片", 80}}},
    {12105, "高级宠物礼包",     "兑换券礼包", "item_huobi_cwqgaoji", 6, glow, 82283, {{"高级宠物兑换券", 75}}, 
     {.offer = {.box = 12001}}},
    {12106, "不灭之尘礼包",     "王者之翼",   "item_diaowen_d_b",    6, glow, 82284, {{"王者之翼不灭之尘", 200}}},
    {12107, "高级怒翼礼包",     "兑换券礼包", "item_huobi_nyq1",     6, glow, 82338, {{"高级怒翼兑换券", 80}}, 
     {.offer = {.form = Offer::fragments,
                 .options = {"天使之翼碎片", "銀星之翼碎片", "天馬之翼碎片", "火蝠之翼碎片", "魅羽之翼碎片"}}}},
    {12108, "不灭之尘礼包",     "龙骨之翼",   "item_diaowen_d_a",    6, glow, 82339, {{"龙骨之翼不灭之尘", 200}}},
    {12109, "凌羽不灭之尘礼包", "凌羽之翼",   "item_diaowen_d_b",    6, glow, 82449, {{"凌羽之翼不灭之尘", 200}}},
};

// 13010 to 13017 are the groups among which the other Easter packs let the player choose.
constexpr EasterPack easter_packs[] = {
    // id   name                bln         icon                quality drop  promise
    {13004, "以撒献祭礼包",     "复活节",   "item_1111.libao3", 6, {}, 82289,
     {{"升星石", 10}, {"进阶精华", 10}, {"怒魂", 20}, {"琥珀", 20}}, 
     {.form = Easter::fixed_then_groups, .choice = 13007, .after = end_tag}},
    {13005, "摩西分海礼包",     "复活节",   "item_1111.libao1", 6, {}, 82290,
     {{"星芒石", 10}, {"进阶神石", 10}, {"高级附魔石", 10}}, 
     {.form = Easter::fixed_then_groups, .wings = {10100, 10200, 20100}}},
    {13006, "诺亚方舟礼包",     "复活节",   "item_1111.libao2", 6, {}, 82291,
     {{"星芒石", 20}, {"进阶神石", 20}, {"高级附魔石", 20}, {"怒魂", 200}}, 
     {.form = Easter::fixed_then_groups, .choice = 13009}},
    {13010, "谍网者礼包",       "谍网者",   "pet_42",           4, {}, 82292,
     {{"谍网者碎片", 10}, {"高级宠物石", 50}, {"高级神炼石", 50}}},
    {13011, "呜布怪礼包",       "呜布怪",   "pet_25",           4, {}, 82293,
     {{"呜布怪碎片", 10}, {"高级宠物石", 50}, {"高级神炼石", 50}}},
    {13012, "曙光不灭之尘礼包", "曙光之翼", "item_diaowen_d_a", 5, {}, 82294, {{"曙光之翼不灭之尘", 200}, {"怒魂", 200}}, 
     {.form = Easter::whole_group}},
    {13013, "战歌不灭之尘礼包", "战歌之翼", "item_diaowen_d_a", 5, {}, 82295, {{"战歌之翼不灭之尘", 200}, {"怒魂", 200}}, 
     {.form = Easter::whole_group}},
    {13014, "猎杀不灭之尘礼包", "猎杀之翼", "item_diaowen_d_a", 5, {}, 82296, {{"猎杀之翼不灭之尘", 200}, {"怒魂", 200}}, 
     {.form = Easter::whole_group}},
    {13015, "梦精灵礼包",       "梦精灵",   "pet_39",           6, {}, 82297,
     {{"梦精灵碎片", 75}, {"高级宠物石", 100}, {"高级神炼石", 100}}},
    {13016, "麒异兽礼包",       "麒异兽",   "pet_35",           6, {}, 82298,
     {{"麒异兽碎片", 75}, {"高级宠物石", 100}, {"高级神炼石", 100}}},
    {13017, "仙踪麋礼包",       "仙踪麋",   "pet_33",           6, {}, 82299,
     {{"仙踪麋碎片", 75}, {"高级宠物石", 100}, {"高级神炼石", 100}}},
    {13018, "以撒献祭礼包",     "礼包",     "item_1111.libao3", 6, {}, 82289,
     {{"升星石", 10}, {"进阶精华", 10}, {"怒魂", 20}, {"琥珀", 20}}, 
     {.form = Easter::fixed_then_groups, .choice = 13007, .after = end_tag}},
    {13019, "摩西分海礼包",     "礼包",     "item_1111.libao1", 6, {}, 82396,
     {{"杰克之翼", 60}, {"怒魂", 200}, {"星芒石", 10}, {"进阶神石", 10}, {"高级附魔石", 10}}, 
     {.form = Easter::group_then_fixed, .grouped = 2}},
    {13020, "诺亚方舟礼包",     "礼包",     "item_1111.libao2", 6, {}, 82397,
     {{"蛛魔皇碎片", 75}, {"高级宠物石", 100}, {"高级神炼石", 100}, {"星芒石", 20}, {"进阶神石", 20}, {"高级附魔石", 20}, {"怒魂", 200}}, 
     {.form = Easter::group_then_fixed, .grouped = 3}},
};

// The contents here are no goods: each entry is the id of an Easter pack, whose promise becomes
// one group of the choice. So the promises of 13010 and 13011 are the two groups of 13007.
constexpr Pack easter_choices[] = {
    // id   name            bln       icon          quality groups
    {13007, "紫色宠物礼包", "复活节", "item_lihe1", 4, {},  {{13010}, {13011}}},
    {13008, "不灭之尘礼包", "复活节", "item_lihe5", 5, {},  {{13012}, {13013}, {13014}}},
    {13009, "橙色宠物礼包", "复活节", "item_lihe2", 6, {},  {{13015}, {13016}, {13017}}},
};

// An Easter pack's choice names a choice box, and each group of a box an Easter pack.
constexpr bool choices_name_their_rows() {
    for (const EasterPack& pack : easter_packs) {
        // Zero is passed over because most rows have no choice box.
        if (pack.own.choice != 0 && !has_row(easter_choices, pack.own.choice)) return false;
    }
    for (const Pack& box : easter_choices) {
        for (const Good& group : box.contents) {
            // An entry given by name instead of number counts as 0, which is no Easter pack's id,
            // so it fails the check too.
            if (!has_row(easter_packs, group.id.number_or(0))) return false;
        }
    }
    return true;
}
static_assert(choices_name_their_rows(), "an Easter pack's choice must name a choice box, and its groups Easter packs");

// Some rows share a drop and therefore repeat its promise: 13025 and 13029 both have 82411, and
// 13026 and 13030 both have 82412. A change to one of such a pair belongs in the other as well, or
// the same drop would be described in two ways.
constexpr EventPack event_packs[] = {
    // id   name                bln     icon                quality  drop   promise
    {13021, "恶魔不灭之尘礼包", "礼包", "item_diaowen_d_c", 6, {},   82398, {{"恶魔之翼不灭之尘", 200}}},
    {13022, "海棠花雨礼包",     "礼包", "item_1111.libao3", 6, glow, 82399,
     {{"加护灵石", 50}, {"高级宠物石", 50}, {"高级神炼石", 20}, {"聚灵点", 500}, {"神印", 500}}, 
     {.each_in_green = true}},
    {13023, "天使不灭之尘礼包", "礼包", "item_diaowen_d_c", 6, {},   82400, {{"天使之翼不灭之尘", 50}}},
    {13024, "天使不灭之尘礼包", "礼包", "item_diaowen_d_c", 6, {},   82401, {{"天使之翼不灭之尘", 10}}},
    {13025, "冥羽清风礼包",     "礼包", "item_1111.libao3", 6, {},   82411,
     {{"圣羽", 100}, {"怒魂", 400}, {"1级雕文宝箱", 10}, {"不灭之尘魔盒", 20}, {"聚灵点", 500}}},
    {13026, "怒涨魔魂礼包",     "礼包", "item_1111.libao1", 6, {},   82412,
     {{"天赋石", 40}, {"精炼石", 200}, {"钢炼符", 100}, {"1级宝石宝箱", 20}, {"高级附魔石", 20}}},
    {13027, "超值百日礼包",     "礼包", "item_1111.libao2", 6, {},   82413,
     {{"加护灵石", 100}, {"红石", 500}, {"神印", 200}, {"宠物技能石", 5}, {"高级宠物石", 150}}},
    {13028, "神光礼包",         "礼包", "item_hlg.libao3",  6, {},   82414,
     {{"洗炼石", 20}, {"精炼石", 20}, {"怒魂", 20}, {"琥珀", 20}}},
    {13029, "冥羽清风礼包",     "礼包", "item_1111.libao3", 6, {},   82411,
     {{"圣羽", 100}, {"怒魂", 400}, {"1级雕文宝箱", 10}, {"不灭之尘魔盒", 20}, {"聚灵点", 500}}},
    {13030, "怒涨魔魂礼包",     "礼包", "item_1111.libao1", 6, {},   82412,
     {{"天赋石", 40}, {"精炼石", 200}, {"钢炼符", 100}, {"1级宝石宝箱", 20}, {"高级附魔石", 20}}},
    {13031, "千年灵石礼包",     "礼包", "item_1111.libao2", 6, {},   82422,
     {{"加护灵石", 100}, {"红石", 500}, {"神印", 200}, {"宠物神炼石", 75}, {"高级宠物石", 150}}},
    {13032, "神刃不灭之尘礼包", "礼包", "item_diaowen_d_a", 5, {},   82424, {{"神刃之翼不灭之尘", 200}}},
    {13033, "星耀灵石礼包",     "礼包", "item_1111.libao3", 6, {},   82496,
     {{"升星石", 120}, {"星芒石", 60}, {"星魂石", 30}, {"红石", 500}, {"聚灵点", 500}}},
    {13034, "凝练精华礼包",     "礼包", "item_1111.libao1", 6, {},   82497,
     {{"天赋石", 100}, {"精炼石", 200}, {"钢炼符", 100}}},
    {13035, "灵羽狂怒礼包",     "礼包", "item_1111.libao2", 6, {},   82498,
     {{"加护灵石", 200}, {"高级宠物石", 50}, {"高级神炼石", 50}}},
    {13036, "超值礼包",         "礼包", "item_1111.libao2", 6, {},   82609,
     {{"升星石", 20}, {"怒魂", 20}, {"天赋石", 10}, {"宝石精华", 10}, {"高级宠物石", 10}, {"冰棍", 20}}},
    {13037, "远古之魂礼包",     "礼包", "item_hlg.libao2",  6, {},   82543,
     {{"古卷", 100}, {"野望之魂", 100}, {"升腾圣剂", 200}, {"聚灵点", 1000}, {"精铁矿", 100}}},
    {13038, "宝石强化礼包",     "礼包", "item_1111.libao3", 6, {},   82553, {{"宝石精华", 100}, {"1级宝石宝箱", 20}}},
    {13039, "魂怒羽神礼包",     "礼包", "item_1111.libao1", 6, {},   82554,
     {{"圣羽", 200}, {"1级雕文宝箱", 10}, {"怒魂", 500}}},
    {13040, "远古之魂礼包",     "礼包", "item_1111.libao2", 6, {},   82555,
     {{"古卷", 150}, {"野望之魂", 100}, {"升腾圣剂", 100}}},
    {13041, "远古之魂礼包",     "礼包", "item_1111.libao2", 6, {},   82560, {{"升星石", 120}, {"星芒石", 60}, {"星魂石", 30}}},
    {13042, "天赋至尊礼包",     "礼包", "item_1111.libao2", 6, {},   82561,
     {{"天赋石", 100}, {"精炼石", 200}, {"钢炼符", 100}}},
    {13043, "宝石强化礼包",     "礼包", "item_1111.libao3", 6, {},   82562, {{"宝石精华", 100}, {"1级宝石宝箱", 10}}},
    {13044, "飞翼升级礼包",     "礼包", "item_1111.libao2", 6, {},   82580, {{"金线", 50}, {"怒魂", 200}}},
    {13045, "灵歌菀舞礼包",     "礼包", "item_hlg.libao3",  6, {},   82581, {{"加护灵石", 100}, {"圣羽", 100}, {"怒魂", 100}}},
};

// These packs are fixed, not drawn from a drop, so their goods are given by item number, and the
// description is made from the same list. The first entry matters most: it stands in amber as the
// lead of the group, as the 75 of 200039 do in 13046.
constexpr ValuePack value_packs[] = {
    // id   name              bln           icon              quality contents
    {13046, "梦精灵超值礼包", "梦精灵",     "pet_39",         6, {},
     {{200039, 75}, {300100, 200}, {300003, 600}, {300006, 300}}},
    {13047, "冰妮娅超值礼包", "冰妮娅",     "pet_20",         6, {},
     {{200020, 100}, {300100, 500}, {300003, 1000}, {300006, 500}}},
    {13048, "圣天使超值礼包", "圣天使",     "pet_14",         6, {},
     {{200014, 100}, {310010, 300}, {300003, 1000}, {300006, 500}}},
    {13049, "火焱鬼超值礼包", "火焱鬼",     "pet_12",         6, {},
     {{200012, 75}, {310010, 180}, {300003, 600}, {300006, 300}}},
    {13050, "碎空兽超值礼包", "碎空兽",     "pet_10",         6, {},
     {{200010, 75}, {310010, 180}, {300003, 600}, {300006, 300}}},
    {13052, "九丘青狐礼包",   "九丘青狐",   "mount_jwyh",     6, {}, {{400014, 50}, {300007, 1000}, {15127, 1}},
     {.full_stop = false}},
    {13053, "精米大礼包",     "精米大礼包", "item_hd_jingmi", 6, {}, {{310008, 50}}, {.full_stop = false}},
    {13054, "愚大人",         "愚大人",     "item_hd_ehxhx",  6, {}, {{14023, 50}}, 
     {.full_stop = false, .closing = "小丑可在愚人节活动中用来堆出更大的小丑。"}},
};

// Plain DropPacks without options: the description follows from the promise, and the model is the
// same for all of them.
constexpr DropPack material_packs[] = {
    // id   name            bln         icon                        quality drop  promise
    {17001, "升星石礼包",   "升星石",   "item_chujishengxingshi",   6, {}, 82544, {{"升星石", 50}}},
    {17002, "星芒石礼包",   "星芒石",   "item_zhongjishengxingshi", 6, {}, 82545, {{"星芒石", 20}}},
    {17003, "星魂石礼包",   "星魂石",   "item_gaojishengxingshi",   6, {}, 82546, {{"星魂石", 10}}},
    {17004, "天赋石礼包",   "天赋石",   "item_zb_tianfushi",        6, {}, 82547, {{"天賦石", 20}}},
    {17005, "钢炼符礼包",   "钢炼符",   "item_zhuangbei_glf",       6, {}, 82548, {{"鋼煉符", 20}}},
    {17006, "加护灵石礼包", "加护灵石", "item_juexing",             6, {}, 82549, {{"加護靈石", 20}}},
    {17007, "圣羽礼包",     "圣羽",     "item_zhanyi_sy",           6, {}, 82550, {{"圣羽", 20}}},
    {17008, "怒魂礼包",     "怒魂",     "item_nuhun",               6, {}, 82551, {{"怒魂", 20}}},
};

// clang-format on

std::string happy_buy_text(const HappyBuyPack& pack) {
    // Tested first, because a pack with an offer describes what can be chosen inside and not just
    // the voucher it promises.
    if (pack.own.offer.given()) return with_inner_offer(pack.promise, pack.own.offer);
    return opening_gives(pack.promise, " 。");
}

// The leading entry in amber, and the others in green behind plus signs.
std::string group_text(GoodsView group) {
    // Reads the first entry unchecked, so a group must never be empty.
    const std::string lead = span(colour::amber, entry_text(group[0]));
    // The first plus sign is put in by hand and the rest by the separator, so that all of them
    // fall inside the green span. Three entries give the first in amber, then a green
    // +second+third; a single entry gets no plus sign and no empty span.
    return group.size() == 1 ? lead : lead + green("+" + listed(group.subspan(1), "+"));
}

std::string bracketed(GoodsView group) {
    return concat("『", group_text(group), "』");
}

// Goes from the box to its entries and from each entry to the promise of the Easter pack it names.
// A changed promise thus shows in several descriptions: that of 13015 appears in its own, in box
// 13009 and in 13006, which offers that box.
std::string groups_of(int choice_id) {
    return joined(rows_in<easter_choices>({choice_id})[0].contents, " 或", [](const Good& option) {
        // The id is read as an integer, which choices_name_their_rows has made sure it is.
        return bracketed(rows_in<easter_packs>({static_cast<int>(option.id.integer())})[0].promise);
    });
}

// The amounts are the same for each wing: 30 of the wing's own item, 200 of its dust and 200 of
// 怒魂. The three wings of 13005 so give three bracketed groups with 或 between them.
std::string wing_groups(Cells wings) {
    return joined(wings, " 或", [](ValueView wing) {
        // The dust is named by joining the wing's name and 不灭之尘, the pattern that promises such as
        // 曙光之翼不灭之尘 follow.
        const std::string dust = concat(wing_name(static_cast<int>(wing.integer())), "不灭之尘");
        // The list is a temporary, which is enough because bracketed returns finished text and
        // keeps no view of it.
        return bracketed(Goods{{wing, 30}, {dust, 200}, {"怒魂", 200}});
    });
}

// The stray end tag and the unclosed span belong to the translation keys.
std::string loose_group_text(GoodsView group, bool full_stop) {
    return concat("使用后可获得：</font>", group_text(group), full_stop ? open_span(colour::green, " 。") : "");
}

// Returns the bare text; the caller wraps it in purpose. Each form but one_group returns from
// inside the switch.
std::string easter_text(const EasterPack& pack) {
    const GoodsView all = pack.promise;
    const EasterPack::Own& own = pack.own;
    switch (own.form) {
        case Easter::fixed_then_groups: {
            const std::string groups = own.choice ? groups_of(own.choice) : wing_groups(own.wings);
            // The fixed entries come first, each in green, and the groups follow the invitation to
            // choose with nothing between.
            return concat("使用后可获得：", each_green(all), "并可从以下组合中选择一组", groups, own.after);
        }
        case Easter::whole_group: return concat("使用后可获得：", group_text(all), "。");
        // Splits the promise at `grouped`. In 13019 that is 2, so 杰克之翼 and 怒魂 form the bracketed
        // group, and the three stones after them are listed in green; in 13020 the split leaves
        // three entries before it and four behind.
        case Easter::group_then_fixed:
            return concat("使用后可获得：", bracketed(all.first(own.grouped)), "、",
                          each_green(all.subspan(own.grouped)));
        // Leaves the switch for the return below, where the full stop is always wanted.
        case Easter::one_group: break;
    }
    return loose_group_text(all, true);
}

// The full stop is added after either list, so it takes on neither colour.
std::string event_text(const EventPack& pack) {
    return (pack.own.each_in_green ? "使用后可获得：" + each_green(pack.promise) : use_gives_in_amber(pack.promise)) +
           "。";
}

// The closing line is set for 13054 alone, where it explains what the promised item is for.
std::string value_text(const ValuePack& pack) {
    return lines({loose_group_text(pack.contents, pack.own.full_stop), pack.own.closing});
}

// The Easter packs and those that follow them, 13004 to 13054.
void add_main_run(const Catalogue& page, IdRange ids) {
    // Holds what the whole run has in common, the itemcaty and the model, so the loops below add
    // just a description.
    const auto usable = [&](int id) { return in_run(page.family({.itemcaty = "libao", .modelid = stone_model}), id); };
    // Builds on `usable`, so a change to the common fields reaches both kinds. The Easter packs,
    // their choice boxes and the value packs go through this one, and the event packs through the
    // other.
    const auto unusable = [&](int id) { return usable(id).family({.usable = false}); };
    for (const EasterPack& pack : rows_in<easter_packs>(ids)) {
        add_drop_pack(unusable(pack.id), pack, {.desc = purpose(easter_text(pack))});
    }
    // The ids 13007 to 13009 lie between those of the Easter packs but come from another table, so
    // the records of this run are not added in strict order of id. A box's description is a
    // heading line and then its groups, the same text that a pack offering the box contains.
    for (const Pack& box : rows_in<easter_choices>(ids)) {
        add_choice_box(unusable(box.id), box, {.desc = purpose(lines({"可从以下组合中选择一组", groups_of(box.id)}))});
    }
    for (const EventPack& pack : rows_in<event_packs>(ids)) {
        add_drop_pack(usable(pack.id), pack, {.desc = purpose(event_text(pack))});
    }
    // Added as fixed packs because the rows carry contents and no drop.
    for (const ValuePack& pack : rows_in<value_packs>(ids)) {
        add_fixed_pack(unusable(pack.id), pack, {.desc = purpose(value_text(pack))});
    }
}

}  // namespace

void add_event_packs(const Catalogue& page, IdRange ids) {
    // The casket goes straight to the page and not through in_run, which the packs below use. It
    // therefore brings its itemcaty, model and level with it.
    if (ids.has(casket.id)) {
        add_drop_pack(
            page, casket,
            {.desc = purpose(casket.text), .itemcaty = casket.itemcaty, .modelid = casket.modelid, .lv = casket.lv});
    }
    // The offer or promise gives the description, and the model is common to the table. No
    // itemcaty is set at this point, unlike in add_main_run.
    for (const HappyBuyPack& pack : rows_in<happy_buy_packs>(ids)) {
        add_drop_pack(in_run(page, pack.id), pack, {.desc = purpose(happy_buy_text(pack)), .modelid = stone_model});
    }
    // Gets the range unchanged, since each loop inside picks its own rows from it.
    add_main_run(page, ids);
    for (const DropPack& pack : rows_in<material_packs>(ids)) {
        add_drop_pack(in_run(page, pack.id), pack,
                      {.desc = purpose(use_gives(pack.promise)), .modelid = material_model});
    }
}

}  // namespace sablecrest
