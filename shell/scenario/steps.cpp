/*
 * Checks a scenario's steps and plays them. The table `step_words` ties each word to the kind of
 * its value, the function that plays it and the fields that may stand beside it, and both halves
 * work from that table. `fault_of_step` must have passed a step before `play_step` or
 * `sees_the_last_frame` gets it, as they look up its row without checking that there is one. What
 * depends on the running world, such as whether an actor exists, is checked only as the step is
 * played.
 */
#include "shell/scenario/steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "code/core/format.h"
#include "code/core/table_ext.h"
#include "code/hud/biz.h"
#include "code/services/pushes.h"
#include "code/services/res_mgr.h"
#include "code/world/atlas.h"
#include "code/world/baoxiang.h"
#include "code/world/biaoche.h"
#include "code/world/blob.h"
#include "code/world/board.h"
#include "code/world/bullet.h"
#include "code/world/club_actors.h"
#include "code/world/effect_text.h"
#include "shell/offline_client.h"
#include "shell/ui/sweep_dialog.h"

namespace sablecrest {
namespace {

constexpr double longest_wait = 30.0 * DAY * 1000;
constexpr double farthest = 1e6;
constexpr double usual_hp = 1000;
constexpr double usual_bullet_life = 2000;
// A window repeats `idle` for ever, a step a frame, so that without a bound bullets there would gather without end.
constexpr double longest_bullet_life = 60'000;
// Past 2^53 a double does not hold every whole number, so that an id there may be read as the one beside it.
constexpr std::int64_t largest_id = (std::int64_t{1} << 53) - 1;

// With no battle to end it, a bullet lasts for a set time.
class TimedBullet : public Bullet {
public:
    explicit TimedBullet(double life) : life_(life) {}

