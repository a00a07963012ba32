// The board's name lines, titles and badges.
#include <algorithm>

#include "code/common/html.h"
#include "code/common/images.h"
#include "code/common/quality.h"
#include "code/common/server_tags.h"
#include "code/config/names.h"
#include "code/config/progress/title_names.h"
#include "code/config/standin/grades.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/clock.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/services/gating.h"
#include "code/services/player_state.h"
#include "code/world/board.h"

namespace sablecrest {
namespace {

using engine::Clip;
using engine::TextField;

constexpr double raised_name_y = -34;
constexpr double vip_below_name = 12;
constexpr double second_line_room = 10;
constexpr int first_level_with_flags = 5;
constexpr int most_substitute_icons = 50;  // a row as wide as the screen

// Escapes a name that goes into an html field, so that a typed "<" shows as a character and does
// not start a tag.
std::string name_as_html(std::string_view name) {
    return engine::escape_html(naming(name));
}

// A position found in `CLUB_PLACE` wins over the member's own title, and the general word for a
// member is used when there is neither.
Value position_text(ValueView ism, std::string_view huaming) {
    if (const Value place = CLUB_PLACE[ism]) return place;
    return huaming.empty() ? __("会员") : Value(huaming);
}

Value title_icon(ValueView id) {
    return LB["CHENGHAO"][id]["path"];
}

// Finds the first title, in the table's order, that is worn, has not ended and has an icon. The
// leading title is passed over because `setGlory` gives it a slot of its own. The result is empty
// if none fits.
Value first_worn_title(ValueView titles) {
    for (const auto& [id, title] : titles.pairs()) {
        const double end = title["endtime"].number_or(0);
        // An end of -1 never passes. Otherwise the end must lie after the present second: at 1000,
        // a title ending at 1000 is over, and so is one without an end time, which counts as 0.
        const bool lasts = end == -1 || end > serverNow(unit::seconds);
        if (id != leading_title() && title["iswear"] && lasts && title_icon(id)) return id;
    }
    return {};
}

// Shows the slot only if the title has an icon, and returns whether it did, from which `setGlory`
// picks the slot for the second title.
bool show_title(Clip& slot, ValueView id) {
    const Value icon = title_icon(id);
    if (icon) UI::htmlImg(slot.field("icon"), icon.text());
    slot.set_visible(static_cast<bool>(icon));
    return slot.visible();
}

}  // namespace

void Board::show_name(std::string html, double drop) {
    elements.name = "text1";
    TextField& line = clip_->field("text1");
    line.set_htmlText(std::move(html));
    line.set_visible(true);
    basePos = -line.height() / 2;
    // A line that a second line has already raised stays up when the name is set again.
    if (line.y != raised_name_y) line.y = basePos + drop;
}

// Needs the name line in place, as the badge hangs on its width and height: a name 100 wide puts
// the badge at x = -50 - 25 = -75. The level picks the badge's frame.
void Board::show_vip(int vipLv, std::int64_t chlv) const {
    const TextField& line = clip_->field("text1");
    Clip& badge = (*clip_)["vip"];
    badge.set_visible(true);
    badge.gotoAndStop(vipLv);
    badge.x = -line.textWidth() / 2 - 25;
    badge.y = line.y + vip_below_name;
    // The mark needs both the lowest certification bit and the configured VIP level: `chlv` 3 has
    // the bit, 2 does not.
    badge["acc"].set_visible((chlv & 1) && vipLv >= CF["VIP_RENZHENG_LEVEL"].number());
}

void Board::raise_name_line() const {
    (*clip_)["text1"].y = raised_name_y;
    (*clip_)["vip"].y = raised_name_y + vip_below_name;
}

void Board::place_beside_name(Clip& badge, double lift) const {
    const TextField& line = clip_->field("text1");
    // A visible VIP badge takes up room, so this one moves further left: beside a name 100 wide it
    // stands at -100 without the VIP badge and at -140 with it. The VIP badge must therefore be
    // settled first.
    badge.x = -line.textWidth() / 2 - ((*clip_)["vip"].visible() ? 90 : 50);
    badge.y = line.y - lift;
}

void Board::set_showTextName(std::string_view name, const NameLine& line) {
    if (!clip_) return;
    // A stage below 1 is coloured as stage 1.
    const std::string colour = quality_html(get_player_quality(std::max(1, line.jjlv)));
    // The html is made and kept in one piece, however long the name.
    std::string html = formatTextToHtml(naming(name), {.color = colour});
    html += line.chgJobStr;
    show_name(std::move(html), 0);
    // Hidden first, so that a level of 0 leaves no badge from an earlier call. The flag comes last
    // because its place depends on the name's width and on this badge.
    show("vip", false);
    if (line.vipLv > 0) show_vip(line.vipLv, line.chlv);
    if (line.flagid) set_flag(*line.flagid);
}

void Board::set_showZQRankingTextName(std::string_view name, int vipLv, std::int64_t chlv) {
    if (!clip_) return;
    elements.club = "text2";
    show_name(name_as_html(name), 20);
    if (vipLv > 0) show_vip(vipLv, chlv);
}

void Board::set_showImgName(std::string_view imgPath) {
    if (!clip_) return;
    elements.name = "empty1";
    UI_LoadImg((*clip_)["empty1"], concat("npc_", imgPath, ".png"), {.align = "b"});
    show("empty1", true);
}

void Board::refreshName(std::string_view name) {
    if (clip_) clip_->field("text1").set_htmlText(name_as_html(name));
}

void Board::set_nameColor(std::uint32_t color) {
    // A name shown as a picture has no text to colour, so only a name in "text1" is changed.
    if (clip_ && elements.name == "text1") clip_->field("text1").set_textColor(color);
}

void Board::set_jinjieByQuality(int quality) {
    set_nameColor(quality_rgb(quality));
}

void Board::set_clubName(std::optional<std::string_view> clubName, int clubLevel, ValueView ism,
                         std::string_view huaming) {
    if (!clip_) return;
    bar_offset_ = second_line_room;
    elements.club = clubName ? "text2" : "";
    TextField& line = clip_->field("text2");
    line.set_visible(clubName.has_value());
    if (!clubName) return;
    raise_name_line();
    // The angle brackets reach the screen as typed, since `set_text` takes plain text.
    line.set_text(format("<%s>%s", *clubName, position_text(ism, huaming)));
    line.set_textColor(quality_rgb(clubQuality(clubLevel)));
    // Ranking badges are hung from `basePos`, so lowering the number by 10 lifts a badge attached
    // later clear of the second line.
    basePos -= second_line_room;
}

void Board::set_biaocheName(std::string_view html) {
    if (!clip_) return;
    bar_offset_ = second_line_room;
    (*clip_)["text1"].y = raised_name_y;
    clip_->field("text2").set_htmlText(html);
    show("text2", true);
    basePos -= second_line_room;
}

void Board::set_JieHunName(std::optional<std::string_view> html) {
    if (!clip_) return;
    elements.jiehun = html ? "text3" : "";
    // `elements.name` tells whether the name is text or a picture, and that child is raised. The
    // name has to be set before this call, or nothing makes room for the line.
    if (html && !elements.name.empty()) {
        (*clip_)[elements.name].y = raised_name_y;
        (*clip_)["vip"].y = raised_name_y + vip_below_name;
    }
    clip_->field("text3").set_htmlText(html.value_or(""));
    show("text3", html.has_value());
}

void Board::setText4(std::string_view text) {
    if (!clip_) return;
    show("chenghao1", false);
    clip_->field("text4").set_text(text);
}

// Clears both slots, then fills them anew. A worn leading title with an icon takes the first slot
// and the other title the second; without it the other title moves up to the first. A given
// `showId` replaces the search for a worn title.
void Board::setGlory(ValueView pchenghao, ValueView showId) {
    show("chenghao1", false);
    show("chenghao2", false);
    if (!clip_ || !pchenghao) return;
    const bool led = pchenghao[leading_title()]["iswear"] && show_title((*clip_)["chenghao1"], leading_title());
    show_title((*clip_)[led ? "chenghao2" : "chenghao1"], showId ? Value(showId) : first_worn_title(pchenghao));
}

void Board::set_flag(ValueView flagid) {
    // The level is read from `Sdata`, not from the actor under the board: below 5 no flag is set
    // on any board.
    if (!clip_ || Sdata["pinfo"]["level"].number_or(0) < first_level_with_flags) return;
    setFlagIcon(clip_->field("flag"), flagid);
    place_beside_name((*clip_)["flag"], 0);
}

void Board::set_bszy(std::int64_t transformation) {
    // Goes from the transformation to its faction and from there to the faction's icon. If a step
    // finds nothing, the badge is hidden.
    const Value icon = cfg_bianshen["zhenying"][cfg_bianshen["wanlings"][transformation]["zhenying"]]["icon"];
    show("bszy", static_cast<bool>(icon));
    if (!clip_ || !icon) return;
    UI::htmlImg(clip_->field("bszy"), icon.text());
    place_beside_name((*clip_)["bszy"], 7);
}

void Board::set_tishen(int num) {
    if (!clip_) return;
    std::string icons;
    if (JB->isopen("tishen")) {
        // A count of 80 draws 50 icons. With a count of 0, or while the feature is closed, the
        // text stays empty and clears the old row.
        for (int i = 0; i < std::min(num, most_substitute_icons); ++i)
            icons += "<img src='img://res/icon/icon_xiaoren.png' width='22' height='22'>";
    }
    clip_->field("tishen").set_htmlText(icons);
}

// Hangs a ranking badge in "empty2" above the name line: a base of -12 and a lift of 15 put the
// holder at -27. All badges go to depth 0, so a new one replaces the last. The base is read now,
// so name and guild lines must be set before.
Clip& Board::attach_ranking(std::string_view source, std::string name, double lift) const {
    Clip& holder = (*clip_)["empty2"];
    holder.y = basePos - lift;
    holder.set_visible(true);
    return holder.attach(source, std::move(name), 0);
}

void Board::set_showJobFirst(ValueView job, bool isMoBai) {
    if (!clip_) return;
    elements.first = "empty2";
    Clip& badge = attach_ranking("JobFirstMC", "jobfirstMC", 15);
    // A text picks the frame by its label and a number by its position; a job that is neither
    // shows frame 1.
    job.is_text() ? badge.gotoAndStop(job.text()) : badge.gotoAndStop(job.integer_or(1));
    set_showMoBai(isMoBai);
}

void Board::set_showMoBai(bool isMoBai) {
    // The mark is part of the class badge, so nothing happens until `set_showJobFirst` has
    // attached one.
    if (Clip* badge = clip_ ? (*clip_)["empty2"].child("jobfirstMC") : nullptr) (*badge)["newMC"].set_visible(isMoBai);
}

void Board::set_showRanking(int rank) {
    if (clip_) attach_ranking("RankingMC", "rankingMC", 20).gotoAndStop(rank);
}

void Board::set_showzqRanking(int rank) {
    if (!clip_) return;
    const Value caption = list({__("坐骑之皇"), __("第二名"), __("第三名")})[rank];
    attach_ranking("ZQRankingMC", "zqrankingMC", 0).field("rank").set_text(caption.text_or());
}

void Board::set_showBuff(std::string_view html, std::string_view key) {
    if (!clip_) return;
    (*clip_)[key].field("buffTTF").set_htmlText(html);
    // Kept for `set_hideBuff`, which is given no key.
    elements.buff = key;
    show(key, true);
}

void Board::set_hideBuff() {
    if (!clip_ || elements.buff.empty()) return;
    (*clip_)[elements.buff].field("buffTTF").set_text("");
    show(elements.buff, false);
}

void Board::set_showItemTips(std::string_view name, std::uint32_t color) {
    if (!clip_) return;
    Clip& tip = (*clip_)["empty3"].attach("ItemTipsMC", "itemTipsMC", 0);
    TextField& text = tip.field("name");
    text.set_text(name);
    text.set_textColor(color);
    // The background follows the text with 4 to spare, so a text 60 wide gets 64.
    tip["bgMC"].set_width(text.textWidth() + 4);
    // Placed before the tip is shown, so that it does not appear at the clip's former position.
    set_boardPos();
    show("empty3", true);
}

void Board::set_chilun(std::string_view name, std::int64_t clubid) {
    if (!clip_) return;
    Clip& label = (*clip_)["chilun"];
    label.set_visible(true);
    label.field("name").set_text(naming(name));
    label.field("name").set_textColor(0xFFFFFF);
    // A guild id of 0 never makes a friend; otherwise an actor without a guild would match a
    // player whose own id is 0.
    const bool is_friend = clubid > 0 && Sdata["pclub"]["clubid"] == clubid;
    UI_LoadImg(label["camp"], concat("ui_relation_", is_friend ? "you" : "di", ".png"));
}

}  // namespace sablecrest
