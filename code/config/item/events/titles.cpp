// The items that grant a title (chenghao), and the blessings and signs that are listed among them.
// Provisional: how each title is won, the blessings' lines, the taglines of 30062 to 30064, 所有属性 against 全属性
// from 30076 on, the names of 30087 and 30088, and the bonus tags of 30078 and 30079.
#include "code/config/item/events/families.h"
#include "code/config/progress/title_names.h"

namespace sablecrest {
namespace {

// The shared icon, "item_" and the title's image, or that image itself.
enum class Icon { shared, own, image };

// clang-format off
// A contest's two winners each get a title, and their server a blessing. Ids run over the titles, then the blessings.
struct Winner { Literal rank; int title; int percent; Literal income; int income_percent; ValueView blessing_icon = {}; };
struct Contest { Literal name; int first_id; int blessing_days; Icon icon; ValueView bln; Winner winners[2]; };
constexpr Contest tournament = {"跨服争霸赛", 20082, 2, Icon::own, "", {
    // rank  title  %  income      %   blessing's icon
    {"界皇", 10060, 3, "经验副本", 15, "item_kfz_jhfz"},
    {"界王", 10061, 2, "金币副本", 20, "item_kfz_jwfz"},
}};
constexpr Contest peak_contest = {"巅峰争霸赛", 20104, 3, Icon::shared, {}, {
    {"神王", 10062, 2, "金币副本", 20},
    {"神皇", 10063, 3, "经验副本", 15},
}};

// The titles whose description says how they are won. A `name` stands where the title catalogue has none or another.
// Some have an icon of their own and no caption, stand apart as sworn brothers', are written in the traditional
// script or glow. `image` stands where the title catalogue lacks the title's.
struct AwardTitle {
    int id; int title; Literal won_by; ValueView name = {};
    struct Own {
        bool uncaptioned = false; bool sworn = false; bool traditional = false; bool glowing = false;
        Literal image = {};
    } own = {};
};
constexpr AwardTitle award_titles[] = {
    // id   title   won by
    {20087, 11201, "参与贴吧活动并通过审核后由系统发放", "贴吧守护者", {.uncaptioned = true, .image = "title_tbshz"}},
    {20088, 11701, "精英封测限定称号，由系统发放", {}, {.uncaptioned = true}},
    {20089, 11801, "清明节活动", {}, {.uncaptioned = true}},
    {20090, 11901, "愚人节活动"},
    {20092, 10057, "结拜跨服战", {}, {.sworn = true}},
    {20093, 10058, "结拜跨服战", {}, {.sworn = true}},
    {20094, 10059, "结拜跨服战", {}, {.sworn = true}},
    {20095, 11902, "頂級VIP玩家通過審核並加入VIP群後獲得", {}, {.traditional = true}},
    {20096, 11716, "爵位达到白银战士后限时出售"},
    {20097, 11717, "爵位达到神金武士后限时出售"},
    {20098, 11718, "爵位达到天金武圣后限时出售",         "国士无双"},
    {20099, 11708, "520情人节活动"},
    {20101, 11904, "百日庆典活动"},
    {20102, 11905, "异域纷争公会积分排行（限时）"},
    {20103, 11906, "异域纷争MVP排行（限时）"},
    {20108, 12001, "累计充值达到100万", {}, {.glowing = true}},
    {21000, 11903, "百日庆典活动"},  // 20100 is the fragment of a wing
};

// The titles whose description states their bonus, and how it goes on.
enum class Ending { none, line_feed, one_week, until_next_event, days, anniversary };
// Some glow, lead with a tagline, grant in a shorter span, or open their bonus's tag without its bracket (as written;
// the reader takes the tag all the same).
struct BonusTitle {
    int id; int title; Icon icon; Literal bonus; Ending ending = Ending::none; int days = 0; ValueView name = {};
    struct Own {
        bool glowing = false; ValueView tagline = {}; bool short_span = false; bool unbracketed = false;
        Literal image = {};
    } own = {};
};
constexpr Literal first_rank_bonus  = "60000 生命，4000 攻击，2400 物防，2400 魔防";
constexpr Literal second_rank_bonus = "30000 生命，2000 攻击，1200 物防，1200 魔防";
constexpr BonusTitle bonus_titles[] = {
    // id   title  icon          bonus              ending       days  name
    {21001, 11730, Icon::shared, "1% 所有属性",     Ending::one_week, {}, {}, {.glowing = true}},
    {21002, 11731, Icon::shared, "2% 攻击",         Ending::one_week, {}, {}, {.glowing = true}},
    {21003, 11732, Icon::shared, "60000 生命",      Ending::one_week, {}, {}, {.glowing = true}},
    {21004, 11733, Icon::shared, second_rank_bonus, Ending::one_week, {}, {}, {.glowing = true}},
    {21005, 12002, Icon::shared, "10000 生命，500 攻击，100 命中，100 闪避", Ending::line_feed, 0, "暗黑女神团", {.glowing = true}},
    {30062, 11750, Icon::shared, first_rank_bonus, Ending::none, 0, {}, {.tagline = "魅力第一，倾倒众生。"}},
    {30063, 11751, Icon::shared, second_rank_bonus, Ending::none, 0, {}, {.tagline = "风华无双，世间罕有。"}},
    {30064, 11752, Icon::shared, "12000 生命，600 攻击，480 物防，480 魔防", Ending::none, 0, {}, {.tagline = "魅力榜上，自有大名。"}},
    {30065, 11753, Icon::shared, "1% 生命，1% 物防，1% 魔防"},
    {30066, 11754, Icon::shared, "3% 所有属性"},
    {30067, 11760, Icon::shared, "6000 生命，300 攻击，240 物防，200 暴击"},
    {30073, 11761, Icon::shared, "12000 生命，600 攻击，200 暴击，200 韧性"},
    {30074, 11764, Icon::own,    "3% 攻击",         Ending::until_next_event},
    {30075, 11765, Icon::own,    "1% 生命",         Ending::until_next_event},
    {30076, 11766, Icon::own,    "2% 所有属性",     Ending::until_next_event},
    {30077, 11767, Icon::own,    "1% 所有属性",     Ending::until_next_event},
    {30078, 11768, Icon::own,    first_rank_bonus,  Ending::until_next_event, {}, {}, {.unbracketed = true}},
    {30079, 11769, Icon::own,    second_rank_bonus, Ending::until_next_event, {}, {}, {.unbracketed = true}},
    {30080, 12101, Icon::image,  "5% 全属性",       Ending::days,  5, "凤舞九天"},
    {30081, 12102, Icon::image,  "5% 全属性",       Ending::days, 10, "凤舞九天"},
    {30082, 12103, Icon::image,  "5% 全属性",       Ending::days, 20, "凤舞九天"},
    {30083, 12111, Icon::image,  "3% 全属性",       Ending::days, 14},
    {30084, 12112, Icon::image,  "2% 全属性",       Ending::days, 14},
    {30085, 12113, Icon::image,  "1% 全属性",       Ending::days, 14},
    {30086, 12114, Icon::image,  "3% 全属性",       Ending::none,  0, "神犬旺运", {.image = "title_sqwy"}},
    {30087, 12151, Icon::shared, "1% 全属性",       Ending::anniversary},
    {30088, 12152, Icon::shared, "3% 全属性",       Ending::anniversary},
    {30089, 12153, Icon::shared, "2% 全属性", Ending::none, 0, {}, {.short_span = true}},
    {30090, 12161, Icon::shared, "5000 生命，300 攻击，300 元素"},
    {30091, 12162, Icon::shared, "500 命中，500 闪避，500 暴击，500 韧性"},
    {30092, 12163, Icon::shared, "1% 全属性"},
    {30096, 12181, Icon::shared, first_rank_bonus},
    {30097, 12182, Icon::shared, "1% 全属性"},
};

// Each stands for the winner's title in a battle's list of rewards.
struct Glory { int id; int title; Literal icon; int percent; };
constexpr Glory glories[] = {
    // id   title  icon                %
    {20071, 10101, "pkzhiwang",        5},
    {20072, 10102, "zhuangzhilingyun", 5},
    {20081, 10501, "zuiqianggonghui",  1},
};
// clang-format on

// `image` stands where the title catalogue lacks the title's.
std::string icon_of(Icon icon, int title, Literal image = {}) {
    const auto shown = [&] { return image.empty() ? title_icon(title) : image; };
    switch (icon) {
        case Icon::shared: return "item_title";
        case Icon::own: return concat("item_", shown());
        case Icon::image: break;
    }
    return std::string(shown());
}

Catalogue titles(const Catalogue& page) {
    return page.family({.itemcaty = "chenghao",
                        .path = "item_title",
                        .modelid = pack_model,
                        .quality = 6,
                        .sort = 3000,
                        .usedf = "chenghao"});
}

// Listed with the titles, but using them grants nothing.
Catalogue honours(const Catalogue& page) {
    return titles(page).family({.itemcaty = "0", .quality2 = glow, .usedf = "{turn}"});
}

Value title_param(int title) {
    return record({{"id", title}});
}

std::string grants(ValueView name) {
    return "使用可获得" + wide_span(colour::green, concat("【", name, "】称号"));
}

std::string winner_description(const Contest& contest, const Winner& winner) {
    return lines({purpose(concat("使用后获得", contest.name, winner.rank, "专属称号", green("\n"))),
                  green(concat("称号+", winner.percent, "% 所有属性"))});
}

std::string blessing_description(const Contest& contest, const Winner& winner) {
    const std::string effect = format("本届%s结束后%d天内，%s所在服务器的%s收益+%d%%", contest.name,
                                      contest.blessing_days, winner.rank, winner.income, winner.income_percent);
    return lines({purpose(concat("吾乃", winner.rank, "，凯旋而归。")), "愿吾之荣光，福泽同袍。", green(effect),
                  concat("感谢", winner.rank, "的恩赐！", end_tag)});
}

void add_contest_honours(const Catalogue& page, const Contest& contest) {
    int place = 0;
    const auto add_next = [&](const Catalogue& family, Item item) {
        item.id = contest.first_id + place++;
        item.bln = contest.bln ? contest.bln : item.name;
        family.add(item);
    };
    Referrer referrer("item");
    for (const Winner& winner : contest.winners) {
        referrer.name(contest.first_id + place);
        add_next(titles(page), {.name = title_name(winner.title),
                                .desc = winner_description(contest, winner),
                                .path = icon_of(contest.icon, winner.title),
                                .quality2 = glow,
                                .param = title_param(winner.title)});
    }
    for (const Winner& winner : contest.winners) {
        add_next(honours(page), {.name = concat(winner.rank, "福泽"),
                                 .desc = blessing_description(contest, winner),
                                 .path = winner.blessing_icon});
    }
}

std::string award_description(const AwardTitle& row, ValueView name) {
    if (row.own.traditional) {
        return lines({purpose("使用可獲得" + wide_span(colour::green, concat("【", name, "】稱號"))),
                      concat("【獲取途徑】", end_tag), green(row.won_by)});
    }
    return lines({purpose(grants(name)), concat(source_heading, end_tag), green(row.won_by)});
}

std::string bonus_lines(const BonusTitle& row) {
    const std::string bonus = concat("称号+", row.bonus);
    const std::string line =
        row.own.unbracketed ? concat("<font color=\"", colour::green, "\"", bonus, end_tag) : green(bonus);
    switch (row.ending) {
        case Ending::none: break;
        case Ending::line_feed: return line + "\n";
        case Ending::one_week: return lines({line, "【限时】", green("称号持续7天")});
        case Ending::until_next_event: return lines({line, "【限时】", green("称号持续至下次活动开启")});
        case Ending::days: return lines({line, span("#FFA800", concat("限时", row.days, "天"))});
        case Ending::anniversary: return lines({green(concat(bonus, source_heading)), green("周年庆限定称号")});
    }
    return line;
}

std::string bonus_description(const BonusTitle& row, ValueView name) {
    const std::string grant = row.own.short_span
                                  ? concat("使用可获得", wide_span(colour::green, concat("【", name, "】")), "称号")
                                  : grants(name);
    return purpose(lines({row.own.tagline, grant, bonus_lines(row)}));
}

}  // namespace

void add_tournament_honours(const Catalogue& page) {
    add_contest_honours(page, tournament);
}

void add_peak_contest_honours(const Catalogue& page) {
    add_contest_honours(page, peak_contest);
}

void add_award_titles(const Catalogue& page, IdRange ids) {
    const Catalogue items = titles(page);
    for (const AwardTitle& row : rows_in<award_titles>(ids)) {
        const ValueView name = row.name ? row.name : title_name(row.title);
        const bool captioned = !row.own.uncaptioned;
        items.add({.id = row.id,
                   .name = name,
                   .bln = when(captioned, name),
                   .desc = award_description(row, name),
                   .itemcaty = when(row.own.sworn, "0"),
                   .path = icon_of(captioned ? Icon::shared : Icon::own, row.title, row.own.image),
                   .quality2 = when(row.own.glowing, glow),
                   .param = title_param(row.title)});
    }
}

void add_bonus_titles(const Catalogue& page, IdRange ids) {
    const Catalogue items = titles(page);
    for (const BonusTitle& row : rows_in<bonus_titles>(ids)) {
        const ValueView name = row.name ? row.name : title_name(row.title);
        items.add({.id = row.id,
                   .name = name,
                   .bln = name,
                   .desc = bonus_description(row, name),
                   .path = icon_of(row.icon, row.title, row.own.image),
                   .quality2 = when(row.own.glowing, glow),
                   .param = title_param(row.title)});
    }
}

// Neither grants anything: the title catalogue has no 10302, and the second names no title at all.
void add_fashion_block_titles(const Catalogue& page) {
    constexpr Literal name = "名扬天下";
    const Catalogue items = titles(page).family({.desc = purpose(grants(name) + "\n"),
                                                 .modelid = material_model,
                                                 .quality2 = glow,
                                                 .lv = 1,
                                                 .price = 100,
                                                 .sort = 101});
    items.add({.id = 392001, .name = name, .bln = name, .path = "item_title_mytx", .param = title_param(10302)});
    items.add({.id = 392002, .name = "套装", .bln = "永久", .path = ""});
}

void add_battle_glories(const Catalogue& page, IdRange ids) {
    for (const auto& [id, title, icon, percent] : rows_in<glories>(ids)) {
        honours(page).add({.id = id,
                           .name = title_name(title),
                           .desc = lines({purpose("全服唯一的称号。"), green(concat("称号+", percent, "% 所有属性"))}),
                           .path = icon});
    }
}

void add_vip_sign(const Catalogue& page) {
    honours(page).add({.id = 20086,
                       .name = "VIP认证",
                       .desc = lines({purpose("使用可获得" + green("官方VIP认证图标")), source("充值达到VIP11")}),
                       .itemcaty = "vipsign",
                       .path = "item_vip_sign",
                       .usedf = "vipacc"});
}

}  // namespace sablecrest
