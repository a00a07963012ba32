// The head board: the names, titles, badges, bars and chat bubble that follow an actor on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "code/core/value.h"
#include "code/services/node.h"
#include "code/services/service.h"
#include "engine/text_field.h"

namespace sablecrest {

class Ant;

// What all boards share.
struct BoardLayer {
    BoardLayer();

    engine::Clip& clip;
    int last_depth = 1;
    double bar_scale;  // `windowScaleP` at load; whoever resizes the screen renews it
};

inline constinit Service<BoardLayer> boardLayer{"boardLayer"};

struct BoardHeight {
    bool isT = false;            // measured at the bone "t", not at "top"
    std::optional<double> noTh;  // a fixed height, which stands over the model's measure
};

struct NameLine {
    int vipLv = 0;
    std::int64_t chlv = 0;  // certification bits
    int jjlv = 0;           // the promotion stage, which colours the name
    std::string chgJobStr;  // html that follows the name
    std::optional<std::int64_t> flagid;
};

// A board is a child of its actor: `actor.set_board(std::make_unique<Board>(actor))`. It starts hidden.
// Names show as they were typed; only the arguments called `html` are mark-up.
class Board : public Node {
public:
    explicit Board(const Ant& ant, BoardHeight height = {});
    ~Board() override;

    // The empty board of actors without one. Like a removed board it has no clip, so its calls do nothing.
    static Board& meta();

    void update(double e) override;
    void onRender(double e) override;

    void setDrawing(bool is);
    // Puts the clip over the actor and draws the bars.
    void set_boardPos();
    void refreshHeight(bool isT = false);
    engine::Clip* getswf() const { return clip_.get(); }

    // The shares are of a full bar. Only the shield's may run past its background.
    void set_bloodProgress(double share);
    void set_shieldProgress(double share);
    void set_bloodColor(bool isGreen) { green_ = isGreen; }
    void set_element(std::string_view element);
    void hid_blood() { hp_shown_ = false; }

    // qipao: the chat bubble, which lasts 200 frames.
    void set_showQipao(std::string_view content, ValueView size = {});
    void set_hideQipao();
    void setChatIcon();

    // The name line.
    void set_showTextName(std::string_view name, const NameLine& line = {});
    void set_showZQRankingTextName(std::string_view name, int vipLv = 0, std::int64_t chlv = 0);
    void set_showImgName(std::string_view imgPath);
    void refreshName(std::string_view name);
    void set_nameColor(std::uint32_t color);
    void set_jinjieByQuality(int quality);

    // The guild or cart line, the marriage (jiehun) line and the free line. `ism` is the member's position, and
    // `huaming` a title of the member's own.
    void set_clubName(std::optional<std::string_view> clubName, int clubLevel = 0, ValueView ism = {},
                      std::string_view huaming = {});
    void set_biaocheName(std::string_view html);
    void set_JieHunName(std::optional<std::string_view> html);
    void setText4(std::string_view text);

    // `pchenghao` maps a title's id to {iswear, endtime}. Of several worn titles the first is shown.
    void setGlory(ValueView pchenghao, ValueView showId = {});

    // Badges: national flag, transformation faction, substitutes, and first of a class, ranking and mount ranking.
    void set_flag(ValueView flagid);
    void set_bszy(std::int64_t transformation);
    void set_tishen(int num);
    void set_showJobFirst(ValueView job, bool isMoBai);
    void set_showMoBai(bool isMoBai);  // mobai: worship
    void set_showRanking(int rank);
    void set_showzqRanking(int rank);

    // `key` is "buff1" or "buff2".
    void set_showBuff(std::string_view html, std::string_view key);
    void set_hideBuff();
    void set_showItemTips(std::string_view name, std::uint32_t color);
    // The camp label, which tells friend from foe by the guild.
    void set_chilun(std::string_view name, std::int64_t clubid);
    // zidong: the auto-battle label.
    void setZidong() { show("zidong", true); }
    void set_Zidong() { setZidong(); }
    // Hides it. Nothing else takes the label down, so were this to show it as the two calls above do, a player whose
    // auto-battle had ended would be told for the rest of the session that it still runs.
    void set_hideZidong() { show("zidong", false); }

private:
    Board() = default;

    void iremove() override;

    void follow_mount();
    void draw_bars(engine::Vec2 anchor) const;
    void show(std::string_view child, bool shown) const;
    void show_name(std::string html, double drop);
    void show_vip(int vipLv, std::int64_t chlv) const;
    void raise_name_line() const;
    void place_beside_name(engine::Clip& badge, double lift) const;
    engine::Clip& attach_ranking(std::string_view source, std::string name, double lift) const;

    // What every frame reads comes first.
    const Ant* ant_ = nullptr;
    engine::ClipRef clip_;
    std::optional<int> bubble_frames_;  // while the bubble shows
    bool hp_shown_ = false;
    bool shield_shown_ = false;
    bool green_ = false;
    bool has_fixed_height_ = false;
    double hp_width_ = 105;  // in atlas pixels
    double shield_width_ = 105;
    double bar_offset_ = 0;  // in screen pixels
    std::optional<engine::Rect> element_icon_;

public:
    bool pause = true;
    double hhh = 0;                // the head's height above the actor's position
    double changeH = 0;            // the world's own lift
    std::optional<double> oldhhh;  // `hhh` without the mount's lift, while that is applied
    double basePos = 0;            // the name line's base in the clip
    int index = 0;                 // the depth that it took

    // The children that hold the name, guild, marriage, ranking and buff lines; empty for none.
    struct Elements {
        std::string name, club, jiehun, first, buff;
    } elements;
};

}  // namespace sablecrest
