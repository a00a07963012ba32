// The clip above an actor's head, and the badges that are attached into it. The origin is the board's anchor.
#include "code/services/templates/parts.h"

namespace sablecrest::templates {
namespace {

constexpr int vip_levels = 20;
constexpr int ranks = 50;

ClipTemplate title_slot(std::string name, double y) {
    return hidden(holder(std::move(name), 0, y, {field("icon", Rect::sized(-60, 0, 120, 28))}));
}

ClipTemplate chat_bubble() {
    return art("chatqipao", 0, -150, {sign(plate(220, 66, panel))},
               {wrapping(field("info", Rect::sized(-104, -29, 208, 58)))});
}

// The board centres the name line's box on the anchor. The box is taller than the letters, so they clear the HP bar.
ClipTemplate board() {
    return holder("boardBaseMC", 0, 0,
                  {
                      field("text1", Rect::sized(-120, -18, 240, 36), 18, Align::center),
                      line("text2", -11),
                      line("text3", -55),
                      line("text4", -78),
                      holder("empty1"),
                      holder("empty2"),
                      holder("empty3", 0, -40),
                      holder("empty4"),
                      holder("taskMC"),
                      holder("buff1", 0, 42, {line("buffTTF", 0)}),
                      holder("buff2", 0, 62, {line("buffTTF", 0)}),
                      art("vip", 0, -6, numbered(plate(32, 18, gold, 4), vip_levels, "V"),
                          {hidden(art("acc", 16, -8, {sign(disc(10, blue))}))}),
                      field("flag", Rect::sized(0, 0, 36, 22)),
                      hidden(field("bszy", Rect::sized(0, 0, 36, 36))),
                      line("tishen", 42),
                      line("zidong", -142, 18),
                      holder("chilun", 0, -68, {holder("camp", 0, -28), line("name", -10)}),
                      title_slot("chenghao1", -84),
                      title_slot("chenghao2", -114),
                      holder("chat", 0, -84, {field("chaticon", Rect::sized(-20, 0, 40, 40), 16, Align::center)}),
                      chat_bubble(),
                  });
}

// A ranking badge stands above its origin, which the board puts on the name line.
FillDraw ranking_plate(double width) {
    return {Rect::sized(-width / 2, -44, width, 24), gold, 6};
}

ClipTemplate class_champion() {
    std::vector<ClipFrame> frames;
    for (const char* job : {"flame", "thunder", "frozen", "luoli"}) {
        frames.push_back(sign(ranking_plate(76), translated("职业第一"), job));
    }
    return art("JobFirstMC", 0, 0, frames, {art("newMC", 38, -44, {sign(disc(16, red), "!")})});
}

}  // namespace

Templates head_boards() {
    const FillDraw tip_background{Rect::sized(-50, -12, 100, 24), panel, 4};
    return {
        board(),
        class_champion(),
        art("RankingMC", 0, 0, numbered(ranking_plate(52), ranks, "No.")),
        art("ZQRankingMC", 0, 0, {sign(ranking_plate(84))}, {line("rank", -42)}),
        holder("ItemTipsMC", 0, 0, {art("bgMC", 0, 0, {sign(tip_background)}), line("name", -10)}),
    };
}

}  // namespace sablecrest::templates
