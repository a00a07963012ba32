// The core library's hot paths, on the real tables.
#include <vector>

#include "bench/allocations.h"
#include "code/config/config.h"
#include "code/config/names.h"
#include "code/core/clock.h"
#include "code/core/common.h"
#include "code/core/serialize.h"
#include "code/core/translate.h"

namespace sablecrest {
namespace {

// The order of the members matters: `core` is built from `platform`, so that must be declared
// first. The constructor's body loads the configuration once both exist.
struct Loaded {
    explicit Loaded(std::string language = "") : platform({.language = std::move(language)}) { load_configuration(); }

    engine::Platform platform;
    CoreLibrary core{platform};
};

void translate_text(benchmark::State& state) {
    const Loaded loaded("tw");
    // Made after the loading, whose allocations would otherwise swamp those of the lookups.
    const CountAllocations count(state);
    for (auto _ : state) benchmark::DoNotOptimize(__("获得%s点天赋"));
}
BENCHMARK(translate_text);

void read_server_time(benchmark::State& state) {
    // The clock needs the platform alone, so no configuration is loaded here.
    const engine::Platform platform;
    const CountAllocations count(state);
    for (auto _ : state) benchmark::DoNotOptimize(serverNow());
}
BENCHMARK(read_server_time);

// Looks up every key of a table in turn.
void look_up_keys(benchmark::State& state, const Value& table) {
    // The keys are gathered before the count starts, so neither the walk over the table nor this
    // vector's growth is measured. The table must have an entry, since the loop reads `keys[0]` at
    // once.
    std::vector<Value> keys;
    for (const Entry& entry : table.pairs()) keys.push_back(entry.key);
    std::size_t next = 0;
    const CountAllocations count(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table[keys[next]]);
        // Wraps without a division: three keys are visited as 0, 1, 2, 0 and so on.
        if (++next == keys.size()) next = 0;
    }
}

void lookup_by_id(benchmark::State& state) {
    const Loaded loaded;
    look_up_keys(state, cfg_item);
}
BENCHMARK(lookup_by_id);

void lookup_by_field_name(benchmark::State& state) {
    const Loaded loaded;
    // The row of one item, so the keys looked up are its fields, not the ids of the whole table.
    look_up_keys(state, cfg_item[401]);
}
BENCHMARK(lookup_by_field_name);

void unserialize_catalogue(benchmark::State& state) {
    const Loaded loaded;
    const std::string text = serialize(cfg_item.get());
    for (auto _ : state) benchmark::DoNotOptimize(unserialize(text));
    // The total of bytes read, from which the library reports a speed in bytes a second.
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(unserialize_catalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sablecrest
