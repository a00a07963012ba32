// The board's frame, height, bars and bubble. Its lines and badges are in board_lines.cpp.
#include "code/world/board.h"

#include <algorithm>
#include <cmath>

#include "code/config/mount/cfg_horse.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/translate.h"
#include "code/services/ui_movie.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "code/world/ant.h"
#include "code/world/atlas.h"

namespace sablecrest {
namespace {

using engine::Rect;

constexpr double bar_width = bar_background.width();
constexpr double hp_bar_top = 5;
// The shield bar starts where the HP bar's background ends.
constexpr double shield_bar_top = hp_bar_top + bar_background.height();
constexpr int bubble_life = 200;
constexpr int first_bubble_depth = 1 << 30;
constexpr double usual_mount_height = 6;

constexpr std::string_view hidden_at_first[] = {"text1",  "text2",  "text3",     "empty1", "empty2",
                                                "empty3", "empty4", "buff1",     "buff2",  "taskMC",
                                                "chat",   "vip",    "chatqipao", "zidong", "chilun"};

bool world_is(std::string_view kind) {
    return currWorld && currWorld->iname == kind;
}

// The camera's part and the world's part add up: a city with a moving camera gives 10 + 2 = 12. A
// board takes the sum once, when it is built.
double world_lift() {
    return (currWorld && currWorld->cameraMove ? 10 : 0) + (world_is("city") ? 2 : world_is("phb") ? 1.2 : 0);
}

std::string_view measuring_bone(bool isT) {
    return isT ? "t" : "top";
}

}  // namespace

BoardLayer::BoardLayer() : clip(SwfBase("board_layer", UiLayer::boards)), bar_scale(windowScaleP()) {}

// Measures the actor and attaches a hidden clip at the next depth. The counter starts at 1 and is
// raised before use, so the first board takes depth 2 and the clip name "board2", and no two
// boards share either.
Board::Board(const Ant& ant, BoardHeight height)
    : ant_(&ant),
      has_fixed_height_(height.noTh.has_value()),
      hhh(height.noTh.value_or(0)),
      changeH(world_lift()),
      index(++boardLayer->last_depth) {
    iname = concat("board_", ant.iname, "_", index);
    // A model without the bone is reported, but the board is still built; `refreshHeight` then
    // leaves `hhh` at 0.
    if (!has_fixed_height_ && ant.getSkeleton() && !ant.getSkeleton()->bone(measuring_bone(height.isT))) {
        fail("[C]Board->[F]->[V]getBone(top):is nil " + ant.mesh->path);
    }
    refreshHeight(height.isT);

    engine::Clip& clip = boardLayer->clip.attach("boardBaseMC", concat("board", index), index);
    clip_ = clip.ref();
    clip.field("zidong").set_text(__("自动战斗中...").text());
    clip.hit_test = false;
    clip.set_visible(false);
    for (const std::string_view child : hidden_at_first) {
        clip[child].stop();
        clip[child].set_visible(false);
    }
}

Board::~Board() {
    // If the board was removed earlier, `iremove` finds no clip and returns at once.
    Board::iremove();
}

Board& Board::meta() {
    static Board empty;
    return empty;
}

void Board::iremove() {
    if (!clip_) return;
    clip_->set_visible(false);
    clip_->remove();
}

void Board::show(std::string_view child, bool shown) const {
    if (clip_) (*clip_)[child].set_visible(shown);
}

// Sets the height from the bone's z times the actor's scale, plus 4 outside the city: a bone at 5
// on an actor of scale 2 gives 14, or 10 in the city. Without a skeleton, 4 stands in for the
// measure. A fixed height is never changed here.
void Board::refreshHeight(bool isT) {
    if (!ant_ || has_fixed_height_) return;
    const engine::Skeleton* const skeleton = ant_->getSkeleton();
    const engine::Bone* const bone = skeleton ? skeleton->bone(measuring_bone(isT)) : nullptr;
    // A skeleton that lacks the bone keeps the height it had.
    if (skeleton && !bone) return;
    hhh = (bone ? engine::translation_of(bone->matrix).z * ant_->scale : 4) + (world_is("city") ? 0 : 4);
}

void Board::update(double /*e*/) {
    if (!clip_) return;
    follow_mount();
    // The count starts at 0 when the bubble opens, so the 200th update after that closes it. It
    // also runs while the board is not drawn.
    if (bubble_frames_ && ++*bubble_frames_ == bubble_life) set_hideQipao();
    if (!pause) clip_->set_visible(true);
}

// A transformed actor keeps the lift until the transformation ends.
void Board::follow_mount() {
    // A filled `oldhhh` marks the lift as applied, so one ride adds it once. With the usual mount,
    // a height of 8 is kept in `oldhhh` and `hhh` becomes 14; after the ride 8 comes back and
    // `oldhhh` is emptied for the next one.
    if (ant_->isriding && !oldhhh) {
        oldhhh = hhh;
        const Value mount = ant_->horse ? cfg_horse["info"][ant_->horse->id] : Value();
        hhh += mount["height"].number_or(usual_mount_height);
    } else if (!ant_->isriding && oldhhh && !ant_->figure.bianshenid) {
        hhh = *std::exchange(oldhhh, std::nullopt);
    }
}

// A hidden board is not placed, and its bars, which are drawn from there, are left out too.
void Board::onRender(double /*e*/) {
    if (clip_ && clip_->visible()) set_boardPos();
}

void Board::setDrawing(bool is) {
    // The user's "board_hide" setting wins over a request to draw. `pause` keeps the result, so
    // that `update` does not show the clip again.
    pause = !clip_ || !is || Udata->get("board_hide");
    if (clip_) clip_->set_visible(!pause);
}

void Board::set_boardPos() {
    if (!clip_) return;
    // The projected point is in screen pixels, while the clip's coordinates are scaled by the
    // window: at a scale of 2, x = 640 puts the clip at 320. The bars bypass the clip and take the
    // unscaled point.
    const engine::Vec2 anchor = engine::renderer().project(ant_->pos + engine::Vec3(0, 0, hhh + changeH));
    const double scale = windowScaleP();
    clip_->x = anchor.x / scale;
    clip_->y = anchor.y / scale;
    if (hp_shown_ || shield_shown_) draw_bars(anchor);
}

void Board::draw_bars(engine::Vec2 anchor) const {
    // The frame is sized by the layer's stored scale and the fill's length by the present one, so
    // they match only if `bar_scale` is renewed whenever the window's scale changes.
    const double frame_scale = boardLayer->bar_scale;
    const double scale = windowScaleP();
    const double left = anchor.x - bar_width / 2 * frame_scale;
    const auto draw_bar = [&](double top, const Rect& fill, double fill_width) {
        const double y = anchor.y + top * frame_scale + bar_offset_;
        const double height = bar_background.height() * frame_scale;
        draw_from_atlas(bar_background, Rect::sized(left, y, bar_width * frame_scale, height));
        draw_from_atlas(fill, Rect::sized(left, y, fill_width * scale, height));
    };
    if (hp_shown_) draw_bar(hp_bar_top, green_ ? green_bar : red_bar, hp_width_);
    if (hp_shown_ && element_icon_) {
        const Rect& icon = *element_icon_;
        draw_from_atlas(icon, {left + icon.width() * scale, anchor.y, left, anchor.y + icon.height() * scale});
    }
    if (shield_shown_) draw_bar(shield_bar_top, shield_bar, shield_width_);
}

// Cuts the width to whole atlas pixels and caps it at a full bar: on a bar 105 wide, a share of
// 0.5 gives 52 and 1.3 gives 105. A share of 0 or less hides the bar.
void Board::set_bloodProgress(double share) {
    hp_shown_ = share > 0;
    if (hp_shown_) hp_width_ = std::min(std::trunc(bar_width * share), bar_width);
}

void Board::set_shieldProgress(double share) {
    shield_shown_ = share > 0;
    shield_width_ = std::trunc(bar_width * share);
}

void Board::set_element(std::string_view element) {
    element_icon_ = atlas_rect(concat("e", element));
}

void Board::set_showQipao(std::string_view content, ValueView size) {
    if (!clip_) return;
    // A new message in an open bubble starts the count again.
    bubble_frames_ = 0;
    show("chatqipao", true);
    (*clip_)["chatqipao"].field("info").set_htmlText(Udata->getChatContent(record({{"content", content}}), size));

    // To the front, far above the depth counter: a later board that took this depth would replace the clip.
    engine::Clip& layer = boardLayer->clip;
    // Changing depth takes a partner: an empty clip is made at the wanted depth, trades places
    // with the board and is then removed from the board's old depth.
    engine::Clip& stand_in = layer.create_empty("tempMc", std::max(layer.next_depth(), first_bubble_depth));
    clip_->swap_depths(stand_in);
    stand_in.remove();
}

void Board::set_hideQipao() {
    if (!clip_) return;
    // Without this reset `update` would go on counting for a closed bubble.
    bubble_frames_.reset();
    (*clip_)["chatqipao"].field("info").set_text("");
    show("chatqipao", false);
}

void Board::setChatIcon() {
    if (!clip_) return;
    show("chat", true);
    // The constructor turned hit tests off; a board with the chat icon has to receive them.
    clip_->hit_test = true;
    (*clip_)["chat"].field("chaticon").set_htmlText("<img src='img://res/icon/qipao2.png'>");
}

}  // namespace sablecrest
