// The greeting cards (heka) that players mail each other during a festival.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Of the images, fj is on the sending screen and sj on the received card: bj background, db base, tm title.
struct Card {
    Literal event;
    Literal theme;
    int item;
    int award;
    Literal fjbj;
    Literal fjdb;
    Literal sjbj;
    Literal sjtm;
    Literal sjtmxz;
};

// clang-format off
constexpr Card cards[] = {
    // event theme     item award fjbj          fjdb          sjbj                sjtm         sjtmxz
    {"sdhk", "圣诞贺卡", 74, 36, "bg_chrismas", "bg_card_mc", "bg_mail_chrismas", "mail_mc1",  "mail_mc2"},
    {"cjhk", "春节贺卡", 77, 37, "bg_holiday",  "bg_card_cj", "bg_mail_chunjie",  "mail_cj_1", "mail_cj_2"},
};
// clang-format on

Value card_record(const Card& card) {
    return record({
        {"theme", __(card.theme)},
        {"item", card.item},
        {"award", card.award},
        {"fjbj", card.fjbj},
        {"fjdb", card.fjdb},
        {"sjbj", card.sjbj},
        {"sjdb", ""},
        {"sjtm", card.sjtm},
        {"sjtmxz", card.sjtmxz},
        {"zhushi", __(span("#e91181", concat("【来自", card.theme, "活动】")))},
    });
}

}  // namespace

void load_cfg_heka() {
    publish("cfg_heka", keyed_by(cards, &Card::event, card_record));
}

}  // namespace sablecrest
