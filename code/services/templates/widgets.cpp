// The ready-made widgets of the feature panels: item slot, buttons, currency widget, experience bar and badges.
#include "code/config/standin/grades.h"
#include "code/services/templates/parts.h"

namespace sablecrest::templates {
namespace {

// A frame for each grade from 0, numbered by the grade. A glow may be one grade above the top quality.
ClipTemplate quality_frames(std::string name, double size, Colour alpha) {
    std::vector<ClipFrame> frames;
    for (int grade = 0; grade <= top_quality + 1; ++grade) {
        frames.push_back(sign(plate(size, size, alpha << 24 | quality_rgb(grade), 8)));
    }
    ClipTemplate grades = art(std::move(name), 0, 0, std::move(frames));
    grades.first_frame = 0;
    return grades;
}

ClipTemplate item_slot() {
    return holder("ItemSlotMC", 0, 0,
                  {
                      quality_frames("effect", 84, 0x60),
                      quality_frames("quality", 78, 0xFF),
                      field("icon", Rect::sized(-36, -36, 72, 72)),
                      field("LBName", Rect::sized(-34, -35, 68, 15), 12),
                      field("num", Rect::sized(-34, 18, 68, 17), 14, Align::right),
                      line("itemName", 44, 14, 84),
                  });
}

// The cost group moves left as its count grows longer.
ClipTemplate cost_button() {
    const ClipTemplate cost =
        holder("cc", -30, 0, {holder("useicon"), field("usenumber", Rect::sized(22, -11, 80, 22), 18)});
    const ClipTemplate container = holder(
        "container", 0, 0,
        {line("btntext", -12, 20, 200), field("btntext2", Rect::sized(10, -12, 84, 24), 20, Align::right), cost});
    return art("CostButtonMC", 0, 0, {sign(plate(208, 52, panel))}, {container});
}

ClipTemplate currency_widget() {
    return holder("MoneyMC", 0, 0,
                  {
                      art("bg", 0, 0, {sign(plate(220, 36, panel))}),
                      field("icon", Rect::sized(-106, -15, 30, 30)),
                      field("name", Rect::sized(-70, -10, 80, 20)),
                      field("num", Rect::sized(10, -10, 92, 20), 16, Align::right),
                  });
}

// Its origin is its left end.
ClipTemplate experience_bar() {
    const auto bar = [](std::string name, Colour colour) {
        return art(std::move(name), 0, 0, {sign({Rect::sized(0, 0, 400, 8), colour})});
    };
    return holder("ExpBarMC", 0, 0,
                  {
                      bar("expbg", panel),
                      bar("expl", green),
                      hidden(bar("expl2", gold)),
                      hidden(art("bg", 200, -20, {sign(plate(400, 28, panel))})),
                      hidden(field("info", Rect::sized(0, -30, 400, 20), 16, Align::center)),
                  });
}

// Frame 1 has room for a sub-level in figures; frames 2 to 6 show 0 to 4 stars.
ClipTemplate ladder_badge() {
    const FillDraw strip{Rect::sized(-36, 34, 72, 20), panel, 6};
    std::vector<ClipFrame> frames = {sign(strip)};
    for (std::string stars; frames.size() < 6; stars += "★") frames.push_back(sign(strip, stars));
    return art("LadderBadgeMC", 0, 0, frames, {field("t1", Rect::sized(-32, -32, 64, 64)), line("t2", 35, 14, 72)});
}

}  // namespace

Templates widgets() {
    return {
        item_slot(),
        cost_button(),
        art("PlainButtonMC", 0, 0, {sign(plate(140, 44, blue))}, {line("btntext", -12, 20, 132)}),
        currency_widget(),
        experience_bar(),
        art("LevelBadgeMC", 0, 0, {sign(disc(36, panel))}, {line("level", -10, 16, 36)}),
        ladder_badge(),
        art("d.swf", 0, 0, {sign({Rect::sized(0, 0, 25, 25), 0xFF56B3FF, 8}, "◆")}),
    };
}

}  // namespace sablecrest::templates
