// A frame with many walking players in view, and a push among many peers.
#include "bench/allocations.h"
#include "code/services/pushes.h"
#include "tests/support/fake_player.h"

namespace sablecrest {
namespace {

// Each walker has a composed model, a name and an HP bar, and stays in view however long the run is.
void world_frame(benchmark::State& state) {
    constexpr int frames_each_way = 100;
    FakeCity city;
    city.renderer.camera->set_orbit(400, -1.5, 0.9);
    std::vector<FakePlayer*> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        walkers.push_back(&city.add_player(i + 2, i * 37 % 160 - 80, i * 61 % 157 - 80));
        walkers.back()->board().set_bloodProgress(0.8);
    }
    int frames = 0;
    const auto frame = [&] {
        if (frames % frames_each_way == 0) {
            const engine::Vec2 way{frames / frames_each_way % 2 ? -500 : 500, 0};
            for (FakePlayer* walker : walkers) walker->findWay(engine::Vec2(walker->pos) + way);
        }
        ++frames;
        city.frame(16);
    };
    for (int i = 0; i < 3; ++i) frame();
    {
        const CountAllocations count(state);
        for (auto _ : state) frame();
    }
    state.counters["bodies"] = city.renderer.draw_list.bodies().size();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(world_frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void enter(ActorId id) {
    pushes->deliver("OnEnterGame", record({{"Data", record({{"psid", id}, {"ats", "city"}, {"x", 5}, {"y", 5}})}}));
}

void push_walk(benchmark::State& state) {
    const FakeCity city;
    for (int i = 0; i < state.range(0); ++i) enter(i + 2);
    const Value fields = record({{"ID", state.range(0) / 2}, {"X", 40}, {"Y", 40}});
    for (auto _ : state) pushes->deliver("Aoi_update", fields);
}
BENCHMARK(push_walk)->Arg(100)->Arg(1000)->Arg(10000);

// A client draws frames between pushes, and a frame frees the actors that left. So one runs every few pushes, untimed.
void push_exit_and_enter(benchmark::State& state) {
    constexpr int pushes_a_frame = 8;
    FakeCity city;
    for (int i = 0; i < state.range(0); ++i) enter(i + 2);
    city.frame(16);
    const ActorId id = state.range(0) / 2;
    int pairs = 0;
    for (auto _ : state) {
        pushes->deliver("OnExitGame", record({{"ID", id}}));
        enter(id);
        if (++pairs % (pushes_a_frame / 2) == 0) {
            state.PauseTiming();
            city.frame(16);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(push_exit_and_enter)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sablecrest
