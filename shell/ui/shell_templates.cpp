/*
 * Builds the templates of the shell's dialogs, toast, tip and player plate out of shared drawing
 * parts, and gives access to the layers that dialogs, toasts and tips are put on.
 * define_shell_templates has to run before a template is attached by its name. The dialogs and the
 * toast are drawn around the origin, which centre_shell_layers moves to the middle of the screen.
 */
#include "shell/ui/shell_templates.h"

#include "code/services/templates/parts.h"

namespace sablecrest {
namespace {

using namespace templates;

constexpr Colour sheet = 0xFF1E2736;
constexpr Colour rim = 0xFF4A5A74;
constexpr Colour stripe = 0xFF29354A;
// Centred on the origin, the shade reaches 10000 each way, so it needs no resizing with the stage.
constexpr double beyond_any_screen = 20000;
constexpr double tip_width = 340;

ClipTemplate text_button(std::string name, double x, double y, std::string_view caption, Colour colour) {
    ClipFrame face = sign(plate(132, 38, colour, 8), translated(caption));
    face.caption_style = {.size = 17};
    return art(std::move(name), x, y, {face});
}

// A sheet with a title, over a shade that covers the screen.
ClipTemplate dialog(std::string name, double width, double height, Templates content) {
    const double top = -height / 2;
    // The rim is 3 larger than the sheet and lies behind it, so 1.5 of it shows on each side. With
    // a width of 460 and a height of 240, the gold line starts at x -210, is 420 long and lies at
    // y -70.
    const ClipFrame frame{.shapes = {plate(width + 3, height + 3, rim, 13),
                                     plate(width, height, sheet, 12),
                                     {Rect::sized(20 - width / 2, top + 50, width - 40, 1), gold}}};
    // These go in front of the content in the list so that they are drawn beneath it, the shade
    // lowest.
    content.insert(content.begin(),
                   {art("shade", 0, 0, {sign(plate(beyond_any_screen, beyond_any_screen, 0x80000000))}),
                    art("sheet", 0, 0, {frame}), line("title", top + 13, 22, width - 40)});
    return holder(std::move(name), 0, 0, std::move(content));
}

// DialogBox and make_plain_dialog look up these child names, so a name changed here must change
// there too.
ClipTemplate plain_dialog() {
    return dialog("DialogMC", 460, 240,
                  {wrapping(line("content", -44, 18, 410)), text_button("cancel", -80, 82, "取消", rim),
                   text_button("sure", 80, 82, "确定", blue)});
}

ClipTemplate sweep_dialog() {
    // The buttons are 132 wide and their centres 146 apart, which leaves a gap of 14. The right
    // one ends at 366, matching the status text that starts at -366.
    return dialog("SweepDialogMC", 780, 560,
                  {holder("rows", 0, -192), field("status", Rect::sized(-366, 232, 400, 20)),
                   text_button("all", 154, 242, "全部扫荡", green), text_button("cancel", 300, 242, "关闭", rim)});
}

// The frames of its button are the row button's styles.
ClipTemplate sweep_row() {
    const auto face = [](Colour colour, std::string style) {
        return sign(plate(116, 34, colour, 8), "", std::move(style));
    };
    // The shine comes before the button and is 4 larger each way, so it shows as an edge of 2
    // around it. The last style has a wholly transparent plate, which leaves just the caption.
    return art("SweepRowMC", 0, 0, {sign(plate(sweep_row_size.x, sweep_row_size.y, stripe, 8))},
               {field("name", Rect::sized(-164, -11, 200, 22), 18),
                art("shine", 112, 0, {sign(plate(120, 38, 0xFFFFD75A, 10))}),
                art("btn", 112, 0, {face(blue, "blue_btn"), face(red, "red_btn"), face(0, "text")},
                    {line("caption", -10, 16, 116)})});
}

ClipTemplate toast() {
    const FillDraw strip = plate(100, 34, 0xE0101620, 4);
    return holder("ToastMC", 0, 0, {art("bg", 0, 0, {sign(strip)}), line("text", -11, 18, 900)});
}

// Its origin is the middle of its top edge. The sheet is stretched to the body's height.
ClipTemplate tip_box() {
    // A width of 340 leaves 312 for the text, from -156 to 156, with 14 free on each side.
    const double inner = tip_width - 28, left = -inner / 2;
    return holder("TipMC", 0, 0,
                  {art("bg", 0, 0, {sign(plate(tip_width, 100, 0xF0141B26, 8))}),
                   field("title", Rect::sized(left, 12, inner, 24), 18),
                   wrapping(field("body", Rect::sized(left, 42, inner, 20), 15))});
}

// Its origin is the bottom left corner of the screen.
ClipTemplate player_plate() {
    // Heights are negative because the plate stands above its origin: from -78, 62 high, it ends
    // 16 above the screen's lower edge.
    return art("PlayerPlateMC", 0, 0, {sign({Rect::sized(14, -78, 250, 62), panel, 14})},
               {art("badge", 46, -47, {sign(disc(44, gold))}, {line("level", -11, 18, 44)}),
                field("name", Rect::sized(78, -70, 180, 22), 18), field("clock", Rect::sized(78, -43, 180, 18), 14)});
}

}  // namespace

void define_shell_templates(engine::Stage& stage) {
    // A new template has to be added to this list, or attaching it will not find it.
    for (const auto make : {plain_dialog, sweep_dialog, sweep_row, toast, tip_box, player_plate}) stage.define(make());
}

engine::Clip& dialog_layer() {
    return SwfBase("dialog_layer", UiLayer::dialogs);
}

engine::Clip& toast_layer() {
    return SwfBase("toast_layer", UiLayer::tips);
}

engine::Clip& tip_layer() {
    return SwfBase("tip_layer", UiLayer::tips);
}

// The position comes from the stage's present size, so this has to run again when that changes.
// The tip layer is not moved.
void centre_shell_layers() {
    for (engine::Clip* layer : {&dialog_layer(), &toast_layer()}) {
        layer->x = engine::stage().width() / 2;
        layer->y = engine::stage().height() / 2;
    }
}

}  // namespace sablecrest
