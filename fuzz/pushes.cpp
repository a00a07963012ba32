// Any run of pushes and frames must leave the offline client's city sound, and leave nothing behind once its peers
// have gone.
//
// The input has one step a line: a push's name and its fields as a map literal, "frame" and its milliseconds, or
// "world" and the kind of a world to enter. No literal spells an odd number or a very long text, so among the
// values the texts 'nan', 'inf', '-inf' and 'long' stand for them.
#include "code/services/pushes.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "code/core/format.h"
#include "code/core/serialize.h"
#include "code/services/player_state.h"
#include "code/world/board.h"
#include "code/world/cdata.h"
#include "fuzz/quiet_client.h"

namespace sablecrest {
namespace {

Value with_odd_values(ValueView value) {
    if (value == "nan") return NAN;
    if (value == "inf") return INFINITY;
    if (value == "-inf") return -INFINITY;
    if (value == "long") return std::string(20'000, '<');
    if (!value.is_table()) return value;
    const Value table = Value::table();
    for (const auto& [key, entry] : value.pairs()) table.set(key, with_odd_values(entry));
    return table;
}

bool is_finite(engine::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The offline client in the shipped city, as a user starts it, before any step of its scenario. Loading the tables
// takes far longer than a run, so all runs share it.
class City {
public:
    City() {
        frame(0);
        actors_ = client_.world().ants.all().size();
        models_ = client_.world().scene.nodes().size();
        boards_ = boardLayer->clip.child_count();
    }

    void play(std::string_view step) {
        const std::string_view name = step.substr(0, step.find(' '));
        const std::string_view rest = step.substr(std::min(name.size() + 1, step.size()));
        if (name == "frame") {
            frame(std::clamp(tonumber(rest).value_or(20), 0.0, 1e6));
            check_frame();
        } else if (name == "world") {
            enter_world(rest);
        } else {
            pushes->deliver(name, with_odd_values(unserialize(rest)));
        }
    }

    // Sends every peer away, and forgets the titles that the own player was given.
    void see_peers_off() {
        World& world = client_.world();
        world.iname = "city";
        for (const auto& [id, peer] : Cdata->getall().pairs()) pushes->deliver("OnExitGame", record({{"ID", id}}));
        frame(20);
        require(Cdata->getall().count() == 0 && world.ants.all().size() == actors_, "a peer stayed");
        require(world.scene.nodes().size() == models_ && boardLayer->clip.child_count() == boards_,
                "a model or a board stayed");
        Sdata.set("pchenghao", nothing);
        world.lastdrqcs.clear();
    }

private:
    void frame(double milliseconds) {
        client_.update(milliseconds);
        client_.draw();
    }

    // The peers' actors end with their world; their records stay.
    void enter_world(std::string_view kind) {
        World& world = client_.world();
        for (const auto& [id, actor] : world.ants.all()) {
            if (actor != world.me.get()) actor->remove();
        }
        world.iname = kind;
    }

    void check_frame() const {
        client_.world().ants.for_each(
            [](ActorId, const Actor& actor) { require(is_finite(actor.pos), "an actor is nowhere"); });
        for (const engine::BodyDraw& body : client_.renderer.draw_list.bodies()) {
            require(is_finite(body.foot) && is_finite(body.front), "a body is drawn nowhere");
        }
        for (const engine::OverlayDraw& entry : client_.renderer.draw_list.overlay()) {
            const engine::Rect box = std::visit([](const auto& draw) { return draw.target; }, entry);
            require(is_finite({box.x1, box.y1}) && is_finite({box.x2, box.y2}), "a clip is drawn nowhere");
        }
    }

    QuietClient client_;
    std::size_t actors_ = 0, models_ = 0, boards_ = 0;
};

constexpr std::string_view odd_values[] = {"'nan'",      "'inf'", "'-inf'", "'long'", "1e308", "-1e308",
                                           "2147483648", "0.5",   "-1",     "0",      "1",     "2",
                                           "''",         "{}",    "false",  "nil"};

// Changes to single bytes mostly break a literal, and then the push is empty. This one keeps it whole.
std::string with_a_field_made_odd(std::string steps, std::minstd_rand& random) {
    const std::size_t equals = steps.find('=', random() % (steps.size() + 1));
    if (equals == steps.npos || steps[equals + 1] == '{') return steps;
    const std::size_t end = steps.find_first_of(",}", equals);
    return steps.replace(equals + 1, end - equals - 1, odd_values[random() % std::size(odd_values)]);
}

}  // namespace
}  // namespace sablecrest

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2) return LLVMFuzzerMutate(data, size, room);
    char* const text = reinterpret_cast<char*>(data);
    return sablecrest::with_a_field_made_odd({text, size}, random).copy(text, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static sablecrest::City city;
    std::string_view steps(reinterpret_cast<const char*>(data), size);
    while (!steps.empty()) {
        const std::string_view step = steps.substr(0, steps.find('\n'));
        city.play(step);
        steps.remove_prefix(std::min(step.size() + 1, steps.size()));
    }
    city.play("frame");
    city.see_peers_off();
    return 0;
}
