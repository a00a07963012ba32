// The HUD's buttons and the clips of their groups. A button's origin is its middle; a group's is its screen corner.
#include "code/services/templates/parts.h"

namespace sablecrest::templates {
namespace {

// Buttons stand 80 apart in rows 90 apart, which leaves an icon of this size two lines of text under it.
constexpr double icon_size = 54;
constexpr double icon_y = -6;

ClipTemplate badge() {
    return hidden(art("tishi", 26, -30,
                      {
                          sign(disc(20, red), "!", "tanhao"),
                          sign(disc(20, green), "↑", "tisheng"),
                          sign(disc(20, gold), translated("新"), "xin"),
                      }));
}

ClipTemplate glow() {
    std::vector<ClipFrame> pulse;
    for (const Colour alpha : {0xE0, 0xC0, 0xA0, 0x80, 0x60, 0x80, 0xA0, 0xC0}) {
        pulse.push_back(sign(plate(icon_size + 8, icon_size + 8, alpha << 24 | 0xFFD75A, 12)));
    }
    return hidden(playing(art("effect", 0, icon_y, pulse)));
}

// saoguang: a band of light that sweeps over the icon, and then rests.
ClipTemplate sweeping_light() {
    constexpr int steps = 7;
    constexpr double band = icon_size / steps;
    std::vector<ClipFrame> frames(3 * steps);
    for (int step = 0; step < steps; ++step) {
        frames[step] =
            sign({Rect::sized(step * band - icon_size / 2, 4 - icon_size / 2, band, icon_size - 8), 0x50FFFFFF});
    }
    return playing(art("saoguang", 0, icon_y, frames));
}

ClipTemplate button(std::string name, bool sweeps) {
    const ClipTemplate icon = holder("icon", 0, 0, {field("imgText", plate(icon_size, icon_size, 0).target)});
    Templates parts = {glow(), holder("btn", 0, icon_y, {icon})};
    if (sweeps) parts.push_back(sweeping_light());
    parts.push_back(wrapping(line("text_time", icon_y + icon_size / 2 + 2, 14, 76)));
    parts.push_back(badge());
    return holder(std::move(name), 0, 0, parts);
}

// The toggle stands at (x, y), and shows `face`.
ClipTemplate group(std::string name, ClipTemplate menu_list, double x, double y, ClipTemplate face) {
    return holder(std::move(name), 0, 0,
                  {
                      std::move(menu_list),
                      holder("mgr", x, y, {std::move(face), badge()}),
                      hidden(art("hand", x - 20, y + 20, {sign(disc(28, gold), "↗")})),
                  });
}

ClipTemplate top_group() {
    const FillDraw knob = disc(icon_size, panel);
    ClipTemplate top =
        group("TopGroupMC", holder("menuList", 90, -38), -50, 47,
              art("arrow", 0, icon_y, {sign(knob, translated("展开"), "down"), sign(knob, translated("收起"), "up")}));
    top.children.push_back(holder("meirigift"));
    return top;
}

ClipTemplate bottom_group() {
    return group("BottomGroupMC", holder("menuList", -50, -42), -50, -42,
                 art("face", 0, icon_y, {sign(disc(icon_size, panel), translated("切换"))}));
}

}  // namespace

Templates button_groups() {
    return {button("Grid", false), button("Grid1", true), top_group(), bottom_group()};
}

}  // namespace sablecrest::templates
