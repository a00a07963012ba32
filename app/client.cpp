// The client with a window.
#include "app/command_line.h"
#include "desktop/desktop_network.h"
#include "desktop/painter.h"
#include "desktop/window.h"
#include "shell/looks/placeholders.h"
#include "shell/scenario/playback.h"

using namespace sablecrest;

namespace {

// The scenario is played to its end before anything is painted, so the picture shows the draw list
// as the last step left it, on a canvas of the scenario's own size.
void save_screenshot(OfflineClient& client, Painter& painter, const std::string& file) {
    Playback(client).simulate();
    Canvas canvas(client.scenario.width, client.scenario.height);
    painter.paint(client.renderer.draw_list, canvas);
    canvas.save_png(file);
}

void play_in_window(OfflineClient& client, Painter& painter) {
    Playback playback(client);
    Window window("Sablecrest", client.scenario.width, client.scenario.height);
    client.platform.network = std::make_unique<DesktopNetwork>();
    // The first frame advances by 0 ms, and each later one by what `present` returned for the
    // frame before. `poll` runs ahead of each frame, so input is read first, and a false from it
    // ends the loop with no further frame.
    for (double milliseconds = 0; window.poll(client.platform.input); milliseconds = window.present()) {
        // The client takes the canvas's size before the frame is made, so that the draw list fits
        // the canvas it is painted on below.
        client.resize(window.canvas().width(), window.canvas().height());
        playback.frame(milliseconds);
        painter.paint(client.renderer.draw_list, window.canvas());
    }
}

void run(const CommandLine& line) {
    Font font;
    const Placeholders placeholders;
    Painter painter(font, placeholders);
    // `bind_front` keeps a bare pointer to `font`, so the font must outlive the client. It does,
    // being declared first and so destroyed last.
    OfflineClient client(load_scenario(line.scenario), {.language = line.lang.value_or(""),
                                                        .measure_text = std::bind_front(&Font::measure, &font),
                                                        .folder = line.screenshot ? "" : user_folder()});
    line.screenshot ? save_screenshot(client, painter, *line.screenshot) : play_in_window(client, painter);
}

}  // namespace

int main(int argc, char** argv) {
    return run_program(Program::windowed, argc, argv, run);
}
