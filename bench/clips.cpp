// Drawing clips and reading mark-up.
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "code/core/format.h"
#include "code/services/client.h"
#include "code/services/ui_movie.h"

namespace sablecrest {
namespace {

// A head board that shows a name, a guild and a VIP badge.
void add_board(engine::Clip& layer, int number) {
    engine::Clip& board = layer.attach("boardBaseMC", concat("board", number), number);
    // With these parts hidden, the two texts set below are what this function fills in on each
    // board.
    for (const char* part : {"text3", "empty1", "empty2", "empty3", "empty4", "taskMC", "buff1", "buff2", "chat",
                             "chatqipao", "zidong", "chilun"}) {
        board[part].set_visible(false);
    }
    board.field("text1").set_htmlText(concat("<font color='#ffa800'>玩家", number, "</font>"));
    // Goes through `set_text`, not `set_htmlText` as above, so the angle brackets belong to the
    // name and are not a tag.
    board.field("text2").set_text("<星辰>会员");
}

void draw_board_clips(benchmark::State& state) {
    Client client;
    engine::Clip& layer = SwfBase("board_layer", UiLayer::boards);
    for (int number = 0; number < state.range(0); ++number) add_board(layer, number);
    // One draw comes before the count, so what only a first draw allocates is left out of it.
    client.stage.draw();
    const CountAllocations counting(state);
    for (auto _ : state) {
        // Emptied each time, so that an iteration draws one frame's worth and the list does not
        // grow with the run.
        client.renderer.draw_list.clear();
        client.stage.draw();
    }
}
// Runs with 100, 1,000 and 10,000 boards.
BENCHMARK(draw_board_clips)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

void lay_out_help_page(benchmark::State& state) {
    std::string page;
    for (int line = 0; line < 60; ++line) {
        // Each line opens two font tags and closes one, so the nesting deepens down the page, to
        // 60 open tags at its end.
        page += "<font size = '22' color = '#cacaca'> ·每日可挑战<font color='#21ff00'>3次</font>，次日重置。<br />";
    }
    for (auto _ : state) {
        // Reading the mark-up and laying it out are timed together, while the page is built once
        // beforehand.
        benchmark::DoNotOptimize(
            engine::lay_out(engine::read_rich_text(page), engine::estimate_text_width, engine::Align::left, 300));
    }
}
BENCHMARK(lay_out_help_page)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sablecrest
