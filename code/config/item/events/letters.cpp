// What the collecting events hand out: the single characters that spell an event's name, and the school books.
// Provisional: the wording of the descriptions.
#include "code/config/item/events/families.h"

namespace sablecrest {
namespace {

// Chooses the family of defaults in `letters_of`. The order of the names carries no meaning.
enum class Event { qixi, anniversary, cross_server_war, dragon_nest };

// clang-format off
struct Letter { int id; Literal name; int lv; Literal icon; Event event; };
// `lv` ranks a character within its phrase, mostly in reading order: 热 1, 血 2, 再 3, 燃 4 spell
// 热血再燃. The ids may run the other way.
constexpr Letter letters[] = {
    // id    name  lv  icon
    {331000, "情", 6, "item_hd_dw3",    Event::qixi},
    {331001, "夕", 3, "item_hd_nq4",    Event::qixi},
    {331002, "七", 2, "item_hd_nq3",    Event::qixi},
    {331003, "浓", 1, "item_hd_nq1",    Event::qixi},
    {331007, "年", 4, "item_znq_nian",  Event::anniversary},
    {331008, "庆", 3, "item_znq_qing",  Event::anniversary},
    {331009, "典", 2, "item_znq_dian",  Event::anniversary},
    {331010, "周", 1, "item_znq_zhou",  Event::anniversary},
    {341020, "龙", 1, "item_hd_long",   Event::dragon_nest},
    {341021, "巢", 2, "item_hd_chao",   Event::dragon_nest},
    {341022, "孵", 3, "item_hd_fu",     Event::dragon_nest},
    {341023, "蛋", 4, "item_hd_dan",    Event::dragon_nest},
    {343201, "战", 4, "item_hd_kf3",    Event::cross_server_war},
    {343202, "服", 3, "item_hd_kf2",    Event::cross_server_war},
    {343203, "跨", 2, "item_hd_kf1",    Event::cross_server_war},
    {343204, "燃", 4, "item_hd_ran",    Event::dragon_nest},
    {343205, "再", 3, "item_hd_zai",    Event::dragon_nest},
    {343206, "血", 2, "item_hd_xve",    Event::dragon_nest},
    {343207, "热", 1, "item_hd_re",     Event::dragon_nest},
    {343209, "欢", 4, "item_hd_huan",   Event::dragon_nest},
    {343210, "狂", 3, "item_hd_kuang",  Event::dragon_nest},
    {343211, "十", 2, "item_hd_shi",    Event::dragon_nest},
    {343212, "双", 1, "item_hd_shuang", Event::dragon_nest},
};

// The `joke` takes the place of the purpose text, and the exchange hint follows it.
struct Book { int id; Literal name; int lv; Literal icon; Literal joke; };
constexpr Book books[] = {
    {331004, "英语书", 1, "item_hd_english", "背了一学期，还停在第一个单词。"},
    {331005, "语文书", 2, "item_hd_chinese", "最怕看到的一句话：背诵全文。"},
    {331006, "数学书", 3, "item_hd_math",    "弯腰捡了支笔，从此再没听懂过。"},
};
// clang-format on

constexpr int event_source = 917;

// The base of every family here. Families nested on it may replace a default, as the dragon nest's
// does with the model.
Catalogue collectibles(const Catalogue& page) {
    return page.family({.modelid = stone_model, .quality = 6, .price = 100});
}

// Those that lead to the festival exchange.
Catalogue exchangeable(const Catalogue& page) {
    // Nested on `collectibles`, so quality 6 and price 100 still hold.
    return collectibles(page).family({.sort = 20000, .turn = turn_to_feast("jieriduihuan")});
}

// Shared by the Qixi letters, as their purpose, and the school books, as their second line.
std::string exchange_hint() {
    return "可在" + green("精彩活动 节日兑换") + "中兑换道具。";
}

// `add_festival_letters` states only id, name, icon and `lv`, so whatever else a letter has must
// be set here or in the page's defaults.
Catalogue letters_of(const Catalogue& page, Event event) {
    switch (event) {
        case Event::qixi:
            // The empty `recom` is given on purpose: left out, it would stand for all of
            // `whereget`, and source 917 would be recommended.
            return exchangeable(page).family({.desc = lines({purpose(exchange_hint()), "仅限浓情七夕活动使用。"}),
                                              .whereget = list({event_source}),
                                              .recom = list()});
        case Event::anniversary:
            return exchangeable(page).family({.desc = purpose(green("周年庆典") + "的专属道具，可用于兑换奖励。")});
        // With `recom` left out, source 917 is also the recommended one, unlike for Qixi.
        case Event::cross_server_war:
            return collectibles(page).family(
                {.desc = purpose(green("【跨服战】") + "兑换活动的专属道具，可用于兑换奖励。"),
                 .usable = false,
                 .whereget = list({event_source})});
        // Its family is built after the switch, so that each path returns. An event added to the
        // enum without a case would also end up there, with the dragon nest's texts.
        case Event::dragon_nest: break;
    }
    // The sources are written into the description as text, and no `whereget` is set.
    const std::string use = green("【龙巢孵蛋】活动的专属道具，每天培育龙蛋可赢取丰厚奖励。");
    return collectibles(page).family({.desc = lines({purpose(use), concat(source_heading, "主线、野外 。")}),
                                      .modelid = pack_model,
                                      .usable = false});
}

}  // namespace

// The family is chosen for each row, since one range of ids may span several events.
void add_festival_letters(const Catalogue& page, IdRange ids) {
    for (const auto& [id, name, lv, icon, event] : rows_in<letters>(ids)) {
        letters_of(page, event).add({.id = id, .name = name, .path = icon, .lv = lv});
    }
}

// Takes no range and writes all three books at each call, so a load should call it once; a second
// call would store the same ids again. Their ids lie between those of the letters 浓 and 年.
void add_school_books(const Catalogue& page) {
    const Catalogue items = exchangeable(page).family({.whereget = list({event_source}), .recom = list()});
    for (const auto& [id, name, lv, icon, joke] : books) {
        items.add({.id = id,
                   .name = name,
                   .bln = name,
                   .desc = lines({purpose(joke), exchange_hint()}),
                   .path = icon,
                   .lv = lv});
    }
}

}  // namespace sablecrest