    void update(double e) override {
        Bullet::update(e);
        // Checked after the base's own update, so that a bullet with a life of 0 still gets one
        // update before it goes.
        if (curr_time >= life_) remove();
    }

private:
    double life_;
};

engine::Vec2 point_of(ValueView fields) {
    // A missing coordinate counts as 0, and one beyond the bound is pulled back to it: 5000000
    // becomes 1000000.
    const auto held = [](ValueView coordinate) { return std::clamp(coordinate.number_or(), -farthest, farthest); };
    return {held(fields["x"]), held(fields["y"])};
}

engine::SharedMatrix place_of(ValueView step) {
    const engine::Vec2 point = point_of(step);
    return engine::make_matrix(engine::translation(currWorld->getV3(point.x, point.y)));
}

// Steps that add or remove an actor take its id through here. Under the player's own id, `remove`
// would take away the player that presses and steps without `who` act on.
ActorId other_than_own(ValueView id) {
    if (id.integer() == currWorld->me->bid) fail(concat("the id ", short_json(id), " is the own player's"));
    return id.integer();
}

Ant& actor_named(ValueView id) {
    // Without an id the step is about the own player.
    Actor* const actor = id ? currWorld->ants.find(id.integer_or()) : currWorld->me.get();
    if (!actor) fail(concat("there is no actor ", short_json(id)));
    return static_cast<Ant&>(*actor);
}

void push(OfflineClient& client, ValueView step) {
    // A copy, as handlers keep and change the records that they are given.
    if (pushes->deliver(step["push"].text(), clone(step["fields"] ? step["fields"] : record()))) return;
    // A push that is not accepted is reported and the scenario plays on, unlike an error thrown by
    // a step, which ends it.
    client.platform.console.print(
        concat("the push ", short_json(step["push"]), " is unknown or has a wrong field, and was dropped"));
}

void click(OfflineClient& client, ValueView step) {
    // False stands for a button that is hidden at the moment. Names that the HUD does not know
    // were refused when the Playback was made.
    if (client.hud().click(step["click"].text())) return;
    client.platform.console.print(concat("the button ", short_json(step["click"]), " is hidden, and was not clicked"));
}

void sweep(OfflineClient&, ValueView step) {
    click_sweep_row(step["sweep"].text());
}

void confirm(OfflineClient& client, ValueView step) {
    // True closes the top dialog and runs its action, false closes it and runs nothing.
    step["confirm"] ? client.world().confirm_dialog() : client.world().removeDialog();
}

void look(OfflineClient& client, ValueView step) {
    if (step["look"] == false) return;
    const Value rows = Value::table(), actors = Value::table();
    for (const std::string_view key : SweepAssistant::keys) rows.set(key, state_name(sweep_button(key).state));
    // Never -0. Past 1e15 a double holds no hundredths to round, and a hundred times it may not be finite.
    const auto rounded = [](double coordinate) {
        // 3.14159 becomes 314 and then 3.14. -0.001 rounds to -0, which adding 0.0 turns into 0.
        return std::abs(coordinate) < 1e15 ? std::round(coordinate * 100) / 100 + 0.0 : coordinate;
    };
    for (const auto& [id, actor] : currWorld->ants.all()) {
        if (actor == currWorld->me.get()) continue;
        actors.set(id, record({{"kind", actor->iname}, {"x", rounded(actor->pos.x)}, {"y", rounded(actor->pos.y)}}));
    }
    client.transcript.note(
        {{"event", "look"}, {"buttons", client.hud().visible_buttons()}, {"rows", rows}, {"actors", actors}});
}

void walk(OfflineClient&, ValueView step) {
    actor_named(step["who"]).findWay(point_of(step["walk"]));
}

void chest(OfflineClient&, ValueView step) {
    auto made = std::make_unique<Baoxiang>();
    // Both ids are the same, so that the `chestID` which a press on the chest sets also names the
    // actor.
    made->chestid = made->bid = other_than_own(step["chest"]);
    made->init(concat(folder::objects, "baoxiang"), place_of(step));
    currWorld->add_ant(std::move(made));
}

void cart(OfflineClient&, ValueView step) {
    auto made = std::make_unique<Biaoche>(usual_hp);
    made->team = step["team"].integer_or();
    made->init(other_than_own(step["cart"]), place_of(step), static_cast<int>(step["colour"].integer_or(1)));
    // The navigator starts from the cart's position, so this follows `init`, which is given the
    // place.
    made->navi.emplace().place(currWorld->pathFinder, made->pos);
    made->board().set_showTextName(step["name"].text_or());
    // Health is a share of the full 1000: 0.25 gives 250, 1.5 is held to 1000, and a cart without
    // the field is whole.
    made->modify("hp", usual_hp * std::clamp(step["health"].number_or(1), 0.0, 1.0));
    currWorld->add_ant(std::move(made));
}

void hazard(OfflineClient&, ValueView step) {
    const engine::Vec2 point = point_of(step);
    currWorld->add_ant(std::make_unique<Blob>(other_than_own(step["hazard"]), point.x, point.y));
}

template <class Landmark>
void add_landmark(std::unique_ptr<Landmark> made, ValueView id, ValueView step) {
    // The id is set before `init`, and the actor joins the world only when it is complete.
    made->bid = other_than_own(id);
    made->init(place_of(step));
    currWorld->add_ant(std::move(made));
}

void bonfire(OfflineClient&, ValueView step) {
    add_landmark(std::make_unique<ClubFire>(step["lit"] == true), step["bonfire"], step);
}

void artifact(OfflineClient&, ValueView step) {
    add_landmark(std::make_unique<ClubShenqi>(step["relic"].integer_or()), step["artifact"], step);
}

void bullet(OfflineClient& client, ValueView step) {
    const Ant& shooter = actor_named(step["who"]);
    const engine::Vec2 start = shooter.pos, way = point_of(step) - start;
    const Shot shot{.id = step["bullet"].integer(),
                    .bid = client.world().next_bullet_id(),
                    .master = shooter.bid,
                    .pos0 = start,
                    .dir0 = way == engine::Vec2(0) ? engine::Vec2(modelFace) : glm::normalize(way)};
    // The world owns the bullet from here on, and `init` is called on the reference that it hands
    // back.
    currWorld->addChild(std::make_unique<TimedBullet>(step["life"].number_or(usual_bullet_life)))
        .init(*currWorld, shot);
}

void number(OfflineClient&, ValueView step) {
    const Ant& actor = actor_named(step["who"]);
    // A floating number rises from the head's bone, which the hazard and the guild's bonfire lack; a player, a cart, a
    // chest and the artifact have one.
    if (!actor.getSkeleton() || !actor.getSkeleton()->bone("t")) {
        fail(concat("the actor ", short_json(step["who"]), " has no head for a floating number"));
    }
    effect_text(actor, step["number"].number(), step["flag"].text_or());
}

void remove(OfflineClient&, ValueView step) {
    currWorld->remove_ant(other_than_own(step["remove"]));
}

using Kind = ValueView::Kind;

// One row of the grammar of steps. A new step needs a row here, and any new field of it needs an
// entry in `field_kinds`. Slots of the arrays that a row leaves out hold empty literals, which the
// checks must not take for names.
struct StepWord {
    Literal word;
    Kind kind;
    // Null for `wait`, whose time Playback spends by itself.
    void (*play)(OfflineClient&, ValueView step);
    std::array<Literal, 6> fields{};  // the others that it may have, each of the kind that `field_kinds` gives
    std::array<Literal, 2> inside{};  // those that its value may have, when that is a table of fields
    bool sees = false;                // the frame after the step before it, as `sees_the_last_frame` says
};

// clang-format off
constexpr StepWord step_words[] = {
    // word      its value     action    its other fields                            its value's  sees
    {"wait",     Kind::number, nullptr,  {},                                         {},          true},
    {"push",     Kind::text,   push,     {"fields"}},
    {"click",    Kind::text,   click,    {},                                         {},          true},
    {"sweep",    Kind::text,   sweep,    {},                                         {},          true},
    {"confirm",  Kind::flag,   confirm,  {},                                         {},          true},
    {"look",     Kind::flag,   look,     {},                                         {},          true},
    {"walk",     Kind::table,  walk,     {"who"},                                    {"x", "y"}},
    {"chest",    Kind::number, chest,    {"x", "y"}},
    {"cart",     Kind::number, cart,     {"x", "y", "name", "health", "team", "colour"}},
    {"hazard",   Kind::number, hazard,   {"x", "y"}},
    {"bonfire",  Kind::number, bonfire,  {"x", "y", "lit"}},
    {"artifact", Kind::number, artifact, {"x", "y", "relic"}},
    {"bullet",   Kind::number, bullet,   {"who", "x", "y", "life"}},
    {"number",   Kind::number, number,   {"who", "flag"}},
    {"remove",   Kind::number, remove},
};

// A field has one kind whatever the step: `x` is a number beside a chest as it is inside a walk.
constexpr std::pair<Literal, Kind> field_kinds[] = {
    {"fields", Kind::table},  {"who", Kind::number},    {"x", Kind::number},    {"y", Kind::number},
    {"name", Kind::text},     {"health", Kind::number}, {"team", Kind::number}, {"colour", Kind::number},
    {"lit", Kind::flag},      {"relic", Kind::number},  {"life", Kind::number}, {"flag", Kind::text},
};
// clang-format on

// Actors' ids, and those of the rows of `cfg_bullet` and of the relics.
constexpr Literal ids[] = {"chest", "cart", "hazard", "bonfire", "artifact", "remove", "who", "bullet", "relic"};

constexpr bool has_kind(std::string_view field) {
    return std::ranges::find(field_kinds, field, &std::pair<Literal, Kind>::first) != std::end(field_kinds);
}

// `kind_of_field` uses what it finds without a check, so a field allowed in a row but left out of
// `field_kinds` would be read from past the end. This stops the build instead.
static_assert(std::ranges::all_of(step_words, [](const StepWord& row) {
    const auto known = [](Literal field) { return field.empty() || has_kind(field); };
    return std::ranges::all_of(row.fields, known) && std::ranges::all_of(row.inside, known);
}));

auto is_in(ValueView step) {
    return [step](const StepWord& row) { return step.has(row.word); };
}

// Only for a step that has one of the words, as the result of the search is used unchecked.
const StepWord& word_of(ValueView step) {
    return *std::ranges::find_if(step_words, is_in(step));
}

Kind kind_of_field(std::string_view name) {
    return std::ranges::find(field_kinds, name, &std::pair<Literal, Kind>::first)->second;
}

std::optional<std::string> fault_of_id(std::string_view name, ValueView value) {
    if (std::ranges::count(ids, name) == 0) return std::nullopt;
    // The value must be known to be a number by now, so callers check its kind first. 2.5 fails as
    // its whole part is 2, an infinity fails the bound, and NaN equals nothing, itself included.
    const double id = value.number();
    if (std::trunc(id) == id && std::abs(id) <= static_cast<double>(largest_id)) return std::nullopt;
    const std::string most = std::to_string(largest_id);
    return concat("the id \"", name, "\" must be a whole number from -", most, " to ", most, ", not ",
                  short_json(value));
}

// What is wrong with the fields of a table that may have `allowed`, if anything. `owner` names the table.
template <std::size_t size>
std::optional<std::string> fault_of_fields(ValueView table, const std::array<Literal, size>& allowed,
                                           std::string_view owner, std::string_view ignored = "") {
    for (const auto& [key, value] : table.pairs()) {
        // The step's own word stands in the same table as its fields but not in `allowed`, and its
        // value has been checked already.
        if (!ignored.empty() && key == ignored) continue;
        const std::string_view name = key.text_or();
        // A key that is not text gives an empty name. It is refused by itself, since it would
        // match the empty literals that pad `allowed`.
        if (name.empty() || std::ranges::count(allowed, name) == 0) {
            return concat(owner, " has no field ", short_json(key));
        }
        if (value.kind() != kind_of_field(name)) return concat("\"", name, "\" cannot be a ", value.kind_name());
        if (auto fault = fault_of_id(name, value)) return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fault_of_step(ValueView step) {
    // Exactly one key must be a word: a step with both `wait` and `click` counts two and is
    // refused. So a new word must not share its name with a field, or a step with that field would
    // count as two.
    const auto words = std::ranges::count_if(step_words, is_in(step));
    if (words != 1) return concat(words == 0 ? "unknown step " : "several steps in ", short_json(step));
    const StepWord& row = word_of(step);
    const Value value = step[row.word];
    // The kind comes before the checks below, which read the value as a number or a text.
    if (value.kind() != row.kind) return concat("\"", row.word, "\" cannot be a ", value.kind_name());
    if (auto fault = fault_of_id(row.word, value)) return fault;
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (row.word == "wait" && !(value.number() >= 0 && value.number() <= longest_wait)) {
        return "a wait lasts from 0 ms to 30 days";
    }
    // A step without `life` counts as 0 here and passes. Whether the step may have the field at
    // all is left to `fault_of_fields`.
    if (const double life = step["life"].number_or(0); !(life >= 0 && life <= longest_bullet_life)) {
        return "a bullet lasts from 0 ms to a minute";
    }
    if (row.word == "sweep" && std::ranges::count(SweepAssistant::keys, value.text()) == 0) {
        return concat("unknown sweep row ", short_json(value));
    }
    if (auto fault = fault_of_fields(step, row.fields, concat("a ", row.word, " step"), row.word)) return fault;
    // An empty or missing flag needs no image. Any other is looked up now, so that a wrong name is
    // refused as the scenario is read and not in the middle of play.
    if (const std::string_view flag = step["flag"].text_or(); !flag.empty() && !atlas_rect(flag)) {
        return concat("the atlas has no image ", short_json(flag));
    }
    // Only a walk has a table as its value: `x` and `y` may stand in it, and a `z` is refused. The
    // table in a push's `fields` is not looked into here; `deliver` judges it when the push is
    // played.
    return value.is_table() ? fault_of_fields(value, row.inside, concat("\"", row.word, "\"")) : std::nullopt;
}

// Playback asks this while it owes a frame of no length. Two pushes in a row share one such frame,
// but a `look` after them gets it first, so that it reports what the pushes changed.
bool sees_the_last_frame(ValueView step) {
    return word_of(step).sees;
}

void play_step(OfflineClient& client, ValueView step) {
    if (const auto play = word_of(step).play) play(client, step);
}

}  // namespace sablecrest
